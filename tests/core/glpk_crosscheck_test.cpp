// The answer against an independent solver: GLPK's glpsol solves the same integer programme
// by branch and bound. Needs glpsol on PATH (Debian's glpk-utils, installed by tools/test.sh).
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "test_support/glpk.h"
#include "test_support/need_glpsol.h"
#include "test_support/problems.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

// Draws random problems from a fixed seed, solves each by enumeration, then has glpsol solve the
// same ones from LP texts in one batch. An optimum must equal the recorded maximum, and the points
// parsed back out of the answer text must satisfy the constraints and ranges and reach that
// maximum. Cases, LP texts and glpsol's outputs are paired by index, so the three lists must keep
// one order.
std::vector<std::pair<int, int>> pointsNamed(const std::string& answer) {
    std::vector<std::pair<int, int>> points;
    const std::string marker = " при (";
    // sscanf's %d skips leading blanks, so " при ( 5, 0)" yields 5 and 0. Searching on from at + 1
    // finds the further points of a tie.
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
    ZV_NEED_GLPSOL();
    const int count = test::crossCheckCount();
    std::mt19937 g(1222);
    struct Case {
        Parameters problem;
        std::string answer;
        int maximum;
    };
    std::vector<Case> cases;
    // The count is of kept cases: a draw that hits a limit or has no feasible point is replaced by
    // another.
    while (static_cast<int>(cases.size()) < count) {
        const Parameters p = test::randomCrossCheckProblem(g);
        auto s = test::makeState(p);
        StringTarget report, answer;
        try {
            runEnumeration(s, report, answer);
        } catch (const LimitError&) {
            continue;
        }
        if (!s.feasible.empty()) {
            cases.push_back({p, answer.view(), s.maximum});
        }
    }

    std::vector<std::string> texts;
    for (const Case& c : cases) {
        texts.push_back(test::lpText(c.problem, test::rangeBounds(c.problem), true));
    }
    const std::vector<std::string> printed = test::runGlpsol(texts);

    int mismatches = 0;
    for (std::size_t i = 0; i < cases.size() && mismatches < 5; ++i) {
        const Case& c = cases[i];
        const test::GlpsolSolution solution = test::readSolution(printed[i]);
        std::optional<long> optimum;
        // With any other status optimum stays empty, which counts as a mismatch below.
        if (solution.status == "INTEGER OPTIMAL" && solution.objective) {
            optimum = std::lround(*solution.objective); // printed as a whole number
        }
        const auto points = pointsNamed(c.answer);
        // The && chain reads *optimum only when it holds a value, and an answer naming no point
        // fails too.
        bool ok = optimum && *optimum == c.maximum && !points.empty();
        for (const auto& [x1, x2] : points) {
            const Parameters& p = c.problem;
            ok = ok && p.f1.first * x1 + p.f1.second * x2 <= p.fl.first &&
                 p.f2.first * x1 + p.f2.second * x2 <= p.fl.second &&
                 p.Mx1 * x1 + p.Mx2 * x2 == c.maximum && p.x1r.first <= x1 && x1 <= p.x1r.second &&
                 p.x2r.first <= x2 && x2 <= p.x2r.second;
        }
        if (!ok) {
            ++mismatches;
            ADD_FAILURE() << test::describe(c.problem) << "\nanswer: " << c.answer
                          << "\nglpsol: " << (optimum ? std::to_string(*optimum) : "no optimum");
        }
    }
    std::printf("cross-checked %zu problems against glpsol\n", cases.size());
}

} // namespace
} // namespace zv
