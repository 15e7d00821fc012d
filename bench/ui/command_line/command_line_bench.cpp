// `zentravik --report FILE > /dev/null` for the whole 16-bit square (4,294,967,296 point lines,
// no feasible point) against what it cannot do without: the core writing that report (twice,
// for the run and for the file) and the bytes written to /dev/null. Measured in turn, round
// after round, in this process and the program's.
#include "bench/timing.h"
#include "core/enumeration.h"
#include "core/run_log.h"
#include "screens/problem_file.h"
#include "test_support/problems.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zv;

namespace {

// Counts the bytes and drops them: the core's own time.
class CountingSink final : public ReportSink {
public:
    void write(std::string_view chunk) override { bytes += chunk.size(); }
    std::size_t bytes = 0;
};

std::string problemFileOf(const Parameters& p) {
    screens::FileProblem problem;
    for (int f = 0; f < fieldCount; ++f) {
        problem.fields[static_cast<std::size_t>(f)] =
            std::to_string(p.parameter(static_cast<Field>(f)));
    }
    return screens::writeProblemFile(std::span(&problem, 1));
}

// The program run as a script runs it, its output to /dev/null.
void runProgram(const std::string& file) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            std::_Exit(126);
        }
        execl(ZENTRAVIK_BINARY, ZENTRAVIK_BINARY, "--report", file.c_str(), nullptr);
        std::_Exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "zentravik --report failed (status %d)\n", status);
        std::exit(1);
    }
}

} // namespace

int main() {
    char folder[] = "/tmp/zentravik-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::string file = std::string(folder) + "/square.ztv";
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        const std::string text = problemFileOf(test::wholeSquareEmpty);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    std::FILE* devNull = std::fopen("/dev/null", "wb");
    std::vector<char> block(std::size_t{1} << 20, 'x');
    std::size_t bytes = 0;
    std::vector<double> program, core, writing, ratio;
    for (int round = 0; round < 3; ++round) {
        program.push_back(bench::seconds([&] { runProgram(file); }));
        CountingSink sink;
        core.push_back(bench::seconds([&] { writeFullReport(test::wholeSquareEmpty, sink); }));
        bytes = sink.bytes;
        writing.push_back(bench::seconds([&] {
            for (std::size_t left = bytes; left > 0;) {
                const std::size_t n = std::min(left, block.size());
                std::fwrite(block.data(), 1, n, devNull);
                left -= n;
            }
            std::fflush(devNull);
        }));
        ratio.push_back(program.back() / (2 * core.back() + writing.back()));
    }
    std::fclose(devNull);
    std::remove(file.c_str());
    rmdir(folder);
    const auto p = bench::spread(program);
    const auto c = bench::spread(core);
    const auto w = bench::spread(writing);
    const auto r = bench::spread(ratio);
    std::printf("whole 16-bit square, %zu bytes of report (min / median / max over 3 rounds)\n",
                bytes);
    std::printf("  zentravik --report > /dev/null: %.2f / %.2f / %.2f s\n", p.min, p.median, p.max);
    std::printf("  the core writing the report:    %.2f / %.2f / %.2f s\n", c.min, c.median, c.max);
    std::printf("  the bytes to /dev/null:         %.2f / %.2f / %.2f s\n", w.min, w.median, w.max);
    std::printf("  program / (2 x core + bytes): %.2f / %.2f / %.2f   goal <= 1.00: %s\n", r.min,
                r.median, r.max, r.median <= 1.0 ? "met" : "MISSED");
    return 0;
}
