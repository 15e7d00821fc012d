/*
 * Drives the textbook and random problem loaders through a fake host and checks the calls they
 * make, the texts they write and the problem that gets solved. Each text written goes into a real
 * problem state, so the run at the end solves just what the loader wrote. The textbook loader
 * prompts first and touches the boxes only once the answer names a row; the random one starts by
 * clearing. Random tests share one replaceable number source, which their fixture resets after
 * each test.
 */
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "core/runtime.h"
#include "presets/presets.h"
#include "test_support/row_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv {
namespace {

// A window without a window: boxes as strings, a scripted prompt, a record of every call.
class FakeHost final : public PresetHost {
public:
    ProblemState state;
    std::array<std::string, fieldCount> boxes;
    StringTarget report;
    StringTarget answer;
    std::string promptAnswer;
    std::vector<std::string> calls;
    // Holds only what a loader writes through setFieldText. clearAll blanks the boxes through
    // setBox, so its empty texts do not add to the twelve writes the tests expect.
    std::vector<std::pair<Field, std::string>> writes;

    void clearAll() override {
        calls.emplace_back("clear");
        // Blanking through setBox also sets each parameter to 0, since the state reads empty text
        // as 0. Box and parameter stay in step.
        for (int f = 0; f < fieldCount; ++f) {
            setBox(static_cast<Field>(f), "");
        }
        report.setText({});
        answer.setText({});
        state.clearFeasible();
    }
    void setFieldText(Field field, std::string_view text) override {
        writes.emplace_back(field, text);
        setBox(field, text);
    }
    void run() override {
        calls.emplace_back("run");
        // A LimitError is not caught here, so a preset that reached a 16-bit limit would fail its
        // test.
        runEnumeration(state, report, answer);
    }
    std::string promptText(std::string_view prompt, std::string_view title) override {
        calls.emplace_back("prompt " + std::string(prompt) + " / " + std::string(title));
        return promptAnswer;
    }
    void warn(std::string_view text) override { calls.emplace_back("warn " + std::string(text)); }

