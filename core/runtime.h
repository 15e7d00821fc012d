// Number and text conversions, the random source and the application data that every other
// part of the program relies on.
#pragma once

#include "core/app_info.h"
#include "core/texts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

inline constexpr int int16Min = -32768;
inline constexpr int int16Max = 32767;
using texts::int16RangeWords;

// The number the text begins with. Blanks (space, tab) are skipped wherever they stand; then an
// optional sign, digits, an optional "." and digits. Anything else ends the number; a text that
// begins with no digit reads 0. Any length is read without loss: a huge number stays huge.
double parseNumber(std::string_view text);

// What parseNumber read and how the text wrote it.
struct NumberReading {
    double value = 0.0;
    bool found = false; // a digit was read; otherwise the value is 0
    // The read part, text[begin, end): from the sign or first digit to the last character read.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool innerBlanks = false; // blanks skipped inside the read part
    bool point = false;       // a "." was read
    bool rest = false;        // something other than blanks follows the read part
};
NumberReading readNumber(std::string_view text);

// Nearest integer, halves to even; nothing when the nearest integer lies outside -32768 … 32767
// or the value is not a number. Called on every keystroke, so it reports without throwing.
std::optional<std::int16_t> toInt16(double value);

// " 5", " 0", "-3": a blank stands in the sign slot of a value that is not negative.
std::string formatSigned(std::int64_t value);
// "5", "0", "-3".
std::string formatPlain(std::int64_t value);

// The next value r of the sequence, 0 <= r < 1 whatever the source gives. n (10 or 100) is the
// caller's multiplier and does not scale r.
float nextRandom(int n);
// Reseeds the generator from a high-resolution clock.
void seedRandom();

// The version as "major.minor.revision", as the caption, the About window and the application
// data show it.
std::string appVersionText();

// Replaces the raw source behind nextRandom (tests force its extremes); an empty function
// restores the built-in generator.
using RandomSource = std::function<float()>;
void setRandomSource(RandomSource source);

} // namespace zv
