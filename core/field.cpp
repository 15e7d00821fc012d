/*
 * Turns a box's text into a value and a hint, and a reading into the tip or refusal shown to the
 * user.
 */
#include "core/field.h"

#include "core/limit_error.h"
#include "core/reading_hint.h"
#include "core/runtime.h"
#include "core/texts.h"

namespace zv {

static_assert(texts::fieldWords.size() == fieldCount);

std::string_view fieldWords(Field field) {
    return texts::fieldWords[static_cast<std::size_t>(field)];
}

FieldReading readField(std::string_view text) {
    return {toInt16(parseNumber(text)), readingHint(text).value_or(std::string())};
}

std::string fieldTip(const FieldReading& reading) {
    // Tested first because an out-of-range reading has an empty hint, which would show no tip.
    if (reading.outOfRange()) {
        return texts::fill(texts::int16Only, {int16RangeWords});
    }
    return reading.hint;
}

std::string outOfRangeRefusal(Field field) {
    return errorAnswer(texts::fill(texts::fieldOutOfRange, {fieldWords(field), int16RangeWords}));
}

} // namespace zv
