// What the main window's source files share.
#pragma once

#include <QApplication>
#include <QString>

namespace zv::ui::main_window_parts {

// The caption while no problem file is open: «ZENTRAVIK V.1.0.5».
QString programCaption();

// The wait cursor while a command runs.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace zv::ui::main_window_parts
