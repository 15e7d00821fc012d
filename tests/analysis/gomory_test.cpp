// Gomory's fractional cuts: a textbook example whose tables and cuts are printed in the book, the
// outcomes that are easy to get wrong, every table against a second solver written from the
// rules, the answer against the enumeration and against glpsol's branch and bound.
#include "analysis/gomory.h"
#include "test_support/env.h"
#include "test_support/glpk.h"
#include "test_support/need_glpsol.h"
#include "test_support/problems.h"
#include "test_support/row_name.h"
#include "test_support/simplex_reference.h"
#include "tests/analysis/problems.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv::analysis {
namespace {

// H. A. Taha, "Operations Research: An Introduction", the chapter on integer programming, the
// example of the fractional (Gomory) cut: max 7x1 + 10x2, -x1 + 3x2 <= 6, 7x1 + x2 <= 35. The
// book's continuous optimum is x1 = 9/2, x2 = 7/2, z = 133/2 with the row of x2 reading
// x2 + 7/22·x3 + 1/22·x4 = 7/2; its first cut -7/22·x3 - 1/22·x4 + s1 = -1/2 is x2 <= 3, its
// second -1/7·x4 - 6/7·s1 + s2 = -4/7, and the integer optimum is (4; 3) with z = 58. The upper
// bounds 10 bind nowhere, so their rows add nothing but two rows of their own.
constexpr const Parameters& tahaExample = test::gomoryTextbook;

// Writes a row as "x2 = 7/2 | 0 1 7/22 1/22 0 0": the basic variable, its b, then one number for
// each column. The basis holds indices into the run's variables, from which the name is taken.
std::string rowText(const GomoryRun& run, const SimplexTable& t, int row) {
    std::string s =
        run.variables[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(row)])].name +
        " = " + fractionText(t.rhs[static_cast<std::size_t>(row)]) + " |";
    for (int j = 0; j < t.columnCount(); ++j) {
        s += " " + fractionText(t.cell(row, j));
    }
    return s;
}

// Finds the row by the name of its basic variable, because pivots decide which row a variable ends
// up in. A variable outside the basis gives -1, which is no valid row for rowText.
int rowOf(const GomoryRun& run, const SimplexTable& t, const std::string& name) {
    for (int i = 0; i < t.rowCount(); ++i) {
        if (run.variables[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(i)])].name ==
            name) {
            return i;
        }
    }
    return -1;
}

TEST(GomoryTextbook, TahaTablesAndCuts) {
    const GomoryRun run = solveGomory(tahaExample, std::nullopt);
    ASSERT_EQ(run.outcome, GomoryOutcome::Integer);
    // Tables 1-3 the simplex method, 4 the first cut, 5 its dual step, 6 the second cut, 7 the end.
    ASSERT_EQ(run.steps.size(), 7U);
    // Steps count from 0, so this is table 3. Its value is 7·9/2 + 10·7/2 = 63/2 + 70/2 = 133/2.
    const SimplexTable& optimum = run.steps[2].table;
    EXPECT_EQ(optimum.value, Fraction(133, 2));
    EXPECT_EQ(optimum.point.text(), "(9/2; 7/2)");
    EXPECT_EQ(rowText(run, optimum, rowOf(run, optimum, "x2")), "x2 = 7/2 | 0 1 7/22 1/22 0 0");
    EXPECT_EQ(rowText(run, optimum, rowOf(run, optimum, "x1")), "x1 = 9/2 | 1 0 -1/22 3/22 0 0");
    // Columns count from 0 too, so 2 is x3. Its estimate follows from the two rows above: 10·7/22
    // - 7·1/22 = 63/22; that of x4 is 10·1/22 + 7·3/22 = 31/22.
    EXPECT_EQ(fractionText(optimum.delta[2]), "63/22");
    EXPECT_EQ(fractionText(optimum.delta[3]), "31/22");

    ASSERT_EQ(run.cuts.size(), 2U);
    // Both 9/2 and 7/2 have the fraction 1/2; the row of x2 is the one expected to give the cut.
    EXPECT_EQ(run.cuts[0].sourceVariable, "x2");
    EXPECT_EQ(run.cuts[0].inTable, "1/2 ≤ 7/22·x3 + 1/22·x4");
    // With x3 = 6 + x1 - 3x2 and x4 = 35 - 7x1 - x2, the sum 7x3 + x4 is 77 - 22x2. The cut asks
    // for at least 11, which leaves x2 ≤ 3.
    EXPECT_EQ(run.cuts[0].inProblem, "x2 ≤ 3");
    const SimplexTable& withCut = run.steps[3].table;
    // The cut goes in below the four rows of the problem, at index 4, with a column and a basic
    // variable x7 of its own. Its b is negative, which is what calls for the dual step.
    EXPECT_EQ(rowText(run, withCut, 4), "x7 = -1/2 | 0 0 -7/22 -1/22 0 0 1");

    // The dual step pays for the cut with the objective: from 133/2 down to 7·32/7 + 10·3 = 62.
    const SimplexTable& second = run.steps[4].table;
    EXPECT_EQ(second.value, 62);
    EXPECT_EQ(second.point.text(), "(32/7; 3)");
    EXPECT_EQ(run.cuts[1].sourceVariable, "x1");
    // The row of x1 is x1 + 1/7·x4 - 1/7·x7 = 32/7. A cut takes fractions counted up from the
    // whole number below, so -1/7 turns into 6/7 and 32/7 into 4/7.
    EXPECT_EQ(run.cuts[1].inTable, "4/7 ≤ 1/7·x4 + 6/7·x7");
    EXPECT_EQ(rowText(run, run.steps[5].table, 5), "x8 = -4/7 | 0 0 0 -1/7 0 0 -6/7 1");
    // The first cut's variable is x7 = 3 - x2. Putting it and x4 into the second cut gives 53 -
    // 7x1 - 7x2 ≥ 4, that is x1 + x2 ≤ 7.
    EXPECT_EQ(run.cuts[1].inProblem, "x1 + x2 ≤ 7");

    // The two cuts meet in (4; 3), where 7·4 + 10·3 = 58.
    EXPECT_EQ(*run.value, 58);
    EXPECT_EQ(run.point->text(), "(4; 3)");
}

