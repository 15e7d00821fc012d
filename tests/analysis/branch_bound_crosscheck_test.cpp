// The optimal value of branch and bound against two independent answers: the program's own
// enumeration (where it finished; an exact 64-bit count of the points where it stopped at a
// limit) on many random problems of varied shapes, and glpsol's integer solver. Every rule pair
// must reach the same value, and the point found must be feasible with that value.
// ZENTRAVIK_BNB_SEED and ZENTRAVIK_BNB_COUNT pick another draw.
#include "analysis/branch_bound.h"
#include "analysis/problem_analysis.h"
#include "test_support/env.h"
#include "test_support/glpk.h"
#include "test_support/need_glpsol.h"
#include "test_support/outcome.h"
#include "test_support/problems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace zv::analysis {
namespace {

constexpr std::array<BranchRules, 9> allRules{{
    {BranchVariable::largerFraction, NodeOrder::depthLowerFirst},
    {BranchVariable::largerFraction, NodeOrder::depthUpperFirst},
    {BranchVariable::largerFraction, NodeOrder::bestBound},
    {BranchVariable::x1First, NodeOrder::depthLowerFirst},
    {BranchVariable::x1First, NodeOrder::depthUpperFirst},
    {BranchVariable::x1First, NodeOrder::bestBound},
    {BranchVariable::x2First, NodeOrder::depthLowerFirst},
    {BranchVariable::x2First, NodeOrder::depthUpperFirst},
    {BranchVariable::x2First, NodeOrder::bestBound},
}};

class Draw {
public:
    explicit Draw(std::uint64_t seed) : g_(seed) {}

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    std::int16_t value(int lo, int hi) { return static_cast<std::int16_t>(uniform(lo, hi)); }

    // Small ranges with coefficients of every size (16-bit overflow on the large ones), thin
    // strips between nearly parallel constraints, slivers along a range edge, and wide ranges
    // with few feasible points.
    Parameters problem() {
        Parameters p;
        const int shape = uniform(0, 99);
        const int big = shape < 30 ? 32767 : shape < 60 ? 300 : 12;
        test::drawObjectiveAndConstraints(p, [&] { return value(-big, big); });
        p.fl = {value(-3 * big, 3 * big), value(-3 * big, 3 * big)};
        const std::int16_t x1 = value(-20, 10), x2 = value(-20, 10);
        p.x1r = {x1, static_cast<std::int16_t>(x1 + uniform(-1, 25))};
        p.x2r = {x2, static_cast<std::int16_t>(x2 + uniform(-1, 25))};
        if (shape >= 90) { // a thin strip: a line and a nearly parallel one facing it
            const int a = uniform(-60, 60), b = uniform(-60, 60), c = uniform(-200, 200);
            p.f1 = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
            p.f2 = {static_cast<std::int16_t>(-a + uniform(-1, 1)),
                    static_cast<std::int16_t>(-b + uniform(-1, 1))};
            p.fl = {static_cast<std::int16_t>(c), static_cast<std::int16_t>(-c + uniform(0, 40))};
            p.x1r = {value(-60, 0), value(0, 60)};
            p.x2r = {value(-60, 0), value(0, 60)};
        } else if (shape >= 85) { // wide ranges, the points few
            p.x1r = {value(-300, 0), value(0, 300)};
            p.x2r = {value(-300, 0), value(0, 300)};
            p.fl = {value(-5, 5), value(-5, 5)};
        }
        if (uniform(0, 19) == 0) { // ties everywhere
            p.Mx1 = p.Mx2 = 0;
        }
        return p;
    }

private:
    std::mt19937_64 g_;
};

std::string compare(const Parameters& p, const BranchAndBound& b,
                    std::optional<std::int64_t> maximum) {
    if (b.stoppedAtCap) {
        return "stopped at the cap";
    }
    if (b.recordValue != maximum) {
        return "value " + (b.recordValue ? std::to_string(*b.recordValue) : "none") +
               ", expected " + (maximum ? std::to_string(*maximum) : "none");
    }
    if (b.recordValue) {
        const bool feasible = constraint(p, 1).contains(b.recordX1, b.recordX2) &&
                              constraint(p, 2).contains(b.recordX1, b.recordX2) &&
                              p.x1r.first <= b.recordX1 && b.recordX1 <= p.x1r.second &&
                              p.x2r.first <= b.recordX2 && b.recordX2 <= p.x2r.second;
        if (!feasible || p.Mx1 * b.recordX1 + p.Mx2 * b.recordX2 != *b.recordValue) {
            return "the point found is not feasible with its value";
        }
    }
    return "";
}

TEST(BranchBoundCrossCheck, OptimalValueEqualsTheEnumerations) {
    const auto seed = test::envNumber("ZENTRAVIK_BNB_SEED", 20201222);
    const auto count = test::envNumber("ZENTRAVIK_BNB_COUNT", 100000);
    Draw draw(seed);
    ProblemState state;
    int mismatches = 0;
    std::uint64_t stopped = 0, infeasible = 0, branched = 0;
    for (std::uint64_t i = 0; i < count && mismatches < 5; ++i) {
        const Parameters p = draw.problem();
        const test::RunOutcome run = test::runProblem(state, p, false);
        stopped += run.limit ? 1 : 0;
        const std::optional<std::int64_t> maximum =
            run.limit ? test::exactMaximum(p) : test::maximumOf(run);
        infeasible += maximum ? 0 : 1;
        // One rule pair for most problems, every pair for some.
        const std::size_t first = i % 8 == 0 ? 0 : i % allRules.size();
        const std::size_t last = i % 8 == 0 ? allRules.size() : first + 1;
        for (std::size_t r = first; r < last; ++r) {
            const BranchAndBound b = branchAndBound(p, allRules[r]);
            branched += b.order.size() > 1 ? 1 : 0;
            if (const std::string why = compare(p, b, maximum); !why.empty()) {
                ++mismatches;
                ADD_FAILURE() << "problem " << i << " of seed " << seed << ", rules " << r << ": "
                              << test::describe(p) << "\n"
                              << why;
            }
        }
    }
    // The draw must reach the enumeration's limits, empty problems and real trees.
    EXPECT_GT(stopped, count / 20);
    EXPECT_GT(infeasible, count / 20);
    EXPECT_GT(branched, count / 4);
}

TEST(BranchBoundCrossCheck, OptimalValueEqualsGlpsols) {
    ZV_NEED_GLPSOL();
    const auto [problems, texts, printed] = test::solveRandomIntegerProblems(2020);
    int failures = 0;
    for (std::size_t i = 0; i < problems.size() && failures < 5; ++i) {
        const BranchAndBound b = branchAndBound(problems[i], allRules[i % allRules.size()]);
        const test::GlpsolSolution s = test::readSolution(printed[i]);
        const bool agrees = b.recordValue ? s.status == "INTEGER OPTIMAL" && s.objective &&
                                                std::llround(*s.objective) == *b.recordValue
                                          : s.status != "INTEGER OPTIMAL";
        if (b.stoppedAtCap || !agrees) {
            ++failures;
            ADD_FAILURE() << texts[i] << "branch and bound: "
                          << (b.recordValue ? std::to_string(*b.recordValue) : "none")
                          << "\nglpsol: " << s.status << " "
                          << (s.objective ? std::to_string(*s.objective) : "");
        }
    }
}

} // namespace
} // namespace zv::analysis
