/*
 * Runs one problem with either scan and copies its texts and state fields into a value that can be
 * compared with another run's; the largest feasible value is found from that copy alone.
 */
#include "test_support/outcome.h"

#include "core/enumeration.h"
#include "test_support/oracle.h"

#include <algorithm>

namespace zv::test {

RunOutcome runProblem(ProblemState& s, const Parameters& p, bool literal) {
    setParameters(s, p);
    StringTarget report, answer;
    RunOutcome o;
    try {
        if (literal) {
            runEnumerationWith(literalScan, s, report, answer);
        } else {
            runEnumeration(s, report, answer);
        }
    } catch (const LimitError& e) {
        o.limit = {e.kind(), e.place(), e.x1(), e.x2()};
    }
    // Reached after a limit too, so the outcome holds the texts and fields as the stop left them.
    o.report = report.view();
    o.answer = answer.view();
    o.stateAnswer = s.answer;
    o.maximum = s.maximum;
    o.feasible = s.feasible;
    return o;
}

std::optional<std::int64_t> maximumOf(const RunOutcome& run) {
    if (run.feasible.empty()) {
        return std::nullopt;
    }
    return std::max_element(
               run.feasible.begin(), run.feasible.end(),
               [](const FeasiblePoint& a, const FeasiblePoint& b) { return a.value < b.value; })
        ->value;
}

} // namespace zv::test