// The whole protocol of a problem solved without a cut, line by line: the problem, its canonical
// form, both tables with the pivot in brackets, the check and the answer.
TEST(GomoryProtocol, OfTheWorkedExampleReadsAsACourseWritesItDown) {
    // The enumeration's result is passed in for the sake of the protocol's check line near the
    // end.
    const GomoryRun run = solveGomory(test::workedExample, enumerateForCheck(test::workedExample));
    // The problem holds two ties. Both estimates are -3 and x1 enters, the first of them; the
    // ratios 20/4 and 5/1 are both 5 and x3 leaves, the upper row. That is why x5 stays in the
    // basis with b = 0 in table 2.
    const std::vector<std::string> expected{
        "Задача: max ЦФ = 3x1 + 3x2",
        "  4x1 + 5x2 ≤ 20",
        "  x1 + 6x2 ≤ 12",
        "  0 ≤ x1 ≤ 5, 0 ≤ x2 ≤ 4, x1 и x2 целые.",
        "",
        "Каноническая форма.",
        "max ЦФ = 3x1 + 3x2",
        "  4x1 + 5x2 + x3 = 20",
        "  x1 + 6x2 + x4 = 12",
        "  x1 + x5 = 5",
        "  x2 + x6 = 4",
        "  x1, …, x6 ≥ 0 и целые (строки 3 и 4 — верхние границы диапазона, x3 … x6 — остаточные "
        "переменные).",
        "",
        "Таблица 1: в базисе остаточные переменные x3 … x6.",
        "Базис Сб  b  x1 x2 x3 x4 x5 x6",
        "x3     0 20 [4]  5  1  0  0  0",
        "x4     0 12   1  6  0  1  0  0",
        "x5     0  5   1  0  0  0  1  0",
        "x6     0  4   0  1  0  0  0  1",
        "Δ         0  -3 -3  0  0  0  0",
        "",
        "Симплекс-метод: наименьшая оценка Δ = -3 в столбце x1, наименьшее отношение b/a = 5 в "
        "строке x3: в базис входит x1, выходит x3; разрешающий элемент 4.",
        "Таблица 2.",
        "Базис Сб  b x1   x2   x3 x4 x5 x6",
        "x1     3  5  1  5/4  1/4  0  0  0",
        "x4     0  7  0 19/4 -1/4  1  0  0",
        "x5     0  0  0 -5/4 -1/4  0  1  0",
        "x6     0  4  0    1    0  0  0  1",
        "Δ        15  0  3/4  3/4  0  0  0",
        "Все оценки неотрицательны и все b ≥ 0: таблица оптимальна, ЦФ = 15 в точке (5; 0).",
        "Все базисные переменные целые: решение целое, отсечения не нужны.",
        "",
        "Проверка перебором: максимум ЦФ = 15 — совпадает.",
        "Ответ: максимум ЦФ = 15 в точке (5; 0); сделано 0 отсечений.",
    };
    // The whole list is compared, so blank lines, column widths and the order of the lines are
    // fixed too.
    EXPECT_EQ(protocolLines(run), expected);
}

