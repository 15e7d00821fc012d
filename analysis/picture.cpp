/*
 * Turns the outcome of one run into a description that can be drawn, and answers the geometric
 * questions a renderer has while painting it. describe stops early with texts alone when there is
 * no problem to show; otherwise it stores the exact analysis first, and the helpers that add
 * marks, rings and the home area read it from the Picture. What the run itself found is added for
 * a solved run only. The remaining functions work on a finished Picture or on plain views, areas
 * and rectangles, and change none of them.
 */
#include "analysis/picture.h"

#include "analysis/texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::analysis {
namespace {

double right(const Area& a) {
    return a.x1 + a.width;
}

double top(const Area& a) {
    return a.x2 + a.height;
}

// The smallest area holding `a` and the point, which may lie outside it.
Area unite(const Area& a, double x1, double x2) {
    const double left = std::min(a.x1, x1);
    const double bottom = std::min(a.x2, x2);
    // Sizes are measured from the new corner, so a point to the left widens the area without
    // moving its right edge.
    return {left, bottom, std::max(right(a), x1) - left, std::max(top(a), x2) - bottom};
}

// A side shorter than 2 made 2 long about its middle. (The sums are those of a moved edge: the
// same doubles as ever.)
void atLeastTwo(double& start, double& length) {
    if (length < 2) {
        const double mid = start + length / 2;
        // A side at 5 of length 0 has its middle at 5 and becomes 4 with length 2. The middle is
        // taken first and the length last, because the length is measured from the moved start.
        start += mid - 1 - start;
        length = mid + 1 - start;
    }
}

// Home: the range as a teacher draws it, from the origin when it starts near there, with room
// for the better points an edge cuts off.
Area homeOf(const Picture& pic) {
    const Parameters& q = pic.run.parameters;
    // The two ends of a range may come in either order.
    const double x1a = std::min(q.x1r.first, q.x1r.second);
    const double x1b = std::max(q.x1r.first, q.x1r.second);
    const double x2a = std::min(q.x2r.first, q.x2r.second);
    const double x2b = std::max(q.x2r.first, q.x2r.second);
    Area home{x1a, x2a, x1b - x1a, x2b - x2a};
    // At least 1, so that a range of a single column or row still has some reach in the tests
    // below.
    const double w = std::max(home.width, 1.0);
    const double h = std::max(home.height, 1.0);
    // A range 3 … 10 is 7 wide and starts within its own width of 0, so it passes; 20 … 25 does
    // not. Both axes must pass before the origin is taken in.
    if (x1a >= 0 && x2a >= 0 && x1a <= w && x2a <= h) {
        home = unite(home, 0, 0);
    }
    {
        for (const RangeCut& cut : pic.analysis->cuts) {
            if (!cut.without) {
                continue;
            }
            for (const Point& p : cut.without->points) {
                const double x1 = p.x1.toDouble();
                const double x2 = p.x2.toDouble();
                // A far point would shrink the range to a speck, so it is left out. The centre
                // moves as home grows, but w and h stay those of the range: for 0 … 4 on both
                // axes, the first point must lie less than 12 from 2 on each axis.
                if (std::abs(x1 - (home.x1 + home.width / 2)) < 3 * w &&
                    std::abs(x2 - (home.x2 + home.height / 2)) < 3 * h) {
                    home = unite(home, x1, x2);
                }
            }
        }
    }
    // A range of one row or column, or a single point, still shows whole numbers around it
    // rather than hundredths.
    atLeastTwo(home.x1, home.width);
    atLeastTwo(home.x2, home.height);
    // Taken after the widening, so even a single point gets a margin: 2 units give 0.12 on each
    // side.
    const double mx = home.width * 0.06;
    const double my = home.height * 0.06;
    return {home.x1 - mx, home.x2 - my, home.width + mx + mx, home.height + my + my};
}

// The continuous optimum and the range check come from the exact analysis, so they are drawn
// after a stopped run too.
void describeContinuous(Picture& pic) {
    const Analysis& a = *pic.analysis;
    const RunFacts& run = pic.run;
    const Parameters& q = run.parameters;
    // With both coefficients 0 the objective is the same everywhere, so no point or edge deserves
    // a mark.
    if (a.optimum && !(q.Mx1 == 0 && q.Mx2 == 0)) {
        const std::vector<Point>& points = a.optimum->points;
        if (points.size() == 2) {
            pic.optimalEdge = Segment{points[0], points[1]};
        }
        for (const Point& point : points) {
            // Where it is a point of the run's optimum too, that label says it.
            const bool whole = point.x1.isInteger() && point.x2.isInteger();
            // The test for whole coordinates comes first because a numerator alone would mislead:
            // 9/2 would pass for 9. A named point keeps its mark and loses only its label.
            const bool named =
                whole && std::find(run.optimum.begin(), run.optimum.end(),
                                   LatticePoint(point.x1.numerator(), point.x2.numerator())) !=
                             run.optimum.end();
            pic.continuous.push_back({point, named ? std::string() : point.text()});
        }
    }
    // Continuous rings go in before the integer ones, since the second loop looks for them in
    // pic.rings.
    for (const RangeCut& cut : a.cuts) {
        if (!cut.without || cut.without->points.empty()) {
            continue;
        }
        const Point& best = cut.without->points.front();
        pic.rings.push_back({best, texts::cutRingLabel(best, cut.without->value, cut.edgeText)});
    }
    for (const RangeCut& cut : a.cuts) {
        if (!cut.integerWithout || cut.integerWithout->points.empty()) {
            continue;
        }
        const auto [x1, x2] = cut.integerWithout->points.front();
        const Point at{x1, x2};
        // Where the continuous ring stands on the same point, it says the same.
        if (std::any_of(pic.rings.begin(), pic.rings.end(),
                        [&at](const CutRing& r) { return !r.integer && r.at == at; })) {
            // Only continuous rings suppress an integer one; two cuts that share a lattice point
            // can each add their own.
            continue;
        }
        pic.rings.push_back(
            {Point{x1, x2},
             texts::integerRingLabel(x1, x2, cut.integerWithout->value, cut.edgeText), true});
    }
}

void describeIntegerOptimum(Picture& pic) {
    const RunFacts& run = pic.run;
    const Parameters& q = run.parameters;
    for (const LatticePoint& at : run.optimum) {
        pic.optimum.push_back({at, Point{at.first, at.second}.text()});
    }
    // The line needs a value to pass through, a point for its arrow to start at and a direction to
    // grow in; a zero objective has no direction.
    if (run.maximum && !run.optimum.empty() && !(q.Mx1 == 0 && q.Mx2 == 0)) {
        pic.level =
            LevelLine{{q.Mx1, q.Mx2, *run.maximum}, run.optimum.front(), texts::growsLabel()};
    }
}

} // namespace

