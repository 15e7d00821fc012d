// Small helpers shared by the core's tests and benchmarks.
#pragma once

#include "core/problem_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace zv::test {

// The twelve parameters as the problem is written: objective, constraint 1, constraint 2,
// ranges. Rows name what they set and leave the rest 0:
// Problem{.Mx1 = 3, .f1x1 = 4, .f1l = 20, .x1end = 5}.
struct Problem {
    std::int16_t Mx1 = 0, Mx2 = 0;
    std::int16_t f1x1 = 0, f1x2 = 0, f1l = 0;
    std::int16_t f2x1 = 0, f2x2 = 0, f2l = 0;
    std::int16_t x1st = 0, x1end = 0, x2st = 0, x2end = 0;
};

// Where each field's parameter is kept, in the order of Field.
inline constexpr std::array<std::int16_t Problem::*, fieldCount> fieldMembers{
    &Problem::f1x1, &Problem::f1x2,  &Problem::f1l,  &Problem::f2x1,
    &Problem::f2x2, &Problem::f2l,   &Problem::Mx1,  &Problem::Mx2,
    &Problem::x1st, &Problem::x1end, &Problem::x2st, &Problem::x2end};

inline std::int16_t valueOf(const Problem& p, Field field) {
    return p.*fieldMembers[static_cast<std::size_t>(field)];
}

// The problem of the handbook's first exercise, whose report and answer are known by heart.
// clang-format off
inline constexpr Problem workedExample{.Mx1 = 3, .Mx2 = 3, .f1x1 = 4, .f1x2 = 5, .f1l = 20,
                                       .f2x1 = 1, .f2x2 = 6, .f2l = 12, .x1end = 5, .x2end = 4};
// clang-format on

ProblemState makeState(const Problem& p);
// Sets the twelve parameters of an existing state.
void setParameters(ProblemState& s, const Problem& p);

// The problem as the twelve field texts a user would type, for failure messages.
std::string describe(const Problem& p);

// Joins lines with CR LF, none after the last.
std::string crlfJoin(std::initializer_list<std::string_view> lines);

} // namespace zv::test
