// Keeping a top-level window, its frame included, on the screen it opens on.
#pragma once

class QWidget;

namespace zv::ui {

// Shrinks the window to the screen's free area (never below its minimum size) and, when its
// place was chosen or remembered rather than left to the window manager, pulls it back on.
void fitOnScreen(QWidget* window);

} // namespace zv::ui
