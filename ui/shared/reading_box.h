#pragma once

#include "core/field.h"

class QLineEdit;

namespace zv::ui {

// Shows on a number box how its text reads by the program's one rule (readField): pale amber
// with the reading as its tip when the text is read but not as written, pink with the allowed
// range when it is out of range, the inherited colours when it reads as written.
void showReading(QLineEdit* box, const FieldReading& reading);

} // namespace zv::ui