// One problem with the way its run has to end. The cuts are given as a number besides the answer's
// text, so the count in the words and the count in the run are checked separately.
struct OutcomeCase {
    const char* name;
    Parameters problem;
    GomoryOutcome outcome;
    const char* answer; // the protocol's last line
    int cuts;
    // Whether the first table has no negative b. It is not read when the run produced no table at
    // all.
    bool firstTableFeasible;
};

class GomoryOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(GomoryOutcomeTest, AnswerCutsAndFirstTable) {
    const OutcomeCase& c = GetParam();
    const GomoryRun run = solveGomory(c.problem, enumerateForCheck(c.problem));
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(static_cast<int>(run.cuts.size()), c.cuts);
    const std::vector<std::string> lines = protocolLines(run);
    // The last line is read next, and back() on an empty list is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.answer);
    if (!run.steps.empty()) {
        // The first table's basis is the remainders alone, so a negative b there means that the
        // starting corner breaks a constraint.
        const auto& rhs = run.steps.front().table.rhs;
        EXPECT_EQ(std::all_of(rhs.begin(), rhs.end(), [](const Fraction& b) { return b >= 0; }),
                  c.firstTableFeasible);
    }
    // The check against the enumeration agrees wherever both answered.
    for (const std::string& line : lines) {
        // The protocol itself compares its answer with the enumeration passed in above; these
        // words in a line would report a disagreement.
        EXPECT_EQ(line.find("НЕ совпадает"), std::string::npos) << line;
    }
}

// The last case has no objective, so the first table is optimal as it stands and the answer is its
// corner, the two lower bounds (-2; -2). The range 3..2 of x2 ends in an outcome of its own,
// EmptyRange, although the answer's text is the same as for an empty region.
INSTANTIATE_TEST_SUITE_P(
    Cases, GomoryOutcomeTest,
    testing::Values(
        OutcomeCase{"TwoCutsFromTheTextbook", tahaExample, GomoryOutcome::Integer,
                    "Ответ: максимум ЦФ = 58 в точке (4; 3); сделано 2 отсечения.", 2, true},
        OutcomeCase{"ContinuousOptimumAlreadyWhole", test::workedExample, GomoryOutcome::Integer,
                    "Ответ: максимум ЦФ = 15 в точке (5; 0); сделано 0 отсечений.", 0, true},
        // x1 + x2 >= 2 with x1 from -1: the first table has b = -3 in the first row.
        OutcomeCase{"FirstTableInfeasibleShiftedRange",
                    {.Mx1 = 3,
                     .Mx2 = 2,
                     .f1 = {-1, -1},
                     .f2 = {2, 1},
                     .fl = {-2, 9},
                     .x1r = {-1, 6},
                     .x2r = {0, 5}},
                    GomoryOutcome::Integer,
                    "Ответ: максимум ЦФ = 16 в точке (2; 5); сделано 0 отсечений.",
                    0,
                    false},
        // The rounding example of the course: continuous 21 at (3; 3/2), whole 20 at (4; 0).
        OutcomeCase{"RoundingTheContinuousOptimumIsWrong", problems::roundingMistake,
                    GomoryOutcome::Integer,
                    "Ответ: максимум ЦФ = 20 в точке (4; 0); сделано 3 отсечения.", 3, true},
        // A negative b and a negative estimate at once: both y enter on their bounds first.
        OutcomeCase{"FirstTableInfeasibleWithNegativeEstimates",
                    {.Mx1 = 1,
                     .Mx2 = 1,
                     .f1 = {-2, -3},
                     .f2 = {4, 2},
                     .fl = {-5, 11},
                     .x1r = {0, 4},
                     .x2r = {0, 4}},
                    GomoryOutcome::Integer,
                    "Ответ: максимум ЦФ = 4 в точке (0; 4); сделано 1 отсечение.",
                    1,
                    false},
        OutcomeCase{"EmptyRegion",
                    {.Mx1 = 1,
                     .Mx2 = 1,
                     .f1 = {1, 1},
                     .f2 = {0, 0},
                     .fl = {-1, 0},
                     .x1r = {0, 5},
                     .x2r = {0, 5}},
                    GomoryOutcome::EmptyRegion,
                    "Ответ: допустимых целых точек нет; сделано 0 отсечений.",
                    0,
                    false},
        // 2x1 - 2x2 = 1 has real points and no whole one: the cut empties the region.
        OutcomeCase{"RealPointsButNoWholeOne",
                    {.Mx1 = 1,
                     .Mx2 = 0,
                     .f1 = {2, -2},
                     .f2 = {-2, 2},
                     .fl = {1, -1},
                     .x1r = {0, 5},
                     .x2r = {0, 5}},
                    GomoryOutcome::EmptyRegion,
                    "Ответ: допустимых целых точек нет; сделано 1 отсечение.",
                    1,
                    false},
        OutcomeCase{"EmptyRangeOfX2",
                    {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {10, 0}, .x1r = {0, 5}, .x2r = {3, 2}},
                    GomoryOutcome::EmptyRange,
                    "Ответ: допустимых целых точек нет; сделано 0 отсечений.",
                    0,
                    true},
        OutcomeCase{"ObjectiveZeroEverywhere",
                    {.f1 = {3, 3}, .f2 = {1, -1}, .fl = {7, 1}, .x1r = {-2, 2}, .x2r = {-2, 2}},
                    GomoryOutcome::Integer,
                    "Ответ: максимум ЦФ = 0 в точке (-2; -2); сделано 0 отсечений.",
                    0,
                    true}),
    test::RowName{});

