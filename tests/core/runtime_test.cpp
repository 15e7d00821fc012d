/*
 * Pins down how numbers are read, rounded and written: parseNumber turns text into a double,
 * toInt16 a double into a 16-bit value or nothing, and formatSigned and formatPlain an integer
 * into text. nextRandom is tried with scripted sources and with its built-in generator, and the
 * title and version with fixed values. The random source is shared by the whole process, so the
 * test that scripts it must clear it before it ends.
 */
#include "core/runtime.h"
#include "test_support/row_name.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace zv {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    double expected;
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
    const auto& c = GetParam();
    // The comparison is exact: "1.2.3" must give the same double as the literal 1.2. Zero and
    // minus zero compare equal, so the sign of "-0" is not checked.
    EXPECT_EQ(parseNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Blanks and tabs are skipped wherever they stand, so "\t-\t4 2" reads as -42. Reading ends at the
// first other character that does not fit: "1e5" gives 1, "3,5" gives 3, and a text without a
// leading digit, such as "--5", gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTest,
    testing::Values(ParseCase{"Empty", "", 0}, ParseCase{"SignedForm", " 57", 57},
                    ParseCase{"Negative", "-3", -3}, ParseCase{"Fraction", "2.5", 2.5},
                    ParseCase{"DigitsThenLetters", "12abc", 12}, ParseCase{"Letters", "abc", 0},
                    ParseCase{"BlankBetweenDigits", " 5 7", 57},
                    ParseCase{"TabsAroundSign", "\t-\t4 2", -42}, ParseCase{"PlusSign", "+8", 8},
                    ParseCase{"Exponent", "1e5", 1}, ParseCase{"Hex", "0x10", 0},
                    ParseCase{"OneMinusTwo", "1-2", 1}, ParseCase{"DoubleMinus", "--5", 0},
                    ParseCase{"Minus", "-", 0}, ParseCase{"Point", ".", 0},
                    ParseCase{"MinusPoint", "-.", 0}, ParseCase{"FractionOnly", ".5", 0.5},
                    ParseCase{"PointWithoutFraction", "7.", 7},
                    ParseCase{"SecondPoint", "1.2.3", 1.2}, ParseCase{"ZeroFraction", "7.0", 7},
                    ParseCase{"MinusZero", "-0", 0}, ParseCase{"CommaFraction", "3,5", 3},
                    ParseCase{"HalfAboveTop", "32767.5", 32767.5}),
    test::RowName{});

