#pragma once

#include "core/problem_state.h"
#include "core/run_log.h"

namespace zv::test {

// Visits every point in turn and checks every product and sum in 16 bits, in the order of
// evaluation: the meaning of a run, against which the fast scan is compared.
void literalScan(ProblemState& state, RunLog& log);

} // namespace zv::test
