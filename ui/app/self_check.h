#pragma once

class QWidget;

namespace zv::ui {

// Set by the installation check: the program reports what a user would see and quits.
bool selfCheckRequested();

// Lets the shown window be exposed, then prints whether it is, its caption, the context menu
// of a parameter field (Russian when Qt's translation was found) and the fonts the window's
// faces resolve to. Returns the process's exit code: non-zero when the window did not show.
int runSelfCheck(QWidget& window);

} // namespace zv::ui
