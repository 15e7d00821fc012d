// The run against the point-by-point loop, and building the texts against copying as many
// bytes. Prints one line per case; ratios are measured in this run, on this machine.
#include "bench/timing.h"
#include "core/enumeration.h"
#include "test_support/oracle.h"
#include "test_support/problems.h"

#include <cstring>
#include <memory>

using namespace zv;

int main() {
    // 1. The whole 16-bit square with no feasible point (0 <= -1 nowhere holds).
    {
        auto s = test::makeState(
            {.f1l = -1, .f2l = -1, .x1st = -32768, .x1end = 32767, .x2st = -32768, .x2end = 32767});
        StringTarget report, answer;
        const double fast = bench::medianSeconds(9, [&] { runEnumeration(s, report, answer); });
        const double literal = bench::medianSeconds(
            1, [&] { runEnumerationWith(test::literalScan, s, report, answer); });
        std::printf("whole square: literal/fast = %.0f (goal >= 1000)\n", literal / fast);
        bench::report("whole square, row scan", fast, "point-by-point loop", literal, "<= 0.001");
    }
    // 2. 1000 x 1000 points, 5151 of them feasible: the report is capped at 100000 lines.
    {
        auto s = test::makeState(
            {.Mx1 = 1, .Mx2 = 2, .f1x1 = 1, .f1x2 = 1, .f1l = 100, .x1end = 999, .x2end = 999});
        StringTarget report, answer;
        const double run = bench::medianSeconds(21, [&] { runEnumeration(s, report, answer); });
        const std::size_t bytes = report.text().size() + answer.text().size();
        const auto from = std::make_unique<char[]>(bytes);
        const auto to = std::make_unique<char[]>(bytes);
        std::memset(from.get(), 'x', bytes);
        const double copy = bench::medianSeconds(21, [&] {
            std::memcpy(to.get(), from.get(), bytes);
            asm volatile("" : : "r"(to.get()) : "memory");
        });
        std::printf("1000 x 1000: %zu bytes of report and answer\n", bytes);
        bench::report("1000 x 1000, report and answer", run, "memcpy of as many bytes", copy,
                      "<= 3");
    }
    return 0;
}
