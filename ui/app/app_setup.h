#pragma once

class QApplication;
class QCoreApplication;

namespace zv::ui {

// Russian texts for Qt's own dialogs, stand-ins for the fonts the windows are drawn for, and
// the window icon. Call once after the QApplication exists.
void setUpApplication(QApplication& app);

// Qt's own texts (buttons, context menus, command-line headings) in Russian, where installed.
void installQtTranslation(QCoreApplication& app);

} // namespace zv::ui
