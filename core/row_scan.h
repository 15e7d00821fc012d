#pragma once

#include "core/problem_state.h"
#include "core/run_log.h"

namespace zv {

// Visits the rectangle row by row in closed form: the cost grows with the number of rows, the
// report's lines and the feasible points, never with the area. Its results, limits included,
// are those of visiting every point in turn.
void scanRows(ProblemState& state, RunLog& log);

} // namespace zv