    std::size_t pointLines() const {
        const std::string r = report.view();
        // Six line ends belong to the header, the rest are one per point. Call it only after a
        // run: with an empty report the unsigned 0 - 6 wraps to a huge number. It also counts on a
        // report short enough not to be cut.
        return static_cast<std::size_t>(std::count(r.begin(), r.end(), '\n')) - 6;
    }

private:
    void setBox(Field field, std::string_view text) {
        boxes[static_cast<std::size_t>(field)] = text;
        // ASSERT_TRUE returns from this function only. A refused text marks the test as failed,
        // but the loader carries on with its next write.
        ASSERT_TRUE(state.applyFieldText(field, text));
    }
};

struct RowCase {
    const char* name;
    int row;
    // Counts every point of the ranges, while feasible counts those that meet both constraints:
    // row 1 visits 30 points and keeps 11.
    std::size_t visited;
    int feasible;
    std::string answer;
};

class TextbookRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(TextbookRowTest, LoadsAndSolvesTheRow) {
    const auto& c = GetParam();
    FakeHost host;
    host.promptAnswer = std::to_string(c.row);
    loadTextbookProblem(host);
    EXPECT_EQ(host.calls.front(), "prompt Введите номер задания (1 - 10) / Какой вариант?");
    // Clearing comes after the prompt, which is what lets a refused answer leave the old problem
    // in place.
    EXPECT_EQ(host.calls[1], "clear");
    EXPECT_EQ(host.calls.back(), "run");
    EXPECT_EQ(host.pointLines(), c.visited);
    EXPECT_EQ(static_cast<int>(host.state.feasible.size()), c.feasible);
    EXPECT_EQ(host.answer.view(), c.answer);
    // The fixed write order, with the row's texts as they stand.
    const Field order[] = {Field::f1l,   Field::f1x1,  Field::f1x2, Field::f2l,
                           Field::f2x1,  Field::f2x2,  Field::Mx1,  Field::Mx2,
                           Field::x1end, Field::x2end, Field::x1st, Field::x2st};
    // Asserted, not expected, because the loop below indexes twelve entries.
    ASSERT_EQ(host.writes.size(), 12U);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(host.writes[i].first, order[i]);
        // Rows are numbered from 1 for the user and from 0 in the table. Columns follow the Field
        // numbering and not the write order, so the column is order[i] and not i.
        EXPECT_EQ(host.writes[i].second, textbookProblems[static_cast<std::size_t>(c.row - 1)]
                                                         [static_cast<std::size_t>(order[i])]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandbookTable, TextbookRowTest,
    testing::Values(
        RowCase{"Row1", 1, 30, 11, "Максимум ЦФ = 15 при ( 5, 0),."},
        RowCase{"Row2", 2, 20, 13, "Максимум ЦФ = 12 при ( 4, 0),."},
        RowCase{"Row3", 3, 15, 6, "Максимум ЦФ = 6 при ( 0, 2),."},
        RowCase{"Row4", 4, 12, 7, "Максимум ЦФ = 9 при ( 2, 1),."},
        RowCase{"Row5", 5, 24, 13, "Максимум ЦФ = 12 при ( 4, 0),."},
        RowCase{"Row6", 6, 24, 15, "Максимум ЦФ = 6 при ( 0, 3), при ( 2, 2), при ( 4, 1),."},
        RowCase{"Row7", 7, 49, 33, "Максимум ЦФ = 12 при ( 4, 4), при ( 5, 2), при ( 6, 0),."},
        RowCase{"Row8", 8, 16, 6, "Максимум ЦФ = 6 при ( 2, 0),."},
        RowCase{"Row9", 9, 8, 2, "Максимум ЦФ = 4 при ( 0, 2),."},
        RowCase{"Row10", 10, 50, 29,
                "Максимум ЦФ = 9 при ( 3, 3), при ( 5, 2), при ( 7, 1), при ( 9, 0),."}),
    test::RowName{});

TEST(Textbook, SevenPointZeroLoadsRowSeven) {
    FakeHost host;
    // The answer is read as a number, so "7.0" names row 7, while "7.5" is refused below and not
    // rounded to a row.
    host.promptAnswer = "7.0";
    loadTextbookProblem(host);
    EXPECT_EQ(host.boxes[static_cast<std::size_t>(Field::f2l)], "48");
    EXPECT_EQ(host.calls.back(), "run");
}

TEST(Textbook, LoadingOverAnotherProblemReplacesEverything) {
    FakeHost host;
    host.promptAnswer = "10";
    loadTextbookProblem(host);
    host.promptAnswer = "9";
    loadTextbookProblem(host);
    EXPECT_EQ(host.answer.view(), "Максимум ЦФ = 4 при ( 0, 2),.");
    // Row 10 leaves 29 feasible points, so anything kept from it would push this count past row
    // 9's two.
    EXPECT_EQ(host.state.feasible.size(), 2U);
    EXPECT_EQ(host.state.x1r.second, 3);
}

struct RefusedCase {
    const char* name;
    bool warned; // a warning says the answer names no row; a blank answer is just a cancel
    std::string answer;
};

class TextbookRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(TextbookRefusedTest, LeavesTheWindowUntouched) {
    FakeHost host;
    // A solved row is loaded first, so the comparisons below have filled boxes and texts to
    // protect. The log is then emptied to hold the second load alone.
    host.promptAnswer = "6";
    loadTextbookProblem(host);
    const auto boxes = host.boxes;
    const auto report = host.report.view();
    const auto answer = host.answer.view();
    const auto feasible = host.state.feasible;
    host.calls.clear();

