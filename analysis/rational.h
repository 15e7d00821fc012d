// Exact fractions for the geometry of a problem: every coordinate and value the analysis reports
// is one of these, never a floating-point number.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace zv::analysis {

// A fraction numerator/denominator in lowest terms with a positive denominator; 0 is 0/1.
// Arithmetic and comparison are exact: products are formed in 128 bits and reduced before they
// are stored. A result whose reduced numerator or denominator does not fit in 64 bits throws
// std::overflow_error; the analysis of any 16-bit problem stays far below that.
class Rational {
public:
    constexpr Rational() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a whole number is a fraction.
    constexpr Rational(std::int64_t whole) : num_(whole) {}
    // Reduces; a zero denominator throws std::domain_error.
    Rational(std::int64_t numerator, std::int64_t denominator);

    std::int64_t numerator() const { return num_; }
    std::int64_t denominator() const { return den_; }
    bool isInteger() const { return den_ == 1; }
    // Rounded towards minus infinity and plus infinity.
    std::int64_t floor() const;
    std::int64_t ceil() const;

    // "4", "-7/3", "3/2": lowest terms, a minus sign only on the numerator, no blanks.
    std::string text() const;
    // Nearest double, for painting only.
    double toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    // Division by zero throws std::domain_error.
    friend Rational operator/(const Rational& a, const Rational& b);
    Rational operator-() const;
    Rational& operator+=(const Rational& b) { return *this = *this + b; }
    Rational& operator-=(const Rational& b) { return *this = *this - b; }

    friend bool operator==(const Rational&, const Rational&) = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

} // namespace zv::analysis
