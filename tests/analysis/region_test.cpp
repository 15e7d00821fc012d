// The continuous region and its optimum for shapes that are easy to get wrong: empty, a point,
// a segment, parallel lines, lines along the range's sides, half-planes with no line.
#include "analysis/problem_analysis.h"
#include "test_support/problems.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::analysis {
namespace {

// Joins the points with single spaces in the order given and returns "" for none, the text the
// rows with an empty region expect. Nothing is sorted here, so both the starting corner and the
// direction round the region are under test.
std::string cornersText(const std::vector<Point>& points) {
    std::string t;
    for (const Point& p : points) {
        t += t.empty() ? "" : " ";
        t += p.text();
    }
    return t;
}

// x1 + x2 <= 4 and x1 + x2 >= 4 over 0..5: both rows on one line, the region its segment.
constexpr Parameters bothRowsOnOneLine(std::int16_t mx1, std::int16_t mx2) {
    // The coefficients decide which end of the segment wins: (2, 1) is worth 4 at (0; 4) and 8 at
    // (4; 0), while (1, 1) is worth 4 at both, so both ends must be named.
    return {.Mx1 = mx1,
            .Mx2 = mx2,
            .f1 = {1, 1},
            .f2 = {-1, -1},
            .fl = {4, -4},
            .x1r = {0, 5},
            .x2r = {0, 5}};
}

// Shape and corners are stated separately and have to agree: in the table an empty region has no
// corner, a point one, a segment two and a polygon three or more. A corner where several lines
// meet is listed once.
struct RegionCase {
    const char* name;
    Parameters problem;
    Shape shape;
    const char* corners; // counter-clockwise from the smallest x1, then x2
    const char* optimum; // "value at corners", "" when the region is empty
};

class RegionTest : public testing::TestWithParam<RegionCase> {};

// Runs the whole analysis once per row and compares exact fractions as text, so no tolerance is
// involved and 3/2 must not appear as 1.5.
TEST_P(RegionTest, CornersAndOptimum) {
    const RegionCase& c = GetParam();
    const Analysis a = analyse(c.problem);
    EXPECT_EQ(a.region.shape(), c.shape);
    EXPECT_EQ(cornersText(a.region.vertices), c.corners);
    // An empty region has no optimum, and the check keeps the missing value from being
    // dereferenced; the row then expects "". Otherwise all optimal corners follow the value, in
    // the order of the region's own corners.
    const std::string optimum =
        a.optimum ? a.optimum->value.text() + " at " + cornersText(a.optimum->points) : "";
    EXPECT_EQ(optimum, c.optimum);
    // Every corner lies in the rectangle and on the right side of both constraints.
    for (const Point& p : a.region.vertices) {
        // Corners usually lie on a constraint's own line, so contains must count equality as
        // inside. In the rounding example (3; 3/2) is on both: 6 * 3 + 4 * 3/2 = 24 and 3 + 2 *
        // 3/2 = 6.
        EXPECT_TRUE(constraint(c.problem, 1).contains(p)) << p.text();
        EXPECT_TRUE(constraint(c.problem, 2).contains(p)) << p.text();
    }
}

// A row with both coefficients 0 draws no line: 0 <= -1 removes everything, 0 <= 0 nothing. Two
// rows can also meet in one point of the range: x1 + x2 <= 3 and x1 + 2x2 >= 5 give x2 >= 2, and
// with x1 >= 1 only (1; 2) is left. NegativeRangesAndFractions puts x2 = 2 + 3x1 into 2x1 + 3x2 =
// 1, so 11x1 = -5 and the corner is (-5/11; 7/11), worth 5/11 + 14/11 = 19/11. Tied corners of a
// polygon keep the counter-clockwise order, which is why (5; 0) stands before (0; 5).
INSTANTIATE_TEST_SUITE_P(
    Shapes, RegionTest,
    testing::Values(
        RegionCase{"RoundingMistakeProblem", problems::roundingMistake, Shape::Polygon,
                   "(0; 0) (4; 0) (3; 3/2) (0; 3)", "21 at (3; 3/2)"},
        RegionCase{"SmallRangeMistakeProblem", problems::smallRangeMistake, Shape::Polygon,
                   "(0; 0) (3; 0) (3; 1) (0; 2)", "11 at (3; 1)"},
        RegionCase{"FirstValueAboveLastIsEmpty",
                   {.Mx1 = 1, .Mx2 = 1, .x1r = {3, 1}, .x2r = {0, 5}},
                   Shape::Empty,
                   "",
                   ""},
        RegionCase{"RowWithNoLineAndNegativeLimitKeepsNothing",
                   {.Mx1 = 1, .fl = {-1, 0}, .x1r = {0, 5}, .x2r = {0, 5}},
                   Shape::Empty,
                   "",
                   ""},
        RegionCase{"RowsWithNoLineAndZeroLimitsKeepAll",
                   {.Mx1 = 1, .Mx2 = 1, .x1r = {-2, 1}, .x2r = {0, 1}},
                   Shape::Polygon,
                   "(-2; 0) (1; 0) (1; 1) (-2; 1)",
                   "2 at (1; 1)"},
        RegionCase{"OnePointRange",
                   {.Mx1 = -1, .Mx2 = -1, .x1r = {2, 2}, .x2r = {3, 3}},
                   Shape::Point,
                   "(2; 3)",
                   "-5 at (2; 3)"},
        RegionCase{"ConstraintLeavesOneCorner",
                   {.Mx1 = 1, .Mx2 = 2, .f1 = {1, 1}, .x1r = {0, 5}, .x2r = {0, 5}},
                   Shape::Point,
                   "(0; 0)",
                   "0 at (0; 0)"},
        RegionCase{
            "BothConstraintsMeetInOnePointInside",
            {.Mx1 = 1, .f1 = {1, 1}, .f2 = {-1, -2}, .fl = {3, -5}, .x1r = {1, 5}, .x2r = {0, 5}},
            Shape::Point,
            "(1; 2)",
            "1 at (1; 2)"},
        RegionCase{"RangeOfNoWidthIsASegment",
                   {.Mx2 = 1, .f1 = {0, 1}, .fl = {3, 0}, .x1r = {2, 2}, .x2r = {0, 5}},
                   Shape::Segment,
                   "(2; 0) (2; 3)",
                   "3 at (2; 3)"},
        RegionCase{"OppositeRowsOnOneLineLeaveASegment", bothRowsOnOneLine(2, 1), Shape::Segment,
                   "(0; 4) (4; 0)", "8 at (4; 0)"},
        RegionCase{"SegmentWithBothEndsOptimal", bothRowsOnOneLine(1, 1), Shape::Segment,
                   "(0; 4) (4; 0)", "4 at (0; 4) (4; 0)"},
        RegionCase{"ConstraintAlongTheBottomSide",
                   {.Mx1 = 1, .f1 = {0, 1}, .fl = {0, 0}, .x1r = {0, 5}, .x2r = {0, 5}},
                   Shape::Segment,
                   "(0; 0) (5; 0)",
                   "5 at (5; 0)"},
        RegionCase{"ConstraintOutsideAlongTheBottomSideKeepsAll",
                   {.Mx1 = 1, .f1 = {0, -1}, .fl = {0, 0}, .x1r = {0, 2}, .x2r = {0, 2}},
                   Shape::Polygon,
                   "(0; 0) (2; 0) (2; 2) (0; 2)",
                   "2 at (2; 0) (2; 2)"},
        RegionCase{"ParallelLinesLeaveABand",
                   {.Mx1 = 1,
                    .Mx2 = 3,
                    .f1 = {1, 1},
                    .f2 = {-1, -1},
                    .fl = {4, -2},
                    .x1r = {0, 5},
                    .x2r = {0, 5}},
                   Shape::Polygon,
                   "(0; 2) (2; 0) (4; 0) (0; 4)",
                   "12 at (0; 4)"},
        RegionCase{
            "ParallelLinesApartLeaveNothing",
            {.Mx1 = 1, .f1 = {1, 1}, .f2 = {-2, -2}, .fl = {1, -6}, .x1r = {0, 5}, .x2r = {0, 5}},
            Shape::Empty,
            "",
            ""},
        RegionCase{"LineThroughTwoCorners",
                   {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {5, 0}, .x1r = {0, 5}, .x2r = {0, 5}},
                   Shape::Polygon,
                   "(0; 0) (5; 0) (0; 5)",
                   "5 at (5; 0) (0; 5)"},
        RegionCase{"NegativeRangesAndFractions",
                   {.Mx1 = -1,
                    .Mx2 = 2,
                    .f1 = {2, 3},
                    .f2 = {-3, 1},
                    .fl = {1, 2},
                    .x1r = {-2, 2},
                    .x2r = {-2, 2}},
                   Shape::Polygon,
                   "(-4/3; -2) (2; -2) (2; -1) (-5/11; 7/11)",
                   "19/11 at (-5/11; 7/11)"},
        RegionCase{"ZeroObjectiveNamesEveryCorner",
                   {.f1 = {1, 1}, .fl = {1, 0}, .x1r = {0, 1}, .x2r = {0, 1}},
                   Shape::Polygon,
                   "(0; 0) (1; 0) (0; 1)",
                   "0 at (0; 0) (1; 0) (0; 1)"},
        RegionCase{"WholeSixteenBitSquare", test::wholeSquareCorners, Shape::Polygon,
                   "(0; -32768) (32767; -32768) (32767; -32766) (1; 0)",
                   "2147418113 at (32767; -32768)"}),
    zv::test::RowName{});

} // namespace
} // namespace zv::analysis
