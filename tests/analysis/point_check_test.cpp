// "Check my point": the report's line by the run's rules, how far each constraint is exceeded,
// the distance to the run's maximum and the sentence for the user.
#include "analysis/problem_analysis.h"
#include "test_support/problems.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zv::analysis {
namespace {

// The integer maximum is 20 there, and the run's maximum 11 here.
const Parameters& rounding = problems::roundingMistake;
// The cases below fix its numbers: the objective is 3x1 + 2x2, the constraints are x1 + x2 <= 4
// and x1 + 3x2 <= 6, and both coordinates run from 0 to 3. The range hides (4; 0) with 12, so the
// run's maximum stays 11.
const Parameters& smallRange = problems::smallRangeMistake;

struct PointCase {
    const char* name;
    Parameters problem;
    // Empty when the run gave no maximum. The verdict then ends without a comparison, and optimal
    // is false even at a feasible point.
    std::optional<std::int16_t> maximum;
    std::int16_t x1, x2;
    // The line under the run's 16-bit rules. It has no objective part once a constraint is broken,
    // and is empty when a computed value leaves the 16-bit range.
    const char* line;
    // The left side minus the limit, or 0 when the constraint holds. It is exact and so needs more
    // than 16 bits: 200 * 200 - 100 = 39900.
    std::int64_t excess1, excess2;
    // Feasible takes in the range as well as both constraints: (4; 0) keeps both in smallRange but
    // lies beyond x1 = 3, so it is false. Optimal needs a feasible point too: (0; 5) reaches the
    // maximum's 20 in rounding, yet breaks constraint 2.
    bool feasible, optimal;
    const char* verdict;
};

class PointCheckTest : public testing::TestWithParam<PointCase> {};

// The checks are EXPECT, so one failing row shows every field that differs, not just the first.
TEST_P(PointCheckTest, LineExcessAndVerdict) {
    const PointCase& c = GetParam();
    const PointCheck check = checkPoint(c.problem, c.maximum, c.x1, c.x2);
    EXPECT_EQ(check.line, c.line);
    EXPECT_EQ(check.excess[0], c.excess1);
    EXPECT_EQ(check.excess[1], c.excess2);
    EXPECT_EQ(check.feasible, c.feasible);
    EXPECT_EQ(check.optimal, c.optimal);
    EXPECT_EQ(check.verdict, c.verdict);
}

// At (3; 2) in rounding, 6*3 + 4*2 = 26 exceeds 24 by 2, and 3 + 2*2 = 7 exceeds 6 by 1. The last
// three rows separate exact arithmetic from the run's. A constraint value of 40000 or an objective
// of 40000 at a feasible point empties the line and adds the overflow sentence. In the last row
// constraint 1 is already broken, 0 > -1, so the run never computes the objective: the line stays
// and no overflow is reported, though the verdict still gives the exact 40000.
INSTANTIATE_TEST_SUITE_P(
    Points, PointCheckTest,
    testing::Values(
        PointCase{"IntegerOptimum", rounding, 20, 4, 0, "4,0: 1 ок,2 ок, ЦФ =  20", 0, 0, true,
                  true, "Точка (4; 0) допустима. ЦФ = 20: это максимум."},
        PointCase{"RoundedDownContinuousOptimum", rounding, 20, 3, 1, "3,1: 1 ок,2 ок, ЦФ =  19", 0,
                  0, true, false, "Точка (3; 1) допустима. ЦФ = 19, на 1 меньше максимума 20."},
        PointCase{"RoundedUpBreaksBoth", rounding, 20, 3, 2, "3,2: 1 облом,2 облом,", 2, 1, false,
                  false,
                  "Точка (3; 2) недопустима: ограничение 1 нарушено на 2 (26 > 24), ограничение 2 "
                  "нарушено на 1 (7 > 6). ЦФ = 23, на 3 больше максимума 20."},
        PointCase{"OnlySecondBroken", rounding, 20, 0, 4, "0,4: 1 ок,2 облом,", 0, 2, false, false,
                  "Точка (0; 4) недопустима: ограничение 2 нарушено на 2 (8 > 6). ЦФ = 16, на 4 "
                  "меньше максимума 20."},
        PointCase{"InfeasibleWithTheMaximumsValue", rounding, 20, 0, 5, "0,5: 1 ок,2 облом,", 0, 4,
                  false, false,
                  "Точка (0; 5) недопустима: ограничение 2 нарушено на 4 (10 > 6). ЦФ = 20, как у "
                  "максимума 20."},
        PointCase{"BeyondTheRangeAndBetter", smallRange, 11, 4, 0, "4,0: 1 ок,2 ок, ЦФ =  12", 0, 0,
                  false, false,
                  "Точка (4; 0) вне диапазона перебора (x1 от 0 до 3, x2 от 0 до 3), ограничения "
                  "выполнены. ЦФ = 12, на 1 больше максимума 11."},
        PointCase{"BeyondTheRangeAndBroken", smallRange, 11, 5, 1, "5,1: 1 облом,2 облом,", 2, 2,
                  false, false,
                  "Точка (5; 1) вне диапазона перебора (x1 от 0 до 3, x2 от 0 до 3); ограничение 1 "
                  "нарушено на 2 (6 > 4), ограничение 2 нарушено на 2 (8 > 6). ЦФ = 17, на 6 "
                  "больше максимума 11."},
        PointCase{"NoMaximumAfterALimit", smallRange, std::nullopt, 1, 1, "1,1: 1 ок,2 ок, ЦФ =  5",
                  0, 0, true, false, "Точка (1; 1) допустима. ЦФ = 5."},
        PointCase{"NegativeCoordinates", test::negativeTie, 1, -2, 1, "-2,1: 1 ок,2 облом,", 0, 1,
                  false, false,
                  "Точка (-2; 1) недопустима: ограничение 2 нарушено на 1 (2 > 1). ЦФ = -1, на 2 "
                  "меньше максимума 1."},
        PointCase{"ConstraintOverflowsSixteenBits",
                  {.Mx1 = 1, .f1 = {200, 0}, .fl = {100, 0}, .x1r = {0, 300}, .x2r = {0, 0}},
                  std::nullopt,
                  200,
                  0,
                  "",
                  39900,
                  0,
                  false,
                  false,
                  "Точка (200; 0) недопустима: ограничение 1 нарушено на 39900 (40000 > 100). ЦФ "
                  "= 200. По правилам программы (16 бит): Переполнение в ограничении 1 при x1 = "
                  "200, x2 = 0: значение вне диапазона от -32768 до 32767. Перебор остановлен."},
        PointCase{"ObjectiveOverflowsAtAFeasiblePoint",
                  {.Mx1 = 200, .x1r = {0, 300}, .x2r = {0, 0}},
                  std::nullopt,
                  200,
                  0,
                  "",
                  0,
                  0,
                  true,
                  false,
                  "Точка (200; 0) допустима. ЦФ = 40000. По правилам программы (16 бит): "
                  "Переполнение в целевой функции при x1 = 200, x2 = 0: значение вне диапазона от "
                  "-32768 до 32767. Перебор остановлен."},
        PointCase{"ObjectiveBeyondSixteenBitsIsNotComputedAtAnInfeasiblePoint",
                  {.Mx1 = 200, .fl = {-1, 0}, .x1r = {0, 300}, .x2r = {0, 0}},
                  std::nullopt,
                  200,
                  0,
                  "200,0: 1 облом,2 ок,",
                  1,
                  0,
                  false,
                  false,
                  "Точка (200; 0) недопустима: ограничение 1 нарушено на 1 (0 > -1). ЦФ = 40000."}),
    zv::test::RowName{});

// Covers the fields the table above leaves out, at a point that breaks both constraints.
TEST(PointCheck, ExactValuesBesideTheLine) {
    const PointCheck c = checkPoint(rounding, 20, 3, 2);
    EXPECT_EQ(c.lhs[0], 26);
    EXPECT_EQ(c.lhs[1], 7);
    EXPECT_EQ(c.value, 23);
    // The maximum minus the point's value, 20 - 23, so a negative number means the point beats the
    // maximum; the verdict words it as 3 more.
    EXPECT_EQ(c.belowMaximum, -3);
    // Being in range is judged apart from the constraints, so it holds here although the point is
    // infeasible.
    EXPECT_TRUE(c.inRange);
    // Text appears here only when the 16-bit rules stop the computation; 26 and 7 fit.
    EXPECT_TRUE(c.limit.empty());
}

} // namespace
} // namespace zv::analysis
