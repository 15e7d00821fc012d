/*
 * Answers questions about lattice points one column at a time: columnRun narrows the box's x2
 * range to an interval for a fixed x1, and the hull, best-value and smallest-value searches walk
 * x1 upwards and work from the ends of that interval. The ends suffice because a linear form over
 * an interval takes its extremes there. Products and sums must fit in 64 bits for the answers to
 * be exact.
 */
#include "analysis/integer_hull.h"

#include <algorithm>

namespace zv::analysis {
namespace {

// C++ division truncates towards zero, so an inexact quotient of operands with opposite signs is
// one too high: -7 / 2 gives -3, corrected to -4.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

// Twice the signed area of o, a, b: positive when they turn counter-clockwise.
std::int64_t turn(const WholePoint& o, const WholePoint& a, const WholePoint& b) {
    return (a.first - o.first) * (b.second - o.second) -
           (a.second - o.second) * (b.first - o.first);
}

} // namespace

ColumnRun columnRun(std::span<const HalfPlane> halfPlanes, const Box& box, std::int64_t x1) {
    ColumnRun run{box.x2min, box.x2max};
    for (const HalfPlane& h : halfPlanes) {
        const std::int64_t rest = h.c - h.a1 * x1; // a2·x2 <= rest
        if (h.a2 > 0) {
            run.hi = std::min(run.hi, floorDiv(rest, h.a2));
        } else if (h.a2 < 0) {
            // Dividing by a negative a2 turns the inequality round: -2·x2 <= -5 means x2 >= 2.5,
            // so lo becomes 3.
            run.lo = std::max(run.lo, ceilDiv(rest, h.a2));
        } else if (rest < 0) {
            // Without x2 in the condition the whole column fails; a default run, 1 … 0, is empty.
            return {};
        }
    }
    return run;
}

std::vector<WholePoint> integerHull(std::span<const HalfPlane> halfPlanes, const Box& box) {
    // Already in order of x1, then x2, as the chain below needs.
    std::vector<WholePoint> points;
    for (std::int64_t x1 = box.x1min; x1 <= box.x1max; ++x1) {
        const ColumnRun run = columnRun(halfPlanes, box, x1);
        if (run.empty()) {
            continue;
        }
        points.emplace_back(x1, run.lo);
        if (run.hi != run.lo) {
            points.emplace_back(x1, run.hi);
        }
    }
    // A lone point would be pushed and popped in both passes, leaving no hull at all.
    if (points.size() < 2) {
        return points;
    }
    // Andrew's monotone chain: the lower chain left to right, then the upper one back; a point
    // on the line of its neighbours is dropped, so no three corners are collinear.
    std::vector<WholePoint> hull;
    hull.reserve(points.size() + 1);
    for (int pass = 0; pass < 2; ++pass) {
        // The pops below keep at least one point from here on, so the upper chain can't remove
        // corners of the finished lower one.
        const std::size_t start = hull.size();
        for (std::size_t k = 0; k < points.size(); ++k) {
            const WholePoint& p = pass == 0 ? points[k] : points[points.size() - 1 - k];
            // cppcheck-suppress containerOutOfBounds ; the loop's first test keeps two there
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        hull.pop_back(); // the other chain starts there
    }
    return hull;
}

Polygon hullPolygon(const std::vector<WholePoint>& hull) {
    Polygon polygon;
    for (const auto& [x1, x2] : hull) {
        polygon.vertices.push_back({x1, x2});
    }
    return polygon;
}

std::optional<LatticeBest> latticeBest(std::span<const HalfPlane> halfPlanes, const Box& box,
                                       std::int64_t c1, std::int64_t c2) {
    std::optional<LatticeBest> best;
    for (std::int64_t x1 = box.x1min; x1 <= box.x1max; ++x1) {
        const ColumnRun run = columnRun(halfPlanes, box, x1);
        if (run.empty()) {
            continue;
        }
        // The end where c2·x2 is largest; with c2 = 0 the whole column ties and lo comes first in
        // order.
        const std::int64_t x2 = c2 >= 0 ? (c2 > 0 ? run.hi : run.lo) : run.lo;
        const std::int64_t value = c1 * x1 + c2 * x2;
        const std::int64_t count = c2 == 0 ? run.hi - run.lo + 1 : 1;
        // Strictly greater, so a tie keeps the point with the earlier x1 and just adds to the
        // count.
        if (!best || value > best->value) {
            best = LatticeBest{value, {x1, x2}, count};
        } else if (value == best->value) {
            best->count += count;
        }
    }
    return best;
}

std::optional<std::int64_t> smallestWith(std::span<const HalfPlane> halfPlanes, const Box& box,
                                         std::int64_t a1, std::int64_t a2, std::int64_t c1,
                                         std::int64_t c2, std::int64_t atLeast) {
    std::vector<HalfPlane> all(halfPlanes.begin(), halfPlanes.end());
    // c1·x1 + c2·x2 >= atLeast, negated to fit the <= form of a half-plane.
    all.push_back({-c1, -c2, -atLeast});
    std::optional<std::int64_t> smallest;
    for (std::int64_t x1 = box.x1min; x1 <= box.x1max; ++x1) {
        const ColumnRun run = columnRun(all, box, x1);
        if (run.empty()) {
            continue;
        }
        // Trying both ends spares a test of a2's sign.
        const std::int64_t v = a1 * x1 + std::min(a2 * run.lo, a2 * run.hi);
        smallest = smallest ? std::min(*smallest, v) : v;
    }
    return smallest;
}

} // namespace zv::analysis
