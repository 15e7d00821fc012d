// Which range edges cut better points off, and what the continuous optimum is without each.
#include "analysis/problem_analysis.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::analysis {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when CutKind gains one. Until such a kind gets its own word it prints as "?", which matches no
// expected text below.
const char* kindName(CutKind k) {
    switch (k) {
    case CutKind::Larger:
        return "larger";
    case CutKind::Unbounded:
        return "unbounded";
    case CutKind::OnlyWithout:
        return "only without";
    }
    return "?";
}

// "x1 <= 3: larger 12 at (4; 0)", cuts joined by " | ".
std::string cutsText(const Analysis& a) {
    // An empty t marks the first cut: each cut adds at least its ": ", so from the second one on
    // the separator goes in. The cuts keep the order of a.cuts, which makes that order part of
    // what the table checks, as in "x1 <= 3: unbounded | x2 <= 3: unbounded".
    std::string t;
    for (const RangeCut& c : a.cuts) {
        t += t.empty() ? "" : " | ";
        t += c.edgeText + ": " + kindName(c.kind);
        // An unbounded cut has no optimum to show and ends after its kind, as in "x1 >= -3:
        // unbounded"; reading the value without this test would dereference nothing.
        if (c.without) {
            t += " " + c.without->value.text() + " at";
            // Tied points are written in the order the analysis lists them, so "(0; 1) (0; 0)"
            // would fail where "(0; 0) (0; 1)" is expected.
            for (const Point& p : c.without->points) {
                t += " " + p.text();
            }
        }
    }
    return t;
}

// An empty cuts text means that no edge may be reported. Fields a row leaves out of problem take
// the defaults of Parameters, and the rows without f1, f2 and fl count on these giving constraints
// that hold everywhere.
struct CutCase {
    const char* name;
    Parameters problem;
    const char* cuts;
};

class RangeCheckTest : public testing::TestWithParam<CutCase> {};

TEST_P(RangeCheckTest, ReportedEdges) {
    EXPECT_EQ(cutsText(analyse(GetParam().problem)), GetParam().cuts);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RangeCheckTest,
    testing::Values(
        CutCase{"SmallRangeMistakeHidesTheOptimumBeyondX1", problems::smallRangeMistake,
                "x1 <= 3: larger 12 at (4; 0)"},
        CutCase{"RoundingMistakeProblemHasRoomEnough", problems::roundingMistake, ""},
        CutCase{"TextbookRow3IsCutByX2UpToTwo", problems::textbookRow(3),
                "x2 <= 2: larger 9 at (0; 3)"},
        CutCase{"TextbookRow4IsCutByX1UpToTwo", problems::textbookRow(4),
                "x1 <= 2: larger 74/5 at (18/5; 2/5)"},
        CutCase{"TextbookRow9IsCutByX2FromOne", problems::textbookRow(9),
                "x2 >= 1: larger 9/2 at (3/2; 0)"},
        CutCase{"LowerEdgeAtZeroIsNeverReported",
                {.Mx1 = -1, .Mx2 = -1, .x1r = {0, 5}, .x2r = {0, 5}},
                ""},
        CutCase{"LowerEdgeBelowZeroIsDropped",
                {.Mx1 = -1, .x1r = {-3, 5}, .x2r = {0, 5}},
                "x1 >= -3: unbounded"},
        CutCase{"LowerEdgeAboveZeroDropsToZero",
                {.Mx1 = -1, .x1r = {2, 5}, .x2r = {0, 1}},
                "x1 >= 2: larger 0 at (0; 0) (0; 1)"},
        CutCase{"NoConstraintLeavesBothUpperEdgesUnbounded",
                {.Mx1 = 1, .Mx2 = 1, .x1r = {0, 3}, .x2r = {0, 3}},
                "x1 <= 3: unbounded | x2 <= 3: unbounded"},
        CutCase{"ConstraintBoundsWhatTheEdgeWouldNot",
                {.Mx1 = 1, .Mx2 = -1, .f1 = {1, -1}, .fl = {1, 0}, .x1r = {-5, 5}, .x2r = {-5, 3}},
                ""},
        CutCase{"EdgeThatLeavesNoFeasiblePoint",
                {.Mx2 = 1, .f1 = {-1, 0}, .fl = {-5, 0}, .x1r = {0, 3}, .x2r = {0, 3}},
                "x1 <= 3: only without 3 at (5; 3)"},
        // The swapped ends are named instead: neither edge is the one to move.
        CutCase{"FirstValueAboveLast", {.Mx1 = -1, .x1r = {3, 1}, .x2r = {0, 2}}, ""},
        CutCase{"ObjectiveAlongTheEdgeGainsNothing",
                {.Mx2 = 1, .f1 = {0, 1}, .fl = {2, 0}, .x1r = {0, 3}, .x2r = {0, 5}},
                ""}),
    zv::test::RowName{});

