/*
 * Runs the enumeration of integer points (x1, x2) on small problems and compares the report, the
 * answer, the feasible list and the limit errors with expectations written out by hand. Most tests
 * build a ProblemState with makeState, hand it to run for the two texts, and then look at what the
 * run left in that same state. The report is cut into header and point lines by headerOf and
 * logOf, which both rest on headerLength. The limit tests call runEnumeration themselves, because
 * they need the texts after an exception.
 */
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "core/runtime.h"
#include "test_support/problems.h"
#include "test_support/row_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv {
namespace {

using test::crlfJoin;
using test::makeState;
using test::workedExample;

// Owns both texts, so they outlive the two local targets in run.
struct Run {
    std::string report;
    std::string answer;
};

// Both targets start with old text, so a run that added to it instead of replacing it would fail
// the comparisons. The state comes by reference: callers read feasible, maximum and answer from it
// afterwards.
Run run(ProblemState& s) {
    StringTarget report("old report");
    StringTarget answer("old answer");
    runEnumeration(s, report, answer);
    return {report.view(), answer.view()};
}

// The header is the report's first six lines, each with its CR LF.
std::size_t headerLength(const std::string& report) {
    std::size_t end = 0;
    // Stops early when a line end is not found. The whole report then counts as the header, and
    // logOf returns an empty string.
    for (int line = 0; line < 6 && end != std::string::npos; ++line) {
        end = report.find("\r\n", end);
        // Steps over both characters of the CR LF, so the next search starts on the next line.
        // npos has to stay as it is: npos + 2 would wrap round to 1 and the search would go on
        // from there.
        end = end == std::string::npos ? end : end + 2;
    }
    return end == std::string::npos ? report.size() : end;
}

std::string headerOf(const std::string& report) {
    return report.substr(0, headerLength(report));
}

// The point lines after the empty line that follows the header.
std::string logOf(const std::string& report) {
    const auto h = headerLength(report);
    // The 2 is the CR LF of the empty line. A report that ends with its header has no such line,
    // and substr(h + 2) would throw std::out_of_range on it.
    return h + 2 <= report.size() ? report.substr(h + 2) : std::string();
}

// The points go with x1 in the outer loop and x2 in the inner one, 6 · 5 = 30 lines. Both
// constraints get a verdict even when the first one fails, and the value appears only when both
// hold: at (4, 1) 16 + 5 = 21 breaks the limit 20, while 4 + 6 = 10 keeps within 12, so the line
// has no value.
TEST(Enumeration, WorkedExampleByteForByte) {
    auto s = makeState(workedExample);
    const auto [report, answer] = run(s);
    const std::string expected = crlfJoin({
        "Исходные даные:",
        "Целевая функция: max( 3x1 +  3x2);",
        "Ограничение1:  4x1 +  5x2 <=  20",
        "Ограничение2:  1x1 +  6x2 <=  12",
        "x1=( 0, 5);",
        "x2=( 0, 4);",
        "",
        "0,0: 1 ок,2 ок, ЦФ =  0",
        "0,1: 1 ок,2 ок, ЦФ =  3",
        "0,2: 1 ок,2 ок, ЦФ =  6",
        "0,3: 1 ок,2 облом,",
        "0,4: 1 ок,2 облом,",
        "1,0: 1 ок,2 ок, ЦФ =  3",
        "1,1: 1 ок,2 ок, ЦФ =  6",
        "1,2: 1 ок,2 облом,",
        "1,3: 1 ок,2 облом,",
        "1,4: 1 облом,2 облом,",
        "2,0: 1 ок,2 ок, ЦФ =  6",
        "2,1: 1 ок,2 ок, ЦФ =  9",
        "2,2: 1 ок,2 облом,",
        "2,3: 1 облом,2 облом,",
        "2,4: 1 облом,2 облом,",
        "3,0: 1 ок,2 ок, ЦФ =  9",
        "3,1: 1 ок,2 ок, ЦФ =  12",
        "3,2: 1 облом,2 облом,",
        "3,3: 1 облом,2 облом,",
        "3,4: 1 облом,2 облом,",
        "4,0: 1 ок,2 ок, ЦФ =  12",
        "4,1: 1 облом,2 ок,",
        "4,2: 1 облом,2 облом,",
        "4,3: 1 облом,2 облом,",
        "4,4: 1 облом,2 облом,",
        "5,0: 1 ок,2 ок, ЦФ =  15",
        "5,1: 1 облом,2 ок,",
        "5,2: 1 облом,2 облом,",
        "5,3: 1 облом,2 облом,",
        "5,4: 1 облом,2 облом,",
    });
    EXPECT_EQ(report, expected);
    EXPECT_EQ(answer, "Максимум ЦФ = 15 при ( 5, 0),.");
    // One slot for each of the lines above that carry a value.
    EXPECT_EQ(s.feasible.size(), 11U);
    EXPECT_EQ(s.maximum, 15);
    EXPECT_EQ(s.answer, answer);
}

struct TextCase {
    const char* name;
    Parameters problem;
    std::string headerTail; // header lines 2 … 6, empty when not checked
    std::string log;
    std::string answer;
    // Compared with the size of the feasible list after the run.
    int nf;
    // Compared with s.maximum, which is 0 in the rows without a feasible point.
    int cf;
};

class EnumerationTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(EnumerationTextTest, ReportAndAnswer) {
    const auto& c = GetParam();
    auto s = makeState(c.problem);
    const auto [report, answer] = run(s);
    if (!c.headerTail.empty()) {
        // The title line is the same for every problem and is added here, so a row lists only the
        // five lines after it.
        EXPECT_EQ(headerOf(report), "Исходные даные:\r\n" + c.headerTail + "\r\n");
    }
    EXPECT_EQ(logOf(report), c.log);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(static_cast<int>(s.feasible.size()), c.nf);
    EXPECT_EQ(s.maximum, c.cf);
}

// Fields a row leaves out are zero, as the header of AllZero shows, so a constraint left out reads
// 0 <= 0 and holds at every point. In the first row (-2, 0) fails the second constraint because -1
// · -2 = 2 is above 1, and the tie at value 1 is answered in the order of the enumeration.
// RangeEndingAt32767 guards the loop's end: a 16-bit counter could not step past its upper bound.
INSTANTIATE_TEST_SUITE_P(
    Table, EnumerationTextTest,
    testing::Values(
        TextCase{
            "NegativeValuesAndATie", test::negativeTie,
            crlfJoin({"Целевая функция: max( 1x1 +  1x2);", "Ограничение1:  1x1 +  1x2 <=  1",
                      "Ограничение2: -1x1 +  0x2 <=  1", "x1=(-2, 1);", "x2=( 0, 1);"}),
            crlfJoin({"-2,0: 1 ок,2 облом,", "-2,1: 1 ок,2 облом,", "-1,0: 1 ок,2 ок, ЦФ = -1",
                      "-1,1: 1 ок,2 ок, ЦФ =  0", "0,0: 1 ок,2 ок, ЦФ =  0",
                      "0,1: 1 ок,2 ок, ЦФ =  1", "1,0: 1 ок,2 ок, ЦФ =  1", "1,1: 1 облом,2 ок,"}),
            "Максимум ЦФ = 1 при ( 0, 1), при ( 1, 0),.", 5, 1},
        // The largest value is taken over the feasible points, even when all are negative.
        TextCase{"OnlyNegativeValues",
                 {.Mx1 = -1, .Mx2 = -1, .x1r = {1, 1}, .x2r = {1, 2}},
                 "",
                 crlfJoin({"1,1: 1 ок,2 ок, ЦФ = -2", "1,2: 1 ок,2 ок, ЦФ = -3"}),
                 "Максимум ЦФ =-2 при ( 1, 1),.",
                 2,
                 -2},
        TextCase{"AllZero",
                 {},
                 crlfJoin({"Целевая функция: max( 0x1 +  0x2);", "Ограничение1:  0x1 +  0x2 <=  0",
                           "Ограничение2:  0x1 +  0x2 <=  0", "x1=( 0, 0);", "x2=( 0, 0);"}),
                 "0,0: 1 ок,2 ок, ЦФ =  0",
                 "Максимум ЦФ = 0 при ( 0, 0),.",
                 1,
                 0},
        TextCase{"NoFeasiblePoint",
                 {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {-1, 5}, .x1r = {0, 1}},
                 "",
                 crlfJoin({"0,0: 1 облом,2 ок,", "1,0: 1 облом,2 ок,"}),
                 "Допустимых решений нет.",
                 0,
                 0},
        TextCase{"EmptyRangeOfX1",
                 {.Mx1 = 1, .Mx2 = 1, .x1r = {3, 2}, .x2r = {0, 5}},
                 "",
                 "",
                 "Допустимых решений нет.",
                 0,
                 0},
        TextCase{"EmptyRangeOfX2",
                 {.Mx1 = 1, .Mx2 = 1, .x1r = {0, 5}, .x2r = {1, 0}},
                 "",
                 "",
                 "Допустимых решений нет.",
                 0,
                 0},
        TextCase{"RangeEndingAt32767",
                 {.x1r = {32767, 32767}, .x2r = {32766, 32767}},
                 "",
                 crlfJoin({"32767,32766: 1 ок,2 ок, ЦФ =  0", "32767,32767: 1 ок,2 ок, ЦФ =  0"}),
                 "Максимум ЦФ = 0 при ( 32767, 32766), при ( 32767, 32767),.",
                 2,
                 0}),
    test::RowName{});

// What a run leaves in the feasible list is what its report shows: each feasible point line, in
// order, is one slot's point as numbers, as the answer's label and with its value.
struct ListCase {
    const char* name;
    Parameters problem;
};

class FeasibleListTest : public testing::TestWithParam<ListCase> {};

TEST_P(FeasibleListTest, HoldsTheReportsFeasiblePointsInOrder) {
    auto s = makeState(GetParam().problem);
    const auto [report, answer] = run(s);
    std::vector<std::string> feasibleLines;
    const std::string log = logOf(report);
    // The last line has no CR LF, so its end falls back to the size of the log; at = end + 2 then
    // lies beyond the size and ends the loop.
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = std::min(log.find("\r\n", at), log.size());
        // Only feasible points have a value in their line, so its label tells them from the rest.
        if (const std::string line = log.substr(at, end - at); line.find("ЦФ") != line.npos) {
            feasibleLines.push_back(line);
        }
        at = end + 2;
    }
    // Must stop the test here: with more lines than slots, the loop below would index the feasible
    // list past its end.
    ASSERT_EQ(feasibleLines.size(), s.feasible.size());
    for (std::size_t k = 0; k < feasibleLines.size(); ++k) {
        const FeasiblePoint& f = s.feasible[k];
        const auto [x1, x2] = f.point;
        // The report writes coordinates plainly, while the slot's own text has a space in place of
        // a plus sign. In the second row of the table the point (-4, 1) is "-4,1" in the report
        // and "-4, 1" in the slot, with the value -3.
        EXPECT_EQ(feasibleLines[k], formatPlain(x1) + "," + formatPlain(x2) +
                                        ": 1 ок,2 ок, ЦФ = " + formatSigned(f.value))
            << k;
        EXPECT_EQ(f.text, formatSigned(x1) + "," + formatSigned(x2)) << k;
    }
}

