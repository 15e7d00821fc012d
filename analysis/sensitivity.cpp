#include "analysis/sensitivity.h"

#include "analysis/problem_analysis.h"

#include <algorithm>
#include <numeric>

namespace zv::analysis {
namespace {

using Direction = std::pair<std::int64_t, std::int64_t>;

bool onLine(const HalfPlane& h, const Point& p) {
    return h.hasLine() && h.contains(p) && h.opposite().contains(p);
}

std::int64_t cross(std::int64_t a1, std::int64_t a2, std::int64_t b1, std::int64_t b2) {
    return a1 * b2 - a2 * b1;
}

// The smallest whole vector along (d1, d2).
Direction primitive(std::int64_t d1, std::int64_t d2) {
    const std::int64_t g = std::gcd(d1, d2);
    return g == 0 ? Direction{0, 0} : Direction{d1 / g, d2 / g};
}

// The level line's slope for objective (c1, c2); nothing when vertical.
std::optional<Rational> slopeOf(const Rational& c1, const Rational& c2) {
    if (c2 == Rational(0)) {
        return std::nullopt;
    }
    return -(c1 / c2);
}

// The optimum at `at` stays optimal against its neighbour `next`, reached along direction e,
// while c·e <= 0; that bounds each coefficient with the other fixed.
void boundBy(CoefficientRange& mx1, CoefficientRange& mx2, std::int64_t c1, std::int64_t c2,
             const Direction& e, const Point& next) {
    const auto tighten = [](CoefficientRange& r, std::int64_t cOther, std::int64_t eOwn,
                            std::int64_t eOther, const Point& n, bool first) {
        if (eOwn == 0) {
            return;
        }
        const Rational end(-cOther * eOther, eOwn);
        const Rational other(cOther);
        RangeEnd re{end, n, first ? slopeOf(end, other) : slopeOf(other, end)};
        if (eOwn > 0) {
            if (!r.upper || end < r.upper->value) {
                r.upper = re;
            }
        } else if (!r.lower || end > r.lower->value) {
            r.lower = re;
        }
    };
    tighten(mx1, c2, e.first, e.second, next, true);
    tighten(mx2, c1, e.second, e.first, next, false);
}

// With the other coefficient 0, an end at 0 is where the objective vanishes and every corner
// ties; past it the optimum is on the far side, not at a neighbour: the corner farthest that way.
void farSideAtZero(CoefficientRange& r, std::int64_t cOther, bool first,
                   const std::vector<Point>& corners) {
    if (cOther != 0) {
        return;
    }
    const auto coordinate = [&](const Point& q) {
        return first ? q.x1 : q.x2;
    };
    for (const int side : {1, -1}) {
        std::optional<RangeEnd>& end = side > 0 ? r.upper : r.lower;
        if (!end || end->value != Rational(0)) {
            continue;
        }
        const auto far =
            std::max_element(corners.begin(), corners.end(), [&](const Point& a, const Point& b) {
                return side > 0 ? coordinate(a) < coordinate(b) : coordinate(a) > coordinate(b);
            });
        end->next = *far;
    }
}

bool lexLess(const Point& a, const Point& b) {
    return a.x1 < b.x1 || (a.x1 == b.x1 && a.x2 < b.x2);
}

// The limits whose lines carry both points (one point: those through it).
std::vector<Limit> linesThrough(const Parameters& p, const std::vector<Point>& points) {
    std::vector<Limit> through;
    for (const Limit l : allLimits) {
        const HalfPlane h = limitHalfPlane(p, l);
        if (std::all_of(points.begin(), points.end(),
                        [&](const Point& q) { return onLine(h, q); })) {
            through.push_back(l);
        }
    }
    return through;
}

// The direction from `from` to `to` along a line of the problem through both, as a whole vector.
Direction along(const Parameters& p, const Point& from, const Point& to) {
    for (const Limit l : allLimits) {
        const HalfPlane h = limitHalfPlane(p, l);
        if (onLine(h, from) && onLine(h, to)) {
            Direction e = primitive(-h.a2, h.a1);
            const bool flip = to.x1 != from.x1 ? (to.x1 > from.x1) != (e.first > 0)
                                               : (to.x2 > from.x2) != (e.second > 0);
            if (flip) {
                e = {-e.first, -e.second};
            }
            return e;
        }
    }
    return {0, 0}; // two corners of the region always share a line; never reached
}

// Shadow prices from the dual optima: every y >= 0 on the lines through the optimum with
// Σ y·a = c. Its corners have one or two non-zero entries; a small increase of a limit changes
// the optimum by the smallest y of it over them, a small decrease by the largest.
void pricesFrom(ContinuousSensitivity& s, const Parameters& p) {
    struct Dual {
        std::array<Rational, 6> y{};
    };
    std::vector<Dual> duals;
    const std::int64_t c1 = p.Mx1;
    const std::int64_t c2 = p.Mx2;
    const auto index = [](Limit l) {
        return static_cast<std::size_t>(l);
    };
    for (std::size_t i = 0; i < s.binding.size(); ++i) {
        const HalfPlane a = limitHalfPlane(p, s.binding[i]);
        if (cross(c1, c2, a.a1, a.a2) == 0 && c1 * a.a1 + c2 * a.a2 > 0) {
            Dual d;
            d.y[index(s.binding[i])] = Rational(c1 * a.a1 + c2 * a.a2, a.a1 * a.a1 + a.a2 * a.a2);
            duals.push_back(d);
        }
        for (std::size_t j = i + 1; j < s.binding.size(); ++j) {
            const HalfPlane b = limitHalfPlane(p, s.binding[j]);
            const std::int64_t det = cross(a.a1, a.a2, b.a1, b.a2);
            if (det == 0) {
                continue;
            }
            const Rational yi(cross(c1, c2, b.a1, b.a2), det);
            const Rational yj(cross(a.a1, a.a2, c1, c2), det);
            if (yi >= Rational(0) && yj >= Rational(0)) {
                Dual d;
                d.y[index(s.binding[i])] = yi;
                d.y[index(s.binding[j])] = yj;
                duals.push_back(d);
            }
        }
    }
    if (duals.empty()) {
        return; // only with no objective, which has its own sentence
    }
    for (const Limit l : allLimits) {
        ShadowPrice price;
        price.limit = l;
        price.value = limitValue(p, l);
        price.binding = std::find(s.binding.begin(), s.binding.end(), l) != s.binding.end();
        const HalfPlane h = limitHalfPlane(p, l);
        // Along an optimal edge, the room before the optimum's value moves: to its far end.
        price.slack = Rational(h.c) - valueAt(h.a1, h.a2, s.optimum.front());
        for (const Point& at : s.optimum) {
            price.slack = std::max(price.slack, Rational(h.c) - valueAt(h.a1, h.a2, at));
        }
        Rational lo = duals.front().y[index(l)];
        Rational hi = lo;
        for (const Dual& d : duals) {
            lo = std::min(lo, d.y[index(l)]);
            hi = std::max(hi, d.y[index(l)]);
        }
        price.up = isStart(l) ? -hi : lo;
        price.down = isStart(l) ? -lo : hi;
        s.prices.push_back(price);
    }
}

// At a corner with exactly two lines through it, the range of each limit's value for which the
// same two lines meet at the optimum: a binding limit moves the corner along the other line
// until a third line is reached; a slack one may grow for ever and shrink to the corner.
void rangesFrom(ContinuousSensitivity& s, const Parameters& p) {
    const Point& v = s.optimum.front();
    for (ShadowPrice& price : s.prices) {
        const HalfPlane h = limitHalfPlane(p, price.limit);
        std::optional<Rational> lo; // of h.c
        std::optional<Rational> hi;
        if (!price.binding) {
            lo = valueAt(h.a1, h.a2, v);
        } else {
            const Limit otherLimit = s.binding[0] == price.limit ? s.binding[1] : s.binding[0];
            const HalfPlane j = limitHalfPlane(p, otherLimit);
            // The corner moves by t·w, h·w = 1 and j·w = 0: w = (j.a2, -j.a1) / det.
            const std::int64_t det = cross(h.a1, h.a2, j.a1, j.a2);
            Rational tLo;
            Rational tHi;
            bool hasLo = false;
            bool hasHi = false;
            for (const Limit l : allLimits) {
                if (l == price.limit || l == otherLimit) {
                    continue;
                }
                const HalfPlane k = limitHalfPlane(p, l);
                const std::int64_t kw = cross(k.a1, k.a2, j.a1, j.a2); // k·w times det
                if (kw == 0) {
                    continue;
                }
                // t·kw/det <= slack
                const Rational t = (Rational(k.c) - valueAt(k.a1, k.a2, v)) * Rational(det, kw);
                if ((kw > 0) == (det > 0)) {
                    if (!hasHi || t < tHi) {
                        tHi = t;
                        hasHi = true;
                    }
                } else if (!hasLo || t > tLo) {
                    tLo = t;
                    hasLo = true;
                }
            }
            if (hasLo) {
                lo = Rational(h.c) + tLo;
            }
            if (hasHi) {
                hi = Rational(h.c) + tHi;
            }
        }
        price.rangeKnown = true;
        // A start's value is minus the half-plane's limit, so its range turns round.
        if (isStart(price.limit)) {
            price.from = hi ? std::optional(-*hi) : std::nullopt;
            price.to = lo ? std::optional(-*lo) : std::nullopt;
        } else {
            price.from = lo;
            price.to = hi;
        }
    }
}

} // namespace

HalfPlane limitHalfPlane(const Parameters& p, Limit limit) {
    switch (limit) {
    case Limit::Constraint1:
        return constraint(p, 1);
    case Limit::Constraint2:
        return constraint(p, 2);
    case Limit::X1Start:
        return {-1, 0, -std::int64_t{p.x1r.first}};
    case Limit::X1End:
        return {1, 0, p.x1r.second};
    case Limit::X2Start:
        return {0, -1, -std::int64_t{p.x2r.first}};
    case Limit::X2End:
        return {0, 1, p.x2r.second};
    }
    return {};
}

std::int64_t limitValue(const Parameters& p, Limit limit) {
    const HalfPlane h = limitHalfPlane(p, limit);
    return isStart(limit) ? -h.c : h.c;
}

bool isStart(Limit limit) {
    return limit == Limit::X1Start || limit == Limit::X2Start;
}

ContinuousSensitivity continuousSensitivity(const Parameters& p) {
    ContinuousSensitivity s;
    s.mx1.current = p.Mx1;
    s.mx2.current = p.Mx2;
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};
    const Polygon region = clip(rangeBox(p), rows);
    s.region = region.shape();
    const std::vector<Point>& corners = region.vertices;
    if (corners.empty()) {
        return s;
    }
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Rational v = valueAt(p.Mx1, p.Mx2, corners[i]);
        if (best.empty() || v > s.value) {
            s.value = v;
            best.assign(1, i);
        } else if (v == s.value) {
            best.push_back(i);
        }
    }
    if (s.region == Shape::Point) {
        s.kind = ContinuousSensitivity::Case::OnePoint;
        s.optimum = corners;
        s.binding = linesThrough(p, s.optimum);
        return s;
    }
    if (p.Mx1 == 0 && p.Mx2 == 0) {
        s.kind = ContinuousSensitivity::Case::ZeroObjective;
        return s;
    }
    for (const std::size_t i : best) {
        s.optimum.push_back(corners[i]);
    }
    std::sort(s.optimum.begin(), s.optimum.end(), lexLess);
    s.kind =
        best.size() == 1 ? ContinuousSensitivity::Case::Corner : ContinuousSensitivity::Case::Edge;
    const std::size_t n = corners.size();
    for (const std::size_t i : best) {
        for (const std::size_t k : {(i + n - 1) % n, (i + 1) % n}) {
            boundBy(s.mx1, s.mx2, p.Mx1, p.Mx2, along(p, corners[i], corners[k]), corners[k]);
        }
        if (linesThrough(p, {corners[i]}).size() >= 3) {
            s.degenerate = true;
        }
    }
    farSideAtZero(s.mx1, p.Mx2, true, corners);
    farSideAtZero(s.mx2, p.Mx1, false, corners);
    s.binding = linesThrough(p, s.optimum);
    if (s.region != Shape::Polygon) {
        return s; // a segment: any narrowing across it empties the region
    }
    pricesFrom(s, p);
    if (s.kind == ContinuousSensitivity::Case::Corner && !s.degenerate) {
        rangesFrom(s, p);
    }
    return s;
}

