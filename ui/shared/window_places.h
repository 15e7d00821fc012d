// Where the program's windows stand on a screen: plain geometry, no Qt, so that the rules can be
// read and tested as a table of screens and windows.
#pragma once

#include <optional>
#include <vector>

namespace zv::ui {

// A window's frame on the screen, in pixels, title bar and borders included.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; } // one past the last column
    int bottom() const { return y + height; }
    bool overlaps(const Place& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    bool inside(const Place& area) const {
        return x >= area.x && y >= area.y && right() <= area.right() && bottom() <= area.bottom();
    }
    friend bool operator==(const Place&, const Place&) = default;
};

// One window to place, its frame's sizes included.
struct WindowNeed {
    int leastWidth = 0, leastHeight = 0; // the smallest it can be
    int width = 0, height = 0;           // the size it has or would like; never grown past
    std::optional<Place> at;             // where it stands now, if it has a place
};

// Places for `windows` within `screen` (the screen's free area), in their order, which is also
// the order of importance: the first (the main window) gives way first, the last is the window
// just opened.
//  - Windows that stand wholly on the screen and clear of each other stay as they are, and one
//    without a place takes a free spot, narrowed or shortened down to its smallest if need be.
//  - Otherwise all are laid out anew in columns side by side, in their order, each column a
//    stack of windows, sizes between their smallest and their own: of the layouts that fit, the
//    one that keeps most of each window's size.
//  - Where no such layout holds them all, the first windows are left out of it, one by one: the
//    others are laid out to the right of a strip at the screen's left edge (a quarter of the
//    widest one left out at the least, where that leaves room), and those left out stand at
//    that edge, one that would stand exactly on another a step lower, so that each shows a
//    part. Where no strip is left, they keep their place (pulled onto the screen) and may be
//    covered.
//  - Where not even the last two fit so, the others stay, the last stands at the screen's right
//    edge and the one before at its left, both narrowed to make what room there is.
// Every place lies wholly on the screen, at most as large as the screen.
std::vector<Place> placeWindows(const Place& screen, const std::vector<WindowNeed>& windows);

} // namespace zv::ui
