// 128-bit integers for the products of 64-bit values; not part of the library's interface.
#pragma once

#include "analysis/rational.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace zv::analysis::detail {

__extension__ typedef __int128 i128; // NOLINT(modernize-use-using): __extension__ needs typedef

inline i128 absWide(i128 v) {
    return v < 0 ? -v : v;
}

inline i128 gcdWide(i128 a, i128 b) {
    a = absWide(a);
    b = absWide(b);
    while (b != 0) {
        const i128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

inline constexpr i128 max64 = std::numeric_limits<std::int64_t>::max();

// n/d in lowest terms; throws std::domain_error for d == 0 and std::overflow_error when the
// reduced fraction does not fit in 64 bits (-2^63 is never a numerator, so negation is safe).
inline Rational reduced(i128 n, i128 d) {
    if (d == 0) {
        throw std::domain_error("zero denominator");
    }
    if (const i128 g = gcdWide(n, d); g > 1) {
        n /= g;
        d /= g;
    }
    if (n > max64 || n < -max64 || d > max64 || d < -max64) {
        throw std::overflow_error("fraction beyond 64 bits");
    }
    return {static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}

} // namespace zv::analysis::detail
