#include "core/runtime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace zv {
namespace {

struct ParseCase {
    std::string text;
    double expected;
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
    const auto& c = GetParam();
    EXPECT_EQ(parseNumber(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTest,
    testing::Values(ParseCase{"", 0}, ParseCase{" 57", 57}, ParseCase{"-3", -3},
                    ParseCase{"2.5", 2.5}, ParseCase{"12abc", 12}, ParseCase{"abc", 0},
                    ParseCase{" 5 7", 57}, ParseCase{"\t-\t4 2", -42}, ParseCase{"+8", 8},
                    ParseCase{"1e5", 1}, ParseCase{"0x10", 0}, ParseCase{"1-2", 1},
                    ParseCase{"--5", 0}, ParseCase{"-", 0}, ParseCase{".", 0}, ParseCase{"-.", 0},
                    ParseCase{".5", 0.5}, ParseCase{"7.", 7}, ParseCase{"1.2.3", 1.2},
                    ParseCase{"7.0", 7}, ParseCase{"-0", 0}, ParseCase{"3,5", 3},
                    ParseCase{"32767.5", 32767.5}));

TEST(ParseNumber, ReadsVeryLongTextsWithoutLoss) {
    EXPECT_EQ(parseNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber(std::string(300, '0') + "12"), 12);
    EXPECT_EQ(parseNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(parseNumber("1" + std::string(30, '0')), 1e30);
}

struct RoundCase {
    double value;
    int expected;
};

class ToInt16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(ToInt16Test, RoundsHalvesToEven) {
    EXPECT_EQ(toInt16(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Table, ToInt16Test,
                         testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                         RoundCase{2.4, 2}, RoundCase{2.6, 3}, RoundCase{0.5, 0},
                                         RoundCase{-0.5, 0}, RoundCase{32767, 32767},
                                         RoundCase{32767.4, 32767}, RoundCase{-32768, -32768},
                                         RoundCase{-32768.5, -32768}, RoundCase{32766.5, 32766}));

class ToInt16OverflowTest : public testing::TestWithParam<double> {};

TEST_P(ToInt16OverflowTest, ReportsOutOfRangeInsteadOfWrapping) {
    EXPECT_EQ(toInt16(GetParam()), std::nullopt) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Table, ToInt16OverflowTest,
                         testing::Values(32767.5, 32768, -32768.6, -32769, 1e300,
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()));

TEST(Format, SignSlot) {
    EXPECT_EQ(formatSigned(5), " 5");
    EXPECT_EQ(formatSigned(0), " 0");
    EXPECT_EQ(formatSigned(-3), "-3");
    EXPECT_EQ(formatSigned(-32768), "-32768");
    EXPECT_EQ(formatPlain(5), "5");
    EXPECT_EQ(formatPlain(0), "0");
    EXPECT_EQ(formatPlain(-3), "-3");
    EXPECT_EQ(formatPlain(4294967296), "4294967296");
}

TEST(NextRandom, StaysBelowOneWhateverTheSourceGives) {
    for (float raw : {0.0F, 1.0F, 2.0F, -1.0F, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        setRandomSource([raw] { return raw; });
        const float r = nextRandom(100);
        EXPECT_GE(r, 0.0F) << raw;
        EXPECT_LT(r, 1.0F) << raw;
        EXPECT_LT(static_cast<int>(static_cast<double>(r) * 100), 100) << raw;
    }
    setRandomSource({});
}

TEST(NextRandom, BuiltInGeneratorStaysInRange) {
    seedRandom();
    for (int i = 0; i < 100000; ++i) {
        const float r = nextRandom(10);
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
    }
}

TEST(AppInfo, TitleAndVersion) {
    EXPECT_EQ(appTitle, "Зентравик");
    EXPECT_EQ(appVersion.major, 1);
    EXPECT_EQ(appVersion.minor, 0);
    EXPECT_EQ(appVersion.revision, 5);
}

} // namespace
} // namespace zv
