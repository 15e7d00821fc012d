// decimalToDouble against the standard library's std::from_chars, which reads the same digits to
// the nearest double too: every case below must give the very same bits.
#include "core/decimal.h"
#include "test_support/row_name.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace zv {
namespace {

// What the number reads as by std::from_chars: infinity above the doubles, 0 below them.
double reference(const std::string& digits) {
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const auto first = digits.find_first_not_of('0');
        return first != std::string::npos && digits[first] != '.'
                   ? std::numeric_limits<double>::infinity()
                   : 0.0;
    }
    EXPECT_EQ(end, digits.data() + digits.size()) << digits;
    return value;
}

void expectSameBits(const std::string& digits) {
    const double expected = reference(digits);
    const double got = decimalToDouble(digits);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
        << digits.substr(0, 120) << (digits.size() > 120 ? "…" : "") << " (" << digits.size()
        << " characters): " << got << " instead of " << expected;
}

// The exact decimal form of m · 2^e, by long multiplication on decimal digits.
std::string exactDecimal(std::uint64_t m, int e) {
    std::string digits = std::to_string(m); // most significant first
    auto multiply = [&](int factor) {
        int carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int v = (*it - '0') * factor + carry;
            *it = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        for (; carry != 0; carry /= 10) {
            digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        }
    };
    if (e >= 0) {
        for (int i = 0; i < e; ++i) {
            multiply(2);
        }
        return digits;
    }
    // m · 2^e = m · 5^-e / 10^-e
    for (int i = 0; i < -e; ++i) {
        multiply(5);
    }
    const auto point = static_cast<std::size_t>(-e);
    if (digits.size() <= point) {
        digits.insert(0, point - digits.size() + 1, '0');
    }
    digits.insert(digits.size() - point, ".");
    return digits;
}

