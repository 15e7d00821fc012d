// The run against the point-by-point loop, building the texts against copying as many bytes,
// and a fresh process's first run against its warm runs. Ratios are measured in this run, on
// this machine; `core_bench --quick` leaves out the point-by-point loop (it takes a while).
#include "bench/child_process.h"
#include "bench/timing.h"
#include "core/enumeration.h"
#include "test_support/oracle.h"
#include "test_support/problems.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace zv;

namespace {

// 1000 x 1000 points, 5151 of them feasible: the report is capped at 100000 lines (3.0 MB).
const Parameters largest{
    .Mx1 = 1, .Mx2 = 2, .f1 = {1, 1}, .fl = {100, 0}, .x1r = {0, 999}, .x2r = {0, 999}};

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The child: one run in a process that has run nothing yet, then warm runs; prints the first
// run's time, the warm median and the page faults of the first run.
[[noreturn]] void firstRunChild() {
    auto s = test::makeState(largest);
    StringTarget report, answer;
    const long faults = minorFaults();
    const double first = bench::seconds([&] { runEnumeration(s, report, answer); });
    const long firstFaults = minorFaults() - faults;
    const double warm = bench::medianSeconds(21, [&] { runEnumeration(s, report, answer); });
    // As many pages as the first run faulted in, fresh from the kernel and written once each:
    // what the first run pays beyond a warm one when its text needs new memory.
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = static_cast<std::size_t>(firstFaults) * pageSize;
    void* fresh = nullptr;
    const double pages = bench::seconds([&] {
        fresh = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        for (std::size_t i = 0; i < bytes; i += pageSize) {
            static_cast<volatile char*>(fresh)[i] = 1;
        }
    });
    munmap(fresh, bytes);
    std::printf("%.9f %.9f %ld %.9f\n", first, warm, firstFaults, pages);
    std::fflush(stdout);
    std::_Exit(0);
}

struct FirstRun {
    double first, warm;
    long faults;
    double pages;
};

FirstRun firstRunInFreshProcess(const char* self) {
    const std::string printed = bench::outputOfChild(self, {"--first-run"});
    FirstRun r{};
    if (std::sscanf(printed.c_str(), "%lf %lf %ld %lf", &r.first, &r.warm, &r.faults, &r.pages) !=
        4) {
        std::abort();
    }
    return r;
}

void wholeSquare() {
    auto s = test::makeState(test::wholeSquareEmpty);
    StringTarget report, answer;
    const double fast = bench::medianSeconds(9, [&] { runEnumeration(s, report, answer); });
    const double literal =
        bench::medianSeconds(1, [&] { runEnumerationWith(test::literalScan, s, report, answer); });
    std::printf("whole square: literal/fast = %.0f (goal >= 1000)\n", literal / fast);
    bench::report("whole square, column scan", fast, "point-by-point loop", literal, "<= 0.001");
}

void largestReport() {
    auto s = test::makeState(largest);
    StringTarget report, answer;
    runEnumeration(s, report, answer);
    const std::string reportBytes = report.view();
    const std::string answerBytes = answer.view();
    std::printf("\n1000 x 1000: %zu bytes of report and answer\n",
                reportBytes.size() + answerBytes.size());
    std::printf("  warm: both in one process, each round one run and one copy; the run's text and\n"
                "  the copy are fresh strings in memory the heap hands back, so no page faults,\n"
                "  and the copied bytes are in the caches\n");
    const auto p = bench::paired(
        101, [&] { runEnumeration(s, report, answer); },
        [&] {
            std::string r(reportBytes);
            std::string a(answerBytes);
            bench::keep(r);
            bench::keep(a);
        });
    bench::report("1000 x 1000, report and answer", p, "memcpy of the same bytes", 3.0);
}

void firstRun(const char* self) {
    std::vector<double> first, warm, ratio, faults, pages, withPages;
    for (int i = 0; i < 11; ++i) {
        const FirstRun r = firstRunInFreshProcess(self);
        first.push_back(r.first);
        warm.push_back(r.warm);
        ratio.push_back(r.first / r.warm);
        faults.push_back(static_cast<double>(r.faults));
        pages.push_back(r.pages);
        withPages.push_back(r.first / (r.warm + r.pages));
    }
    const bench::Paired p{bench::spread(first), bench::spread(warm), bench::spread(ratio)};
    std::printf("\n");
    bench::report("1000 x 1000, first run in a fresh process", p, "warm run in the same process",
                  2.0);
    const auto f = bench::spread(faults);
    std::printf("  page faults in the first run: %.0f / %.0f / %.0f (the text's own pages)\n",
                f.min, f.median, f.max);
    const auto pg = bench::spread(pages);
    const auto wp = bench::spread(withPages);
    std::printf("  as many fresh pages written once each: %.3f / %.3f / %.3f ms\n", pg.min * 1e3,
                pg.median * 1e3, pg.max * 1e3);
    std::printf("  first run / (warm run + those pages): %.2f / %.2f / %.2f\n", wp.min, wp.median,
                wp.max);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--first-run") == 0) {
        firstRunChild();
    }
    if (!(argc == 2 && std::strcmp(argv[1], "--quick") == 0)) {
        wholeSquare();
    }
    largestReport();
    firstRun(argv[0]);
    return 0;
}
