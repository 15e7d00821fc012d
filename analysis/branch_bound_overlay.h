// What the graph shows of one step of branch and bound: the subproblem's region (the continuous
// region with the branch bounds on its path applied), the strips its branchings removed,
// hatched, its continuous optimum and the record so far.
#pragma once

#include "analysis/branch_bound.h"
#include "analysis/picture.h"

namespace zv::analysis {

// The overlay of step `step` (from 1); nothing to draw for 0 ("all": the full picture).
std::vector<Overlay> overlayOfStep(const BranchAndBound& b, int step);

} // namespace zv::analysis