IntegerSensitivity integerSensitivity(const Parameters& p) {
    IntegerSensitivity s;
    s.mx1.current = p.Mx1;
    s.mx2.current = p.Mx2;
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};
    const Box box = rangeBox(p);
    if (box.empty()) {
        return s;
    }
    s.hull = integerHull(rows, box);
    if (s.hull.empty()) {
        return s;
    }
    s.feasible = true;
    const std::int64_t c1 = p.Mx1;
    const std::int64_t c2 = p.Mx2;
    const auto valueOf = [&](const WholePoint& q) {
        return c1 * q.first + c2 * q.second;
    };
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < s.hull.size(); ++i) {
        const std::int64_t v = valueOf(s.hull[i]);
        if (best.empty() || v > s.value) {
            s.value = v;
            best.assign(1, i);
        } else if (v == s.value) {
            best.push_back(i);
        }
    }
    if (c1 == 0 && c2 == 0) {
        s.zeroObjective = true;
        return s;
    }
    for (const std::size_t i : best) {
        s.face.push_back(s.hull[i]);
    }
    std::sort(s.face.begin(), s.face.end());
    s.count =
        s.face.size() == 1
            ? 1
            : std::gcd(s.face[1].first - s.face[0].first, s.face[1].second - s.face[0].second) + 1;
    const std::size_t n = s.hull.size();
    for (const std::size_t i : best) {
        if (n == 1) {
            break;
        }
        for (const std::size_t k : {(i + n - 1) % n, (i + 1) % n}) {
            const WholePoint& a = s.hull[i];
            const WholePoint& b = s.hull[k];
            boundBy(s.mx1, s.mx2, c1, c2, primitive(b.first - a.first, b.second - a.second),
                    Point{b.first, b.second});
        }
    }
    const Polygon corners = hullPolygon(s.hull);
    farSideAtZero(s.mx1, c2, true, corners.vertices);
    farSideAtZero(s.mx2, c1, false, corners.vertices);

    for (int which = 0; which < 2; ++which) {
        IntegerLimitRange& r = which == 0 ? s.fl1 : s.fl2;
        const HalfPlane own = rows[which];
        const HalfPlane other = rows[1 - which];
        r.current = own.c;
        // Below the largest own·x over the optimal points one of them leaves; the optimal
        // points lie on the face, so its ends decide.
        r.from = own.a1 * s.face.front().first + own.a2 * s.face.front().second;
        for (const WholePoint& q : s.face) {
            r.from = std::max(r.from, own.a1 * q.first + own.a2 * q.second);
        }
        const HalfPlane lower[] = {{own.a1, own.a2, r.from - 1}, other};
        r.below = {r.from - 1, latticeBest(lower, box, c1, c2)};
        const HalfPlane otherOnly[] = {other};
        // The first better point to enter is the one with the smallest own·x.
        if (const auto first = smallestWith(otherOnly, box, own.a1, own.a2, c1, c2, s.value + 1)) {
            r.to = *first - 1;
            const HalfPlane upper[] = {{own.a1, own.a2, *first}, other};
            r.above = LimitStep{*first, latticeBest(upper, box, c1, c2)};
        }
    }
    return s;
}

