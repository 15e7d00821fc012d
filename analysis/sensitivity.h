// How far a price or a limit of a problem may change before its optimal plan does, exact: for
// the continuous problem at its optimal corner (ranges of the objective's coefficients, shadow
// prices and the ranges of the limits where they hold), and for the integer problem from the
// convex hull of its feasible lattice points (ranges of the coefficients, and of each
// constraint's limit, with the answer one step past each end).
#pragma once

#include "analysis/geometry.h"
#include "analysis/integer_hull.h"
#include "analysis/rational.h"
#include "core/parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::analysis {

// The six lines of a problem, in the order the report names them.
enum class Limit { Constraint1, Constraint2, X1Start, X1End, X2Start, X2End };
inline constexpr std::array<Limit, 6> allLimits{Limit::Constraint1, Limit::Constraint2,
                                                Limit::X1Start,     Limit::X1End,
                                                Limit::X2Start,     Limit::X2End};

// The limit as a half-plane a·x <= c (a start x1 >= s is -x1 <= -s).
HalfPlane limitHalfPlane(const Parameters& p, Limit limit);
// fl1, fl2, x1's start, x1's end, x2's start, x2's end.
std::int64_t limitValue(const Parameters& p, Limit limit);
// A start bounds from below: raising it takes points away, as lowering any other limit does.
bool isStart(Limit limit);

// One end of a coefficient's range. At the end itself the current optimum is still optimal, tied
// with `next`; past it `next` alone is (ends are included; strictly inside the range the current
// optimum is the only one, unless it already was an edge).
struct RangeEnd {
    Rational value;
    Point next;
    // The level line's slope dx2/dx1 at this end; nothing when the line is vertical.
    std::optional<Rational> slope;
    friend bool operator==(const RangeEnd&, const RangeEnd&) = default;
};

// The coefficient's values for which the optimum stays optimal, the other coefficient fixed.
struct CoefficientRange {
    std::int64_t current = 0;
    std::optional<RangeEnd> lower, upper; // nothing: unbounded that way
    bool contains(const Rational& c) const {
        return (!lower || lower->value <= c) && (!upper || c <= upper->value);
    }
    friend bool operator==(const CoefficientRange&, const CoefficientRange&) = default;
};

// A limit's shadow price: how the continuous optimum changes with the limit's value.
struct ShadowPrice {
    Limit limit = Limit::Constraint1;
    std::int64_t value = 0;
    bool binding = false;
    // How far the optimum is from the limit's line, in units of the limit (0 when binding; along
    // an optimal edge, from its far end).
    Rational slack;
    // The optimum's change per unit of a small increase of the value, and per unit of a small
    // decrease (optimum(value - t) = optimum - down·t). Equal except at a degenerate corner.
    Rational up, down;
    // The values for which the price holds, the same two lines meeting at the optimum; known
    // only at a corner with exactly two lines through it. Nothing at an end: unbounded.
    bool rangeKnown = false;
    std::optional<Rational> from, to;
    friend bool operator==(const ShadowPrice&, const ShadowPrice&) = default;
};

struct ContinuousSensitivity {
    enum class Case {
        Empty,         // no point satisfies everything
        OnePoint,      // the region is one point
        ZeroObjective, // Mx1 = Mx2 = 0: every point is optimal
        Corner,        // one optimal corner
        Edge,          // a whole edge is optimal
    };
    Case kind = Case::Empty;
    Shape region = Shape::Empty;
    Rational value;
    std::vector<Point> optimum; // the optimal corner, or both ends of the edge
    // The limits whose lines pass through the optimal corner (through the whole edge).
    std::vector<Limit> binding;
    // Three or more lines through the optimal corner (or through an end of the edge).
    bool degenerate = false;
    CoefficientRange mx1, mx2;
    // All six in Limit order, when the region is a polygon with room around it; empty when a
    // region of no area makes them meaningless (it vanishes on a small move of a limit).
    std::vector<ShadowPrice> prices;
    friend bool operator==(const ContinuousSensitivity&, const ContinuousSensitivity&) = default;
};

// What the integer answer is one step past an end of a limit's range.
struct LimitStep {
    std::int64_t at = 0;             // the limit's value there
    std::optional<LatticeBest> best; // nothing: no feasible lattice point
    friend bool operator==(const LimitStep&, const LimitStep&) = default;
};

// The values of a constraint's limit for which the integer optimum stays optimal.
struct IntegerLimitRange {
    std::int64_t current = 0;
    std::int64_t from = 0;          // below it an optimal point leaves the region
    std::optional<std::int64_t> to; // above it a better point enters; nothing: never
    LimitStep below;                // at from - 1
    std::optional<LimitStep> above; // at to + 1
    friend bool operator==(const IntegerLimitRange&, const IntegerLimitRange&) = default;
};

struct IntegerSensitivity {
    bool feasible = false;
    std::vector<WholePoint> hull;
    bool zeroObjective = false;
    std::int64_t value = 0;
    // The hull's corners that reach the optimum: one, or the two ends of an optimal edge, on
    // which every optimal point lies (`count` of them).
    std::vector<WholePoint> face;
    std::int64_t count = 0;
    CoefficientRange mx1, mx2;
    IntegerLimitRange fl1, fl2;
    friend bool operator==(const IntegerSensitivity&, const IntegerSensitivity&) = default;
};

struct Sensitivity {
    Parameters parameters;
    ContinuousSensitivity continuous;
    IntegerSensitivity integer;
};

// The analysis as the graph draws it, each part when its tick box asks for it: the hull of the
// feasible lattice points; the level lines through the integer optimum at both ends of Mx1's
// range, dashed (past either the optimum moves); the constraints binding at the continuous
// optimum, drawn bold.
struct StabilityMarks {
    bool showHull = false;
    bool showLimits = false;
    Polygon hull;
    std::vector<HalfPlane> extremeLevels;
    std::array<bool, 2> binding{};
};
StabilityMarks stabilityMarks(const Sensitivity& s);

// Both analyses; on any 16-bit problem a few milliseconds at most, the whole range included.
Sensitivity sensitivity(const Parameters& p);
ContinuousSensitivity continuousSensitivity(const Parameters& p);
IntegerSensitivity integerSensitivity(const Parameters& p);

} // namespace zv::analysis
