// Small helpers shared by the core's tests and benchmarks.
#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"

#include <cstdint>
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

// Joins lines with CR LF, none after the last.
std::string crlfJoin(std::initializer_list<std::string_view> lines);

} // namespace zv::test