// A row whose b is negative and none of whose numbers is: no point satisfies it.
bool showsEmpty(const SimplexTable& t) {
    // All variables are at least 0, so a row without negative numbers has a left side of at least
    // 0 and cannot equal a negative b: x1 + x2 + x3 = -1 has no solution. One negative number is
    // enough to leave the row open.
    for (int i = 0; i < t.rowCount(); ++i) {
        bool negative = false;
        for (int j = 0; j < t.columnCount(); ++j) {
            negative = negative || t.cell(i, j) < 0;
        }
        if (t.rhs[static_cast<std::size_t>(i)] < 0 && !negative) {
            return true;
        }
    }
    return false;
}

// A problem without a feasible point, with the number of tables the run may write and the reason
// it has to give.
struct EmptinessCase {
    const char* name;
    Parameters problem;
    std::size_t tables; // the last one shows the empty row
    const char* verdict;
};

class GomoryEmptinessTest : public testing::TestWithParam<EmptinessCase> {};

TEST_P(GomoryEmptinessTest, DeclaredAtTheFirstTableThatShowsIt) {
    const EmptinessCase& c = GetParam();
    const GomoryRun run = solveGomory(c.problem, std::nullopt);
    EXPECT_EQ(run.outcome, GomoryOutcome::EmptyRegion);
    // The exact count is the point of the test: a run that pivots on after the empty row has
    // appeared would have more tables.
    ASSERT_EQ(run.steps.size(), c.tables);
    EXPECT_TRUE(showsEmpty(run.steps.back().table));
    // Guards the front() on the next line; the reason is expected as the verdict's first line.
    ASSERT_FALSE(run.steps.back().verdict.empty());
    EXPECT_EQ(run.steps.back().verdict.front(), c.verdict);
}

// In the first case the shift to zero lower bounds gives 183 - 3·10 - 14·21 = -141. The other
// constraint has an even lower b, -65 + 16·10 - 16·21 = -241, but its row holds -16 and so does
// not show the emptiness. The second case has no shift, so its equation is written in x.
INSTANTIATE_TEST_SUITE_P(
    Cases, GomoryEmptinessTest,
    testing::Values(
        // Table 1's row y3 is 3y1 + 14y2 + y3 = -141: the dual method used to pivot three times
        // on other rows before it reached it.
        EmptinessCase{"SeenInTheFirstTableOffThePivotRow",
                      {.Mx1 = 1,
                       .Mx2 = 1,
                       .f1 = {3, 14},
                       .f2 = {-16, 16},
                       .fl = {183, -65},
                       .x1r = {10, 11},
                       .x2r = {21, 28}},
                      1,
                      "В строке y3 b = -141 < 0, а отрицательных чисел в строке нет: равенство "
                      "3y1 + 14y2 + y3 = -141 не выполняется ни при каких неотрицательных y."},
        EmptinessCase{"SeenInTheFirstTable",
                      {.Mx1 = 1,
                       .Mx2 = 1,
                       .f1 = {1, 1},
                       .f2 = {0, 0},
                       .fl = {-1, 0},
                       .x1r = {0, 5},
                       .x2r = {0, 5}},
                      1,
                      "В строке x3 b = -1 < 0, а отрицательных чисел в строке нет: равенство "
                      "x1 + x2 + x3 = -1 не выполняется ни при каких неотрицательных x."}),
    test::RowName{});

