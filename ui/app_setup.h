#pragma once

class QApplication;

namespace zv::ui {

// Russian texts for Qt's own dialogs, stand-ins for the fonts the windows are drawn for, and
// the window icon. Call once after the QApplication exists.
void setUpApplication(QApplication& app);

} // namespace zv::ui