TEST(ParseNumber, ReadsVeryLongTextsWithoutLoss) {
    // 400 nines lie beyond the largest double, near 1.8e308, and become infinity, not an error.
    // Length alone does not matter: 300 leading zeros before 12 change nothing.
    EXPECT_EQ(parseNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber(std::string(300, '0') + "12"), 12);
    // This is 1e-401, below the smallest double above zero, so it reads as 0.
    EXPECT_EQ(parseNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(parseNumber("1" + std::string(30, '0')), 1e30);
}

struct RoundCase {
    const char* name;
    double value;
    int expected;
};

class ToInt16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(ToInt16Test, RoundsHalvesToEven) {
    EXPECT_EQ(toInt16(GetParam().value), GetParam().expected) << GetParam().value;
}

// The range is judged after rounding: 32767.4 goes to 32767 and -32768.5 to the even -32768, so
// both are accepted, while 32767.5 goes to 32768 and belongs to the overflow table.
INSTANTIATE_TEST_SUITE_P(
    Table, ToInt16Test,
    testing::Values(RoundCase{"TwoAndAHalf", 2.5, 2}, RoundCase{"ThreeAndAHalf", 3.5, 4},
                    RoundCase{"MinusTwoAndAHalf", -2.5, -2}, RoundCase{"BelowHalf", 2.4, 2},
                    RoundCase{"AboveHalf", 2.6, 3}, RoundCase{"Half", 0.5, 0},
                    RoundCase{"MinusHalf", -0.5, 0}, RoundCase{"Top", 32767, 32767},
                    RoundCase{"BelowHalfAboveTop", 32767.4, 32767},
                    RoundCase{"Bottom", -32768, -32768},
                    RoundCase{"HalfBelowBottom", -32768.5, -32768},
                    RoundCase{"HalfBelowTop", 32766.5, 32766}),
    test::RowName{});

struct OutOfRangeCase {
    const char* name;
    double value;
};

class ToInt16OverflowTest : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(ToInt16OverflowTest, ReportsOutOfRangeInsteadOfWrapping) {
    EXPECT_EQ(toInt16(GetParam().value), std::nullopt) << GetParam().value;
}

// NaN is false in every ordering comparison, so a test of the form "below the bottom or above the
// top" would let it through; its row guards against that.
INSTANTIATE_TEST_SUITE_P(
    Table, ToInt16OverflowTest,
    testing::Values(OutOfRangeCase{"HalfAboveTop", 32767.5}, OutOfRangeCase{"AboveTop", 32768},
                    OutOfRangeCase{"BelowHalfBelowBottom", -32768.6},
                    OutOfRangeCase{"BelowBottom", -32769}, OutOfRangeCase{"Huge", 1e300},
                    OutOfRangeCase{"Infinity", std::numeric_limits<double>::infinity()},
                    OutOfRangeCase{"MinusInfinity", -std::numeric_limits<double>::infinity()},
                    OutOfRangeCase{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
    test::RowName{});

TEST(Format, SignSlot) {
    // formatSigned puts a blank where a minus would stand, so 5 and -3 take the same width;
    // formatPlain leaves the blank out.
    EXPECT_EQ(formatSigned(5), " 5");
    EXPECT_EQ(formatSigned(0), " 0");
    EXPECT_EQ(formatSigned(-3), "-3");
    EXPECT_EQ(formatSigned(-32768), "-32768");
    EXPECT_EQ(formatPlain(5), "5");
    EXPECT_EQ(formatPlain(0), "0");
    EXPECT_EQ(formatPlain(-3), "-3");
    // This is 2 to the power 32, which does not fit in 32 bits.
    EXPECT_EQ(formatPlain(4294967296), "4294967296");
}

TEST(NextRandom, StaysBelowOneWhateverTheSourceGives) {
    for (float raw : {0.0F, 1.0F, 2.0F, -1.0F, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        setRandomSource([raw] { return raw; });
        const float r = nextRandom(100);
        EXPECT_GE(r, 0.0F) << raw;
        EXPECT_LT(r, 1.0F) << raw;
        // The way a draw is used: 0.99999994 times 100 is cut to 99, while a draw of exactly 1
        // would give 100, one past the last value.
        EXPECT_LT(static_cast<int>(static_cast<double>(r) * 100), 100) << raw;
    }
    // Without this the last scripted source would still serve the next test, which wants the
    // built-in generator.
    setRandomSource({});
}

TEST(NextRandom, BuiltInGeneratorSpreadsOverTheWholeRange) {
    // The clamp keeps any source below 1, so staying in range proves little: a generator that
    // gave too little or too much of the range would pile its draws up at one end.
    seedRandom();
    constexpr int draws = 100000;
    std::array<int, 10> digits{};
    float lowest = 1.0F;
    float highest = 0.0F;
    for (int i = 0; i < draws; ++i) {
        const float r = nextRandom(10);
        // ASSERT, not EXPECT: the draw becomes an index below, and a draw of 1 would index element
        // 10 of an array of 10.
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        ++digits[static_cast<std::size_t>(static_cast<double>(r) * 10)];
    }
    for (std::size_t d = 0; d < digits.size(); ++d) {
        // 10000 expected, with a standard deviation near 95.
        EXPECT_GT(digits[d], draws / 10 - 1000) << d;
        EXPECT_LT(digits[d], draws / 10 + 1000) << d;
    }
    // With even draws the chance that none of 100000 falls below 0.001 is about e to the power
    // -100, so a miss at either end points to the generator and not to bad luck.
    EXPECT_LT(lowest, 0.001F);
    EXPECT_GT(highest, 0.999F);
}

TEST(AppInfo, TitleAndVersionAsTheProjectNamesThem) {
    EXPECT_EQ(appTitle, "Зентравик");
    EXPECT_EQ(appVersionText(), ZENTRAVIK_PROJECT_VERSION);
}

} // namespace
} // namespace zv