// The second problem asks for x1 + x2 <= -3 and x1 >= -4, so the columns -6 and -5 give no slots,
// and (-4, 1), (-3, 0), (-2, -1) and (-1, -2) share the maximum -3.
INSTANTIATE_TEST_SUITE_P(Table, FeasibleListTest,
                         testing::Values(ListCase{"WorkedExample", workedExample},
                                         ListCase{"NegativeCoordinatesAndATie",
                                                  {.Mx1 = 1,
                                                   .Mx2 = 1,
                                                   .f1 = {1, 1},
                                                   .f2 = {-1, 0},
                                                   .fl = {-3, 4},
                                                   .x1r = {-6, -1},
                                                   .x2r = {-12, 3}}}),
                         test::RowName{});

TEST(Enumeration, EmptyRectangleReportIsTheHeaderAlone) {
    auto s = makeState({.Mx1 = 1, .Mx2 = 1, .x1r = {3, 2}, .x2r = {0, 5}});
    const auto [report, answer] = run(s);
    EXPECT_EQ(report, headerOf(report));
    // headerOf returns a report of fewer than six lines whole, so the comparison above would also
    // accept a header cut short. This check asks for the sixth line with its CR LF.
    EXPECT_TRUE(report.ends_with("x2=( 0, 5);\r\n"));
}

