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
        return "в целевой функции";
    case LimitPlace::Conversion:
        break;
    }
    return "при вводе числа";
}

std::string describe(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2) {
    const std::string point = "x1 = " + formatPlain(x1) + ", x2 = " + formatPlain(x2);
    if (kind == LimitKind::FeasibleListFull) {
        return "Допустимых точек больше 10000 (при " + point + "). Перебор остановлен.";
    }
    return std::string("Переполнение ") + placeWords(place) + " при " + point +
           ": значение вне диапазона от -32768 до 32767. Перебор остановлен.";
}

} // namespace

LimitError::LimitError(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2)
    : LimitError(describe(kind, place, x1, x2), kind, place, x1, x2) {}

LimitError::LimitError(const std::string& message, LimitKind kind, LimitPlace place,
                       std::int16_t x1, std::int16_t x2)
    : std::runtime_error(message), kind_(kind), place_(place), x1_(x1), x2_(x2) {}

LimitError LimitError::conversion() {
    return {"Число вне диапазона от -32768 до 32767.", LimitKind::Overflow, LimitPlace::Conversion,
            0, 0};
}

} // namespace zv
