// Clipping to a view box: the lines a picture draws and the sides it tints.
#include "analysis/geometry.h"
#include "test_support/row_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zv::analysis {
namespace {

// Cuts lines and half-planes a·x1 + b·x2 <= c to a box and compares the exact ends and corners
// with expected text. The table of cases goes through clipLine, and the last test clips one square
// by a line, by its opposite and by both. Coordinates are compared as printed fractions, so no
// tolerance is involved.
const Box view{0, 10, 0, 10};

struct LineCase {
    const char* name;
    HalfPlane line;
    Box box;
    const char* segment; // "from to", "" when the line misses
};

class ClipLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ClipLineTest, Ends) {
    const auto s = clipLine(GetParam().line, GetParam().box);
    EXPECT_EQ(s ? s->from.text() + " " + s->to.text() : "", GetParam().segment);
}

// In Fractions, 3x1 + 7x2 = 10 meets x1 = 0 at 10/7 and x2 = 0 at 10/3. The wide case multiplies a
// 16-bit coefficient by a 32-bit bound, about 7·10^13, which 32-bit arithmetic cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClipLineTest,
    testing::Values(LineCase{"Diagonal", {1, 1, 5}, view, "(0; 5) (5; 0)"},
                    LineCase{"Fractions", {3, 7, 10}, view, "(0; 10/7) (10/3; 0)"},
                    LineCase{"Misses", {1, 1, 30}, view, ""},
                    LineCase{"TouchesACorner", {1, 1, 20}, view, "(10; 10) (10; 10)"},
                    LineCase{"Vertical", {2, 0, 7}, view, "(7/2; 0) (7/2; 10)"},
                    LineCase{"AlongTheBottomSide", {0, -1, 0}, view, "(0; 0) (10; 0)"},
                    LineCase{"RowWithNoLine", {0, 0, 5}, view, ""},
                    LineCase{"EmptyBox", {1, 1, 5}, Box{3, 2, 0, 10}, ""},
                    LineCase{"BoxOfOnePoint", {1, 1, 5}, Box{2, 2, 3, 3}, "(2; 3) (2; 3)"},
                    LineCase{"SixteenBitLineInAWideBox",
                             {32767, -32768, 1},
                             Box{-2147483648LL, 2147483647LL, -2147483648LL, 2147483647LL},
                             "(-2147483648; -70366596694017/32768) (2147483647; 2147418111)"}),
    zv::test::RowName{});

TEST(Clip, OtherSideOfALineIsTheRestOfTheBox) {
    const HalfPlane line{1, 1, 5};
    EXPECT_EQ(clip(view, {line}).vertices.size(), 3U);
    const Polygon other = clip(view, {line.opposite()});
    std::string t;
    for (const Point& p : other.vertices) {
        t += p.text();
    }
    EXPECT_EQ(t, "(0; 5)(5; 0)(10; 0)(10; 10)(0; 10)");
    EXPECT_EQ(clip(view, {line, line.opposite()}).shape(), Shape::Segment);
    // The row reads 0 <= -1, which holds nowhere, so a row without coefficients can empty the
    // whole box.
    EXPECT_EQ(clip(view, {HalfPlane{0, 0, -1}}).shape(), Shape::Empty);
}

} // namespace
} // namespace zv::analysis
