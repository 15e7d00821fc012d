// The three mistakes of the graphical method that the picture exists to catch, each with the
// run's own answer beside the exact analysis.
#include "analysis/problem_analysis.h"
#include "core/enumeration.h"
#include "test_support/problems.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::analysis {
namespace {

// What one problem gives from both sides: the exact analysis, the line the run printed, and the
// maximum that checkPoint needs.
struct Solved {
    Analysis analysis;
    std::string answer;
    std::int16_t maximum;
};

// The run has to come before the return, which reads the maximum it left in the state. The answer
// is kept as a string of its own, since the target it was written to is local.
Solved solve(const Parameters& p) {
    ProblemState s;
    test::setParameters(s, p);
    StringTarget report, answer;
    runEnumeration(s, report, answer);
    return {analyse(s), answer.view(), s.maximum};
}

TEST(ClassicMistakes, RoundingTheContinuousOptimumMissesTheIntegerOne) {
    const Parameters& p = problems::roundingMistake;
    const Solved s = solve(p);
    ASSERT_TRUE(s.analysis.optimum);
    EXPECT_EQ(s.analysis.optimum->value.text(), "21");
    ASSERT_EQ(s.analysis.optimum->points.size(), 1U);
    const Point top = s.analysis.optimum->points[0];
    EXPECT_EQ(top.text(), "(3; 3/2)");
    EXPECT_EQ(s.answer, "Максимум ЦФ = 20 при ( 4, 0),.");

    // Rounding (3; 3/2) down gives (3; 1), which is feasible but worth 19, one below the 20 that
    // the run found at (4; 0).
    const auto down = checkPoint(p, s.maximum, static_cast<std::int16_t>(top.x1.floor()),
                                 static_cast<std::int16_t>(top.x2.floor()));
    EXPECT_TRUE(down.feasible);
    EXPECT_EQ(down.value, 19);
    EXPECT_EQ(down.belowMaximum, 1);
    EXPECT_TRUE(checkPoint(p, s.maximum, 4, 0).optimal);
    // No range edge is to blame here: the loss comes from rounding alone.
    EXPECT_TRUE(s.analysis.cuts.empty());
}

TEST(ClassicMistakes, ARangeTooSmallHidesTheOptimum) {
    const Parameters& p = problems::smallRangeMistake;
    const Solved s = solve(p);
    EXPECT_EQ(s.answer, "Максимум ЦФ = 11 при ( 3, 1),.");
    ASSERT_EQ(s.analysis.cuts.size(), 1U);
    // Without x1 <= 3 the optimum moves to (4; 0) and rises from 11 to 12.
    const RangeCut& cut = s.analysis.cuts[0];
    EXPECT_EQ(cut.edgeText, "x1 <= 3");
    ASSERT_TRUE(cut.without);
    EXPECT_EQ(cut.without->value.text(), "12");
    ASSERT_EQ(cut.without->points.size(), 1U);
    EXPECT_EQ(cut.without->points[0].text(), "(4; 0)");

    const auto beyond = checkPoint(p, s.maximum, 4, 0);
    EXPECT_FALSE(beyond.inRange);
    // The constraints are not exceeded at (4; 0), only the range is. Its value 12 beats the run's
    // 11, so the distance below the maximum is 11 - 12 = -1.
    EXPECT_EQ(beyond.excess[0] + beyond.excess[1], 0);
    EXPECT_EQ(beyond.belowMaximum, -1);
}

TEST(ClassicMistakes, FourTiedOptimaLieOnTheLevelLineOfTheMaximum) {
    // Row 10: max x1 + 2x2, 5x1 + 9x2 <= 45, x1 + 3x2 <= 12, x1 0..9, x2 0..4.
    const Parameters p = problems::textbookRow(10);
    const Solved s = solve(p);
    EXPECT_EQ(s.answer, "Максимум ЦФ = 9 при ( 3, 3), при ( 5, 2), при ( 7, 1), при ( 9, 0),.");
    ASSERT_TRUE(s.analysis.optimum);
    // The two constraints cross at (9/2; 5/2), worth 9/2 + 5 = 19/2; whole points reach only 9.
    EXPECT_EQ(s.analysis.optimum->value.text(), "19/2");
    // The line x1 + 2x2 = 9 is clipped by the range alone: x2 = 4 gives x1 = 1 and x2 = 0 gives x1
    // = 9. The constraints are not applied, so an end may be infeasible: at (1; 4) constraint 2
    // reads 1 + 12 = 13 > 12.
    const auto level = clipLine({p.Mx1, p.Mx2, s.maximum}, rangeBox(p));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->from.text(), "(1; 4)");
    EXPECT_EQ(level->to.text(), "(9; 0)");
    for (const auto& [x1, x2] : {std::pair{3, 3}, {5, 2}, {7, 1}, {9, 0}}) {
        const auto c =
            checkPoint(p, s.maximum, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2));
        EXPECT_TRUE(c.optimal) << c.verdict;
    }
    EXPECT_FALSE(checkPoint(p, s.maximum, 1, 4).optimal); // on the line, outside constraint 2
}

} // namespace
} // namespace zv::analysis
