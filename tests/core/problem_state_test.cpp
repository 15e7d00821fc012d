/*
 * Checks how a problem state turns the texts of its boxes into 16-bit parameters. An accepted text
 * replaces its parameter, while a refused one leaves the last good value and marks that field as
 * out of range until a good text arrives. The two parameterized suites run tables of texts through
 * the state and through a second reader, so a change to the reading rules has to be made in both.
 * What a run records is cleared separately from the problem itself.
 */
#include "core/enumeration.h"
#include "core/problem_state.h"
#include "test_support/problems.h"
#include "test_support/reference_reader.h"
#include "test_support/row_name.h"
#include "tests/core/field_texts.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(ProblemState, StartsEmpty) {
    const ProblemState s;
    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        EXPECT_EQ(s.parameter(field), 0);
        EXPECT_EQ(s.reading(field), FieldReading{}) << f; // reads as an empty box: 0, no hint
    }
    EXPECT_EQ(s.firstOutOfRange(), std::nullopt);
    EXPECT_TRUE(s.feasible.empty());
    EXPECT_EQ(s.maximum, 0);
    EXPECT_TRUE(s.answer.empty());
}

TEST(ProblemState, EachFieldSetsItsOwnParameterOnly) {
    // A fresh state for each field, so a value left by an earlier field cannot hide a write to the
    // wrong parameter.
    for (int f = 0; f < fieldCount; ++f) {
        ProblemState s;
        ASSERT_TRUE(s.applyFieldText(static_cast<Field>(f), " 7"));
        for (int g = 0; g < fieldCount; ++g) {
            EXPECT_EQ(s.parameter(static_cast<Field>(g)), f == g ? 7 : 0) << f << ' ' << g;
        }
    }
}

// One box's texts typed in turn into one state: whether each is taken, and the parameter after.
struct Typed {
    const char* text;
    bool taken;
    std::int16_t value;
};

// One state takes all the texts in turn, so the rows depend on their order: a refused row must
// expect the value of the last row taken.
void expectTyping(Field field, std::initializer_list<Typed> texts) {
    ProblemState s;
    for (const Typed& t : texts) {
        EXPECT_EQ(s.applyFieldText(field, t.text), t.taken) << '"' << t.text << '"';
        EXPECT_EQ(test::valueOf(s, field), t.value) << '"' << t.text << '"';
    }
}

TEST(ProblemState, TypingFollowsEveryKeystroke) {
    // A lone minus and an empty box both count as 0, so typing "-4" passes through 0 and not
    // through a refusal.
    expectTyping(
        Field::f1l,
        {{"1", true, 1}, {"12", true, 12}, {"-", true, 0}, {"-4", true, -4}, {"", true, 0}});
}

TEST(ProblemState, OutOfRangeTextKeepsTheLastGoodValue) {
    // The range is that of a signed 16-bit number, so -32768 is taken while 32768 is not. Both
    // refused texts leave 3276 from the first row.
    expectTyping(Field::x2end, {{"3276", true, 3276},
                                {"32768", false, 3276},
                                {"-32769", false, 3276},
                                {"-32768", true, -32768}});
}

TEST(ProblemState, KnowsWhichFieldsHoldOutOfRangeText) {
    ProblemState s;
    EXPECT_EQ(s.firstOutOfRange(), std::nullopt);
    EXPECT_FALSE(s.applyFieldText(Field::x1end, "40000"));
    EXPECT_FALSE(s.applyFieldText(Field::f2l, "-40000"));
    EXPECT_EQ(s.firstOutOfRange(), Field::f2l); // the first in field order, not in typing order
    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        EXPECT_EQ(s.reading(field).outOfRange(), field == Field::x1end || field == Field::f2l);
    }
    // A good text takes its field off the list and the next one in field order comes up. Empty
    // text is good as well, so it clears the last mark.
    EXPECT_TRUE(s.applyFieldText(Field::f2l, "5"));
    EXPECT_EQ(s.reading(Field::f2l).value, 5);
    EXPECT_EQ(s.firstOutOfRange(), Field::x1end);
    EXPECT_TRUE(s.applyFieldText(Field::x1end, ""));
    EXPECT_EQ(s.firstOutOfRange(), std::nullopt);
}

