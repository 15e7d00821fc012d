// The program's message boxes: the words of the box and a Russian OK button.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zv::ui {

// A box not yet shown, for a caller that shows it without waiting (it is deleted on close).
QMessageBox* newMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                           QWidget* parent);

// Shows a warning and waits for OK. The box is named "warning" for the window tests.
void showWarning(QWidget* parent, const QString& title, const QString& text);

} // namespace zv::ui
