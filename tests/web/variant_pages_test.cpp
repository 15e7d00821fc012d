// A task page's empty grid as the page draws it: a line for every whole number of the range, the
// axes through 0 and a spare unit beyond the far ends, as large as the room allows and no larger,
// with numbers no closer than 5 mm on a range too long to number every line.
#include "web/variant_pages.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace zv;

namespace {

struct Grid {
    std::set<std::string> cellX, axisX; // the x of the vertical lines, grey and black
    std::vector<double> x1Numbers;      // where x1's numbers stand
    std::vector<std::string> x1Texts;
    double width = 0, height = 0;
};

Grid read(const std::string& svg) {
    Grid g;
    const std::regex size(R"(width="([\d.]+)mm" height="([\d.]+)mm")");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(svg, m, size)) << svg;
    g.width = std::stod(m[1]);
    g.height = std::stod(m[2]);
    const std::regex line(
        R"re(<line class="(cell|axis)" x1="([-\d.]+)" y1="[-\d.]+" x2="([-\d.]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
         ++it) {
        if ((*it)[2] == (*it)[3]) {
            ((*it)[1] == "axis" ? g.axisX : g.cellX).insert((*it)[2]);
        }
    }
    const std::regex number(R"re(<text class="number x1" x="([-\d.]+)" y="[-\d.]+">(-?\d+)<)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number);
         it != std::sregex_iterator(); ++it) {
        g.x1Numbers.push_back(std::stod((*it)[1]));
        g.x1Texts.push_back((*it)[2]);
    }
    return g;
}

Parameters ranged(std::int16_t x1low, std::int16_t x1high, std::int16_t x2low,
                  std::int16_t x2high) {
    Parameters p;
    p.x1r = {x1low, x1high};
    p.x2r = {x2low, x2high};
    return p;
}

TEST(TaskGrid, LinesAxesAndNumbersFollowTheRange) {
    const struct {
        const char* name;
        Parameters problem;
        std::size_t verticals; // lines, the axis among them
        std::vector<std::string> firstNumbers;
    } cases[] = {
        // 0 … 11: the range and one spare unit.
        {"the course's range", ranged(0, 10, 0, 10), 12, {"0", "1", "2"}},
        // From 0 though the range starts at 3, so that the axis is drawn.
        {"away from the axis", ranged(3, 6, 2, 5), 8, {"0", "1", "2"}},
        {"across the axis", ranged(-3, 4, -2, 6), 9, {"-3", "-2", "-1"}},
        // 51 units in 180 mm: a number every second line, 7 mm apart.
        {"a long range", ranged(0, 50, 0, 50), 52, {"0", "2", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid g = read(web::taskGridSvg(c.problem, 180, 180));
        EXPECT_EQ(g.axisX.size(), 1U);
        EXPECT_EQ(g.cellX.size() + g.axisX.size(), c.verticals);
        ASSERT_GE(g.x1Texts.size(), 3U);
        EXPECT_EQ(std::vector<std::string>(g.x1Texts.begin(), g.x1Texts.begin() + 3),
                  c.firstNumbers);
        for (std::size_t i = 1; i < g.x1Numbers.size(); ++i) {
            EXPECT_GE(g.x1Numbers[i] - g.x1Numbers[i - 1], 5.0);
        }
        EXPECT_LE(g.width, 180.01);
        EXPECT_LE(g.height, 180.01);
        EXPECT_GT(std::max(g.width, g.height), 179.0); // it fills the room one way
    }
}

} // namespace
