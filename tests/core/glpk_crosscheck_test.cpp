// The answer against an independent solver: GLPK's glpsol solves the same integer programme
// by branch and bound. Needs glpsol on PATH (Debian's glpk-utils, installed by tools/test.sh).
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "test_support/problems.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::Problem;

std::string term(int coefficient, const char* variable, bool first) {
    std::string t = coefficient < 0 ? " - " : (first ? " " : " + ");
    return t + std::to_string(std::abs(coefficient)) + ' ' + variable;
}

std::string lpText(const Problem& p) {
    std::ostringstream lp;
    lp << "Maximize\n obj:" << term(p.Mx1, "x1", true) << term(p.Mx2, "x2", false)
       << "\nSubject To\n c1:" << term(p.f1x1, "x1", true) << term(p.f1x2, "x2", false)
       << " <= " << p.f1l << "\n c2:" << term(p.f2x1, "x1", true) << term(p.f2x2, "x2", false)
       << " <= " << p.f2l << "\nBounds\n " << p.x1st << " <= x1 <= " << p.x1end << "\n " << p.x2st
       << " <= x2 <= " << p.x2end << "\nGeneral\n x1 x2\nEnd\n";
    return lp.str();
}

// The optimum from glpsol's printed solution, or nothing when it found none.
std::optional<long> glpsolOptimum(const fs::path& out) {
    std::ifstream in(out);
    std::string line;
    bool optimal = false;
    while (std::getline(in, line)) {
        if (line.starts_with("Status:")) {
            optimal = line.find("INTEGER OPTIMAL") != std::string::npos;
        }
        long value = 0;
        if (optimal && std::sscanf(line.c_str(), "Objective: obj = %ld", &value) == 1) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<int, int>> pointsNamed(const std::string& answer) {
    std::vector<std::pair<int, int>> points;
    const std::string marker = " при (";
    for (auto at = answer.find(marker); at != std::string::npos; at = answer.find(marker, at + 1)) {
        int x1 = 0;
        int x2 = 0;
        if (std::sscanf(answer.c_str() + at + marker.size(), "%d,%d", &x1, &x2) == 2) {
            points.emplace_back(x1, x2);
        }
    }
    return points;
}

TEST(GlpkCrossCheck, MaximumAgreesWithGlpsol) {
    if (std::system("command -v glpsol >/dev/null 2>&1") != 0) {
        if (std::getenv("CI") != nullptr) {
            FAIL() << "glpsol is missing: install Debian's glpk-utils";
        }
        GTEST_SKIP() << "glpsol is missing: install Debian's glpk-utils to run this check";
    }
    const char* countText = std::getenv("ZENTRAVIK_GLPK_COUNT");
    const int count = countText != nullptr ? std::atoi(countText) : 2000;

    std::mt19937 g(1222);
    auto uniform = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(g);
    };
    struct Case {
        Problem problem;
        std::string answer;
        int maximum;
    };
    std::vector<Case> cases;
    while (static_cast<int>(cases.size()) < count) {
        auto coefficient = [&] {
            return static_cast<std::int16_t>(uniform(-20, 20));
        };
        const auto x1st = static_cast<std::int16_t>(uniform(-15, 10));
        const auto x2st = static_cast<std::int16_t>(uniform(-15, 10));
        const Problem p{coefficient(),
                        coefficient(),
                        coefficient(),
                        coefficient(),
                        static_cast<std::int16_t>(uniform(-50, 100)),
                        coefficient(),
                        coefficient(),
                        static_cast<std::int16_t>(uniform(-50, 100)),
                        x1st,
                        static_cast<std::int16_t>(x1st + uniform(0, 20)),
                        x2st,
                        static_cast<std::int16_t>(x2st + uniform(0, 20))};
        auto s = test::makeState(p);
        StringTarget report, answer;
        try {
            runEnumeration(s, report, answer);
        } catch (const LimitError&) {
            continue;
        }
        if (s.nf > 0) {
            cases.push_back({p, answer.text(), s.cf});
        }
    }

    const fs::path dir =
        fs::temp_directory_path() / ("zentravik-glpk-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::ofstream(dir / (std::to_string(i) + ".lp")) << lpText(cases[i].problem);
    }
    const std::string command = "cd '" + dir.string() +
                                "' && for f in *.lp; do glpsol --lp \"$f\" -o \"$f.out\" "
                                ">/dev/null 2>&1 || exit 1; done";
    ASSERT_EQ(std::system(command.c_str()), 0) << "glpsol failed in " << dir;

    int mismatches = 0;
    for (std::size_t i = 0; i < cases.size() && mismatches < 5; ++i) {
        const Case& c = cases[i];
        const auto optimum = glpsolOptimum(dir / (std::to_string(i) + ".lp.out"));
        const auto points = pointsNamed(c.answer);
        bool ok = optimum && *optimum == c.maximum && !points.empty();
        for (const auto& [x1, x2] : points) {
            const Problem& p = c.problem;
            ok = ok && p.f1x1 * x1 + p.f1x2 * x2 <= p.f1l && p.f2x1 * x1 + p.f2x2 * x2 <= p.f2l &&
                 p.Mx1 * x1 + p.Mx2 * x2 == c.maximum && p.x1st <= x1 && x1 <= p.x1end &&
                 p.x2st <= x2 && x2 <= p.x2end;
        }
        if (!ok) {
            ++mismatches;
            ADD_FAILURE() << test::describe(c.problem) << "\nanswer: " << c.answer
                          << "\nglpsol: " << (optimum ? std::to_string(*optimum) : "no optimum");
        }
    }
    fs::remove_all(dir);
    std::printf("cross-checked %zu problems against glpsol\n", cases.size());
}

} // namespace
} // namespace zv
