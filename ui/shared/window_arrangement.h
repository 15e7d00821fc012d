// Keeping the program's windows clear of each other on the screen: the main window, the graph
// and the windows of the methods take part, arranged by placeWindows.
#pragma once

#include <QSize>

class QWidget;

namespace zv::ui {

// The order of the windows arranged: a lower one gives way first, and of the last two that
// cannot stand clear of each other, the higher keeps the screen's right edge.
enum class ArrangedRank {
    main,    // the main window, where the student types
    method,  // a window that works on the last run: a method, the stability analysis
    picture, // the graph, which shows the steps of the methods
};

// Makes a top-level window one of those arranged; of one rank, the first to join gives way
// first. `least` is the least size (without the frame) it is narrowed or shortened to, where
// that is more than its layout's minimum: a window whose parts all scroll is of no use at that
// minimum.
void joinArrangement(QWidget* window, ArrangedRank rank, QSize least = {});

// The least size (without the frame) the arrangement narrows or shortens a window to: its
// layout's minimum with nothing scrolling, or more where it asked for more.
QSize arrangedLeast(const QWidget* window);

// Called as a window that has joined is shown (from its showEvent): it and the other windows
// shown on its screen are placed as placeWindows says, and again once the window manager has it
// on the screen (it may place and frame a window it maps by rules of its own).
void arrangeOnShow(QWidget* window);

} // namespace zv::ui
