// The twelve parameter fields of the main window, and the one rule by which the core reads a
// field's text. Whatever the window shows about a box comes from its FieldReading.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class Field { f1x1, f1x2, f1l, f2x1, f2x2, f2l, Mx1, Mx2, x1st, x1end, x2st, x2end };
inline constexpr int fieldCount = 12;

// The parameter in words, for messages: "правая часть ограничения 1".
std::string_view fieldWords(Field field);

// How one text reads as a parameter.
struct FieldReading {
    // toInt16(parseNumber(text)); nothing when that lies outside -32768 … 32767, and the
    // parameter then keeps its last good value.
    std::optional<std::int16_t> value = 0;
    // How the text reads when it is not a whole number written plainly (readingHint); empty
    // for a plain text and for one out of range.
    std::string hint;

    bool outOfRange() const { return !value.has_value(); }
    bool operator==(const FieldReading&) const = default;
};

FieldReading readField(std::string_view text);

// The tip shown on a box that reads this way: the allowed range when out of range, else the
// hint; empty when there is nothing to say.
std::string fieldTip(const FieldReading& reading);

// The answer shown instead of a run while `field` holds an out-of-range text.
std::string outOfRangeRefusal(Field field);

} // namespace zv