TEST(Enumeration, TwoRunsInARowGiveTheSameTexts) {
    auto s = makeState(workedExample);
    const auto first = run(s);
    const auto second = run(s);
    EXPECT_EQ(first.report, second.report);
    EXPECT_EQ(first.answer, second.answer);
    // Both runs use one state, so a list not emptied in between would hold 22 points.
    EXPECT_EQ(s.feasible.size(), 11U);
}

TEST(Enumeration, NeverChangesAParameter) {
    auto s = makeState(workedExample);
    (void)run(s);
    // A fresh state from the same problem serves as the reference, since the first one has been
    // through a run.
    const auto again = makeState(workedExample);
    for (int f = 0; f < fieldCount; ++f) {
        EXPECT_EQ(s.parameter(static_cast<Field>(f)), again.parameter(static_cast<Field>(f)));
    }
}

struct LimitCase {
    const char* name;
    Parameters problem;
    LimitKind kind;
    LimitPlace place;
    int x1, x2;
    int nf; // points recorded before the limit
};

class EnumerationLimitTest : public testing::TestWithParam<LimitCase> {};

// A limit leaves as a LimitError, yet the texts and the state stay defined: the report keeps its
// header without point lines, the answer is empty, and the list keeps the points recorded before
// the stop.
TEST_P(EnumerationLimitTest, StopsWithHeaderAndEmptyAnswer) {
    const auto& c = GetParam();
    auto s = makeState(c.problem);
    StringTarget report("old");
    StringTarget answer("old");
    try {
        // Called directly and not through run, whose local targets would be gone once the
        // exception passed through it.
        runEnumeration(s, report, answer);
        FAIL() << "no limit reached";
    } catch (const LimitError& e) {
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_EQ(e.place(), c.place);
        EXPECT_EQ(e.x1(), c.x1);
        EXPECT_EQ(e.x2(), c.x2);
    }
    EXPECT_EQ(report.view(), headerOf(report.view()));
    // The comparison above also holds for an empty report; this one requires the end of a header
    // line.
    EXPECT_TRUE(report.view().ends_with(");\r\n"));
    EXPECT_EQ(answer.view(), "");
    EXPECT_EQ(static_cast<int>(s.feasible.size()), c.nf);
    EXPECT_TRUE(s.answer.empty());
}

