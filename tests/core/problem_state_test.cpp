#include "core/problem_state.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zv {
namespace {

TEST(ProblemState, StartsEmpty) {
    const ProblemState s;
    for (int f = 0; f < fieldCount; ++f) {
        EXPECT_EQ(s.parameter(static_cast<Field>(f)), 0);
    }
    EXPECT_EQ(s.nf, 0);
    EXPECT_EQ(s.cf, 0);
    EXPECT_TRUE(s.sIn.empty() && s.sLog.empty() && s.sAns.empty());
    EXPECT_EQ(s.cfs.size(), 10001U);
    EXPECT_EQ(s.pts.size(), 10001U);
}

TEST(ProblemState, EachFieldSetsItsOwnParameterOnly) {
    for (int f = 0; f < fieldCount; ++f) {
        ProblemState s;
        ASSERT_TRUE(s.applyFieldText(static_cast<Field>(f), " 7"));
        for (int g = 0; g < fieldCount; ++g) {
            EXPECT_EQ(s.parameter(static_cast<Field>(g)), f == g ? 7 : 0) << f << ' ' << g;
        }
    }
}

TEST(ProblemState, TypingFollowsEveryKeystroke) {
    ProblemState s;
    ASSERT_TRUE(s.applyFieldText(Field::f1l, "1"));
    EXPECT_EQ(s.fl.first, 1);
    ASSERT_TRUE(s.applyFieldText(Field::f1l, "12"));
    EXPECT_EQ(s.fl.first, 12);
    ASSERT_TRUE(s.applyFieldText(Field::f1l, "-"));
    EXPECT_EQ(s.fl.first, 0);
    ASSERT_TRUE(s.applyFieldText(Field::f1l, "-4"));
    EXPECT_EQ(s.fl.first, -4);
    ASSERT_TRUE(s.applyFieldText(Field::f1l, ""));
    EXPECT_EQ(s.fl.first, 0);
}

TEST(ProblemState, OutOfRangeTextKeepsTheLastGoodValue) {
    ProblemState s;
    ASSERT_TRUE(s.applyFieldText(Field::x2end, "3276"));
    EXPECT_FALSE(s.applyFieldText(Field::x2end, "32768"));
    EXPECT_EQ(s.x2r.second, 3276);
    EXPECT_FALSE(s.applyFieldText(Field::x2end, "-32769"));
    EXPECT_EQ(s.x2r.second, 3276);
    EXPECT_TRUE(s.applyFieldText(Field::x2end, "-32768"));
    EXPECT_EQ(s.x2r.second, -32768);
}

TEST(ProblemState, ClearFeasibleEmptiesFilledSlotsOnly) {
    ProblemState s;
    s.clearFeasible();
    EXPECT_EQ(s.nf, 0);

    s.cfs[0] = 99; // slot 0 is never part of the list
    s.pts[0] = "x";
    for (int k = 1; k <= 11; ++k) {
        s.cfs[k] = static_cast<std::int16_t>(k);
        s.pts[k] = "p";
    }
    s.nf = 11;
    s.clearFeasible();
    EXPECT_EQ(s.nf, 0);
    EXPECT_EQ(s.cfs[0], 99);
    EXPECT_EQ(s.pts[0], "x");
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(s.cfs[k], 0);
        EXPECT_TRUE(s.pts[k].empty());
    }
}

} // namespace
} // namespace zv

namespace zv {
namespace {

struct BadInputCase {
    const char* name;
    std::string text;
    std::optional<int> value; // nothing: out of range, the last good value stays
};

class BadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInputTest, ReadsAsTheRulesSayOrKeepsTheValue) {
    ProblemState s;
    ASSERT_TRUE(s.applyFieldText(Field::Mx2, "77"));
    const auto& c = GetParam();
    EXPECT_EQ(s.applyFieldText(Field::Mx2, c.text), c.value.has_value());
    EXPECT_EQ(s.Mx2, c.value.value_or(77));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadInputTest,
    testing::Values(BadInputCase{"Empty", "", 0}, BadInputCase{"Minus", "-", 0},
                    BadInputCase{"Plus", "+", 0}, BadInputCase{"Point", ".", 0},
                    BadInputCase{"MinusPoint", "-.", 0}, BadInputCase{"OneMinusTwo", "1-2", 1},
                    BadInputCase{"DoubleMinus", "--5", 0},
                    BadInputCase{"SpacedDigits", " 1 2 ", 12}, BadInputCase{"Exponent", "1e5", 1},
                    BadInputCase{"Hex", "0x10", 0},
                    BadInputCase{"HalfAboveTop", "32767.5", std::nullopt},
                    BadInputCase{"HalfBelowBottom", "-32768.5", -32768},
                    BadInputCase{"AboveTop", "32768", std::nullopt},
                    BadInputCase{"TwentyNines", "99999999999999999999", std::nullopt},
                    BadInputCase{"MegabyteOfDigits", std::string(1 << 20, '7'), std::nullopt},
                    BadInputCase{"ControlFirst",
                                 "\x01"
                                 "5",
                                 0},
                    BadInputCase{"ControlAfter", "5\x1b[1m", 5},
                    BadInputCase{"Nul",
                                 std::string("5\0"
                                             "7",
                                             3),
                                 5},
                    BadInputCase{"ArabicIndicDigits", "\u0663\u0664", 0},
                    BadInputCase{"FullWidthDigits", "\uff15", 0}, BadInputCase{"Letters", "abc", 0},
                    BadInputCase{"Cyrillic", "пять", 0}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zv