Sensitivity sensitivity(const Parameters& p) {
    return {p, continuousSensitivity(p), integerSensitivity(p)};
}

} // namespace zv::analysis

namespace zv::analysis {

StabilityMarks stabilityMarks(const Sensitivity& s) {
    StabilityMarks marks;
    const IntegerSensitivity& z = s.integer;
    marks.hull = hullPolygon(z.hull);
    // With Mx2 = 0 both ends are where the objective vanishes, and no level line is drawn.
    if (z.feasible && !z.zeroObjective && s.parameters.Mx2 != 0) {
        const WholePoint& at = z.face.front();
        for (const auto* end : {&z.mx1.lower, &z.mx1.upper}) {
            if (!*end) {
                continue;
            }
            const Point& next = (*end)->next;
            const Direction d =
                primitive(next.x1.numerator() - at.first, next.x2.numerator() - at.second);
            const std::int64_t a1 = -d.second;
            const std::int64_t a2 = d.first;
            marks.extremeLevels.push_back({a1, a2, a1 * at.first + a2 * at.second});
        }
    }
    for (const Limit l : s.continuous.binding) {
        if (l == Limit::Constraint1 || l == Limit::Constraint2) {
            marks.binding[static_cast<std::size_t>(l)] = true;
        }
    }
    return marks;
}

} // namespace zv::analysis
