// Small helpers shared by the core's tests and benchmarks.
#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zv::test {

// A problem row is the core's Parameters, written by name and leaving the rest 0:
// {.Mx1 = 3, .f1 = {4, 0}, .fl = {20, 0}, .x1r = {0, 5}}.

// The field's parameter in the row, by the field's own name rather than the program's mapping,
// which tests check.
std::int16_t valueOf(const Parameters& p, Field field);

// The problem of the handbook's first exercise, whose report and answer are known by heart.
inline constexpr Parameters workedExample{
    .Mx1 = 3, .Mx2 = 3, .f1 = {4, 5}, .f2 = {1, 6}, .fl = {20, 12}, .x1r = {0, 5}, .x2r = {0, 4}};

// x1 + x2 <= 1 and -x1 <= 1 over -2..1 × 0..1: feasible points at negative x1, and the
// maximum 1 at two of them, (0; 1) and (1; 0).
inline constexpr Parameters negativeTie{
    .Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .f2 = {-1, 0}, .fl = {1, 1}, .x1r = {-2, 1}, .x2r = {0, 1}};

// Every 16-bit value, for either range.
inline constexpr Int16Pair wholeRange{-32768, 32767};
// 0 <= -1 holds nowhere: the run over the whole 16-bit square with no point inside, the cheapest
// of that size (its report is 100000 lines).
inline constexpr Parameters wholeSquareEmpty{.fl = {-1, -1}, .x1r = wholeRange, .x2r = wholeRange};
// The coefficients at both ends of 16 bits over the whole square: a region with fractional
// corners, whose optimum is past 16 bits.
inline constexpr Parameters wholeSquareCorners{.Mx1 = 32767,
                                               .Mx2 = -32768,
                                               .f1 = {32767, 32767},
                                               .f2 = {-32768, 1},
                                               .fl = {32767, -32768},
                                               .x1r = wholeRange,
                                               .x2r = wholeRange};
// A band of width 50 between two parallel lines across the whole square.
inline constexpr Parameters wholeSquareBand{.Mx1 = 3,
                                            .Mx2 = 7,
                                            .f1 = {1, 1},
                                            .f2 = {-1, -1},
                                            .fl = {100, 50},
                                            .x1r = wholeRange,
                                            .x2r = wholeRange};

// 1/3 <= x1 - x2 <= 2/3 holds at no whole point of 0..last in both: each branch cuts one row or
// column off, a path with a leaf on every level.
inline constexpr Parameters thinPath(std::int16_t last) {
    return {.Mx1 = 1,
            .Mx2 = 1,
            .f1 = {3, -3},
            .f2 = {-3, 3},
            .fl = {2, -1},
            .x1r = {0, last},
            .x2r = {0, last}};
}

// The largest tree branch_bound_search found: 251913 subproblems, depth first with the ">="
// branch first, on a strip between two nearly parallel lines across the whole square.
inline constexpr Parameters worstBranchTree{.Mx1 = -23653,
                                            .Mx2 = 11811,
                                            .f1 = {-27458, 25420},
                                            .f2 = {-16528, 16592},
                                            .fl = {22417, -25121},
                                            .x1r = {-32768, 32767},
                                            .x2r = {-32768, 32759}};

// A textbook's example of Gomory's fractional cuts: max 7x1 + 10x2, -x1 + 3x2 <= 6,
// 7x1 + x2 <= 35 over 0..10 × 0..10. Two cuts, x2 <= 3 and x1 + x2 <= 7, give 58 at (4; 3).
inline constexpr Parameters gomoryTextbook{.Mx1 = 7,
                                           .Mx2 = 10,
                                           .f1 = {-1, 3},
                                           .f2 = {7, 1},
                                           .fl = {6, 35},
                                           .x1r = {0, 10},
                                           .x2r = {0, 10}};

// Fills the objective and both constraints with one call of `draw` each, in the order the problem
// is written (objective, constraint 1, constraint 2), so that a seed always draws the same rows.
template <class Draw>
void drawObjectiveAndConstraints(Parameters& p, Draw&& draw) {
    p.Mx1 = draw();
    p.Mx2 = draw();
    p.f1 = {draw(), draw()};
    p.fl.first = draw();
    p.f2 = {draw(), draw()};
    p.fl.second = draw();
}

ProblemState makeState(const Parameters& p);
// Sets the twelve parameters of an existing state.
void setParameters(ProblemState& s, const Parameters& p);

// The problem as the twelve field texts a user would type, for failure messages.
std::string describe(const Parameters& p);

// The problem in the first twelve 16-bit words of a fuzzer's input (missing bytes are 0), in
// the order of the members: Mx1, Mx2, f1, f2, fl, x1r, x2r.
Parameters problemOfBytes(const std::uint8_t* data, std::size_t size);

// How many whole points the range holds, in 64 bits (0 when either range is empty).
std::int64_t rangePoints(const Parameters& p);

// The largest value of the objective over the points of the range inside both constraints, in
// 64 bits (the answer where the 16-bit run stops); none when no point is.
std::optional<std::int64_t> exactMaximum(const Parameters& p);

// Joins lines with CR LF, none after the last.
std::string crlfJoin(std::initializer_list<std::string_view> lines);

} // namespace zv::test