// Compares whole sentences, so a change of wording in the analysis has to be repeated here. The
// four problems take different branches: a larger optimum, one that grows only between lattice
// points, an unbounded one, and a range with no feasible point.
TEST(RangeCheck, SentencesNameTheEdgeAndWhatLiesBeyond) {
    const Analysis small = analyse(problems::smallRangeMistake);
    // ASSERT rather than EXPECT: the test must stop here if there is no cut, since cuts[0] of an
    // empty vector is undefined behaviour.
    ASSERT_EQ(small.cuts.size(), 1U);
    EXPECT_EQ(small.cuts[0].text, "Граница x1 <= 3 отсекает лучшие точки: без неё максимум "
                                  "больше. Расширьте диапазон.");
    // Edge and bound are fields of their own beside the sentence, so they are checked apart from
    // it.
    EXPECT_EQ(small.cuts[0].edge, RangeEdge::x1Upper);
    EXPECT_EQ(small.cuts[0].bound, 3);

    const Analysis row9 = analyse(problems::textbookRow(9));
    ASSERT_EQ(row9.cuts.size(), 1U);
    // Beyond x2 >= 1 only the continuous optimum grows (to 9/2 at (3/2; 0)); the lattice
    // points there are worth less than the answer 4 at (0; 2).
    EXPECT_EQ(row9.cuts[0].text, "Граница x2 >= 1 отсекает лучшие точки: без неё максимум "
                                 "больше. Целочисленный ответ от этого не больше: расширять "
                                 "диапазон незачем.");

    const Analysis open = analyse({.Mx1 = -1, .x1r = {-3, 5}, .x2r = {0, 5}});
    ASSERT_EQ(open.cuts.size(), 1U);
    EXPECT_EQ(open.cuts[0].text, "Граница x1 >= -3 отсекает лучшие точки: без неё максимум не "
                                 "ограничен. Расширьте диапазон.");

    // Here the edge hides every feasible point, not just better ones, so the sentence changes its
    // verb object. Widening is still advised: (5; 3) is a lattice point.
    const Analysis none =
        analyse({.Mx2 = 1, .f1 = {-1, 0}, .fl = {-5, 0}, .x1r = {0, 3}, .x2r = {0, 3}});
    ASSERT_EQ(none.cuts.size(), 1U);
    EXPECT_EQ(none.cuts[0].text, "Граница x1 <= 3 отсекает все допустимые точки: без неё они "
                                 "есть. Расширьте диапазон.");
}

// The continuous gain beyond an edge may fall between lattice points; the advice follows what
// the enumeration itself would gain.
struct AdviceCase {
    const char* name;
    Parameters problem;
    const char* advice; // the sentence's end, after what lies beyond the edge
};

class WideningAdviceTest : public testing::TestWithParam<AdviceCase> {};

TEST_P(WideningAdviceTest, FollowsTheIntegerGain) {
    const Analysis a = analyse(GetParam().problem);
    // Exactly one cut is required, so each problem in the table must have a single edge that hides
    // something; a second would make cuts[0] ambiguous.
    ASSERT_EQ(a.cuts.size(), 1U);
    const std::string& text = a.cuts[0].text;
    const std::string end = GetParam().advice;
    // The sizes are unsigned: with a text shorter than the ending, the subtraction below would
    // wrap round and substr would throw std::out_of_range instead of giving a readable failure.
    ASSERT_GE(text.size(), end.size()) << text;
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
}

// In the last row 2x1 - 2x2 = 1 has no integer solution, the left side being even. Its continuous
// optimum still moves, from 11/2 at (3; 5/2) to 13/2 at (7/2; 3) once x1 <= 3 is dropped, so the
// cut is reported but must not promise an integer answer.
INSTANTIATE_TEST_SUITE_P(
    Advice, WideningAdviceTest,
    testing::Values(
        AdviceCase{"IntegerAnswerGrowsBeyondTheEdge", problems::smallRangeMistake,
                   "без неё максимум больше. Расширьте диапазон."},
        // x1 <= 3.5: the continuous optimum moves to 7/2, the best lattice point stays at 3.
        AdviceCase{"IntegerAnswerStaysBetweenLatticePoints",
                   {.Mx1 = 1, .f1 = {2, 0}, .fl = {7, 0}, .x1r = {0, 3}, .x2r = {0, 1}},
                   "без неё максимум больше. Целочисленный ответ от этого не больше: расширять "
                   "диапазон незачем."},
        // x1 - x2 = 1/2 exactly: the region is a segment with no lattice point anywhere.
        AdviceCase{"NoLatticePointAnywhereOnTheRegion",
                   {.Mx1 = 1,
                    .Mx2 = 1,
                    .f1 = {2, -2},
                    .f2 = {-2, 2},
                    .fl = {1, -1},
                    .x1r = {0, 3},
                    .x2r = {0, 3}},
                   "без неё максимум больше. Но целых допустимых точек нет и без неё: расширение "
                   "диапазона целочисленного ответа не даст."}),
    zv::test::RowName{});

// An end of the 16-bit range cannot be widened: the sentence says why instead of advising it.
TEST(RangeCheck, EdgeAtThe16BitLimitIsSaidToBeTheLimit) {
    // x2 has no weight in the objective, so dropping its edge gains nothing and x1 <= 32767 is the
    // only cut.
    const Analysis upper = analyse({.Mx1 = 1, .x1r = {0, 32767}, .x2r = {0, 1}});
    ASSERT_EQ(upper.cuts.size(), 1U);
    EXPECT_EQ(upper.cuts[0].text, "Граница x1 <= 32767 отсекает лучшие точки: без неё максимум "
                                  "не ограничен. Шире диапазон не сделать: это предел 16 бит.");
    // The mirror case: -x2 grows as x2 falls, which makes the lower edge -32768 the cut. Just the
    // phrase about the limit is looked for, not the whole sentence.
    const Analysis lower = analyse({.Mx2 = -1, .x1r = {0, 1}, .x2r = {-32768, 0}});
    ASSERT_EQ(lower.cuts.size(), 1U);
    EXPECT_NE(lower.cuts[0].text.find("это предел 16 бит"), std::string::npos);
}

} // namespace
} // namespace zv::analysis
