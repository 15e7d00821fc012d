/*
 * Keeps fractions exact by forming each result in 128 bits and narrowing it to 64 only after
 * reduction. The constructor does this for a given pair, and the operators hand their wide
 * products to reduced(). Lowest terms and a positive denominator are what the rounding, the text
 * and the comparison rely on.
 */
#include "analysis/rational.h"

#include "analysis/wide.h"

#include <stdexcept>

namespace zv::analysis {

using detail::i128;
using detail::reduced;

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        throw std::domain_error("zero denominator");
    }
    // Widened before the sign change, because the lowest 64-bit value has no 64-bit negation.
    i128 n = numerator;
    i128 d = denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const i128 g = detail::gcdWide(n, d); // at least 1, since d is not 0
    n /= g;
    d /= g;
    // Checked after the division by g, so large inputs with a common factor still pass.
    if (n > detail::max64 || n < -detail::max64 || d > detail::max64) {
        throw std::overflow_error("fraction beyond 64 bits");
    }
    num_ = static_cast<std::int64_t>(n);
    den_ = static_cast<std::int64_t>(d);
}

std::int64_t Rational::floor() const {
    const std::int64_t q = num_ / den_;
    // Integer division drops towards zero: -7/3 gives -2 with a remainder, so floor steps down to
    // -3.
    return (num_ % den_ != 0 && num_ < 0) ? q - 1 : q;
}

std::int64_t Rational::ceil() const {
    const std::int64_t q = num_ / den_;
    // Here only positive fractions need the step: 7/3 gives 2 and becomes 3, while -7/3 is already
    // right at -2.
    return (num_ % den_ != 0 && num_ > 0) ? q + 1 : q;
}

std::string Rational::text() const {
    std::string t = std::to_string(num_);
    if (den_ != 1) {
        t += '/';
        t += std::to_string(den_);
    }
    return t;
}

Rational operator+(const Rational& a, const Rational& b) {
    return reduced(i128{a.num_} * b.den_ + i128{b.num_} * a.den_, i128{a.den_} * b.den_);
}

Rational operator-(const Rational& a, const Rational& b) {
    return reduced(i128{a.num_} * b.den_ - i128{b.num_} * a.den_, i128{a.den_} * b.den_);
}

Rational operator*(const Rational& a, const Rational& b) {
    return reduced(i128{a.num_} * b.num_, i128{a.den_} * b.den_);
}

Rational operator/(const Rational& a, const Rational& b) {
    return reduced(i128{a.num_} * b.den_, i128{a.den_} * b.num_);
}

Rational Rational::operator-() const {
    return reduced(-i128{num_}, den_);
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    // Denominators are positive, so cross-multiplying keeps the order.
    return i128{a.num_} * b.den_ <=> i128{b.num_} * a.den_;
}

} // namespace zv::analysis
