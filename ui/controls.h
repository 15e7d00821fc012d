#pragma once

#include "ui/control_tables.h"

#include <span>

class QColor;
class QWidget;

namespace zv::ui {

QColor toColor(Rgb rgb);

// Creates each row's widget inside `parent`, named and placed as the row says.
void createControls(std::span<const ControlRow> rows, QWidget* parent);

// Chains the focus through the focusable widgets among `rows` by their tab index.
void setTabOrderByIndex(std::span<const ControlRow> rows, QWidget* window);

} // namespace zv::ui