    host.promptAnswer = GetParam().answer;
    loadTextbookProblem(host);
    // A refusal logs the prompt and the warning, a blank answer just the prompt. In neither case
    // is there a "clear" or a "run".
    ASSERT_EQ(host.calls.size(), GetParam().warned ? 2U : 1U);
    if (GetParam().warned) {
        EXPECT_EQ(host.calls[1], "warn Нет задания с номером «" + GetParam().answer +
                                     "». Введите число от 1 до 10.");
    }
    EXPECT_EQ(host.boxes, boxes);
    EXPECT_EQ(host.report.view(), report);
    EXPECT_EQ(host.answer.view(), answer);
    EXPECT_EQ(host.state.feasible, feasible);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TextbookRefusedTest,
    testing::Values(RefusedCase{"CancelledOrEmpty", false, ""}, RefusedCase{"Blanks", false, "  "},
                    RefusedCase{"Zero", true, "0"}, RefusedCase{"Eleven", true, "11"},
                    RefusedCase{"MinusOne", true, "-1"}, RefusedCase{"SevenAndAHalf", true, "7.5"},
                    RefusedCase{"Letters", true, "abc"}),
    test::RowName{});

class RandomProblemTest : public testing::Test {
protected:
    // An empty source drops the one a test installed, so a constant generator does not carry over
    // into the next test.
    void TearDown() override { setRandomSource({}); }
};

TEST_F(RandomProblemTest, ExtremesOfTheGenerator) {
    struct Extreme {
        float r;
        std::string hundred, ten;
    };
    // 0.99999994F is the largest float below 1. A source returning exactly 1 must still give 99
    // and 9, not 100 and 10.
    for (const Extreme& e : {Extreme{0.0F, " 0", " 0"}, Extreme{0.99999994F, " 99", " 9"},
                             Extreme{1.0F, " 99", " 9"}}) {
        // The number is copied into the lambda because the source stays installed after e has
        // gone, until the next one replaces it or the fixture resets it.
        setRandomSource([r = e.r] { return r; });
        FakeHost host;
        loadRandomProblem(host);
        EXPECT_EQ(host.calls.front(), "clear");
        EXPECT_EQ(host.calls.back(), "run");
        ASSERT_EQ(host.writes.size(), 12U);
        const Field drawn[] = {Field::f1l,  Field::f1x1, Field::f1x2, Field::f2l,   Field::f2x1,
                               Field::f2x2, Field::Mx1,  Field::Mx2,  Field::x1end, Field::x2end};
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(host.writes[i].first, drawn[i]);
            // The right-hand sides and the objective's coefficients are drawn from 0 to 99, the
            // constraint coefficients and range ends from 0 to 9.
            const bool hundred = drawn[i] == Field::f1l || drawn[i] == Field::f2l ||
                                 drawn[i] == Field::Mx1 || drawn[i] == Field::Mx2;
            EXPECT_EQ(host.writes[i].second, hundred ? e.hundred : e.ten) << e.r << ' ' << i;
        }
        // The starts are fixed and not drawn, and their text has no leading blank, unlike the
        // drawn ones.
        EXPECT_EQ(host.writes[10], std::make_pair(Field::x1st, std::string("0")));
        EXPECT_EQ(host.writes[11], std::make_pair(Field::x2st, std::string("0")));
    }
}

TEST_F(RandomProblemTest, EverySeedGivesASolvedProblem) {
    for (int i = 0; i < 2000; ++i) {
        FakeHost host;
        // No limit can be reached: the objective is at most 99 * 9 + 99 * 9 = 1782 and a
        // constraint's left side 9 * 9 + 9 * 9 = 162. With nothing negative, the origin is
        // feasible and the maximum is at least its value, 0.
        loadRandomProblem(host);
        const auto& s = host.state;
        ASSERT_FALSE(s.feasible.empty());
        EXPECT_GE(s.feasible[0].value, 0);
        EXPECT_EQ(s.feasible[0].text, " 0, 0"); // (0, 0) always satisfies both constraints
        EXPECT_NE(host.answer.view().find(" при ("), std::string::npos);
        EXPECT_GE(s.maximum, 0);
        // Both ranges start at 0, so each holds its end plus one values: ends 9 and 4 give 10 * 5
        // = 50 lines.
        EXPECT_EQ(host.pointLines(),
                  static_cast<std::size_t>((s.x1r.second + 1) * (s.x2r.second + 1)));
    }
}

} // namespace
} // namespace zv