// The midpoint between d and the next double up, exactly.
std::string midpointAbove(double d) {
    int e = 0;
    const double fraction = std::frexp(d, &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    return exactDecimal(2 * m + 1, e - 54);
}

// A hair below a decimal number: its last non-zero digit one less, then nines.
std::string justBelow(std::string digits) {
    const auto last = digits.find_last_not_of("0.");
    for (auto i = last + 1; i < digits.size(); ++i) {
        digits[i] = digits[i] == '.' ? '.' : '9';
    }
    --digits[last];
    return digits + (digits.find('.') == std::string::npos ? "." : "") + std::string(900, '9');
}

struct DecimalCase {
    const char* name;
    std::string digits;
};

class DecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTest, ReadsAsTheStandardLibraryDoes) {
    expectSameBits(GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalTest,
    testing::Values(
        DecimalCase{"Zero", "0"}, DecimalCase{"ZeroFraction", "0.000"},
        DecimalCase{"Integer", "12"}, DecimalCase{"Half", "2.5"},
        DecimalCase{"PointWithoutFraction", "7."}, DecimalCase{"FractionOnly", ".5"},
        DecimalCase{"LeadingZeros", std::string(300, '0') + "12"},
        DecimalCase{"TrailingZeros", "1" + std::string(30, '0')},
        DecimalCase{"NotExactInBinary", "0.1"}, DecimalCase{"HalfAboveTop", "32767.5"},
        DecimalCase{"JustAboveAHalf", "2.50000000000000000001"},
        DecimalCase{"JustBelowAHalf", "2.49999999999999999999"},
        DecimalCase{"TwoToThe53PlusOne", "9007199254740993"},
        DecimalCase{"TwoToThe53PlusOneAndABit", "9007199254740993.0000000000000000000001"},
        DecimalCase{"TwentyDigits", "12345678901234567890"},
        DecimalCase{"PowerOfTenBeyondTheExactOnes", "1" + std::string(23, '0')},
        DecimalCase{"Largest", "179769313486231570814527423731704356798070567525844996598917476803"
                               "157260780028538760589558632766878171540458953514382464234321326889"
                               "464182768467546703537516986049910576551282076245490090389328944075"
                               "868508455133942304583236903222948165808559332123348274797826204144"
                               "723168738177180919299881250404026184124858368"},
        DecimalCase{"TenTo308", "1" + std::string(308, '0')},
        DecimalCase{"TenTo309", "1" + std::string(309, '0')},
        DecimalCase{"FourHundredNines", std::string(400, '9')},
        DecimalCase{"SmallestNormal", exactDecimal(1, -1022)},
        DecimalCase{"Subnormal", "0." + std::string(310, '0') + "1"},
        DecimalCase{"SmallestSubnormal", "0." + std::string(323, '0') + "5"},
        DecimalCase{"BelowHalfTheSmallest", "0." + std::string(323, '0') + "2"},
        DecimalCase{"FarBelowTheSmallest", "0." + std::string(400, '0') + "1"},
        DecimalCase{"HalfTheSmallestExactly", exactDecimal(1, -1075)},
        DecimalCase{"MillionDigits", std::string(1000000, '7')},
        DecimalCase{"MillionFractionDigits", "3." + std::string(1000000, '3')},
        DecimalCase{"OneThenAThousandZerosThenOne", "1." + std::string(1000, '0') + "1"}),
    test::RowName{});

// Where the two neighbours of a midpoint meet, a tie goes to the even one, and a single non-zero
// digit far beyond the 800 kept ones decides for the upper one.
TEST(Decimal, RoundsMidpointsToEvenAndAnyDigitBeyondThemUp) {
    for (const double d : {1.0, 2.5, 0.1, 32767.5, 9007199254740992.0, 1e22, 1e23, 1e300,
                           0x1.fffffffffffffp-1, 0x1p-1022, 0x1p-1060, 0x1.8p-1070, 1e-310,
                           std::nextafter(std::numeric_limits<double>::max(), 0.0)}) {
        const std::string mid = midpointAbove(d);
        SCOPED_TRACE(d);
        expectSameBits(mid);
        expectSameBits((mid.find('.') == std::string::npos ? mid + "." : mid) +
                       std::string(1000, '0') + "1");
        expectSameBits(justBelow(mid));
    }
    // Above the largest double by half a unit rounds to infinity; a hair less to the largest.
    const std::string top = midpointAbove(std::numeric_limits<double>::max());
    EXPECT_EQ(decimalToDouble(top), std::numeric_limits<double>::infinity());
    expectSameBits(top);
    EXPECT_EQ(decimalToDouble(top.substr(0, top.size() - 1) + "0.9999"),
              std::numeric_limits<double>::max());
}

// Random digits of every length and point position, the typed numbers of a lifetime.
TEST(Decimal, ReadsRandomNumbersAsTheStandardLibraryDoes) {
    std::mt19937_64 random(20261222);
    auto digit = [&] {
        return static_cast<char>('0' + random() % 10);
    };
    for (int i = 0; i < 200000; ++i) {
        const auto length = 1 + static_cast<std::size_t>(random() % (i % 10 == 0 ? 400 : 25));
        std::string digits;
        for (std::size_t k = 0; k < length; ++k) {
            digits += digit();
        }
        const auto point = random() % (length + 2);
        if (point <= length) {
            digits.insert(point, ".");
        }
        expectSameBits(digits);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

// Decimal forms of random doubles and their midpoints, from 17 digits to the exact expansion.
TEST(Decimal, ReadsNearTheRoundingEdgesAsTheStandardLibraryDoes) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 3000; ++i) {
        const double d = std::bit_cast<double>(random() & 0x7fefffffffffffffULL);
        const std::string mid = midpointAbove(d);
        const auto point = mid.find('.');
        const auto keep = std::min(mid.size(), (point == std::string::npos ? mid.size() : point) +
                                                   1 + static_cast<std::size_t>(random() % 40));
        expectSameBits(mid);
        expectSameBits(mid.substr(0, keep));
        if (testing::Test::HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace zv
