#include "ui/shared/window_places.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>

namespace zv::ui {
namespace {

// The window's size, no larger than the screen and no smaller than its smallest within that.
struct Size {
    int width, height, leastWidth, leastHeight;
};

Size sizeOn(const WindowNeed& w, const Place& screen) {
    const int width = std::min(std::max(w.width, w.leastWidth), screen.width);
    const int height = std::min(std::max(w.height, w.leastHeight), screen.height);
    return {width, height, std::min(w.leastWidth, width), std::min(w.leastHeight, height)};
}

// Where a window stays when it is not laid out: its place, pulled wholly onto the screen.
Place kept(const WindowNeed& w, const Place& screen) {
    const Size s = sizeOn(w, screen);
    Place p = w.at.value_or(Place{screen.x, screen.y, s.width, s.height});
    p.width = std::min(p.width, screen.width);
    p.height = std::min(p.height, screen.height);
    p.x = std::clamp(p.x, screen.x, screen.right() - p.width);
    p.y = std::clamp(p.y, screen.y, screen.bottom() - p.height);
    return p;
}

// The places a window might take beside those already placed, largest first: its own size and
// sizes between it and its smallest, at the screen's corners and against each placed window.
std::vector<Place> candidates(const Size& s, const Place& screen,
                              const std::vector<Place>& placed) {
    std::vector<std::pair<int, int>> sizes;
    constexpr int steps = 4;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            sizes.emplace_back(s.width - (s.width - s.leastWidth) * i / steps,
                               s.height - (s.height - s.leastHeight) * j / steps);
        }
    }
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        return std::int64_t{a.first} * a.second > std::int64_t{b.first} * b.second;
    });
    std::vector<Place> out;
    for (const auto& [w, h] : sizes) {
        std::vector<int> xs{screen.x, screen.right() - w};
        std::vector<int> ys{screen.y, screen.bottom() - h};
        for (const Place& p : placed) {
            xs.insert(xs.end(), {p.right(), p.x - w, p.x});
            ys.insert(ys.end(), {p.y, p.bottom(), p.y - h, p.bottom() - h});
        }
        for (const int y : ys) {
            for (const int x : xs) {
                const Place c{x, y, w, h};
                if (c.inside(screen)) {
                    out.push_back(c);
                }
            }
        }
    }
    return out;
}

