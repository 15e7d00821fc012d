/*
 * Writes problems as CPLEX LP text, has glpsol solve them in batches through the shell, and picks
 * the status and objective out of what it printed. A batch goes from random draws to texts to
 * printed solutions, and the index ties the three together. Texts and solutions pass through
 * numbered files in a temporary directory that lasts for one runGlpsol call, or stays behind if
 * the call fails.
 */
#include "test_support/glpk.h"

#include "test_support/env.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace zv::test {
namespace {

namespace fs = std::filesystem;

// The sign is written apart from the absolute value, so -3 gives " - 3 x2" and never "+ -3". A
// zero coefficient is still written, as " + 0 x2", so an objective or constraint of zeros keeps
// its terms.
std::string term(int coefficient, const char* variable, bool first) {
    std::string t = coefficient < 0 ? " - " : (first ? " " : " + ");
    return t + std::to_string(std::abs(coefficient)) + ' ' + variable;
}

// A missing lower bound has to be spelled out as -inf, while a missing upper one is just left off:
// lo = -3 without hi gives " -3 <= x1".
std::string bound(const char* variable, std::optional<int> lo, std::optional<int> hi) {
    const std::string from = lo ? std::to_string(*lo) : "-inf";
    return " " + from + " <= " + variable + (hi ? " <= " + std::to_string(*hi) : "") + "\n";
}

} // namespace

Parameters randomCrossCheckProblem(std::mt19937& g) {
    auto uniform = [&](int lo, int hi) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(lo, hi)(g));
    };
    auto coefficient = [&] {
        return uniform(-20, 20);
    };
    Parameters p{};
    // One draw after another in a fixed order: a seed always gives the same problems.
    p.x1r.first = uniform(-15, 10);
    p.x2r.first = uniform(-15, 10);
    p.Mx1 = coefficient();
    p.Mx2 = coefficient();
    p.f1.first = coefficient();
    p.f1.second = coefficient();
    p.fl.first = uniform(-50, 100);
    p.f2.first = coefficient();
    p.f2.second = coefficient();
    p.fl.second = uniform(-50, 100);
    // The end is drawn as a distance from the start, so the range is never empty or reversed and
    // ends at 30 at most. The start must therefore be drawn first.
    p.x1r.second = static_cast<std::int16_t>(p.x1r.first + uniform(0, 20));
    p.x2r.second = static_cast<std::int16_t>(p.x2r.first + uniform(0, 20));
    return p;
}

int crossCheckCount() {
    return static_cast<int>(envNumber("ZENTRAVIK_GLPK_COUNT", 2000));
}

LpBounds rangeBounds(const Parameters& p) {
    return {p.x1r.first, p.x1r.second, p.x2r.first, p.x2r.second};
}

std::string lpText(const Parameters& p, const LpBounds& b, bool integer) {
    std::ostringstream lp;
    // The name obj is part of the contract with readSolution, which looks for it in the printed
    // objective line.
    lp << "Maximize\n obj:" << term(p.Mx1, "x1", true) << term(p.Mx2, "x2", false)
       << "\nSubject To\n c1:" << term(p.f1.first, "x1", true) << term(p.f1.second, "x2", false)
       << " <= " << p.fl.first << "\n c2:" << term(p.f2.first, "x1", true)
       << term(p.f2.second, "x2", false) << " <= " << p.fl.second << "\nBounds\n"
       << bound("x1", b.x1lo, b.x1hi) << bound("x2", b.x2lo, b.x2hi)
       << (integer ? "General\n x1 x2\n" : "") << "End\n";
    return lp.str();
}

std::string glpsolMissing() {
    // Only looks the command up in the shell's path, without starting the solver; a non-zero
    // status means it was not found.
    if (std::system("command -v glpsol >/dev/null 2>&1") != 0) {
        return "glpsol is missing: install Debian's glpk-utils";
    }
    return {};
}

std::vector<std::string> runGlpsol(const std::vector<std::string>& lpTexts,
                                   const std::string& options) {
    // The counter keeps successive calls in one process apart, and the process id keeps test
    // programs running at the same time apart.
    static int batch = 0;
    const fs::path dir =
        fs::temp_directory_path() /
        ("zentravik-glpk-" + std::to_string(::getpid()) + "-" + std::to_string(batch++));
    fs::create_directories(dir);
    for (std::size_t i = 0; i < lpTexts.size(); ++i) {
        // The temporary stream is closed at the end of the statement, so each file is complete
        // before the shell command reads it.
        std::ofstream(dir / (std::to_string(i) + ".lp")) << lpTexts[i];
    }
    // One glpsol per problem, as many at once as there are processors.
    const std::string command = "cd '" + dir.string() +
                                "' && ls | grep '\\.lp$' | xargs -P \"$(nproc)\" -n 1 sh -c "
                                "'glpsol " +
                                options + " --lp \"$0\" -o \"$0.out\" >/dev/null 2>&1'";
    // The pipeline's status is that of xargs, which is non-zero when a glpsol run fails, so one
    // bad problem fails the whole batch. The throw comes before remove_all, so the directory named
    // in the message still holds its files.
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("glpsol failed in " + dir.string());
    }
    std::vector<std::string> printed;
    // Results are read back by index, not in the order they were solved: ls lists 10.lp before
    // 2.lp, and parallel runs may finish in any order.
    for (std::size_t i = 0; i < lpTexts.size(); ++i) {
        std::ifstream in(dir / (std::to_string(i) + ".lp.out"));
        printed.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove_all(dir);
    return printed;
}

GlpsolSolution readSolution(const std::string& printed) {
    GlpsolSolution s;
    std::istringstream in(printed);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("Status:")) {
            // The search starts at 7, the length of "Status:", so the padding is skipped and a
            // status of two words such as "INTEGER OPTIMAL" is kept whole.
            const auto from = line.find_first_not_of(' ', 7);
            s.status = from == std::string::npos ? "" : line.substr(from);
        }
        double value = 0;
        // A blank in the pattern matches any run of spaces, and text after the number is ignored.
        // Without a matching line the objective stays empty, which is distinct from a value of 0.
        if (std::sscanf(line.c_str(), "Objective: obj = %lf", &value) == 1) {
            s.objective = value;
        }
    }
    return s;
}

GlpsolIntegerBatch solveRandomIntegerProblems(std::mt19937::result_type seed) {
    std::mt19937 g(seed);
    GlpsolIntegerBatch b;
    for (int i = 0; i < crossCheckCount(); ++i) {
        // One generator runs through the whole loop, so a smaller count with the same seed gives
        // the first problems of the larger batch.
        b.problems.push_back(randomCrossCheckProblem(g));
        b.texts.push_back(lpText(b.problems.back(), rangeBounds(b.problems.back()), true));
    }
    b.printed = runGlpsol(b.texts);
    return b;
}

} // namespace zv::test
