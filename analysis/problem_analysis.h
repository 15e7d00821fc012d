// The picture of one problem, exact: the feasible region of the continuous problem, its optimum,
// the range edges that cut better points off, and the check of one point by the run's rules.
// Everything is computed from the twelve parameters in closed form (no loop over the points), so
// the whole 65536 × 65536 range costs what a 1 × 1 range does.
//
// Drawing a problem p with a view box `view` (whole numbers, rounded outwards):
//   const Analysis a = analyse(p);          // once per run; a plain value, cheap to keep
//   a.region                                // the continuous feasible region, to fill
//   clipLine(constraint(p, i), view)        // line i (1 or 2), to draw and label
//   clip(view, {constraint(p, i).opposite()}) // its infeasible side, to tint
//   rangeBox(p)                             // the range rectangle
//   clipLine({p.Mx1, p.Mx2, maximum}, view) // the level line through the integer optimum; the
//                                           // objective grows towards (Mx1, Mx2)
//   constraint(p, i).contains(x1, x2)       // a lattice point, exact in 64 bits: what the
//                                           // run says wherever the run did not overflow
//   checkPoint(p, maximum, x1, x2)          // tooltip (line) and panel (verdict) of one point
//   a.optimum, a.cuts                       // the panel's continuous optimum and range check
// Convert Rational to double (toDouble) only for painting.
#pragma once

#include "analysis/geometry.h"
#include "analysis/integer_optimum.h"
#include "analysis/rational.h"
#include "core/parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::analysis {

// Constraint 1 or 2 of the problem as a half-plane: f·x <= fl.
HalfPlane constraint(const Parameters& p, int which);
// The range rectangle x1r × x2r (empty when a first value exceeds its last).
Box rangeBox(const Parameters& p);

// The largest value of Mx1·x1 + Mx2·x2 over the continuous region, and every corner where it is
// reached, in the region's corner order: one corner, or the two ends of a whole optimal edge;
// every corner when the objective is 0·x1 + 0·x2.
struct ContinuousOptimum {
    Rational value;
    std::vector<Point> points;
    friend bool operator==(const ContinuousOptimum&, const ContinuousOptimum&) = default;
};

enum class RangeEdge { x1Lower, x1Upper, x2Lower, x2Upper };

// How the continuous optimum changes when one range edge is taken away.
enum class CutKind {
    Larger,      // there is a larger maximum without the edge
    Unbounded,   // without the edge the objective grows without bound
    OnlyWithout, // the region is empty with the edge and not without it
};

// A range edge that cuts better points off. "Taken away" means: an upper edge is dropped; a
// lower edge below 0 is dropped; a lower edge above 0 drops to 0, since x1 >= 0 and x2 >= 0 are
// the problem's own condition in this course, not a search range. A lower edge at 0 is never
// reported.
struct RangeCut {
    RangeEdge edge;
    std::int16_t bound; // the edge's value: x1r.second for x1Upper, …
    CutKind kind;
    // The optimum without the edge, unless Unbounded; its corners in order of x1, then x2 (the
    // set without the edge may be unbounded, so it has no corner cycle).
    std::optional<ContinuousOptimum> without;
    // The integer optimum without the edge, the range widened to the end of 16 bits (or to 0
    // for a lower edge above 0); nothing when no lattice point is feasible there, or when the
    // edge is already at the end of 16 bits.
    std::optional<IntegerOptimum> integerWithout;
    // "x1 <= 3", "x2 >= 1".
    std::string edgeText;
    // The Russian sentence for the user, e.g. "Граница x1 <= 3 отсекает лучшие точки: без неё
    // максимум больше. Расширьте диапазон."
    std::string text;
    friend bool operator==(const RangeCut&, const RangeCut&) = default;
};

struct Analysis {
    Parameters parameters;
    // The range rectangle cut by both constraints, as real numbers: the continuous region.
    Polygon region;
    // Empty when the region is.
    std::optional<ContinuousOptimum> optimum;
    // In the order x1 >=, x1 <=, x2 >=, x2 <= ; only the edges that cut.
    std::vector<RangeCut> cuts;
};

Analysis analyse(const Parameters& p);

// One lattice point checked against the problem, for "check my point".
struct PointCheck {
    std::int16_t x1 = 0, x2 = 0;
    // The point lies in the range rectangle, so a complete run writes a line for it.
    bool inRange = false;
    // The report's line for the point, as the run writes it ("3,1: 1 ок,2 облом,"), from the
    // core's own writer; empty when the point's 16-bit arithmetic overflows.
    std::string line;
    // When it overflows: the run's error text for that point ("Переполнение в ограничении 1 …").
    std::string limit;
    // The exact values at the point (64-bit, so defined also where 16 bits overflow).
    std::array<std::int64_t, 2> lhs{};    // f1·x and f2·x
    std::array<std::int64_t, 2> excess{}; // by how much each exceeds its limit; 0 when it holds
    std::int64_t value = 0;               // Mx1·x1 + Mx2·x2
    // Both constraints hold and the point is in the ranges.
    bool feasible = false;
    // The run's maximum minus the value, when the run's maximum was given: 0 at an optimal
    // point, negative when the point's value is above the maximum (an infeasible point).
    std::optional<std::int64_t> belowMaximum;
    bool optimal = false; // feasible and its value is the run's maximum
    // The Russian verdict for the panel, e.g. "Точка (4; 1) недопустима: ограничение 1
    // нарушено на 1 (17 > 16)." or "Точка (2; 1) допустима, ЦФ = 9: на 3 меньше максимума 12."
    std::string verdict;
};

// `runMaximum`: the largest value of the last complete run ("Максимум ЦФ ="), or nothing when
// the run found no feasible point or stopped at a limit.
PointCheck checkPoint(const Parameters& p, std::optional<std::int16_t> runMaximum, std::int16_t x1,
                      std::int16_t x2);

} // namespace zv::analysis
