#include "analysis/problem_analysis.h"

#include "analysis/texts.h"
#include "analysis/wide.h"
#include "core/column_scan.h"
#include "core/limit_error.h"
#include "core/runtime.h"

#include <algorithm>

namespace zv::analysis {
namespace {

using detail::i128;

// The continuous problem over a set of half-planes that need not bound a box. Such a set comes
// from the range with one edge taken away: three range edges still stand, so the set contains no
// whole line, and a non-empty one has corners, which are pairwise meets of its boundary lines.
struct Relaxed {
    bool empty = true;
    bool unbounded = false;
    std::optional<ContinuousOptimum> optimum;
};

Relaxed solveRelaxed(const std::vector<HalfPlane>& all, std::int64_t c1, std::int64_t c2) {
    std::vector<HalfPlane> halfPlanes;
    for (const HalfPlane& h : all) {
        if (h.hasLine()) {
            halfPlanes.push_back(h);
        } else if (h.c < 0) {
            return {};
        }
    }
    std::vector<Point> corners;
    for (std::size_t i = 0; i < halfPlanes.size(); ++i) {
        for (std::size_t j = i + 1; j < halfPlanes.size(); ++j) {
            const i128 d = i128{halfPlanes[i].a1} * halfPlanes[j].a2 -
                           i128{halfPlanes[i].a2} * halfPlanes[j].a1;
            if (d == 0) {
                continue;
            }
            const Point p{detail::reduced(i128{halfPlanes[i].c} * halfPlanes[j].a2 -
                                              i128{halfPlanes[i].a2} * halfPlanes[j].c,
                                          d),
                          detail::reduced(i128{halfPlanes[i].a1} * halfPlanes[j].c -
                                              i128{halfPlanes[i].c} * halfPlanes[j].a1,
                                          d)};
            if (std::all_of(halfPlanes.begin(), halfPlanes.end(),
                            [&](const HalfPlane& h) { return h.contains(p); })) {
                corners.push_back(p);
            }
        }
    }
    Relaxed r;
    if (corners.empty()) {
        return r;
    }
    r.empty = false;
    // Unbounded exactly when a direction d keeps every half-plane (a·d <= 0) and raises c·d. Such
    // directions form a cone whose edges lie along boundary lines, so the lines' directions are
    // the only ones to try.
    for (const HalfPlane& h : halfPlanes) {
        for (const int sign : {1, -1}) {
            const std::int64_t d1 = -h.a2 * sign;
            const std::int64_t d2 = h.a1 * sign;
            const bool keeps =
                std::all_of(halfPlanes.begin(), halfPlanes.end(),
                            [&](const HalfPlane& g) { return g.a1 * d1 + g.a2 * d2 <= 0; });
            if (keeps && c1 * d1 + c2 * d2 > 0) {
                r.unbounded = true;
                return r;
            }
        }
    }
    std::sort(corners.begin(), corners.end(), [](const Point& a, const Point& b) {
        return a.x1 < b.x1 || (a.x1 == b.x1 && a.x2 < b.x2);
    });
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    ContinuousOptimum best{valueAt(c1, c2, corners.front()), {}};
    for (const Point& p : corners) {
        best.value = std::max(best.value, valueAt(c1, c2, p));
    }
    for (const Point& p : corners) {
        if (valueAt(c1, c2, p) == best.value) {
            best.points.push_back(p);
        }
    }
    r.optimum = best;
    return r;
}

std::optional<ContinuousOptimum> optimumOver(const Polygon& region, std::int64_t c1,
                                             std::int64_t c2) {
    if (region.vertices.empty()) {
        return std::nullopt;
    }
    ContinuousOptimum best{valueAt(c1, c2, region.vertices.front()), {}};
    for (const Point& p : region.vertices) {
        best.value = std::max(best.value, valueAt(c1, c2, p));
    }
    for (const Point& p : region.vertices) {
        if (valueAt(c1, c2, p) == best.value) {
            best.points.push_back(p);
        }
    }
    return best;
}

std::string edgeText(RangeEdge edge, std::int16_t bound) {
    const bool lower = edge == RangeEdge::x1Lower || edge == RangeEdge::x2Lower;
    const bool first = edge == RangeEdge::x1Lower || edge == RangeEdge::x1Upper;
    return std::string(first ? "x1" : "x2") + (lower ? " >= " : " <= ") + formatPlain(bound);
}

std::vector<RangeCut> rangeCuts(const Parameters& p,
                                const std::optional<ContinuousOptimum>& optimum) {
    const Box box = rangeBox(p);
    // A start above its end is a slip in typing, not a range too narrow: no edge is to blame,
    // and the panel names the swapped ends instead.
    if (box.x1min > box.x1max || box.x2min > box.x2max) {
        return {};
    }
    const HalfPlane ranges[] = {
        {-1, 0, -box.x1min}, {1, 0, box.x1max}, {0, -1, -box.x2min}, {0, 1, box.x2max}};
    const RangeEdge edges[] = {RangeEdge::x1Lower, RangeEdge::x1Upper, RangeEdge::x2Lower,
                               RangeEdge::x2Upper};
    const std::int16_t bounds[] = {p.x1r.first, p.x1r.second, p.x2r.first, p.x2r.second};
    std::vector<RangeCut> cuts;
    // The range's own integer optimum, found once and only when some edge needs it.
    std::optional<std::optional<IntegerOptimum>> inBox;
    for (std::size_t e = 0; e < 4; ++e) {
        const bool lower = e % 2 == 0;
        if (lower && bounds[e] == 0) {
            continue; // the problem's own x >= 0, not a search range
        }
        std::vector<HalfPlane> halfPlanes{constraint(p, 1), constraint(p, 2)};
        for (std::size_t k = 0; k < 4; ++k) {
            if (k != e) {
                halfPlanes.push_back(ranges[k]);
            } else if (lower && bounds[e] > 0) {
                halfPlanes.push_back({ranges[k].a1, ranges[k].a2, 0}); // down to x >= 0
            }
        }
        const Relaxed without = solveRelaxed(halfPlanes, p.Mx1, p.Mx2);
        if (without.empty) {
            continue;
        }
        std::optional<CutKind> kind;
        if (without.unbounded) {
            kind = CutKind::Unbounded;
        } else if (!optimum) {
            kind = CutKind::OnlyWithout;
        } else if (without.optimum->value > optimum->value) {
            kind = CutKind::Larger;
        }
        if (kind) {
            std::string text = edgeText(edges[e], bounds[e]);
            // Neither end of the 16-bit range can move further out.
            const bool atLimit = bounds[e] == (lower ? -32768 : 32767);
            std::optional<IntegerOptimum> integer;
            texts::WidenAdvice advice = texts::WidenAdvice::AtLimit;
            if (!atLimit) {
                Box wide = box;
                std::int64_t* const ends[] = {&wide.x1min, &wide.x1max, &wide.x2min, &wide.x2max};
                *ends[e] = !lower ? 32767 : bounds[e] > 0 ? 0 : -32768;
                integer = integerOptimum(p, wide);
                // The continuous gain may lie between lattice points: advise widening only
                // where the enumeration's own answer grows.
                if (!integer) {
                    advice = texts::WidenAdvice::NoLatticePoint;
                } else {
                    if (!inBox) {
                        inBox = integerOptimum(p, box);
                    }
                    advice = *inBox && (*inBox)->value >= integer->value
                                 ? texts::WidenAdvice::NoIntegerGain
                                 : texts::WidenAdvice::Widen;
                }
            }
            std::string sentence = texts::cutSentence(text, *kind, advice);
            cuts.push_back({edges[e], bounds[e], *kind, without.optimum, std::move(integer),
                            std::move(text), std::move(sentence)});
        }
    }
    return cuts;
}

} // namespace

HalfPlane constraint(const Parameters& p, int which) {
    return which == 1 ? HalfPlane{p.f1.first, p.f1.second, p.fl.first}
                      : HalfPlane{p.f2.first, p.f2.second, p.fl.second};
}

Box rangeBox(const Parameters& p) {
    return {p.x1r.first, p.x1r.second, p.x2r.first, p.x2r.second};
}

Analysis analyse(const Parameters& p) {
    Analysis a;
    a.parameters = p;
    const HalfPlane halfPlanes[] = {constraint(p, 1), constraint(p, 2)};
    a.region = clip(rangeBox(p), halfPlanes);
    a.optimum = optimumOver(a.region, p.Mx1, p.Mx2);
    a.cuts = rangeCuts(p, a.optimum);
    return a;
}

PointCheck checkPoint(const Parameters& p, std::optional<std::int16_t> runMaximum, std::int16_t x1,
                      std::int16_t x2) {
    PointCheck c;
    c.x1 = x1;
    c.x2 = x2;
    c.inRange = p.x1r.first <= x1 && x1 <= p.x1r.second && p.x2r.first <= x2 && x2 <= p.x2r.second;
    try {
        c.line = pointLine(p, x1, x2);
    } catch (const LimitError& e) {
        c.limit = e.what();
    }
    for (int k = 0; k < 2; ++k) {
        const HalfPlane h = constraint(p, k + 1);
        const auto i = static_cast<std::size_t>(k);
        c.lhs[i] = h.a1 * x1 + h.a2 * x2;
        c.excess[i] = std::max<std::int64_t>(0, c.lhs[i] - h.c);
    }
    c.value = std::int64_t{p.Mx1} * x1 + std::int64_t{p.Mx2} * x2;
    c.feasible = c.inRange && c.excess[0] == 0 && c.excess[1] == 0;
    if (runMaximum) {
        c.belowMaximum = *runMaximum - c.value;
        c.optimal = c.feasible && *c.belowMaximum == 0;
    }
    c.verdict = texts::verdict(p, c, runMaximum);
    return c;
}

} // namespace zv::analysis
