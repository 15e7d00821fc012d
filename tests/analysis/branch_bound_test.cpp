// Branch and bound on problems whose trees are worked in textbooks, node by node in the order
// solved, and the worked solution's texts.
#include "analysis/branch_bound.h"
#include "test_support/problems.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::analysis {
namespace {

// One solved subproblem: its number, the bound it adds ("" at the root), its value and point
// ("" when infeasible) and the word of its fate.
struct Node {
    // Given when the subproblem is created, not when it is solved. Branching creates two
    // neighbours, the "≤" one first, so depth-first search can solve 4 and 5 before 3.
    int number;
    // Kept as text and compared with text(), so values are exact fractions such as 95/4 and no
    // rounding tolerance is involved.
    std::string bound, value, point, fate;
};

struct TreeRow {
    std::string name;
    Parameters problem;
    BranchRules rules;
    std::vector<Node> solved; // in the order solved
    std::string answer;       // the last paragraph
};

// The larger fractional part picks the variable: at (15/4; 5/4) the parts are 3/4 and 1/4, so x1
// is branched on, giving x1 ≤ 3 and x1 ≥ 4.
constexpr BranchRules lowerFirst{BranchVariable::largerFraction, NodeOrder::depthLowerFirst};

// Taha, Operations Research: An Introduction, the branch-and-bound example: max 5x1 + 4x2,
// x1 + x2 <= 5, 10x1 + 6x2 <= 45. Rounding (15/4; 5/4) gives (4; 1), which is infeasible, or
// (3; 1) with 19; the optimum is 23 at (3; 2). The book branches on x1 and takes x1 <= 3 first.
const Parameters taha{
    .Mx1 = 5, .Mx2 = 4, .f1 = {1, 1}, .f2 = {10, 6}, .fl = {5, 45}, .x1r = {0, 10}, .x2r = {0, 10}};
// Winston, Operations Research: Applications and Algorithms, the Telfa example: max 8x1 + 5x2,
// x1 + x2 <= 6, 9x1 + 5x2 <= 45. The book goes depth first with the ">=" branch first; its
// subproblems 2 … 7 are ours 3, 2, 5, 4, 7, 6 (we number the "<=" branch first).
const Parameters telfa{
    .Mx1 = 8, .Mx2 = 5, .f1 = {1, 1}, .f2 = {9, 5}, .fl = {6, 45}, .x1r = {0, 10}, .x2r = {0, 10}};
// Worked by hand: max x1 + x2, 2x1 + 2x2 <= 3 over the unit square. The whole edge from
// (1/2; 1) to (1; 1/2) is optimal; the vertex with the smaller x1 is taken.
const Parameters edgeOptimum{
    .Mx1 = 1, .Mx2 = 1, .f1 = {2, 2}, .f2 = {0, 0}, .fl = {3, 0}, .x1r = {0, 1}, .x2r = {0, 1}};
// Worked by hand: 2x1 + 2x2 = 1 (two inequalities) has no whole solution, as its left side is
// even; the continuous region is the segment from (0; 1/2) to (1/2; 0).
const Parameters parity{
    .Mx1 = 1, .Mx2 = 2, .f1 = {2, 2}, .f2 = {-2, -2}, .fl = {1, -1}, .x1r = {0, 1}, .x2r = {0, 1}};

// Worked by hand: max 4x1 + 6x2, 2x1 + 5x2 <= 21, 4x1 + 3x2 <= 23. The root's optimum is
// (26/7; 19/7); x1 <= 3 gives the record 30 at (3; 3), and x1 >= 4 reaches 30 again at (4; 7/3),
// which cannot beat it.
const Parameters equalToRecord{
    .Mx1 = 4, .Mx2 = 6, .f1 = {2, 5}, .f2 = {4, 3}, .fl = {21, 23}, .x1r = {0, 10}, .x2r = {0, 10}};

class BranchBoundTree : public testing::TestWithParam<TreeRow> {};

// Walks the expected rows and the recorded order side by side, finding each subproblem by its
// number, then compares the last paragraph of the protocol. A change in the solving order
// therefore fails even when the optimum stays the same.
TEST_P(BranchBoundTree, SolvesEachSubproblemAsTheBookDoes) {
    const TreeRow& row = GetParam();
    const BranchAndBound b = branchAndBound(row.problem, row.rules);
    // Must stop the test on a mismatch: the loop below indexes b.order by the number of expected
    // rows.
    ASSERT_EQ(b.order.size(), row.solved.size());
    for (std::size_t i = 0; i < row.solved.size(); ++i) {
        const Node& want = row.solved[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // Also an ASSERT, because after the first wrong number the remaining rows would be
        // compared with steps they do not describe.
        ASSERT_EQ(b.order[i], want.number);
        const Subproblem& s = b.node(want.number);
        // The step is the one-based position in b.order, kept in the node as well. In the tree
        // that branches on x2 first, subproblem 3 is solved ninth, so its step is 9.
        EXPECT_EQ(s.step, static_cast<int>(i) + 1);
        EXPECT_EQ(s.bound ? s.bound->text() : "", want.bound);
        // A missing value or point becomes "", which is how the rows write an infeasible
        // subproblem. A value that appears where none is expected fails too.
        EXPECT_EQ(s.value ? s.value->text() : "", want.value);
        EXPECT_EQ(s.point ? s.point->text() : "", want.point);
        // The fate is the one given at the time of solving. A record keeps its word after a better
        // one is found, as with 19 and then 20 in CourseRoundingExample. "целое" marks a whole
        // point that did not improve the record.
        EXPECT_EQ(fateWord(s), want.fate);
        // The root adds no bound, so its parent is not looked up. Every other solved node must
        // hang under a node that was branched.
        if (s.bound) {
            EXPECT_EQ(b.node(s.parent).fate, Fate::branched);
        }
    }
    EXPECT_FALSE(b.stoppedAtCap);
    EXPECT_EQ(protocolOf(b).paragraphs.back(), row.answer);
}

// Values are compared with the record as they are, without rounding down. In the first row 70/3 is
// above the record 23, so subproblem 3 is branched, although no whole value above 23 lies under
// it. 45/2 is below 23, so subproblem 4 is cut off. Rounding the bound down would shrink this tree
// and change the expected steps.
INSTANTIATE_TEST_SUITE_P(
    Textbook, BranchBoundTree,
    testing::Values(TreeRow{"TahaRoundingIsWrong",
                            taha,
                            lowerFirst,
                            {{1, "", "95/4", "(15/4; 5/4)", "ветвление"},
                             {2, "x1 ≤ 3", "23", "(3; 2)", "рекорд"},
                             {3, "x1 ≥ 4", "70/3", "(4; 5/6)", "ветвление"},
                             {4, "x2 ≤ 0", "45/2", "(9/2; 0)", "отсечена"},
                             {5, "x2 ≥ 1", "", "", "нет решений"}},
                            "Ответ: максимум ЦФ = 23 в точке (3; 2) (задача 2)."},
                    TreeRow{"TahaBranchingOnX2FirstGrowsALargerTree",
                            taha,
                            {BranchVariable::x2First, NodeOrder::depthLowerFirst},
                            {{1, "", "95/4", "(15/4; 5/4)", "ветвление"},
                             {2, "x2 ≤ 1", "47/2", "(39/10; 1)", "ветвление"},
                             {4, "x1 ≤ 3", "19", "(3; 1)", "рекорд"},
                             {5, "x1 ≥ 4", "70/3", "(4; 5/6)", "ветвление"},
                             {6, "x2 ≤ 0", "45/2", "(9/2; 0)", "ветвление"},
                             {8, "x1 ≤ 4", "20", "(4; 0)", "рекорд"},
                             {9, "x1 ≥ 5", "", "", "нет решений"},
                             {7, "x2 ≥ 1", "", "", "нет решений"},
                             {3, "x2 ≥ 2", "23", "(3; 2)", "рекорд"}},
                            "Ответ: максимум ЦФ = 23 в точке (3; 2) (задача 3)."},
                    TreeRow{"WinstonTelfaUpperBranchFirst",
                            telfa,
                            {BranchVariable::largerFraction, NodeOrder::depthUpperFirst},
                            {{1, "", "165/4", "(15/4; 9/4)", "ветвление"},
                             {3, "x1 ≥ 4", "41", "(4; 9/5)", "ветвление"},
                             {5, "x2 ≥ 2", "", "", "нет решений"},
                             {4, "x2 ≤ 1", "365/9", "(40/9; 1)", "ветвление"},
                             {7, "x1 ≥ 5", "40", "(5; 0)", "рекорд"},
                             {6, "x1 ≤ 4", "37", "(4; 1)", "целое"},
                             {2, "x1 ≤ 3", "39", "(3; 3)", "целое"}},
                            "Ответ: максимум ЦФ = 40 в точке (5; 0) (задача 7)."},
                    TreeRow{"WinstonTelfaLowerBranchFirst",
                            telfa,
                            lowerFirst,
                            {{1, "", "165/4", "(15/4; 9/4)", "ветвление"},
                             {2, "x1 ≤ 3", "39", "(3; 3)", "рекорд"},
                             {3, "x1 ≥ 4", "41", "(4; 9/5)", "ветвление"},
                             {4, "x2 ≤ 1", "365/9", "(40/9; 1)", "ветвление"},
                             {6, "x1 ≤ 4", "37", "(4; 1)", "целое"},
                             {7, "x1 ≥ 5", "40", "(5; 0)", "рекорд"},
                             {5, "x2 ≥ 2", "", "", "нет решений"}},
                            "Ответ: максимум ЦФ = 40 в точке (5; 0) (задача 7)."},
                    TreeRow{"TelfaBestBoundFirst",
                            telfa,
                            {BranchVariable::largerFraction, NodeOrder::bestBound},
                            // Siblings share their parent's bound: the earlier created goes first.
                            {{1, "", "165/4", "(15/4; 9/4)", "ветвление"},
                             {2, "x1 ≤ 3", "39", "(3; 3)", "рекорд"},
                             {3, "x1 ≥ 4", "41", "(4; 9/5)", "ветвление"},
                             {4, "x2 ≤ 1", "365/9", "(40/9; 1)", "ветвление"},
                             {5, "x2 ≥ 2", "", "", "нет решений"},
                             {6, "x1 ≤ 4", "37", "(4; 1)", "целое"},
                             {7, "x1 ≥ 5", "40", "(5; 0)", "рекорд"}},
                            "Ответ: максимум ЦФ = 40 в точке (5; 0) (задача 7)."},
                    TreeRow{"HandbookExercise1RootAlreadyInteger",
                            problems::textbookRow(1),
                            lowerFirst,
                            {{1, "", "15", "(5; 0)", "рекорд"}},
                            "Ответ: максимум ЦФ = 15 в точке (5; 0) (задача 1)."},
                    TreeRow{"CourseRoundingExample",
                            problems::roundingMistake,
                            lowerFirst,
                            {{1, "", "21", "(3; 3/2)", "ветвление"},
                             {2, "x2 ≤ 1", "62/3", "(10/3; 1)", "ветвление"},
                             {4, "x1 ≤ 3", "19", "(3; 1)", "рекорд"},
                             {5, "x1 ≥ 4", "20", "(4; 0)", "рекорд"},
                             {3, "x2 ≥ 2", "18", "(2; 2)", "целое"}},
                            "Ответ: максимум ЦФ = 20 в точке (4; 0) (задача 5)."},
                    TreeRow{"OptimalEdgeTakesTheSmallerX1",
                            edgeOptimum,
                            lowerFirst,
                            {{1, "", "3/2", "(1/2; 1)", "ветвление"},
                             {2, "x1 ≤ 0", "1", "(0; 1)", "рекорд"},
                             {3, "x1 ≥ 1", "3/2", "(1; 1/2)", "ветвление"},
                             {4, "x2 ≤ 0", "1", "(1; 0)", "целое"},
                             {5, "x2 ≥ 1", "", "", "нет решений"}},
                            "Ответ: максимум ЦФ = 1 в точке (0; 1) (задача 2)."},
                    TreeRow{"EvenLeftSideInfeasible",
                            parity,
                            lowerFirst,
                            {{1, "", "1", "(0; 1/2)", "ветвление"},
                             {2, "x2 ≤ 0", "1/2", "(1/2; 0)", "ветвление"},
                             {4, "x1 ≤ 0", "", "", "нет решений"},
                             {5, "x1 ≥ 1", "", "", "нет решений"},
                             {3, "x2 ≥ 1", "", "", "нет решений"}},
                            "Ответ: допустимых целых точек нет."},
                    TreeRow{"ValueEqualToTheRecordIsCutOff",
                            equalToRecord,
                            lowerFirst,
                            {{1, "", "218/7", "(26/7; 19/7)", "ветвление"},
                             {2, "x1 ≤ 3", "30", "(3; 3)", "рекорд"},
                             {3, "x1 ≥ 4", "30", "(4; 7/3)", "отсечена"}},
                            "Ответ: максимум ЦФ = 30 в точке (3; 3) (задача 2)."},
                    TreeRow{"EmptyRangeRootInfeasible",
                            {.Mx1 = 1, .fl = {5, 5}, .x1r = {3, 2}, .x2r = {0, 4}},
                            lowerFirst,
                            {{1, "", "", "", "нет решений"}},
                            "Ответ: допустимых целых точек нет."},
                    TreeRow{"ZeroObjectiveTakesAWholeCorner",
                            {.f1 = {2, 3}, .fl = {7, 0}, .x1r = {0, 3}, .x2r = {0, 3}},
                            lowerFirst,
                            {{1, "", "0", "(0; 0)", "рекорд"}},
                            "Ответ: максимум ЦФ = 0 в точке (0; 0) (задача 1)."}),
    test::RowName{});

// Calls branchAndBound without rules, so it also fixes the defaults: larger fraction, depth first,
// "≤" branch first. The whole paragraph is compared, so any change of wording has to be made here
// too.
TEST(BranchBoundProtocol, OpensWithTheProblemAndTheRules) {
    EXPECT_EQ(protocolOf(branchAndBound(taha)).paragraphs.front(),
              "Задача: max ЦФ = 5x1 + 4x2 при x1 + x2 ≤ 5, 10x1 + 6x2 ≤ 45, x1 от 0 до 10, x2 от "
              "0 до 10, x1 и x2 целые. Метод ветвей и границ: каждая подзадача решается без "
              "условия целочисленности (оптимум — в вершине её области; из нескольких "
              "оптимальных вершин берётся целая, если такая есть, иначе с меньшим x1, затем с "
              "меньшим x2); ветвим по переменной с большей дробной частью (при равных — по x1); "
              "подзадачи решаются в глубину, "
              "сначала ветвь «≤». Подзадача отсекается, если её ЦФ не больше рекорда (равная "
              "тоже: ветвь не даст значения больше, а все точки оптимума называет перебор).");
}

struct RulesRow {
    std::string name;
    BranchRules rules;
    std::string words; // as the first paragraph names them
};

class BranchBoundRulesWords : public testing::TestWithParam<RulesRow> {};

// Runs on one problem and varies the rules. With the default rules covered by the full paragraph
// above, these rows add the words for the other two variable choices and the other two orders.
TEST_P(BranchBoundRulesWords, AreNamedInTheFirstParagraph) {
    const std::string first = protocolOf(branchAndBound(taha, GetParam().rules)).paragraphs.front();
    // The search includes the text on both sides, "); " before and ". Подзадача" after, so the
    // words must fill the whole gap and a longer phrase that merely contains them does not pass.
    EXPECT_NE(first.find("); " + GetParam().words + ". Подзадача"), std::string::npos) << first;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BranchBoundRulesWords,
    testing::Values(
        RulesRow{"X1FirstDepthUpperFirst",
                 {BranchVariable::x1First, NodeOrder::depthUpperFirst},
                 "ветвим по x1, если он дробный, иначе по x2; подзадачи решаются в глубину, "
                 "сначала ветвь «≥»"},
        RulesRow{"X2FirstBestBound",
                 {BranchVariable::x2First, NodeOrder::bestBound},
                 "ветвим по x2, если он дробный, иначе по x1; следующей решается подзадача с "
                 "наибольшей оценкой (ЦФ родителя; при равных — созданная раньше)"}),
    test::RowName{});

TEST(BranchBoundProtocol, SaysWhenTheContinuousOptimumIsNotUnique) {
    const Protocol p = protocolOf(branchAndBound(edgeOptimum));
    EXPECT_EQ(p.paragraphs[1], "Задача 1 (исходная): x1 от 0 до 1, x2 от 0 до 1. Оптимум без "
                               "целочисленности не единственный: ЦФ = 3/2 на всём отрезке от "
                               "(1/2; 1) до (1; 1/2); берём вершину (1/2; 1). x1 = 1/2 — "
                               "дробное: ветвим по x1, задачи 2 (x1 ≤ 0) и 3 (x1 ≥ 1).");
}

TEST(BranchBoundProtocol, WritesEachFateAsAStudentWould) {
    const Protocol p = protocolOf(branchAndBound(taha));
    // An opening paragraph, one for each of the five solved subproblems, and the answer. ASSERT
    // because fixed indices are read below. Under the default rules this tree is solved in number
    // order, so paragraphs[n] describes subproblem n.
    ASSERT_EQ(p.paragraphs.size(), 7U);
    EXPECT_EQ(p.paragraphs[2], "Задача 2: задача 1 и x1 ≤ 3 (x1 от 0 до 3, x2 от 0 до 10). "
                               "Оптимум без целочисленности: ЦФ = 23 в точке (3; 2). Решение "
                               "целое: новый рекорд ЦФ = 23.");
    // The brackets give the full ranges after all inherited bounds, not just the new one: x1 from
    // 4 comes from subproblem 3, x2 up to 0 from this step.
    EXPECT_EQ(p.paragraphs[4], "Задача 4: задача 3 и x2 ≤ 0 (x1 от 4 до 10, x2 от 0 до 0). "
                               "Оптимум без целочисленности: ЦФ = 45/2 в точке (9/2; 0). ЦФ = "
                               "45/2 не больше рекорда 23: задача отсекается.");
    // The smallest corner already fails the second constraint: 10·4 + 6·1 = 46 > 45.
    EXPECT_EQ(p.paragraphs[5], "Задача 5: задача 3 и x2 ≥ 1 (x1 от 4 до 10, x2 от 1 до 10). "
                               "Допустимых решений нет.");
}

TEST(BranchBoundProtocol, AnEqualValueIsCutOffAndSaysSo) {
    const Protocol p = protocolOf(branchAndBound(equalToRecord));
    ASSERT_EQ(p.paragraphs.size(), 5U);
    // At (4; 7/3) the value is 16 + 14 = 30, the same as at (3; 3). The comparison is "not
    // greater", so the tie is cut off, and the bracketed words tell the reader that the values
    // were equal.
    EXPECT_EQ(p.paragraphs[3], "Задача 3: задача 1 и x1 ≥ 4 (x1 от 4 до 10, x2 от 0 до 10). "
                               "Оптимум без целочисленности: ЦФ = 30 в точке (4; 7/3). ЦФ = 30 "
                               "не больше рекорда 30 (равна ему): задача отсекается.");
}

// The summary is filled by hand, so the test depends on protocolOf and not on a real enumeration.
// The search stops improving at (0; 1), since (1; 0) only equals it; the second point can reach
// the text only through the summary.
TEST(BranchBoundProtocol, NamesTheEnumerationsTiedOptima) {
    EnumerationSummary run;
    run.outcome = EnumerationSummary::Outcome::solved;
    run.maximum = 1;
    run.optimum = {{0, 1}, {1, 0}};
    EXPECT_EQ(
        protocolOf(branchAndBound(edgeOptimum), run).paragraphs.back(),
        "Ответ: максимум ЦФ = 1 в точке (0; 1) (задача 2). По перебору максимум 1 достигается в "
        "2 точках: (0; 1), (1; 0).");
}

TEST(BranchBoundProtocol, NamesTenOfManyTiedOptimaAndCountsTheRest) {
    EnumerationSummary run;
    run.outcome = EnumerationSummary::Outcome::solved;
    run.maximum = 0;
    // Builds all 25 points of the 5 by 5 grid, the same ranges as in the problem below. The
    // expected text names the first ten in this order, which leaves 15 to count.
    for (std::int64_t x1 = 0; x1 <= 4; ++x1) {
        for (std::int64_t x2 = 0; x2 <= 4; ++x2) {
            run.optimum.emplace_back(x1, x2);
        }
    }
    const Parameters everywhere{.x1r = {0, 4}, .x2r = {0, 4}};
    const std::string answer = protocolOf(branchAndBound(everywhere), run).paragraphs.back();
    // Compares only the end of the paragraph, so the part about the point found by the search is
    // left to other tests.
    EXPECT_TRUE(answer.ends_with(" По перебору максимум 0 достигается в 25 точках: (0; 0), (0; "
                                 "1), (0; 2), (0; 3), (0; 4), (1; 0), (1; 1), (1; 2), (1; 3), (1; "
                                 "4) и ещё 15."))
        << answer;
}

TEST(BranchBoundProtocol, AnswersWhereTheEnumerationStopped) {
    // 200 · 200 > 32767: the run overflows at once, the method answers exactly.
    const Parameters p{
        .Mx1 = 200, .Mx2 = 1, .f1 = {1, 0}, .fl = {300, 0}, .x1r = {0, 300}, .x2r = {0, 2}};
    // 200·163 = 32600 still fits in 16 bits and 200·164 = 32800 does not, hence x1 = 164 in the
    // message. The exact optimum is 200·300 + 2 = 60002 at (300; 2), which the root already
    // reaches.
    EnumerationSummary run;
    run.outcome = EnumerationSummary::Outcome::stopped;
    // The answer box's text: the stop is said in its own sentence, without the box's "Ошибка: ".
    run.error = "Ошибка: Переполнение в целевой функции при x1 = 164, x2 = 0: значение вне "
                "диапазона от -32768 до 32767. Перебор остановлен.";
    EXPECT_EQ(protocolOf(branchAndBound(p), run).paragraphs.back(),
              "Ответ: максимум ЦФ = 60002 в точке (300; 2) (задача 1). Проверить ответ перебором "
              "нельзя. Переполнение в целевой функции при x1 = 164, x2 = 0: значение вне "
              "диапазона от -32768 до 32767. Перебор остановлен. Метод ветвей и границ считает "
              "точно, без 16-битного предела.");
}

// The third argument limits how many subproblems are solved. Two are enough for the root and x1 ≤
// 3, which sets the record 23; x1 ≥ 4 stays in the queue. 23 is in fact the optimum, but the
// search has not shown it, so the answer has to say that optimality is not proved.
TEST(BranchBoundCap, StopsWithTheBestPointSoFar) {
    const BranchAndBound b = branchAndBound(taha, lowerFirst, 2);
    EXPECT_TRUE(b.stoppedAtCap);
    EXPECT_EQ(b.order.size(), 2U);
    ASSERT_TRUE(b.recordValue);
    EXPECT_EQ(*b.recordValue, 23);
    // Subproblem 3 was created when the root branched, so it can be looked up by number although
    // it is not in b.order.
    EXPECT_EQ(b.node(3).fate, Fate::waiting);
    const Protocol p = protocolOf(b);
    EXPECT_EQ(p.paragraphs[p.paragraphs.size() - 2],
              "Решено 2 подзадачи — это предел программы; в очереди ещё 1 подзадача. Поиск "
              "остановлен.");
    EXPECT_EQ(p.paragraphs.back(), "Ответ: максимум ЦФ = 23 в точке (3; 2) (задача 2), лучшая из "
                                   "найденных до предела; оптимальность не доказана.");
}

} // namespace
} // namespace zv::analysis

