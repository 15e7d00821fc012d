#include "test_support/reference_reader.h"

#include <string>

namespace zv::test {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole number `digits` (no sign, leading zeros allowed), plus one when `up`, negated when
// `negative`, if it lies in the 16-bit range.
std::optional<int> inRange(std::string_view digits, bool up, bool negative) {
    const auto first = digits.find_first_not_of('0');
    digits = first == std::string_view::npos ? std::string_view() : digits.substr(first);
    if (digits.size() > 5) {
        return std::nullopt;
    }
    int magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
    }
    magnitude += up ? 1 : 0;
    const int value = negative ? -magnitude : magnitude;
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return value;
}

// Whether the fraction `digits` rounds away from zero: above one half, or exactly one half
// after an odd whole part.
bool roundsUp(std::string_view digits, bool oddWhole) {
    if (digits.empty() || digits[0] < '5') {
        return false;
    }
    if (digits[0] > '5') {
        return true;
    }
    const bool exactlyHalf = digits.find_first_not_of('0', 1) == std::string_view::npos;
    return !exactlyHalf || oddWhole;
}

} // namespace

ReferenceReading referenceRead(std::string_view text) {
    // Blanks are skipped wherever they stand, so they may as well not be there.
    std::string s;
    for (const char c : text) {
        if (c != ' ' && c != '\t') {
            s += c;
        }
    }
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        ++i;
    }
    const std::size_t wholeBegin = i;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
    }
    const std::string_view whole = std::string_view(s).substr(wholeBegin, i - wholeBegin);
    std::string_view fraction;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fractionBegin = ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
        }
        fraction = std::string_view(s).substr(fractionBegin, i - fractionBegin);
    }
    // No digit at all reads 0; so does an empty whole part before a fraction.
    const bool oddWhole = !whole.empty() && (whole.back() - '0') % 2 == 1;
    ReferenceReading r;
    r.value = inRange(whole, roundsUp(fraction, oddWhole), negative);
    const bool nearHalf =
        (fraction.starts_with("49999999999") || fraction.starts_with("50000000000")) &&
        fraction.find_first_not_of('0', 1) != std::string_view::npos;
    if (nearHalf) {
        r.viaHalf = inRange(whole, oddWhole, negative);
    }
    return r;
}

} // namespace zv::test
