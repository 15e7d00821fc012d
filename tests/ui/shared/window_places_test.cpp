// Where the windows go, as a table of screens and the windows on them: sizes are frames, as
// the windows have them at scale 1 (the main window, a method's window at its smallest with a
// readable protocol, the graph at its smallest).
#include "ui/shared/window_places.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::ui {
namespace {

constexpr Place screen1280{0, 0, 1280, 1024};
constexpr Place screen1366{0, 0, 1366, 768};
constexpr Place screen1024{0, 0, 1024, 768};
constexpr Place screen1920{0, 0, 1920, 1080};

// The main window keeps its size; placed where the window manager put it, in the middle.
WindowNeed mainWindowAt(const Place& screen) {
    return {460, 420, 460, 420,
            Place{(screen.width - 460) / 2, (screen.height - 420) / 2, 460, 420}};
}
constexpr WindowNeed method{643, 424, 1108, 680, {}};
constexpr WindowNeed graph{550, 493, 1004, 680, {}};

std::string text(const Place& p) {
    return std::to_string(p.width) + "x" + std::to_string(p.height) + " at (" +
           std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Whether some of `p` shows beside `others`, sampled every few pixels.
bool partlyClear(const Place& p, const std::vector<Place>& others) {
    constexpr int step = 4;
    for (int y = p.y; y < p.bottom(); y += step) {
        for (int x = p.x; x < p.right(); x += step) {
            const Place dot{x, y, 1, 1};
            if (std::none_of(others.begin(), others.end(),
                             [&](const Place& o) { return o.overlaps(dot); })) {
                return true;
            }
        }
    }
    return false;
}

struct Row {
    const char* name;
    Place screen;
    std::vector<WindowNeed> windows;
    std::size_t clearFrom; // the windows from this one on overlap none of each other; those
                           // before show a part at the least
};

class WindowPlacesTest : public testing::TestWithParam<Row> {};

TEST_P(WindowPlacesTest, EachOnTheScreenAndClearWhereThereIsRoom) {
    const Row& row = GetParam();
    const std::vector<Place> places = placeWindows(row.screen, row.windows);
    ASSERT_EQ(places.size(), row.windows.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(places[i].inside(row.screen)) << i << ": " << text(places[i]);
        EXPECT_GE(places[i].width, std::min(row.windows[i].leastWidth, row.screen.width)) << i;
        EXPECT_GE(places[i].height, std::min(row.windows[i].leastHeight, row.screen.height)) << i;
        EXPECT_LE(places[i].width, std::max(row.windows[i].width, row.windows[i].leastWidth)) << i;
        for (std::size_t k = std::max(i + 1, row.clearFrom); k < places.size(); ++k) {
            if (i >= row.clearFrom) {
                EXPECT_FALSE(places[i].overlaps(places[k]))
                    << i << ": " << text(places[i]) << " and " << k << ": " << text(places[k]);
            }
        }
        // One that may be covered still shows a part, to be clicked and brought forward.
        if (i < row.clearFrom) {
            std::vector<Place> others = places;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_TRUE(partlyClear(places[i], others)) << i << ": " << text(places[i]);
        }
    }
}

const Row rows[] = {
    {"GraphBesideTheMainWindow1280", screen1280, {mainWindowAt(screen1280), graph}, 0},
    {"GraphBesideTheMainWindow1024", screen1024, {mainWindowAt(screen1024), graph}, 0},
    {"MethodUnderTheMainWindowGraphBeside1280",
     screen1280,
     {mainWindowAt(screen1280), method, graph},
     0},
    {"MethodAndGraphOverTheMainWindow1366",
     screen1366,
     {mainWindowAt(screen1366), method, graph},
     1},
    {"BothMethodsAndTheGraph1280",
     screen1280,
     {mainWindowAt(screen1280), method, method, graph},
     1},
    {"BothMethodsAndTheGraph1920",
     screen1920,
     {mainWindowAt(screen1920), method, method, graph},
     0},
    // The main window (and a method) at the top left corner, where an earlier layout put them:
    // the windows laid out anew leave a part of each in sight.
    {"MainWindowAtTheCornerUnderAMethodAndTheGraph1366",
     screen1366,
     {{460, 420, 460, 420, Place{0, 0, 460, 420}}, method, graph},
     1},
    {"MainWindowAndAMethodAtTheCornerUnderAMethodAndTheGraph1366",
     screen1366,
     {{460, 420, 460, 420, Place{0, 0, 460, 420}},
      {643, 424, 1108, 680, Place{0, 0, 734, 660}},
      method,
      graph},
     2},
    // Too large for the screen: pulled onto it, no larger than it.
    {"LargerThanTheScreen", screen1024, {{900, 700, 3000, 2000, Place{-500, -300, 3000, 2000}}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacesTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlaces, WindowsClearOfEachOtherStayAndANewOneTakesAFreeSpot) {
    const WindowNeed left{400, 300, 600, 500, Place{0, 0, 600, 500}};
    const WindowNeed right{400, 300, 600, 500, Place{650, 100, 600, 500}};
    const WindowNeed newcomer{500, 400, 900, 600, {}};
    const std::vector<Place> places = placeWindows(screen1280, {left, right, newcomer});
    EXPECT_EQ(places[0], *left.at);
    EXPECT_EQ(places[1], *right.at);
    // Under both, as large as the room there lets it be, no smaller than its smallest.
    EXPECT_FALSE(places[2].overlaps(places[0]));
    EXPECT_FALSE(places[2].overlaps(places[1]));
    EXPECT_TRUE(places[2].inside(screen1280));
    EXPECT_GE(places[2].height, 400);
}

// Where not even a method and the graph fit side by side or in a column, the method shows its
// left part at the screen's left edge and the graph stands whole at the right.
TEST(WindowPlaces, NoRoomLeavesTheMethodAtTheLeftAndTheGraphAtTheRight) {
    const std::vector<Place> places =
        placeWindows(screen1024, {mainWindowAt(screen1024), method, graph});
    EXPECT_EQ(places[1].x, screen1024.x);
    EXPECT_EQ(places[2].right(), screen1024.right());
    EXPECT_EQ(places[1].width, method.leastWidth);
    EXPECT_EQ(places[2].width, graph.leastWidth);
}

} // namespace
} // namespace zv::ui
