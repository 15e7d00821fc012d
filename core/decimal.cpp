#include "core/decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace zv {
namespace {

// Every midpoint between two neighbouring doubles has at most 767 significant decimal digits,
// so a number cut after more digits than that lies on the same side of each midpoint as its
// cut form does, or on it only when nothing was cut.
constexpr std::size_t keptDigits = 800;

// A whole number of any size: 32-bit limbs, the least significant first, no zero limb on top.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value) {
        for (; value != 0; value >>= 32U) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
        }
    }

    // *this = *this · factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t v = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32U;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        trim();
    }

    void multiplyByPowerOfTen(long power) {
        constexpr std::array<std::uint32_t, 10> small{
            1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
        for (; power >= 9; power -= 9) {
            multiplyAdd(small[9], 0);
        }
        multiplyAdd(small[static_cast<std::size_t>(power)], 0);
    }

    void shiftLeft(long bits) {
        if (limbs_.empty() || bits == 0) {
            return;
        }
        const auto whole = static_cast<std::size_t>(bits / 32);
        const auto part = static_cast<unsigned>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32U - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
        limbs_.insert(limbs_.begin(), whole, 0U);
    }

    friend int compare(const BigNumber& a, const BigNumber& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

// The number as its significant digits S and a power of ten: S · 10^exponent, plus something
// smaller than one unit of S's last digit when `cut` says that non-zero digits were left out.
struct Significand {
    std::string digits; // no leading zero; empty for zero
    long exponent = 0;
    bool cut = false;

    // The power of ten of the leading digit.
    long leadingPower() const { return static_cast<long>(digits.size()) + exponent - 1; }
};

Significand significandOf(std::string_view text) {
    Significand s;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (s.digits.empty() && c == '0') {
            s.exponent -= afterPoint ? 1 : 0;
        } else if (s.digits.size() < keptDigits) {
            s.digits += c;
            s.exponent -= afterPoint ? 1 : 0;
        } else {
            s.cut = s.cut || c != '0';
            s.exponent += afterPoint ? 0 : 1;
        }
    }
    if (!s.cut) {
        // Exact, so trailing zeros go into the exponent. (A cut number keeps them: the left-out
        // digits are smaller than a unit of the last kept one, not of the last non-zero one.)
        const auto last = s.digits.find_last_not_of('0');
        const auto zeros = s.digits.size() - (last == std::string::npos ? 0 : last + 1);
        s.digits.resize(s.digits.size() - zeros);
        s.exponent += static_cast<long>(zeros);
    }
    return s;
}

// A double that is not negative, or the power of two just above the largest one, as m · 2^e
// from its stored fields: neighbours then share e, or e grows by one from the lower to the
// upper at a power of two.
struct Binary {
    std::uint64_t m;
    long e;
};

constexpr double largest = std::numeric_limits<double>::max();

Binary binaryOf(double d) {
    if (std::isinf(d)) {
        return {std::uint64_t{1} << 52U, 1024 - 52};
    }
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof d);
    std::memcpy(&bits, &d, sizeof bits);
    const auto fraction = bits & ((std::uint64_t{1} << 52U) - 1);
    const auto exponent = static_cast<long>(bits >> 52U);
    if (exponent == 0) {
        return {fraction, -1074}; // zero and the subnormals
    }
    return {fraction | (std::uint64_t{1} << 52U), exponent - 1075};
}

// -1, 0 or 1 as the number lies below, on or above the midpoint of the neighbours lo < hi.
int compareWithMidpoint(const Significand& s, double lo, double hi) {
    const Binary a = binaryOf(lo);
    const Binary b = binaryOf(hi);
    // Twice the midpoint, over 2^a.e: below 2^55.
    const std::uint64_t twiceMid = a.m + (b.m << (b.e > a.e ? 1U : 0U));
    BigNumber number(0);
    for (std::size_t i = 0; i < s.digits.size(); i += 9) {
        const std::size_t end = std::min(s.digits.size(), i + 9);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < end; ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(s.digits[j] - '0');
            scale *= 10;
        }
        number.multiplyAdd(scale, chunk);
    }
    BigNumber midpoint(twiceMid);
    if (s.exponent >= 0) {
        number.multiplyByPowerOfTen(s.exponent);
    } else {
        midpoint.multiplyByPowerOfTen(-s.exponent);
    }
    const long e = a.e - 1;
    if (e >= 0) {
        midpoint.shiftLeft(e);
    } else {
        number.shiftLeft(-e);
    }
    const int c = compare(number, midpoint);
    return c == 0 && s.cut ? 1 : c;
}

// The last bit of the stored significand, the one a tie is decided by.
bool oddMantissa(double d) {
    return std::isfinite(d) && (binaryOf(d).m & 1U) != 0;
}

// A first guess within a few units in the last place, from the leading 19 digits.
double estimate(const Significand& s) {
    const std::size_t used = std::min<std::size_t>(s.digits.size(), 19);
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < used; ++i) {
        head = head * 10 + static_cast<std::uint64_t>(s.digits[i] - '0');
    }
    const long power = s.exponent + static_cast<long>(s.digits.size() - used);
    // In two halves, so that no factor leaves the range of doubles on its way.
    const long half = power / 2;
    const double guess = static_cast<double>(head) * std::pow(10.0, static_cast<double>(half)) *
                         std::pow(10.0, static_cast<double>(power - half));
    if (std::isinf(guess) || guess > largest) {
        return largest;
    }
    return guess > 0 ? guess : std::numeric_limits<double>::denorm_min();
}

} // namespace

double decimalToDouble(std::string_view text) {
    const Significand s = significandOf(text);
    if (s.digits.empty()) {
        return 0.0;
    }
    if (s.leadingPower() > 308) {
        return std::numeric_limits<double>::infinity(); // at least 10^309
    }
    if (s.leadingPower() < -324) {
        return 0.0; // below 10^-324, under half the smallest double
    }
    // Both factors exact and one rounding: correctly rounded.
    constexpr std::uint64_t exactInteger = std::uint64_t{1} << 53U;
    if (!s.cut && s.digits.size() <= 16 && s.exponent >= -22 && s.exponent <= 22) {
        std::uint64_t n = 0;
        for (const char c : s.digits) {
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (n <= exactInteger) {
            double scale = 1.0;
            for (long i = 0; i < std::abs(s.exponent); ++i) {
                scale *= 10.0; // exact up to 10^22
            }
            return s.exponent >= 0 ? static_cast<double>(n) * scale
                                   : static_cast<double>(n) / scale;
        }
    }

    double d = estimate(s);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (;;) {
        const double up = std::nextafter(d, infinity);
        const int c = compareWithMidpoint(s, d, up);
        if (c < 0 || (c == 0 && !oddMantissa(d))) {
            break;
        }
        if (std::isinf(up)) {
            return infinity;
        }
        d = up;
    }
    for (;;) {
        const double down = std::nextafter(d, 0.0);
        const int c = compareWithMidpoint(s, down, d);
        if (c > 0 || (c == 0 && !oddMantissa(d))) {
            break;
        }
        d = down;
        if (d == 0) {
            break;
        }
    }
    return d;
}

} // namespace zv
