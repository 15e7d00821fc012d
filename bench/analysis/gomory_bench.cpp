// Gomory's cuts against the program's enumeration of the same problem, timed in turn, round by
// round: the problem with the most cuts found (over the whole 16-bit square), the whole square
// with a fractional optimum, and a course's problem with two cuts. The method's goal is an
// absolute one: under a second for any input.
#include "analysis/gomory.h"
#include "bench/timing.h"
#include "core/enumeration.h"
#include "test_support/problems.h"

#include <cstdio>

using namespace zv;

namespace {} // namespace

int main() {
    auto overWholeSquare = [](Parameters p) {
        p.x1r = p.x2r = test::wholeRange;
        return p;
    };
    struct Case {
        const char* name;
        Parameters p;
        int rounds;
    };
    const Case cases[] = {
        // Found by drawing 16-bit problems over the whole square: 200 cuts, the most of any
        // problem that finished within the limit.
        {"most cuts found, whole square",
         {.Mx1 = 4329,
          .Mx2 = 6234,
          .f1 = {27654, 27222},
          .f2 = {-10545, 22159},
          .fl = {7822, -27404},
          .x1r = test::wholeRange,
          .x2r = test::wholeRange},
         7},
        // The whole square, no point feasible in 16 bits: the enumeration visits every row.
        {"whole square, region empty", test::wholeSquareEmpty, 15},
        {"whole square, the textbook's rows", overWholeSquare(test::gomoryTextbook), 15},
        {"textbook example, 0..10", test::gomoryTextbook, 15},
    };
    for (const Case& c : cases) {
        auto s = test::makeState(c.p);
        StringTarget report, answer;
        analysis::GomoryRun run;
        const bench::Paired t = bench::paired(
            c.rounds,
            [&] {
                run = analysis::solveGomory(c.p, std::nullopt);
                bench::keep(run);
            },
            [&] {
                try {
                    runEnumeration(s, report, answer);
                } catch (const std::exception&) {
                    // stopped at a limit: that is the run the user gets
                }
                bench::keep(answer);
            });
        bench::report(c.name, t, "enumeration of the same problem", "< 1000 ms for the method");
        std::printf("  %zu cuts, %zu tables, %d pivots, widest number %u bits\n", run.cuts.size(),
                    run.steps.size(), run.pivots, run.largestBits);
    }
}
