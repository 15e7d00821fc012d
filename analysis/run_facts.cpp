/*
 * Condenses a run's outcome into a RunFacts, one factory per outcome. Only solved() fills the
 * maximum and its points; the others leave them empty, which readers must allow for.
 */
#include "analysis/run_facts.h"

namespace zv::analysis {

RunFacts RunFacts::solved(const ProblemState& state) {
    RunFacts run;
    run.outcome = Outcome::solved;
    run.parameters = state;
    if (state.nf > 0) {
        run.maximum = state.cf;
    }
    // The lists are read from index 1 up to and including nf. Each point whose value equals cf is
    // kept, so ties survive in list order.
    for (int k = 1; k <= state.nf; ++k) {
        if (state.cfs[static_cast<std::size_t>(k)] == state.cf) {
            run.optimum.push_back(state.xys[static_cast<std::size_t>(k)]);
        }
    }
    return run;
}

RunFacts RunFacts::stopped(const ProblemState& state, std::string error) {
    RunFacts run;
    run.outcome = Outcome::stopped;
    run.parameters = state;
    run.error = std::move(error);
    return run;
}

RunFacts RunFacts::refused(std::string error) {
    RunFacts run;
    run.outcome = Outcome::refused;
    run.error = std::move(error);
    return run;
}

RunFacts RunFacts::cleared() {
    RunFacts run;
    run.outcome = Outcome::cleared;
    return run;
}

} // namespace zv::analysis
