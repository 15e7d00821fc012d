#include "ui/graph/graph_run.h"

#include <charconv>
#include <string_view>

namespace zv::ui {
namespace {

// A label of the feasible list is formatSigned(x1) "," formatSigned(x2): " 4, 0", "-1,-2".
std::int16_t readSigned(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    std::int16_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::pair<std::int16_t, std::int16_t> readLabel(std::string_view label) {
    const std::size_t comma = label.find(',');
    return {readSigned(label.substr(0, comma)), readSigned(label.substr(comma + 1))};
}

} // namespace

GraphRun GraphRun::solved(const ProblemState& state) {
    GraphRun run;
    run.outcome = Outcome::solved;
    run.parameters = parametersOf(state);
    if (state.nf > 0) {
        run.maximum = state.cf;
    }
    for (int k = 1; k <= state.nf; ++k) {
        if (state.cfs[static_cast<std::size_t>(k)] == state.cf) {
            run.optimum.push_back(readLabel(state.pts[static_cast<std::size_t>(k)]));
        }
    }
    return run;
}

GraphRun GraphRun::stopped(const ProblemState& state, std::string error) {
    GraphRun run;
    run.outcome = Outcome::stopped;
    run.parameters = parametersOf(state);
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
