// The whole stability analysis (continuous and integer, the report's text included) on 16-bit
// problems, the whole square among them, against one enumeration of the same problem in the same
// run. Its goal is absolute: < 20 ms on any input.
#include "analysis/sensitivity.h"
#include "analysis/sensitivity_texts.h"
#include "bench/timing.h"
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "test_support/problems.h"

#include <algorithm>
#include <cstdio>

using namespace zv;

int main() {
    struct Case {
        const char* name;
        Parameters p;
    };
    const Case cases[] = {
        {"whole square, no feasible point", test::wholeSquareEmpty},
        {"whole square, fractional corners", test::wholeSquareCorners},
        {"whole square, every point feasible",
         {.Mx1 = 1, .Mx2 = 1, .x1r = test::wholeRange, .x2r = test::wholeRange}},
        {"whole square, a band", test::wholeSquareBand},
        // 100 × 100 feasible points: the enumeration's list is full to its cap.
        {"10000 feasible points",
         {.Mx1 = 3,
          .Mx2 = 2,
          .f1 = {1, 0},
          .f2 = {0, 1},
          .fl = {99, 99},
          .x1r = {0, 99},
          .x2r = {0, 99}}},
    };
    double worst = 0;
    for (const Case& c : cases) {
        auto state = test::makeState(c.p);
        StringTarget report;
        StringTarget answer;
        const bench::Paired t = bench::paired(
            31,
            [&] {
                const analysis::Sensitivity s = analysis::sensitivity(c.p);
                bench::keep(analysis::sensitivity_texts::report(s));
            },
            [&] {
                // A run that stops at a 16-bit limit is still one run of the problem.
                try {
                    runEnumeration(state, report, answer);
                } catch (const LimitError&) {
                }
            });
        worst = std::max(worst, t.subject.max);
        bench::report(c.name, t, "one enumeration of it", "analysis < 20 ms");
    }
    std::printf("slowest analysis: %.3f ms (goal < 20 ms): %s\n", worst * 1e3,
                worst < 0.020 ? "met" : "MISSED");
    return 0;
}
