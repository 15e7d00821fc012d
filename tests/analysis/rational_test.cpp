/*
 * Pins down exact fractions of 64-bit integers: lowest terms, rounding to whole numbers,
 * arithmetic, order, and the exceptions for values that have no such fraction. The two tables
 * compare results as text, so a fraction of the right value that is not reduced fails too. The
 * tests after them work next to the 64-bit limit, where cross products need about 126 bits
 * although the reduced result may be as small as 1.
 */
#include "analysis/rational.h"
#include "test_support/row_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace zv::analysis {
namespace {

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();

struct TextCase {
    const char* name;
    std::int64_t numerator, denominator;
    const char* text;
    std::int64_t floor, ceil;
};

class RationalTextTest : public testing::TestWithParam<TextCase> {};

// Floor and ceil go towards minus and plus infinity, unlike integer division, which drops the
// fraction: -14/6 is -7/3 with floor -3, where -7 / 3 in C++ gives -2.
TEST_P(RationalTextTest, LowestTermsAndRounding) {
    const TextCase& c = GetParam();
    const Rational r(c.numerator, c.denominator);
    EXPECT_EQ(r.text(), c.text);
    // The sign belongs to the numerator, so 6 / -4 has to come out as -3 over 2.
    EXPECT_GT(r.denominator(), 0);
    EXPECT_EQ(r.floor(), c.floor);
    EXPECT_EQ(r.ceil(), c.ceil);
}

// The smallest 64-bit integer has no positive counterpart in 64 bits, so reducing it by 2 must not
// go through its absolute value as an int64_t.
INSTANTIATE_TEST_SUITE_P(
    Table, RationalTextTest,
    testing::Values(TextCase{"Half", 3, 2, "3/2", 1, 2},
                    TextCase{"ReducedNegative", -14, 6, "-7/3", -3, -2},
                    TextCase{"WholeNumber", 8, 2, "4", 4, 4},
                    TextCase{"NegativeDenominatorMovesTheSign", 6, -4, "-3/2", -2, -1},
                    TextCase{"BothNegative", -6, -4, "3/2", 1, 2},
                    TextCase{"ZeroOverNegative", 0, -5, "0", 0, 0},
                    TextCase{"NegativeWhole", -9, 3, "-3", -3, -3},
                    TextCase{"LargestNumerator", max64, 1, "9223372036854775807", max64, max64},
                    TextCase{"LargestDenominator", 1, max64, "1/9223372036854775807", 0, 1},
                    TextCase{"SmallestNumeratorHalved", std::numeric_limits<std::int64_t>::min(), 2,
                             "-4611686018427387904", -4611686018427387904, -4611686018427387904}),
    zv::test::RowName{});

struct ArithmeticCase {
    const char* name;
    Rational a, b;
    const char *sum, *difference, *product, *quotient;
};

class RationalArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(RationalArithmeticTest, Exact) {
    const ArithmeticCase& c = GetParam();
    EXPECT_EQ((c.a + c.b).text(), c.sum);
    EXPECT_EQ((c.a - c.b).text(), c.difference);
    EXPECT_EQ((c.a * c.b).text(), c.product);
    EXPECT_EQ((c.a / c.b).text(), c.quotient);
}

// Signs takes 4 / -5 as -4/5: the sum is -10/15 - 12/15 = -22/15, and the quotient 10/12 reduces
// to 5/6.
INSTANTIATE_TEST_SUITE_P(
    Table, RationalArithmeticTest,
    testing::Values(ArithmeticCase{"Thirds", {1, 2}, {1, 3}, "5/6", "1/6", "1/6", "3/2"},
                    ArithmeticCase{"CancelToWhole", {3, 4}, {1, 4}, "1", "1/2", "3/16", "3"},
                    ArithmeticCase{"Signs", {-2, 3}, {4, -5}, "-22/15", "2/15", "8/15", "5/6"}),
    zv::test::RowName{});

// Each result is 1 or 2, but the plain cross products on the way exceed 64 bits: the first sum has
// max64 squared as its common denominator before reduction.
TEST(Rational, IntermediatesBeyondSixtyFourBitsReduceIntoThem) {
    EXPECT_EQ((Rational(max64 - 1, max64) + Rational(1, max64)).text(), "1");
    EXPECT_EQ((Rational(max64 - 1, max64) * Rational(max64, max64 - 1)).text(), "1");
    EXPECT_EQ((Rational(max64, 2) / Rational(max64, 4)).text(), "2");
    EXPECT_EQ((Rational(max64, 3) - Rational(max64 - 3, 3)).text(), "1");
}

// The first two fractions have cross products that differ by exactly 1, max64 * (max64 - 2)
// against (max64 - 1) squared; as doubles both fractions would round to 1 and compare equal.
TEST(Rational, OrderNeedsTheWideCrossProducts) {
    const Rational justBelowOne(max64 - 1, max64);
    const Rational evenCloser(max64 - 2, max64 - 1);
    EXPECT_LT(evenCloser, justBelowOne);
    EXPECT_LT(justBelowOne, Rational(1));
    EXPECT_GT(Rational(-1, max64), Rational(-1, max64 - 1));
    EXPECT_EQ(Rational(2, 4), Rational(1, 2));
}

TEST(Rational, ResultsBeyondSixtyFourBitsAndZeroDenominatorsThrow) {
    EXPECT_THROW(Rational(1, 0), std::domain_error);
    EXPECT_THROW(Rational(1) / Rational(0), std::domain_error);
    EXPECT_THROW(Rational(max64) + Rational(1), std::overflow_error);
    // Neighbouring integers share no factor, so the denominator max64 * (max64 - 1) cannot be
    // reduced back into 64 bits.
    EXPECT_THROW(Rational(1, max64) * Rational(1, max64 - 1), std::overflow_error);
    // The negated value would be 2^63, one more than max64.
    EXPECT_THROW(-Rational(std::numeric_limits<std::int64_t>::min()), std::overflow_error);
}

} // namespace
} // namespace zv::analysis
