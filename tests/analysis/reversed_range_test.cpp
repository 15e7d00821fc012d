// A range typed with its start above its end reads alike in the graph's panel and in both worked
// solutions, and the graph does not blame a range edge for it.
#include "analysis/branch_bound.h"
#include "analysis/gomory.h"
#include "analysis/picture.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace zv::analysis {
namespace {

struct ReversedCase {
    const char* name;
    Parameters problem;
    // Each sentence on a line of its own.
    const char* said;
};

Parameters withX1(Parameters p, Int16Pair x1) {
    p.x1r = x1;
    return p;
}

class ReversedRangeTest : public testing::TestWithParam<ReversedCase> {};

std::string lines(const std::vector<std::string>& parts) {
    std::string t;
    for (const std::string& part : parts) {
        t += (t.empty() ? "" : "\n") + part;
    }
    return t;
}

TEST_P(ReversedRangeTest, PanelAndBothMethodsNameTheSwappedEnds) {
    const Parameters& p = GetParam().problem;
    const std::string said = GetParam().said;

    const Picture pic = describe({RunFacts::Outcome::solved, p, {}, {}, {}});
    EXPECT_NE(pic.verdicts.find("Диапазон:\n" + said), std::string::npos) << pic.verdicts;
    EXPECT_EQ(pic.verdicts.find("Расширьте"), std::string::npos) << pic.verdicts;
    EXPECT_NE(pic.verdicts.find("Область пуста: в диапазоне нет ни одной точки."),
              std::string::npos)
        << pic.verdicts;
    ASSERT_TRUE(pic.analysis);
    EXPECT_TRUE(pic.analysis->cuts.empty());
    EXPECT_TRUE(pic.rings.empty());

    const GomoryRun gomory = solveGomory(p, std::nullopt);
    EXPECT_NE(lines(gomory.canonical).find(said), std::string::npos) << lines(gomory.canonical);

    std::string inOneLine = said;
    std::replace(inOneLine.begin(), inOneLine.end(), '\n', ' ');
    const std::vector<std::string> protocol = protocolOf(branchAndBound(p)).paragraphs;
    ASSERT_GE(protocol.size(), 2U);
    EXPECT_NE(protocol[1].find(inOneLine + " Допустимых решений нет."), std::string::npos)
        << protocol[1];
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ReversedRangeTest,
    testing::Values(
        // The problem the student meant, x1 from 0 to 6, typed the other way round.
        ReversedCase{"X1FromSixDownToZero", withX1(problems::roundingMistake, {6, 0}),
                     "Начало диапазона x1 больше его конца: 6 > 0."},
        ReversedCase{
            "X2EndOneBelowNegativeStart",
            {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {10, 0}, .x1r = {0, 5}, .x2r = {-2, -3}},
            "Начало диапазона x2 больше его конца: -2 > -3."},
        ReversedCase{"BothReversedAreNamedInTurn",
                     {.Mx1 = 1, .x1r = {3, 1}, .x2r = {2, 0}},
                     "Начало диапазона x1 больше его конца: 3 > 1.\n"
                     "Начало диапазона x2 больше его конца: 2 > 0."}),
    test::RowName{});

} // namespace
} // namespace zv::analysis
