// What each parameter box is, for a screen reader and a tooltip: the labels beside the boxes
// name a pair or a row, never the box. One table for both faces: the desktop's accessible names
// and tooltips, the page's aria-label and hint.
#pragma once

#include "core/field.h"

#include <string>
#include <string_view>

namespace zv::screens {

// "Коэффициент при x2 в ограничении 1": the core's words for the parameter, as a name.
std::string boxName(Field field);
// The box's tooltip: its name, then how its text reads (or the range) when not as written, and
// that an empty box reads as 0, which it would otherwise show by nothing.
std::string boxTip(Field field, std::string_view text, const FieldReading& reading);

} // namespace zv::screens
