#pragma once

#include "problem_state.h"
#include "text_target.h"

#include <cstdint>

namespace zv {

// The report holds at most this many point lines; a longer run ends its log with a count.
inline constexpr std::int64_t reportLineLimit = 100000;

// Visits every point of the rectangle and writes the report into `report` and the answer into
// `answer`. At a limit it throws LimitError: the report then holds the header, the answer is
// empty, and the feasible list holds the points recorded before the failing one.
void runEnumeration(ProblemState& state, TextTarget& report, TextTarget& answer);

} // namespace zv
