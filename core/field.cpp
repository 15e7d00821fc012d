#include "core/field.h"

#include "core/limit_error.h"
#include "core/reading_hint.h"
#include "core/runtime.h"

#include <array>

namespace zv {
namespace {

// In the order of Field.
constexpr std::array<std::string_view, fieldCount> words{
    "коэффициент при x1 в ограничении 1",
    "коэффициент при x2 в ограничении 1",
    "правая часть ограничения 1",
    "коэффициент при x1 в ограничении 2",
    "коэффициент при x2 в ограничении 2",
    "правая часть ограничения 2",
    "коэффициент целевой функции при x1",
    "коэффициент целевой функции при x2",
    "первое значение x1",
    "последнее значение x1",
    "первое значение x2",
    "последнее значение x2",
};

} // namespace

std::string_view fieldWords(Field field) {
    return words[static_cast<std::size_t>(field)];
}

FieldReading readField(std::string_view text) {
    return {toInt16(parseNumber(text)), readingHint(text).value_or(std::string())};
}

std::string fieldTip(const FieldReading& reading) {
    if (reading.outOfRange()) {
        return "Допустимы целые числа " + std::string(int16RangeWords) + '.';
    }
    return reading.hint;
}

std::string outOfRangeRefusal(Field field) {
    return errorAnswer(std::string(fieldWords(field)) + " — число вне диапазона " +
                       std::string(int16RangeWords) + '.');
}

} // namespace zv
