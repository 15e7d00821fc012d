#pragma once

#include "core/limit_error.h"
#include "test_support/problems.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zv::test {

// Everything a run produces: both texts, the run's fields and the limit it reached, if any.
struct RunOutcome {
    std::string report, answer;
    std::string stateAnswer;
    std::int16_t maximum = 0;
    std::vector<FeasiblePoint> feasible;
    std::optional<std::tuple<LimitKind, LimitPlace, int, int>> limit;

    bool operator==(const RunOutcome&) const = default;
};

// Runs `p` in `s` (reused, so that no run pays for a fresh feasible list) with the column scan,
// or with the point-by-point oracle when `literal`.
RunOutcome runProblem(ProblemState& s, const Parameters& p, bool literal);

// The largest value of the objective over the run's feasible points; none when there is none.
std::optional<std::int64_t> maximumOf(const RunOutcome& run);

} // namespace zv::test
