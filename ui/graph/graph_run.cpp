/*
 * Builds the record of a run for four outcomes; what an outcome does not set keeps its default.
 */
#include "ui/graph/graph_run.h"

namespace zv::ui {

GraphRun GraphRun::solved(const ProblemState& state) {
    GraphRun run;
    run.outcome = Outcome::solved;
    run.parameters = state;
    if (state.nf > 0) {
        run.maximum = state.cf;
    }
    // Slots count from 1, and ties are all kept, in slot order: with cf 9 and cfs 5, 9, 9 in slots
    // 1 to 3, the points of slots 2 and 3 are added.
    for (int k = 1; k <= state.nf; ++k) {
        if (state.cfs[static_cast<std::size_t>(k)] == state.cf) {
            run.optimum.push_back(state.xys[static_cast<std::size_t>(k)]);
        }
    }
    return run;
}

GraphRun GraphRun::stopped(const ProblemState& state, std::string error) {
    GraphRun run;
    run.outcome = Outcome::stopped;
    run.parameters = state;
    run.error = std::move(error);
    return run;
}

GraphRun GraphRun::refused(std::string error) {
    GraphRun run;
    run.outcome = Outcome::refused;
    run.error = std::move(error);
    return run;
}

GraphRun GraphRun::cleared() {
    GraphRun run;
    run.outcome = Outcome::cleared;
    return run;
}

} // namespace zv::ui
