// Small helpers shared by the core's tests and benchmarks.
#pragma once

#include "core/problem_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace zv::test {

// The twelve parameters in the order the fields read in the window: objective, constraint 1,
// constraint 2, ranges.
struct Problem {
    std::int16_t Mx1, Mx2;
    std::int16_t f1x1, f1x2, f1l;
    std::int16_t f2x1, f2x2, f2l;
    std::int16_t x1st, x1end, x2st, x2end;
};

ProblemState makeState(const Problem& p);
// Sets the twelve parameters of an existing state.
void setParameters(ProblemState& s, const Problem& p);

// The problem as the twelve field texts a user would type, for failure messages.
std::string describe(const Problem& p);

// Joins lines with CR LF, none after the last.
std::string crlfJoin(std::initializer_list<std::string_view> lines);

} // namespace zv::test