// Over random problems: no table but a run's last shows a row that empties the region.
TEST(GomoryEmptiness, NoTableGoesOnPastAnEmptyRow) {
    // Three tests share this seed and add 0, 1 or 2 to it, so each draws a different sequence
    // while one number repeats them all.
    std::mt19937 g(
        static_cast<std::mt19937::result_type>(test::envNumber("ZENTRAVIK_GOMORY_SEED", 2222) + 2));
    int empty = 0;
    for (int i = 0; i < 2000; ++i) {
        const Parameters p = test::randomCrossCheckProblem(g);
        const GomoryRun run = solveGomory(p, std::nullopt);
        // The last table is left out, as it is the one that may show the empty row. Writing k + 1
        // < size keeps a run without tables from wrapping the unsigned size below 0.
        for (std::size_t k = 0; k + 1 < run.steps.size(); ++k) {
            ASSERT_FALSE(showsEmpty(run.steps[k].table))
                << test::describe(p) << "\ntable " << k + 1 << " of " << run.steps.size();
        }
        empty += run.outcome == GomoryOutcome::EmptyRegion ? 1 : 0;
    }
    // The draw must hold problems the rule ends.
    EXPECT_GT(empty, 0);
}

// Every step's table, cell by cell, with the pivot and the cut's row, against the reference.
// Returns "" when they agree, else the first difference.
std::string compareWithReference(const Parameters& p) {
    // The reference gets the same limits as the defaults of the run, so that a problem which
    // reaches one is expected to stop at the same table in both.
    const GomoryRun run = solveGomory(p, std::nullopt);
    const test::ReferenceRun ref = test::referenceGomory(p, gomoryCutLimit, gomoryPivotLimit);
    // The counts have to agree first, because the loop below indexes the run's steps by the
    // reference's tables.
    if (run.steps.size() != ref.tables.size()) {
        return "tables: " + std::to_string(run.steps.size()) + " and reference " +
               std::to_string(ref.tables.size());
    }
    for (std::size_t k = 0; k < ref.tables.size(); ++k) {
        const SimplexTable& t = run.steps[k].table;
        const test::ReferenceTable& r = ref.tables[k];
        const std::string where = "table " + std::to_string(k + 1) + ": ";
        // Equal columns and basis also make the two tables the same shape, which the cell loops
        // below rely on.
        if (t.columns != r.columns || t.basis != r.basis) {
            return where + "columns or basis";
        }
        for (std::size_t i = 0; i < r.basis.size(); ++i) {
            // The two solvers have different fraction types, so the numbers are compared as text;
            // this needs both to write a fraction in the same reduced form.
            if (fractionText(t.rhs[i]) != r.rhs[i].text()) {
                return where + "b of row " + std::to_string(i + 1);
            }
            for (std::size_t j = 0; j < r.columns.size(); ++j) {
                if (fractionText(t.cell(static_cast<int>(i), static_cast<int>(j))) !=
                    r.a[i][j].text()) {
                    return where + "cell " + std::to_string(i + 1) + "," + std::to_string(j + 1);
                }
            }
        }
        for (std::size_t j = 0; j < r.columns.size(); ++j) {
            if (fractionText(t.delta[j]) != r.delta[j].text()) {
                return where + "estimate " + std::to_string(j + 1);
            }
        }
        if (fractionText(t.value) != r.value.text()) {
            return where + "value";
        }
        // The reference writes -1 where there is no pivot, as in a final table; the empty optional
        // is turned into the same number. The cut row below is treated alike.
        if ((t.pivot ? t.pivot->row : -1) != r.pivotRow ||
            (t.pivot ? t.pivot->column : -1) != r.pivotColumn) {
            return where + "pivot";
        }
        if (t.cutRow.value_or(-1) != r.cutRow) {
            return where + "cut row";
        }
    }
    // Checked before the loop, which indexes the run's cuts by the reference's.
    if (run.cuts.size() != ref.cuts.size()) {
        return "cuts";
    }
    for (std::size_t k = 0; k < ref.cuts.size(); ++k) {
        const GomoryCut& c = run.cuts[k];
        // These are the cuts rewritten in x1 and x2, such as x2 ≤ 3 and x1 + x2 ≤ 7 in the
        // textbook example, not the rows over the remainders that the tables hold.
        if (fractionText(c.a1) != ref.cuts[k].a1.text() ||
            fractionText(c.a2) != ref.cuts[k].a2.text() ||
            fractionText(c.c) != ref.cuts[k].c.text()) {
            return "cut " + std::to_string(k + 1) + " in x1, x2";
        }
        // A fractional cut of whole rows is whole in the problem's variables.
        if (!isWhole(c.a1) || !isWhole(c.a2) || !isWhole(c.c)) {
            return "cut " + std::to_string(k + 1) + " not whole";
        }
    }
    return {};
}

// Needs no expected result of its own, since the reference solver supplies it.
struct ReferenceCase {
    const char* name;
    Parameters problem;
};

class GomoryReferenceTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(GomoryReferenceTest, EveryTableCellByCell) {
    // Comparing with an empty string makes a failure print the first difference by itself.
    EXPECT_EQ(compareWithReference(GetParam().problem), "");
}

// Named problems that take the solvers down different paths: two cuts, no cut, a negative b in the
// first table, three cuts, and a region that a cut empties. They run whatever the random draw
// brings.
INSTANTIATE_TEST_SUITE_P(Problems, GomoryReferenceTest,
                         testing::Values(ReferenceCase{"Textbook", tahaExample},
                                         ReferenceCase{"HandbookFirstExercise",
                                                       test::workedExample},
                                         ReferenceCase{"FirstTableInfeasible",
                                                       {.Mx1 = 1,
                                                        .Mx2 = 1,
                                                        .f1 = {-2, -3},
                                                        .f2 = {4, 2},
                                                        .fl = {-5, 11},
                                                        .x1r = {0, 4},
                                                        .x2r = {0, 4}}},
                                         ReferenceCase{"Rounding",
                                                       {.Mx1 = 5,
                                                        .Mx2 = 4,
                                                        .f1 = {6, 4},
                                                        .f2 = {1, 2},
                                                        .fl = {24, 6},
                                                        .x1r = {0, 6},
                                                        .x2r = {0, 6}}},
                                         ReferenceCase{"NoWholePoint",
                                                       {.Mx1 = 1,
                                                        .Mx2 = 0,
                                                        .f1 = {2, -2},
                                                        .f2 = {-2, 2},
                                                        .fl = {1, -1},
                                                        .x1r = {0, 5},
                                                        .x2r = {0, 5}}}),
                         test::RowName{});

TEST(GomoryReference, RandomProblemsCellByCell) {
    // The base seed without an offset; the emptiness and enumeration tests add to it.
    std::mt19937 g(
        static_cast<std::mt19937::result_type>(test::envNumber("ZENTRAVIK_GOMORY_SEED", 2222)));
    const int count = static_cast<int>(test::envNumber("ZENTRAVIK_GOMORY_TABLES", 3000));
    int failures = 0;
    int beyond64 = 0;
    for (int i = 0; i < count && failures < 5; ++i) {
        const Parameters p = test::randomCrossCheckProblem(g);
        std::string diff;
        // An overflow in the reference says nothing about the program, so such a problem is
        // counted apart and is no mismatch.
        try {
            diff = compareWithReference(p);
        } catch (const std::overflow_error&) {
            ++beyond64; // the reference's fractions are 64-bit; the program's are not
            continue;
        }
        if (!diff.empty()) {
            ++failures;
            ADD_FAILURE() << test::describe(p) << "\n" << diff;
        }
    }
    // The reference must really check: problems of this size stay within 64 bits.
    EXPECT_EQ(beyond64, 0);
}

// Totals over both draws of the test below; a run that stopped at a limit is counted apart from a
// wrong answer.
struct Agreement {
    int problems = 0, mismatches = 0, limits = 0;
};

TEST(GomoryEnumeration, FinalValueIsTheEnumerationsMaximum) {
    std::mt19937 g(
        static_cast<std::mt19937::result_type>(test::envNumber("ZENTRAVIK_GOMORY_SEED", 2222) + 1));
    const int count = static_cast<int>(test::envNumber("ZENTRAVIK_GOMORY_COUNT", 20000));
    Agreement a;
    // Solves one problem both ways and adds to the totals. It captures by reference, so both loops
    // below count into the same object.
    auto check = [&](const Parameters& p) {
        ++a.problems;
        const EnumerationCheck e = enumerateForCheck(p);
        const GomoryRun run = solveGomory(p, e);
        // A run that was stopped has no final value to compare. It is not forgiven, though: the
        // test ends by asking for no such run.
        if (run.outcome == GomoryOutcome::CutLimit || run.outcome == GomoryOutcome::PivotLimit) {
            ++a.limits;
            return;
        }
        bool same = true;
        switch (e.kind) {
        case EnumerationCheck::Kind::Maximum:
            // The optional is tested before it is read, so a run without a value counts as a
            // mismatch here and does not dereference nothing.
            same = run.value && *run.value == Fraction(e.maximum);
            break;
        case EnumerationCheck::Kind::NoFeasible:
            same = !run.value;
            break;
        // The enumeration gave no answer, so there is nothing to compare and the problem counts as
        // neither right nor wrong.
        case EnumerationCheck::Kind::Limit:
            return;
        }
        // The counter rises only when the answers differ, because && skips it otherwise. All
        // mismatches are counted, but only the first five are printed.
        if (!same && ++a.mismatches <= 5) {
            ADD_FAILURE() << test::describe(p) << "\nenumeration "
                          << (e.kind == EnumerationCheck::Kind::Maximum ? std::to_string(e.maximum)
                                                                        : "none")
                          << ", Gomory " << (run.value ? fractionText(*run.value) : "none");
        }
    };
    // Problems of a course's size, and a share with coefficients up to 300 over small ranges.
    for (int i = 0; i < count; ++i) {
        check(test::randomCrossCheckProblem(g));
    }
    // Draws from the same generator as the loop above, so these problems depend on the count as
    // well as on the seed.
    auto u = [&](int lo, int hi) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(lo, hi)(g));
    };
    // A tenth as many as above: 2000 with the default count of 20000.
    for (int i = 0; i < count / 10; ++i) {
        Parameters p{};
        test::drawObjectiveAndConstraints(p, [&] { return u(-300, 300); });
        p.x1r.first = u(-50, 50);
        // The end is drawn as a distance from the start, so a range is never reversed and holds 1
        // to 61 whole values. The largest end, 50 + 60 = 110, fits 16 bits easily.
        p.x1r.second = static_cast<std::int16_t>(p.x1r.first + u(0, 60));
        p.x2r.first = u(-50, 50);
        p.x2r.second = static_cast<std::int16_t>(p.x2r.first + u(0, 60));
        check(p);
    }
    EXPECT_EQ(a.mismatches, 0);
    // Without this check, runs that gave up would drop out of the comparison unnoticed.
    EXPECT_EQ(a.limits, 0);
}

