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
    o.report = report.view();
    o.answer = answer.view();
    o.sAns = s.sAns;
    o.nf = s.nf;
    o.cf = s.cf;
    o.cfs.assign(s.cfs.begin() + 1, s.cfs.begin() + 1 + s.nf);
    o.pts.assign(s.pts.begin() + 1, s.pts.begin() + 1 + s.nf);
    return o;
}

std::optional<std::int64_t> maximumOf(const RunOutcome& run) {
    if (run.cfs.empty()) {
        return std::nullopt;
    }
    return *std::max_element(run.cfs.begin(), run.cfs.end());
}

} // namespace zv::test
