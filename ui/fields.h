/*
 * Pairs each parameter of the problem with the text box that holds it and with the words that name
 * it in messages.
 */
#pragma once

#include "core/problem_state.h"

#include <array>
#include <string_view>

namespace zv::ui {

struct FieldInfo {
    // Must equal the box's name in the control tables, because that becomes the widget's object
    // name.
    std::string_view boxName;
    std::string_view words; // the parameter in words, for messages
};

// In the order of Field.
inline constexpr std::array<FieldInfo, fieldCount> fieldInfo{{
    {"txt_f1x1", "коэффициент при x1 в ограничении 1"},
    {"txt_f1x2", "коэффициент при x2 в ограничении 1"},
    {"txt_f1l", "правая часть ограничения 1"},
    {"txt_f2x1", "коэффициент при x1 в ограничении 2"},
    {"txt_f2x2", "коэффициент при x2 в ограничении 2"},
    {"txt_f2l", "правая часть ограничения 2"},
    {"txt_Mx1", "коэффициент целевой функции при x1"},
    {"txt_Mx2", "коэффициент целевой функции при x2"},
    {"txt_x1st", "первое значение x1"},
    {"txt_x1end", "последнее значение x1"},
    {"txt_x2st", "первое значение x2"},
    {"txt_x2end", "последнее значение x2"},
}};

} // namespace zv::ui