TEST(GomoryGlpk, FinalValueIsGlpsolsIntegerOptimum) {
    ZV_NEED_GLPSOL();
    // The three lists run in parallel: index i is a problem, its text for glpsol and what glpsol
    // printed for it.
    const auto [problems, texts, printed] = test::solveRandomIntegerProblems(3131);
    int failures = 0;
    for (std::size_t i = 0; i < problems.size() && failures < 5; ++i) {
        const GomoryRun run = solveGomory(problems[i], std::nullopt);
        const test::GlpsolSolution s = test::readSolution(printed[i]);
        // Coefficients and points are whole, so two different objective values lie at least 1
        // apart and 1e-6 only absorbs the conversion to double. Without a value the run has to
        // have found the region empty: stopping at a limit counts as a disagreement.
        const bool agrees =
            run.value ? s.status == "INTEGER OPTIMAL" && s.objective &&
                            std::abs(*s.objective - toDouble(*run.value)) < 1e-6
                      : run.outcome == GomoryOutcome::EmptyRegion && s.status != "INTEGER OPTIMAL";
        if (!agrees) {
            ++failures;
            ADD_FAILURE() << texts[i]
                          << "Gomory: " << (run.value ? fractionText(*run.value) : "none")
                          << "\nglpsol: " << s.status;
        }
    }
}

// Found by drawing problems with 16-bit coefficients over the whole square: it needs more cuts
// than the limit allows.
constexpr Parameters pastTheCutLimit{.Mx1 = 21345,
                                     .Mx2 = -30870,
                                     .f1 = {10447, -21433},
                                     .f2 = {31883, -23994},
                                     .fl = {-25724, 31472},
                                     .x1r = {-32768, 32767},
                                     .x2r = {-32768, 32767}};

TEST(GomoryProtocol, PastTheCutLimitStopsWithTheLastTableAndSaysSo) {
    const GomoryRun run = solveGomory(pastTheCutLimit, enumerateForCheck(pastTheCutLimit));
    EXPECT_EQ(run.outcome, GomoryOutcome::CutLimit);
    // The constant is compared here, but the two texts below spell it out as 200; changing the
    // limit means changing them too.
    EXPECT_EQ(static_cast<int>(run.cuts.size()), gomoryCutLimit);
    ASSERT_FALSE(run.steps.empty());
    // The run may not break off on a table whose cut has just been added: the protocol points to
    // the last table as a finished one.
    EXPECT_FALSE(run.steps.back().table.cutRow.has_value());
    const std::vector<std::string> lines = protocolLines(run);
    // The line is looked up anywhere in the protocol, since the text that closes it comes after;
    // the match is still exact.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Метод остановлен: сделано 200 отсечений (предел программы), а решение "
                        "всё ещё дробное. Последняя таблица — выше."),
              lines.end());
    EXPECT_EQ(lines.back(), "Ответ не найден: метод остановлен после 200 отсечений.");
}