// Tier one: every window with a place keeps it, each other one finds a free spot.
std::optional<std::vector<Place>> keepAndFill(const Place& screen,
                                              const std::vector<WindowNeed>& windows) {
    std::vector<Place> placed;
    for (const WindowNeed& w : windows) {
        if (!w.at) {
            continue;
        }
        const Place& p = *w.at;
        if (!p.inside(screen) || std::any_of(placed.begin(), placed.end(),
                                             [&](const Place& q) { return q.overlaps(p); })) {
            return std::nullopt;
        }
        placed.push_back(p);
    }
    std::vector<Place> out;
    for (const WindowNeed& w : windows) {
        if (w.at) {
            out.push_back(*w.at);
            continue;
        }
        bool found = false;
        for (const Place& c : candidates(sizeOn(w, screen), screen, placed)) {
            if (std::none_of(placed.begin(), placed.end(),
                             [&](const Place& q) { return q.overlaps(c); })) {
                out.push_back(c);
                placed.push_back(c);
                found = true;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    return out;
}

// Shares `room` among items that need `least` each and would take up to `wanted`: each gets its
// least and of the rest in proportion to what it would still take. Empty when `room` is short.
std::optional<std::vector<int>> share(int room, const std::vector<int>& least,
                                      const std::vector<int>& wanted) {
    const int needed = std::accumulate(least.begin(), least.end(), 0);
    if (needed > room) {
        return std::nullopt;
    }
    std::vector<int> out = least;
    std::int64_t growth = 0;
    for (std::size_t i = 0; i < least.size(); ++i) {
        growth += wanted[i] - least[i];
    }
    const std::int64_t extra = room - needed;
    for (std::size_t i = 0; i < least.size(); ++i) {
        const std::int64_t more = wanted[i] - least[i];
        out[i] += static_cast<int>(growth <= extra ? more : more * extra / growth);
    }
    return out;
}

struct Layout {
    std::vector<Place> places;
    double kept = 0; // of each window's own area, summed
    int columns = 0;
};

// The windows, in order, in columns: a new column starts after window i where bit i of `breaks`
// is set.
std::optional<Layout> inColumns(const Place& screen, const std::vector<Size>& sizes,
                                unsigned breaks) {
    std::vector<std::vector<std::size_t>> columns(1);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        columns.back().push_back(i);
        if (i + 1 < sizes.size() && (breaks >> i & 1U) != 0) {
            columns.emplace_back();
        }
    }
    std::vector<int> leastWidths, wantedWidths;
    for (const auto& column : columns) {
        int least = 0, wanted = 0;
        for (const std::size_t i : column) {
            least = std::max(least, sizes[i].leastWidth);
            wanted = std::max(wanted, sizes[i].width);
        }
        leastWidths.push_back(least);
        wantedWidths.push_back(wanted);
    }
    const auto widths = share(screen.width, leastWidths, wantedWidths);
    if (!widths) {
        return std::nullopt;
    }
    Layout layout;
    layout.places.resize(sizes.size());
    layout.columns = static_cast<int>(columns.size());
    int x = screen.x;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::vector<int> leastHeights, wantedHeights;
        for (const std::size_t i : columns[c]) {
            leastHeights.push_back(sizes[i].leastHeight);
            wantedHeights.push_back(sizes[i].height);
        }
        const auto heights = share(screen.height, leastHeights, wantedHeights);
        if (!heights) {
            return std::nullopt;
        }
        int y = screen.y;
        for (std::size_t k = 0; k < columns[c].size(); ++k) {
            const Size& s = sizes[columns[c][k]];
            const int width = std::clamp(s.width, s.leastWidth, (*widths)[c]);
            const Place p{x, y, width, (*heights)[k]};
            layout.places[columns[c][k]] = p;
            layout.kept +=
                static_cast<double>(p.width) * p.height / (static_cast<double>(s.width) * s.height);
            y += p.height;
        }
        x += (*widths)[c];
    }
    return layout;
}

// Tier two: the best of the column layouts of all the windows, if any fits.
std::optional<Layout> laidOut(const Place& screen, const std::vector<WindowNeed>& windows) {
    std::vector<Size> sizes;
    sizes.reserve(windows.size());
    for (const WindowNeed& w : windows) {
        sizes.push_back(sizeOn(w, screen));
    }
    std::optional<Layout> best;
    const unsigned layouts = 1U << (windows.size() - 1);
    for (unsigned breaks = 0; breaks < layouts; ++breaks) {
        const std::optional<Layout> l = inColumns(screen, sizes, breaks);
        // A layout that keeps more of the windows' sizes; of equal ones, fewer columns.
        if (l && (!best || l->kept > best->kept + 1e-9 ||
                  (l->kept > best->kept - 1e-9 && l->columns < best->columns))) {
            best = l;
        }
    }
    return best;
}

// The last tier: the others stay, and the last two stand side by side as far as they can, the
// last at the right edge and the one before at the left, each narrowed down to its smallest
// first, so that the one before shows its left part beside the last.
std::vector<Place> besideAtTheEdges(const Place& screen, const std::vector<WindowNeed>& windows) {
    std::vector<Place> out;
    out.reserve(windows.size());
    for (const WindowNeed& w : windows) {
        out.push_back(kept(w, screen));
    }
    const Size last = sizeOn(windows.back(), screen);
    if (windows.size() < 2) {
        return out;
    }
    const Size before = sizeOn(windows[windows.size() - 2], screen);
    const int lastWidth =
        std::min(last.width, std::max(last.leastWidth, screen.width - before.leastWidth));
    const int beforeWidth =
        std::min(before.width, std::max(before.leastWidth, screen.width - lastWidth));
    Place& b = out[out.size() - 2];
    b = {screen.x, b.y, beforeWidth, b.height};
    const int y = std::clamp(b.y, screen.y, screen.bottom() - last.height);
    out.back() = {screen.right() - lastWidth, y, lastWidth, last.height};
    return out;
}

// Where the first windows are left out of the layout: the others laid out to the right of a
// strip at the screen's left edge, and the windows left out moved to that edge, each one that
// would stand exactly where one before it stands a step lower, so that each shows a part of
// itself to be clicked. Where no strip is left, the layout over the whole screen, the windows
// left out where they were.
std::optional<std::vector<Place>>
besideTheLeftOut(const Place& screen, const std::vector<WindowNeed>& windows, std::size_t first) {
    const std::vector<WindowNeed> rest(windows.begin() + static_cast<std::ptrdiff_t>(first),
                                       windows.end());
    std::vector<Place> out;
    int widest = 0;
    for (std::size_t i = 0; i < first; ++i) {
        out.push_back(kept(windows[i], screen));
        widest = std::max(widest, out.back().width);
    }
    constexpr int step = 32; // about a title bar, and a strip worth clicking
    constexpr int strips = 16;
    // Of the strips a quarter of the widest window left out or wider, the one that leaves the
    // others most of their sizes; a narrower one only where none of those fits.
    std::optional<Layout> best;
    for (int k = 0; k < strips && first > 0; ++k) {
        const int strip = widest - (widest - step) * k / (strips - 1);
        if (best && strip < widest / 4) {
            break;
        }
        if (strip < step || strip >= screen.width) {
            continue;
        }
        const Place area{screen.x + strip, screen.y, screen.width - strip, screen.height};
        const std::optional<Layout> l = laidOut(area, rest);
        if (l && (!best || l->kept > best->kept + 1e-9)) {
            best = l;
        }
    }
    if (best) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i].x = screen.x;
            for (std::size_t j = 0; j < i; ++j) {
                if (out[j].x == out[i].x && out[j].y == out[i].y) {
                    out[i].y = std::min(out[i].y + step, screen.bottom() - out[i].height);
                }
            }
        }
        out.insert(out.end(), best->places.begin(), best->places.end());
        return out;
    }
    if (auto l = laidOut(screen, rest)) {
        out.insert(out.end(), l->places.begin(), l->places.end());
        return out;
    }
    return std::nullopt;
}

} // namespace

std::vector<Place> placeWindows(const Place& screen, const std::vector<WindowNeed>& windows) {
    if (windows.empty()) {
        return {};
    }
    if (auto places = keepAndFill(screen, windows)) {
        return *places;
    }
    // Leaving out the first windows one by one, down to the last two.
    for (std::size_t first = 0; first + 1 < windows.size() || first == 0; ++first) {
        if (auto places = besideTheLeftOut(screen, windows, first)) {
            return *places;
        }
        if (windows.size() - first <= 2) {
            break;
        }
    }
    return besideAtTheEdges(screen, windows);
}

} // namespace zv::ui
