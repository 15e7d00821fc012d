/*
 * Turns typed text into numbers and numbers into text, and supplies random values from 0 up to but
 * not including 1. readNumber gathers the digits for decimalToDouble and records how they were
 * written; toInt16 can then round and range-check the value. nextRandom, seedRandom and
 * setRandomSource share a generator and a replaceable source, both function statics created on
 * first use.
 */
#include "core/runtime.h"

#include "core/decimal.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace zv {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}

RandomSource& customSource() {
    static RandomSource source;
    return source;
}

} // namespace

NumberReading readNumber(std::string_view text) {
    // Gather the number with the blanks taken out, then read it to the nearest double
    // (decimalToDouble: the same bits on every build, whatever the locale).
    NumberReading r;
    std::string number;
    std::size_t i = 0;
    // Pending blanks become skipped ones when a further character is taken, so trailing blanks do
    // not count: in "1 2 " the first blank is counted, the last stays pending, and end is 3.
    std::size_t blanksSkipped = 0; // inside the read part, counted up to its last character
    std::size_t blanksPending = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
            ++blanksPending;
        }
    };
    auto take = [&] {
        blanksSkipped += blanksPending;
        blanksPending = 0;
        r.end = ++i;
    };
    auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks()) {
            number += text[i];
            take();
            any = true;
        }
        return any;
    };

    skipBlanks();
    r.begin = i;
    r.end = i;
    // Leading blanks lie before begin and must not count as inner ones.
    blanksPending = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        take();
    }
    const bool intDigits = takeDigits();
    bool fracDigits = false;
    if (i < text.size() && text[i] == '.') {
        number += '.';
        take();
        r.point = true;
        fracDigits = takeDigits();
    }
    r.innerBlanks = blanksSkipped > 0;
    r.rest = text.find_first_not_of(" \t", r.end) != std::string_view::npos;
    r.found = intDigits || fracDigits;
    // A lone sign or "." stops here, so decimalToDouble gets at least one digit.
    if (!r.found) {
        return r;
    }

    r.value = decimalToDouble(number);
    if (negative) {
        r.value = -r.value;
    }
    return r;
}

double parseNumber(std::string_view text) {
    return readNumber(text).value;
}

std::optional<std::int16_t> toInt16(double value) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    // Negated so that NaN, which fails both comparisons, is refused too. 32767.5 rounds to 32768
    // and is refused; -32768.5 rounds to -32768 and passes.
    if (!(rounded >= int16Min && rounded <= int16Max)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::string formatSigned(std::int64_t value) {
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

std::string formatPlain(std::int64_t value) {
    return std::to_string(value);
}

float nextRandom(int /*n*/) {
    float r = 0.0F;
    if (const auto& source = customSource()) {
        r = source();
    } else {
        // 24 random bits fill a float's mantissa exactly, so r < 1 by construction.
        r = static_cast<float>(generator()() >> 8U) * 0x1p-24F;
    }
    // 1 - 2^-24, the largest float below 1.
    constexpr float belowOne = 1.0F - std::numeric_limits<float>::epsilon() / 2;
    // NaN fails this comparison just as negatives do, and becomes 0.
    if (!(r >= 0.0F)) {
        return 0.0F;
    }
    return r < 1.0F ? r : belowOne;
}

void seedRandom() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The seed holds 32 bits, so the upper half of the count is folded into the lower.
    generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

std::string appVersionText() {
    return formatPlain(appVersion.major) + '.' + formatPlain(appVersion.minor) + '.' +
           formatPlain(appVersion.revision);
}

void setRandomSource(RandomSource source) {
    customSource() = std::move(source);
}

} // namespace zv