// The limits of a run counted in words: the verdict and the answer take the forms their numbers
// ask for.
TEST(GomoryProtocol, CountsTheLimitItStoppedAtInWords) {
    // The textbook problem takes two cuts and four pivots: two of the simplex method and one after
    // each cut. Every limit below is therefore reached. The member that is not named keeps its
    // default, so only one limit acts in each case.
    const struct {
        GomoryLimits limits;
        GomoryOutcome outcome;
        const char* verdict;
        const char* answer;
    } cases[] = {
        {{.cuts = 1},
         GomoryOutcome::CutLimit,
         "Метод остановлен: сделано 1 отсечение (предел программы), а решение всё ещё дробное. "
         "Последняя таблица — выше.",
         "Ответ не найден: метод остановлен после 1 отсечения."},
        {{.pivots = 1},
         GomoryOutcome::PivotLimit,
         "Метод остановлен: сделано 1 шаг симплекс-метода, а оптимум не найден.",
         "Ответ не найден: метод остановлен после 1 шага симплекс-метода."},
        {{.pivots = 3},
         GomoryOutcome::PivotLimit,
         "Метод остановлен: сделано 3 шага симплекс-метода, а оптимум не найден.",
         "Ответ не найден: метод остановлен после 3 шагов симплекс-метода."},
    };
    for (const auto& c : cases) {
        // The custom limits go in as the third argument, which the other tests leave at its
        // default.
        const GomoryRun run = solveGomory(tahaExample, std::nullopt, c.limits);
        EXPECT_EQ(run.outcome, c.outcome);
        ASSERT_FALSE(run.steps.empty());
        // The verdict's last line belongs to the last table and the ending's last line to the
        // whole run; they take different forms of the same number, "3 шага" and "3 шагов".
        EXPECT_EQ(run.steps.back().verdict.back(), c.verdict);
        EXPECT_EQ(run.ending.back(), c.answer);
    }
}

TEST(GomoryProtocol, SaysWhenTheEnumerationStoppedAtALimit) {
    // 16-bit products overflow in the enumeration; the exact method does not mind.
    const Parameters p{.Mx1 = 300,
                       .Mx2 = 200,
                       .f1 = {1, 1},
                       .f2 = {1, -1},
                       .fl = {250, 100},
                       .x1r = {0, 300},
                       .x2r = {0, 300}};
    // The best point is worth 300·175 + 200·75 = 67500, far above 32767, the largest 16-bit value.
    const EnumerationCheck e = enumerateForCheck(p);
    // If the enumeration did get through, the rest would check another case than the one named, so
    // the test stops here.
    ASSERT_EQ(e.kind, EnumerationCheck::Kind::Limit);
    const GomoryRun run = solveGomory(p, e);
    EXPECT_EQ(run.outcome, GomoryOutcome::Integer);
    // The check's line and the answer's line, in this order; the size is asserted because both are
    // read by index.
    ASSERT_EQ(run.ending.size(), 2U);
    // The reason is taken over word for word from the enumeration's own text, after the fixed
    // sentence.
    EXPECT_EQ(run.ending[0], "Проверить ответ перебором нельзя. " + e.limit);
    EXPECT_TRUE(e.limit.starts_with("Переполнение ")) << e.limit;
    // The lines x1 + x2 = 250 and x1 - x2 = 100 cross at (175; 75). Only the start of the answer
    // is compared, which leaves out the number of cuts.
    EXPECT_TRUE(run.ending[1].starts_with("Ответ: максимум ЦФ = 67500 в точке (175; 75)"));
}

TEST(GomoryProtocol, NamesTheShiftOnlyWhenThereIsOne) {
    // Looks for the sentence among the lines of the canonical form, by its beginning, because the
    // rest depends on the problem's bounds.
    auto mentionsShift = [](const Parameters& p) {
        const GomoryRun run = solveGomory(p, std::nullopt);
        return std::any_of(run.canonical.begin(), run.canonical.end(), [](const std::string& l) {
            return l.starts_with("Сдвиг к нулевым нижним границам");
        });
    };
    EXPECT_FALSE(mentionsShift(tahaExample));
    // A copy, as the example itself is constant. Only the lower bound of x2 changes, so the
    // sentence about the shift can come from nothing else.
    Parameters shifted = tahaExample;
    shifted.x2r.first = -3;
    EXPECT_TRUE(mentionsShift(shifted));
    const GomoryRun run = solveGomory(shifted, std::nullopt);
    // The shifted variable goes by a name of its own, so that the tables do not show y2 under the
    // name of x2 = -3 + y2. The line expected below renames x1 as well, although its bound is 0
    // and y1 equals it.
    EXPECT_EQ(run.variables[1].name, "y2");
    EXPECT_NE(std::find(run.canonical.begin(), run.canonical.end(),
                        "Сдвиг к нулевым нижним границам: x1 = y1, x2 = -3 + y2; y1, y2 ≥ 0."),
              run.canonical.end());
}

} // namespace
} // namespace zv::analysis