TEST(ProblemState, OutOfRangeTextsAreRefusedInWords) {
    EXPECT_EQ(outOfRangeRefusal(Field::f1l),
              "Ошибка: правая часть ограничения 1 — число вне диапазона от -32768 до 32767.");
    EXPECT_EQ(outOfRangeRefusal(Field::x2end),
              "Ошибка: последнее значение x2 — число вне диапазона от -32768 до 32767.");
    EXPECT_EQ(fieldTip(readField("32768")), "Допустимы целые числа от -32768 до 32767.");
    EXPECT_EQ(fieldTip(readField("32767")), "");
}

TEST(ProblemState, ClearFeasibleEmptiesWhatARunRecorded) {
    ProblemState s = test::makeState(test::workedExample);
    s.clearFeasible(); // nothing recorded yet: changes nothing
    EXPECT_TRUE(s.feasible.empty());

    StringTarget report;
    StringTarget answer;
    runEnumeration(s, report, answer);
    // Asserted before clearing, since the checks after it would also pass if the run had recorded
    // nothing.
    ASSERT_EQ(s.feasible.size(), 11U);
    ASSERT_EQ(s.feasible.back().point, Int16Pair(5, 0));
    ASSERT_EQ(s.maximum, 15);
    s.clearFeasible();
    EXPECT_TRUE(s.feasible.empty());
    EXPECT_EQ(s.maximum, 0);
    EXPECT_EQ(s.Mx1, test::workedExample.Mx1); // the problem stays
}

} // namespace
} // namespace zv

namespace zv {
namespace {

class BadInputTest : public testing::TestWithParam<test::FieldTextCase> {};

TEST_P(BadInputTest, ReadsAsTheRulesSayOrKeepsTheValue) {
    ProblemState s;
    // The starting 77 tells a refused text, which must leave it, from one read as 0.
    ASSERT_TRUE(s.applyFieldText(Field::Mx2, "77"));
    const auto& c = GetParam();
    EXPECT_EQ(s.applyFieldText(Field::Mx2, c.text), c.value.has_value());
    EXPECT_EQ(s.Mx2, c.value.value_or(77));
    EXPECT_EQ(s.reading(Field::Mx2).value, c.value);
    if (c.value) {
        EXPECT_EQ(fieldTip(s.reading(Field::Mx2)), c.hint.value_or(""));
    }
    // The fuzz target's second reader agrees on every row written by hand.
    EXPECT_EQ(test::referenceRead(c.text).value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, testing::ValuesIn(test::fieldTexts()),
                         test::RowName{});

// Within a hair of a half the text is read as a double first, which may land on the half
// itself; the second reader names both outcomes there.
struct NearHalfCase {
    const char* name;
    const char* text;
    // program is what the state must take, exact the rounding of the decimal text itself, and
    // viaHalf the result when the double lands on the half. nullopt means out of range.
    std::optional<int> program, exact, viaHalf;
};

class NearHalfTest : public testing::TestWithParam<NearHalfCase> {};

TEST_P(NearHalfTest, ReadsThroughTheNearestDouble) {
    const auto& c = GetParam();
    ProblemState s;
    s.Mx1 = 77;
    EXPECT_EQ(s.applyFieldText(Field::Mx1, c.text), c.program.has_value());
    EXPECT_EQ(s.Mx1, c.program.value_or(77));
    const test::ReferenceReading r = test::referenceRead(c.text);
    EXPECT_EQ(r.value, c.exact);
    // The outer optional has to hold a value before it is read. The nullopt expected by the top
    // row sits inside it.
    ASSERT_TRUE(r.viaHalf.has_value());
    EXPECT_EQ(*r.viaHalf, c.viaHalf);
}

// The first text becomes the double 2.5, and a tie goes to the even 2, though the exact text
// rounds to 3. The second becomes 3.5 and goes to 4. The third becomes 32767.5, which rounds to
// 32768 and is refused, though the exact text would give 32767.
INSTANTIATE_TEST_SUITE_P(
    Table, NearHalfTest,
    testing::Values(NearHalfCase{"JustAboveAnEvenHalf", "2.500000000000000000001", 2, 3, 2},
                    NearHalfCase{"JustBelowAnOddHalf", "3.4999999999999999999", 4, 3, 4},
                    NearHalfCase{"JustBelowTheTopHalf", "32767.49999999999999", std::nullopt, 32767,
                                 std::nullopt}),
    test::RowName{});

} // namespace
} // namespace zv