Polygon constraintSides(const Picture& pic, const Box& box, const std::array<bool, 2>& fails) {
    std::vector<HalfPlane> cut;
    for (std::size_t k = 0; k < 2; ++k) {
        const HalfPlane& row = pic.constraints[k].halfPlane;
        // Without a line, the sign of c decides: with c = 5 the row holds everywhere, so asking it
        // to fail gives an empty polygon, while asking it to hold adds no cut.
        if (!row.hasLine()) {
            // It holds everywhere or nowhere.
            if ((row.c < 0) != fails[k]) {
                return {};
            }
        } else {
            cut.push_back(fails[k] ? row.opposite() : row);
        }
    }
    return clip(box, cut);
}

MarkSize optimumMarkSize(const Picture& pic, double scaleX, double scaleY, MarkSize full,
                         double pixel) {
    if (pic.optimum.size() < 2) {
        return full;
    }
    // Tied points are lattice points: in either order of their coordinates, a point's nearest
    // neighbour along a line or across a block comes next to it.
    std::vector<LatticePoint> at;
    at.reserve(pic.optimum.size());
    for (const OptimumMark& m : pic.optimum) {
        at.push_back(m.at);
    }
    // Infinity lets the first measured distance win.
    double nearest = std::numeric_limits<double>::infinity();
    // Distances are taken in pixels, not units, because the two axes may have different scales.
    const auto scan = [&](auto less) {
        std::sort(at.begin(), at.end(), less);
        for (std::size_t i = 1; i < at.size(); ++i) {
            nearest = std::min(nearest, std::hypot((at[i].first - at[i - 1].first) * scaleX,
                                                   (at[i].second - at[i - 1].second) * scaleY));
        }
    };
    scan([](LatticePoint a, LatticePoint b) { return a < b; });
    scan([](LatticePoint a, LatticePoint b) {
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    // With neighbours 10 pixels apart, a pixel of 1 and ample full sizes, the ring is 4.5 and the
    // dot 2.8, and the ring stays because it reaches 4.3. At 8 apart they are 3.6 and 2.24; the
    // ring would need 3.74, so it is dropped.
    const double ring = std::min(full.ring, 0.45 * nearest);
    const double dot = std::min(full.dot, std::max(pixel, 0.28 * nearest));
    return {dot, ring >= dot + 1.5 * pixel ? ring : 0};
}

Box aroundView(const ViewEdges& v) {
    // Rounds outwards: a view from 0.3 to 9.7 gives -1 … 11. The edges must be finite and fit in
    // 64 bits, or the casts are undefined.
    return {static_cast<std::int64_t>(std::floor(v.left)) - 1,
            static_cast<std::int64_t>(std::ceil(v.right)) + 1,
            static_cast<std::int64_t>(std::floor(v.bottom)) - 1,
            static_cast<std::int64_t>(std::ceil(v.top)) + 1};
}

Box latticeInView(const Box& range, const ViewEdges& v) {
    // Rounds inwards, so 0.3 to 9.7 gives at most 1 … 9. A view beside the range leaves the
    // minimum above the maximum: range 0 … 5 seen from 7.2 gives 8 … 5, which is empty.
    return {std::max<std::int64_t>(range.x1min, static_cast<std::int64_t>(std::ceil(v.left))),
            std::min<std::int64_t>(range.x1max, static_cast<std::int64_t>(std::floor(v.right))),
            std::max<std::int64_t>(range.x2min, static_cast<std::int64_t>(std::ceil(v.bottom))),
            std::min<std::int64_t>(range.x2max, static_cast<std::int64_t>(std::floor(v.top)))};
}

std::optional<PixelSegment> clipSegment(const PixelSegment& s, const PixelRect& r) {
    double t0 = 0;
    double t1 = 1;
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    // One entry for each edge, left, right, top, bottom: the point at parameter t is inside that
    // edge when p[i]·t <= q[i].
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - r.left, r.right - s.x1, s.y1 - r.top, r.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so it is outside for its whole length or not cut
        // here at all; this also keeps the division below from a zero divisor.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p[i] means the segment enters across this edge, a positive one that it
        // leaves. From x = -10 to 10 with edges at 0 and 5, it enters at t = 0.5 and leaves at
        // 0.75.
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    // It would leave before it has entered, so it misses. Equal values pass and give a segment of
    // no length, as at a touched corner.
    if (t0 > t1) {
        return std::nullopt;
    }
    return PixelSegment{s.x1 + dx * t0, s.y1 + dy * t0, s.x1 + dx * t1, s.y1 + dy * t1};
}

double stretchOf(const Area& home, double width, double height) {
    // The floor of 1e-9 keeps an area without width or height from dividing by zero; the plot's
    // own sides must be positive.
    const double x = width / std::max(home.width, 1e-9);
    const double y = height / std::max(home.height, 1e-9);
    return std::max(x, y) / std::min(x, y);
}

Scales homeScales(const Area& home, double width, double height, bool equal) {
    const Scales fill{width / std::max(home.width, 1e-9), height / std::max(home.height, 1e-9)};
    const double stretch = stretchOf(home, width, height);
    if (stretch <= 1.5 || (equal && stretch <= maxEqualStretch)) {
        // The smaller scale, so that home fits both ways: 10 × 10 units on 600 × 400 pixels have a
        // stretch of 1.5 and open at 40 pixels per unit on both axes.
        const double both = std::min(fill.x1, fill.x2);
        return {both, both};
    }
    return fill;
}

Picture describe(RunFacts run) {
    using Outcome = RunFacts::Outcome;
    Picture pic;
    pic.run = std::move(run);
    switch (pic.run.outcome) {
    // The early returns leave analysis empty, which makes hasGeometry() false and check() return
    // nothing.
    case Outcome::none:
        pic.summary = texts::noRunSummary();
        pic.verdicts = pic.summary;
        return pic;
    case Outcome::cleared:
        pic.summary = texts::clearedSummary();
        pic.verdicts = pic.summary;
        return pic;
    case Outcome::refused:
        pic.message = pic.run.error;
        pic.summary = pic.run.error;
        pic.verdicts = pic.summary;
        return pic;
    case Outcome::stopped: // the panel says where it stopped; the plot stays clear
    case Outcome::solved:
        break;
    }
    const Parameters& q = pic.run.parameters;
    // Must come before the texts, describeContinuous and homeOf, which all dereference it.
    pic.analysis = analyse(q);
    pic.constraints[0] = {constraint(q, 1), "1"};
    pic.constraints[1] = {constraint(q, 2), "2"};
    pic.range = rangeBox(q);
    pic.gradient[0] = q.Mx1;
    pic.gradient[1] = q.Mx2;
    pic.summary = texts::summary(pic.run, *pic.analysis);
    pic.verdicts = texts::verdicts(pic.run, *pic.analysis);
    pic.corners = texts::corners(*pic.analysis);
    pic.legend = texts::legend();
    describeContinuous(pic);
    // A stopped run has not seen every point, so its best so far is not shown as the optimum.
    if (pic.showsOptimum()) {
        describeIntegerOptimum(pic);
    }
    pic.stability = stabilityMarks(sensitivity(q));
    pic.home = homeOf(pic);
    return pic;
}

// Tests the constraints alone: a point outside the range can come out feasible, so callers keep to
// the range themselves.
PointStatus Picture::status(std::int64_t x1, std::int64_t x2) const {
    return constraints[0].halfPlane.contains(x1, x2) && constraints[1].halfPlane.contains(x1, x2)
               ? PointStatus::feasible
               : PointStatus::infeasible;
}

std::optional<PointCheck> Picture::check(std::int16_t x1, std::int16_t x2) const {
    if (!analysis) {
        return std::nullopt;
    }
    // The maximum is withheld unless the run was solved, so a point is not measured against an
    // unfinished result.
    const std::optional<std::int16_t> maximum =
        showsOptimum() ? run.maximum : std::optional<std::int16_t>();
    return checkPoint(run.parameters, maximum, x1, x2);
}

// Empty when there is no problem to check against.
std::string Picture::tooltip(std::int16_t x1, std::int16_t x2) const {
    const auto c = check(x1, x2);
    if (!c) {
        return {};
    }
    return c->line.empty() ? c->limit : c->line;
}

} // namespace zv::analysis
