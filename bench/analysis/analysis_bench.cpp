// The analysis of a whole 65536 × 65536 range against the run over that range, and one point's
// check against the core's line of that point alone. Ratios are measured in this run, on this
// machine; the goal of the analysis is an absolute one (< 20 ms).
#include "analysis/problem_analysis.h"
#include "bench/timing.h"
#include "core/column_scan.h"
#include "core/enumeration.h"
#include "test_support/problems.h"
#include "tests/analysis/problems.h"

#include <cstdio>

using namespace zv;

namespace {

// The analysis takes microseconds: the shared millisecond line would print zeros.
void reportMicro(const char* name, double seconds, const char* baselineName, double baseline,
                 const char* goal) {
    std::printf("%-44s %10.2f us   %-28s %10.2f us   ratio %9.5f   goal %s\n", name, seconds * 1e6,
                baselineName, baseline * 1e6, seconds / baseline, goal);
}

} // namespace

int main() {
    // The baseline: the cheapest run over the whole square.
    auto s = test::makeState(test::wholeSquareEmpty);
    StringTarget report, answer;
    const double run = bench::medianSeconds(9, [&] { runEnumeration(s, report, answer); });

    struct Case {
        const char* name;
        Parameters p;
    };
    const Case cases[] = {
        {"analysis, whole square, no feasible point", test::wholeSquareEmpty},
        {"analysis, whole square, fractional corners", test::wholeSquareCorners},
        {"analysis, whole square, every edge cuts",
         {.Mx1 = 1, .Mx2 = 1, .x1r = test::wholeRange, .x2r = test::wholeRange}},
        {"analysis, whole square, a band", test::wholeSquareBand},
    };
    double worst = 0;
    for (const Case& c : cases) {
        const double t = bench::medianSeconds(101, [&] { bench::keep(analysis::analyse(c.p)); });
        worst = std::max(worst, t);
        reportMicro(c.name, t, "run, whole square", run, "< 20 ms");
    }
    std::printf("worst analysis of the whole square: %.4f ms (goal < 20 ms)\n", worst * 1e3);

    const Parameters& rounding = analysis::problems::roundingMistake;
    const double line = bench::medianSeconds(1001, [&] { bench::keep(pointLine(rounding, 3, 1)); });
    const double check = bench::medianSeconds(
        1001, [&] { bench::keep(analysis::checkPoint(rounding, std::int16_t{20}, 3, 1)); });
    reportMicro("check of one point (tooltip, panel)", check, "the core's line alone", line, "—");
    return 0;
}
