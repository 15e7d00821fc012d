/*
 * Turns the way a run ended into a RunFacts, each factory filling only the fields that ending has.
 */
#include "analysis/run_facts.h"

namespace zv::analysis {

RunFacts RunFacts::solved(const ProblemState& state) {
    RunFacts run;
    run.outcome = Outcome::solved;
    run.parameters = state;
    // Without a feasible point the maximum stays unset, so state.maximum is not passed on as an
    // answer.
    if (!state.feasible.empty()) {
        run.maximum = state.maximum;
    }
    // Ties are kept in list order: values 9, 12, 12 with maximum 12 give the last two points.
    for (const FeasiblePoint& f : state.feasible) {
        if (f.value == state.maximum) {
            run.optimum.push_back(f.point);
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

// No state comes in, so the parameters stay at their defaults.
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
