/*
 * Small helpers that print, round and measure fractions of unbounded size, working on numerator
 * and denominator in lowest terms.
 */
#include "analysis/fraction.h"

#include <algorithm>

namespace zv::analysis {

std::string fractionText(const Fraction& f) {
    const BigInt n = boost::multiprecision::numerator(f);
    const BigInt d = boost::multiprecision::denominator(f);
    std::string t = n.str();
    if (d != 1) {
        t += '/';
        t += d.str();
    }
    return t;
}

BigInt floorOf(const Fraction& f) {
    const BigInt n = boost::multiprecision::numerator(f);
    const BigInt d = boost::multiprecision::denominator(f); // positive
    BigInt q = n / d;                                       // towards zero
    // Division truncates, so a negative fraction that is not whole needs one less: -7/3 gives q =
    // -2, and -2 * 3 is not -7, so the result is -3.
    if (n < 0 && q * d != n) {
        --q;
    }
    return q;
}

Fraction fractionalPart(const Fraction& f) {
    return f - Fraction(floorOf(f));
}

bool isWhole(const Fraction& f) {
    return boost::multiprecision::denominator(f) == 1;
}

unsigned bitsOf(const Fraction& f) {
    auto bits = [](BigInt v) -> unsigned {
        if (v < 0) {
            v = -v;
        }
        // msb takes only positive values, hence the sign change and the separate zero.
        return v == 0 ? 0U : static_cast<unsigned>(boost::multiprecision::msb(v)) + 1U;
    };
    return std::max(bits(boost::multiprecision::numerator(f)),
                    bits(boost::multiprecision::denominator(f)));
}

double toDouble(const Fraction& f) {
    return f.convert_to<double>();
}

} // namespace zv::analysis