constexpr auto Ov = LimitKind::Overflow;
constexpr auto C1 = LimitPlace::Constraint1;
constexpr auto C2 = LimitPlace::Constraint2;
constexpr auto Obj = LimitPlace::Objective;

// Each row names the first point that goes over and the number of points recorded before it. In
// C1SecondProduct 300 · 109 = 32700 still fits and 300 · 110 = 33000 does not, so x2 = 100 … 109
// leave 10 points. In C2FirstProduct -2 · -16384 = 32768 is one too many. In FeasibleListFull the
// columns 0 … 98 give 99 · 101 = 9999 points, (99, 0) is the 10000th, and (99, 1) finds no room.
INSTANTIATE_TEST_SUITE_P(
    Table, EnumerationLimitTest,
    testing::Values(
        // Products are checked one by one: 200 · 200 overflows although the sum would be 0.
        LimitCase{"C1FirstProduct",
                  {.f1 = {200, -200}, .x1r = {200, 200}, .x2r = {200, 200}},
                  Ov,
                  C1,
                  200,
                  200,
                  0},
        LimitCase{"C1SecondProduct",
                  {.f1 = {1, 300}, .fl = {32767, 0}, .x2r = {100, 110}},
                  Ov,
                  C1,
                  0,
                  110,
                  10},
        LimitCase{
            "C1Sum", {.f1 = {1, 1}, .x1r = {32767, 32767}, .x2r = {0, 1}}, Ov, C1, 32767, 1, 0},
        LimitCase{"C1NegativeSum",
                  {.f1 = {1, 1}, .x1r = {-32768, -32768}, .x2r = {-1, -1}},
                  Ov,
                  C1,
                  -32768,
                  -1,
                  0},
        LimitCase{"C2FirstProduct", {.f2 = {-2, 0}, .x1r = {-16384, -16383}}, Ov, C2, -16384, 0, 0},
        LimitCase{
            "C2SecondProduct", {.f2 = {0, -1}, .x2r = {-32768, -32768}}, Ov, C2, 0, -32768, 0},
        LimitCase{"C2Sum",
                  {.f2 = {1, 1}, .fl = {0, 32767}, .x1r = {16384, 16384}, .x2r = {16383, 16384}},
                  Ov,
                  C2,
                  16384,
                  16384,
                  1},
        // The objective is computed at feasible points only.
        LimitCase{"ObjFirstProduct",
                  {.Mx1 = 2, .f1 = {1, 0}, .fl = {16384, 0}, .x1r = {16382, 20000}},
                  Ov,
                  Obj,
                  16384,
                  0,
                  2},
        LimitCase{"ObjSecondProduct",
                  {.Mx2 = 1000, .f1 = {0, 1}, .fl = {33, 0}, .x2r = {30, 40}},
                  Ov,
                  Obj,
                  0,
                  33,
                  3},
        LimitCase{"ObjSum",
                  {.Mx1 = 1, .Mx2 = 1, .x1r = {32767, 32767}, .x2r = {-1, 1}},
                  Ov,
                  Obj,
                  32767,
                  1,
                  2},
        LimitCase{"FeasibleListFull",
                  {.x1r = {0, 99}, .x2r = {0, 100}},
                  LimitKind::FeasibleListFull,
                  Obj,
                  99,
                  1,
                  10000}),
    test::RowName{});

