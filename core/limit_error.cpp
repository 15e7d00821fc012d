#include "core/limit_error.h"

#include "core/runtime.h"

namespace zv {
namespace {

const char* placeWords(LimitPlace place) {
    switch (place) {
    case LimitPlace::Constraint1:
        return "в ограничении 1";
    case LimitPlace::Constraint2:
        return "в ограничении 2";
    case LimitPlace::Objective:
        break;
    }
    return "в целевой функции";
}

std::string describe(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2) {
    const std::string point = "x1 = " + formatPlain(x1) + ", x2 = " + formatPlain(x2);
    if (kind == LimitKind::FeasibleListFull) {
        return "Допустимых точек больше 10000 (при " + point + "). Перебор остановлен.";
    }
    return std::string("Переполнение ") + placeWords(place) + " при " + point +
           ": значение вне диапазона " + std::string(int16RangeWords) + ". Перебор остановлен.";
}

} // namespace

LimitError::LimitError(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2)
    : std::runtime_error(describe(kind, place, x1, x2)), kind_(kind), place_(place), x1_(x1),
      x2_(x2) {}

std::string errorAnswer(std::string_view sentence) {
    return "Ошибка: " + std::string(sentence);
}

} // namespace zv