namespace zv::analysis {
namespace {

// Every depth's nodes at least one width apart, each parent centred over its children.
void expectTidy(const BranchAndBound& b) {
    // One column for each node, stored by number: subproblem n is at index n - 1. The checks read
    // positions only and do not depend on how the layout was computed.
    const std::vector<double> x = treeColumns(b);
    // Guards the indexing below. ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_EQ(x.size(), b.nodes.size());
    std::vector<std::vector<double>> rows;
    for (const Subproblem& s : b.nodes) {
        // Taking the maximum lets the table grow but never shrink; a plain resize to this depth
        // would drop deeper rows when a shallower node follows.
        rows.resize(std::max(rows.size(), static_cast<std::size_t>(s.depth) + 1));
        rows[static_cast<std::size_t>(s.depth)].push_back(
            x[static_cast<std::size_t>(s.number - 1)]);
        if (s.children.size() == 2) {
            const double l = x[static_cast<std::size_t>(s.children[0] - 1)];
            const double r = x[static_cast<std::size_t>(s.children[1] - 1)];
            EXPECT_LT(l, r);
            // Compared to within a few units in the last place, so the layout must compute the
            // parent as the midpoint and not merely near it.
            EXPECT_DOUBLE_EQ((l + r) / 2, x[static_cast<std::size_t>(s.number - 1)]);
        }
    }
    for (std::vector<double>& row : rows) {
        // Nodes were gathered by number, not from left to right. After sorting, checking
        // neighbours is enough to cover every pair on the level.
        std::sort(row.begin(), row.end());
        for (std::size_t i = 1; i < row.size(); ++i) {
            // One is the width of a node. The small slack absorbs floating-point error in the
            // computed columns.
            EXPECT_GE(row[i] - row[i - 1], 1 - 1e-9);
        }
    }
}

TEST(BranchBoundTreeLayout, NodesApartAndParentsCentred) {
    expectTidy(branchAndBound(taha, {BranchVariable::x2First, NodeOrder::depthLowerFirst}));
    expectTidy(branchAndBound(telfa));
    // A bushier tree, 35 subproblems on nine levels (found by a search of small problems).
    const Parameters bushy{.Mx1 = -8,
                           .Mx2 = -5,
                           .f1 = {-8, -2},
                           .f2 = {-6, -6},
                           .fl = {5, -7},
                           .x1r = {-20, 20},
                           .x2r = {-20, 20}};
    const BranchAndBound b = branchAndBound(bushy);
    // Keeps the case meaningful: if the search came to build a smaller tree here, the layout
    // checks could pass without meeting crowded levels.
    ASSERT_EQ(b.nodes.size(), 35U);
    expectTidy(b);
}

TEST(BranchBoundTreeLayout, AThinPathStaysNarrow) {
    // A path with a leaf on every level. Packed, it leans half a width per level; placed leaf
    // after leaf it would be as wide as it has leaves.
    const Parameters path = test::thinPath(200);
    const BranchAndBound b = branchAndBound(path);
    // The width limit below says little about a short path, so the tree has to be large first.
    ASSERT_GT(b.nodes.size(), 100U);
    const std::vector<double> x = treeColumns(b);
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    int depth = 0;
    for (const Subproblem& s : b.nodes) {
        depth = std::max(depth, s.depth);
    }
    // Siblings one width apart put each child half a width from its parent, so a path of depth 100
    // drifts 50 widths. The extra 1 leaves room for a leaf on the other side, giving a limit of
    // 51.
    EXPECT_LE(*hi - *lo, depth / 2.0 + 1);
    // Width alone could be met by letting nodes overlap, so spacing and centring are checked on
    // the same tree.
    expectTidy(b);
}

} // namespace
} // namespace zv::analysis