// The other side of the FeasibleListFull row: 100 · 100 points fill the list without a limit. All
// of them have the value 0, so the answer names every one.
TEST(Enumeration, ExactlyTenThousandFeasiblePointsFit) {
    auto s = makeState({.x1r = {0, 99}, .x2r = {0, 99}});
    const auto [report, answer] = run(s);
    EXPECT_EQ(s.feasible.size(), 10000U);
    EXPECT_TRUE(answer.starts_with("Максимум ЦФ = 0 при ( 0, 0), при ( 0, 1),"));
    EXPECT_TRUE(answer.ends_with(" при ( 99, 99),."));
}

// what() gives a C string, so the texts need EXPECT_STREQ; EXPECT_EQ would compare pointers. The
// message for a full list names the point but not the place.
TEST(Enumeration, LimitMessagesNameThePointAndPlace) {
    EXPECT_STREQ(LimitError(Ov, C1, 200, 0).what(),
                 "Переполнение в ограничении 1 при x1 = 200, x2 = 0: значение вне диапазона от "
                 "-32768 до 32767. Перебор остановлен.");
    EXPECT_STREQ(LimitError(Ov, Obj, -5, 7).what(),
                 "Переполнение в целевой функции при x1 = -5, x2 = 7: значение вне диапазона от "
                 "-32768 до 32767. Перебор остановлен.");
    EXPECT_STREQ(LimitError(LimitKind::FeasibleListFull, Obj, 99, 1).what(),
                 "Допустимых точек больше 10000 (при x1 = 99, x2 = 1). Перебор остановлен.");
}

TEST(Enumeration, ReportHoldsAtMostOneHundredThousandPointLines) {
    // No point is feasible: 0 <= -1 fails everywhere.
    auto exact = makeState({.fl = {-1, -1}, .x1r = {0, 999}, .x2r = {0, 99}});
    const auto full = run(exact);
    const auto log = logOf(full.report);
    EXPECT_TRUE(log.ends_with("999,99: 1 облом,2 облом,"));
    // 1000 · 100 points are exactly the limit, so no closing note may appear.
    EXPECT_EQ(log.find("Показаны"), std::string::npos);

    auto over = makeState({.fl = {-1, -1}, .x1r = {0, 10}, .x2r = {0, 9090}}); // 11 · 9091 = 100001
    const auto capped = run(over);
    const auto cappedLog = logOf(capped.report);
    // The last line shown is the 100000th: ten full columns give 10 · 9091 = 90910 lines, and x2 =
    // 0 … 9089 of the column x1 = 10 give the other 9090. Only (10, 9090) is left out.
    EXPECT_TRUE(cappedLog.ends_with("10,9089: 1 облом,2 облом,\r\n"
                                    "Показаны первые 100000 строк из 100001."));
    // One line end follows each of the 100000 point lines, and none follows the note.
    EXPECT_EQ(std::count(cappedLog.begin(), cappedLog.end(), '\n'), 100000);
    EXPECT_EQ(capped.answer, "Допустимых решений нет.");
}

TEST(Enumeration, AnswerStaysExactBeyondTheReportLimit) {
    // 200 · 1000 points; the only feasible point lies far past the last reported line.
    auto s = makeState({.Mx1 = 1,
                        .Mx2 = 1,
                        .f1 = {1, 1},
                        .f2 = {-1, -1},
                        .fl = {1198, -1198},
                        .x1r = {0, 199},
                        .x2r = {0, 999}});
    const auto [report, answer] = run(s);
    // The constraints together demand x1 + x2 = 1198, which in these ranges only 199 + 999 gives:
    // the very last of the 200000 points. A search that stopped along with the report would find
    // no solution.
    EXPECT_EQ(answer, "Максимум ЦФ = 1198 при ( 199, 999),.");
    EXPECT_TRUE(report.ends_with("Показаны первые 100000 строк из 200000."));
}

} // namespace
} // namespace zv
