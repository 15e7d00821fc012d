// The analysis of a whole 65536 × 65536 range against the run over that range, and one point's
// check against the core's line of that point alone. Ratios are measured in this run, on this
// machine; the goal of the analysis is an absolute one (< 20 ms).
#include "analysis/problem_analysis.h"
#include "bench/timing.h"
#include "core/column_scan.h"
#include "core/enumeration.h"
#include "test_support/problems.h"

#include <cstdio>

using namespace zv;

namespace {

// Keeps the compiler from dropping a result it can see is unused.
template <class T>
void keep(const T& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

// The analysis takes microseconds: the shared millisecond line would print zeros.
void reportMicro(const char* name, double seconds, const char* baselineName, double baseline,
                 const char* goal) {
    std::printf("%-44s %10.2f us   %-28s %10.2f us   ratio %9.5f   goal %s\n", name, seconds * 1e6,
                baselineName, baseline * 1e6, seconds / baseline, goal);
}

} // namespace

int main() {
    constexpr Int16Pair whole{-32768, 32767};
    // The baseline: the run over the whole square with no feasible point, the cheapest run of
    // that size (its report is 100000 lines).
    auto s = test::makeState({.fl = {-1, -1}, .x1r = whole, .x2r = whole});
    StringTarget report, answer;
    const double run = bench::medianSeconds(9, [&] { runEnumeration(s, report, answer); });

    struct Case {
        const char* name;
        Parameters p;
    };
    const Case cases[] = {
        {"analysis, whole square, no feasible point", {.fl = {-1, -1}, .x1r = whole, .x2r = whole}},
        {"analysis, whole square, fractional corners",
         {.Mx1 = 32767,
          .Mx2 = -32768,
          .f1 = {32767, 32767},
          .f2 = {-32768, 1},
          .fl = {32767, -32768},
          .x1r = whole,
          .x2r = whole}},
        {"analysis, whole square, every edge cuts",
         {.Mx1 = 1, .Mx2 = 1, .x1r = whole, .x2r = whole}},
        {"analysis, whole square, a band",
         {.Mx1 = 3,
          .Mx2 = 7,
          .f1 = {1, 1},
          .f2 = {-1, -1},
          .fl = {100, 50},
          .x1r = whole,
          .x2r = whole}},
    };
    double worst = 0;
    for (const Case& c : cases) {
        const double t = bench::medianSeconds(101, [&] { keep(analysis::analyse(c.p)); });
        worst = std::max(worst, t);
        reportMicro(c.name, t, "run, whole square", run, "< 20 ms");
    }
    std::printf("worst analysis of the whole square: %.4f ms (goal < 20 ms)\n", worst * 1e3);

    const Parameters rounding{.Mx1 = 5,
                              .Mx2 = 4,
                              .f1 = {6, 4},
                              .f2 = {1, 2},
                              .fl = {24, 6},
                              .x1r = {0, 6},
                              .x2r = {0, 6}};
    const double line = bench::medianSeconds(1001, [&] { keep(pointLine(rounding, 3, 1)); });
    const double check = bench::medianSeconds(
        1001, [&] { keep(analysis::checkPoint(rounding, std::int16_t{20}, 3, 1)); });
    reportMicro("check of one point (tooltip, panel)", check, "the core's line alone", line, "—");
    return 0;
}
