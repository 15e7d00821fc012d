// What the description of a picture holds for a run: which marks it draws, with which labels,
// and the view it opens on.
#include "analysis/picture.h"
#include "analysis/picture_layout.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace zv::analysis {
namespace {

// Within 0..3 the answer is 11 at (3; 1); without x1 <= 3 it is 12 at (4; 0).
const Parameters tooSmallRange{
    .Mx1 = 3, .Mx2 = 2, .f1 = {1, 1}, .f2 = {1, 3}, .fl = {4, 6}, .x1r = {0, 3}, .x2r = {0, 3}};
// The continuous optimum (4; 0) is a lattice point, the run's optimum too.
const Parameters wholeCorner{
    .Mx1 = 3, .Mx2 = 1, .f1 = {1, 1}, .f2 = {0, 1}, .fl = {4, 3}, .x1r = {0, 6}, .x2r = {0, 6}};

RunFacts solved(const Parameters& p, std::int16_t maximum, std::vector<LatticePoint> optimum) {
    return {RunFacts::Outcome::solved, p, {}, maximum, std::move(optimum)};
}

// "ring (4; 0): ЦФ = 12 без x1 <= 3 | continuous (4; 0) unlabelled | optimum (3; 1)".
std::string marks(const Picture& pic) {
    std::string t;
    const auto add = [&t](const std::string& part) {
        t += t.empty() ? "" : " | ";
        t += part;
    };
    for (const CutRing& r : pic.rings) {
        add("ring " + r.label);
    }
    for (const ContinuousMark& c : pic.continuous) {
        add("continuous " + c.at.text() + (c.label.empty() ? " unlabelled" : " " + c.label));
    }
    for (const OptimumMark& o : pic.optimum) {
        add("optimum " + o.label);
    }
    if (pic.level) {
        add("level " + pic.level->label);
    }
    return t;
}

struct MarksCase {
    std::string name;
    RunFacts run;
    std::string marks;
};

void PrintTo(const MarksCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureMarks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(PictureMarks, AreTheRunsAndTheAnalysis) {
    const MarksCase& c = GetParam();
    EXPECT_EQ(marks(describe(c.run)), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PictureMarks,
    ::testing::Values(
        MarksCase{"range_edge_cuts_the_optimum", solved(tooSmallRange, 11, {{3, 1}}),
                  "ring (4; 0): ЦФ = 12 без x1 <= 3 | continuous (3; 1) unlabelled | "
                  "optimum (3; 1) | level ЦФ растёт"},
        MarksCase{"continuous_optimum_on_a_lattice_point_is_named_once",
                  solved(wholeCorner, 12, {{4, 0}}),
                  "continuous (4; 0) unlabelled | optimum (4; 0) | level ЦФ растёт"},
        MarksCase{"stopped_run_draws_the_continuous_optimum_and_the_ring_only",
                  {RunFacts::Outcome::stopped, tooSmallRange, "Ошибка", {}, {}},
                  "ring (4; 0): ЦФ = 12 без x1 <= 3 | continuous (3; 1) (3; 1)"},
        MarksCase{"integer_ring_where_the_best_lattice_point_is_another",
                  solved(problems::textbookRow(4), 9, {{2, 1}}),
                  "ring (18/5; 2/5): ЦФ = 74/5 без x1 <= 2 | ring (3; 0) целая: ЦФ = 12 без x1 "
                  "<= 2 | continuous (2; 10/9) (2; 10/9) | optimum (2; 1) | level ЦФ растёт"},
        MarksCase{"no_run_draws_nothing", {}, ""}),
    test::RowName{});

TEST(PictureGeometry, IsDrawnAfterACompleteOrAStoppedRunOnly) {
    using Outcome = RunFacts::Outcome;
    for (const Outcome o :
         {Outcome::none, Outcome::cleared, Outcome::refused, Outcome::stopped, Outcome::solved}) {
        const Picture pic = describe({o, tooSmallRange, "Ошибка", {}, {}});
        const bool drawn = o == Outcome::stopped || o == Outcome::solved;
        EXPECT_EQ(pic.hasGeometry(), drawn) << static_cast<int>(o);
        // A stopped run says so in the panel, not on the plot; what the plot says before a run
        // and after Clear names the main window's controls, and the windows' words add it.
        EXPECT_EQ(!pic.message.empty(), o == Outcome::refused) << static_cast<int>(o);
    }
}

TEST(PictureSummary, OfAStoppedRunSaysItStoppedAndGivesTheExactAnalysis) {
    const Picture pic = describe(
        {RunFacts::Outcome::stopped, tooSmallRange, "Переполнение в ограничении 1.", {}, {}});
    EXPECT_NE(pic.summary.find("Перебор остановлен"), std::string::npos) << pic.summary;
    EXPECT_NE(pic.summary.find("Переполнение в ограничении 1."), std::string::npos);
    EXPECT_NE(pic.summary.find("Максимум ЦФ = 11 в точке (3; 1)."), std::string::npos);
    EXPECT_NE(pic.summary.find("Граница x1 <= 3"), std::string::npos);
    EXPECT_EQ(pic.summary.find("оптимума нет"), std::string::npos);
}

// The objective left at 0: every feasible point of the range is an optimum. The panel names ten
// and counts the rest, with the number's own form of «точка».
TEST(PictureSummary, NamesTenOfManyTiedPointsAndCountsTheRest) {
    const struct {
        int side; // points of the range along each axis
        const char* expected;
    } rows[] = {
        {2, "Максимум ЦФ = 0 в 4 точках: (0; 0), (0; 1), (1; 0), (1; 1)."},
        {21, "Максимум ЦФ = 0 в 441 точке: (0; 0), (0; 1), (0; 2), (0; 3), (0; 4), (0; 5), (0; 6), "
             "(0; 7), (0; 8), (0; 9) и ещё 431."},
        {100, "Максимум ЦФ = 0 в 10000 точках: (0; 0), (0; 1), (0; 2), (0; 3), (0; 4), (0; 5), "
              "(0; 6), (0; 7), (0; 8), (0; 9) и ещё 9990."},
    };
    for (const auto& row : rows) {
        const auto last = static_cast<std::int16_t>(row.side - 1);
        const Parameters p{.fl = {1, 1}, .x1r = {0, last}, .x2r = {0, last}};
        std::vector<LatticePoint> all;
        for (std::int16_t x1 = 0; x1 <= last; ++x1) {
            for (std::int16_t x2 = 0; x2 <= last; ++x2) {
                all.emplace_back(x1, x2);
            }
        }
        const Picture pic = describe(solved(p, 0, all));
        EXPECT_NE(pic.summary.find(row.expected), std::string::npos) << pic.summary;
    }
}

TEST(PictureSummary, GivesDecimalsBesideLongFractions) {
    // x1 <= 32767/9999 ≈ 3,277.
    const Parameters p{.Mx1 = 1, .f1 = {9999, 0}, .fl = {32767, 0}, .x1r = {0, 10}, .x2r = {0, 0}};
    const Picture pic = describe(solved(p, 3, {{3, 0}}));
    EXPECT_NE(pic.summary.find("Максимум ЦФ = 32767/9999 ≈ 3,277 в точке (32767/9999; 0) ≈ "
                               "(3,277; 0)."),
              std::string::npos)
        << pic.summary;
    // A short fraction is read as it is.
    const Picture small = describe(solved(tooSmallRange, 11, {{3, 1}}));
    EXPECT_EQ(small.summary.find("≈"), std::string::npos) << small.summary;
}

// x1 + x2 <= 4 with the objective x1 + x2: every point of the edge is optimal.
TEST(PictureSummary, NamesBothEndsOfAnOptimalEdge) {
    const Parameters edge{
        .Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {4, 0}, .x1r = {0, 6}, .x2r = {0, 6}};
    const Picture pic = describe(solved(edge, 4, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}));
    EXPECT_NE(pic.summary.find("Без целочисленности (непрерывная задача):\nМаксимум ЦФ = 4 на "
                               "всём отрезке от (4; 0) до (0; 4).\n"),
              std::string::npos)
        << pic.summary;
}

TEST(PictureSummary, LegendNamesTheOptimalEdge) {
    EXPECT_NE(describe(solved(tooSmallRange, 11, {{3, 1}})).summary.find("отрезок"),
              std::string::npos);
}

// Handbook problem 4: x1 <= 2 hides 12 at (3; 0), which the enumeration of the widened range
// finds; the panel says it under the edge's sentence.
TEST(PictureSummary, SaysWhatTheIntegerProblemGainsWithoutTheEdge) {
    const Picture pic = describe(solved(problems::textbookRow(4), 9, {{2, 1}}));
    EXPECT_NE(pic.summary.find("Граница x1 <= 2 отсекает лучшие точки: без неё максимум больше. "
                               "Расширьте диапазон.\nЦелочисленный ответ без неё: максимум ЦФ = 12 "
                               "в точке (3; 0)."),
              std::string::npos)
        << pic.summary;
}

// The rounding mistake: 6x1 + 4x2 <= 24 meets the axes at (4; 0) and (0; 6); the corner (4; 0)
// gives 20, (3; 3/2) the maximum 21.
TEST(PictureCorners, AreWrittenAsTheGraphicalMethodWritesThem) {
    const Picture pic = describe(solved(problems::roundingMistake, 20, {{4, 0}}));
    EXPECT_EQ(pic.corners, "Графический метод:\n"
                           "линия 1: ось x1 в (4; 0), ось x2 в (0; 6);\n"
                           "линия 2: ось x1 в (6; 0), ось x2 в (0; 3);\n"
                           "вершины области и ЦФ в них:\n"
                           "(0; 0): ЦФ = 0\n"
                           "(4; 0): ЦФ = 20\n"
                           "(3; 3/2): ЦФ = 21 — максимум\n"
                           "(0; 3): ЦФ = 12");
    EXPECT_NE(pic.summary.find(pic.corners), std::string::npos);
}

TEST(PictureHome, OfOnePointShowsWholeUnitsAroundIt) {
    const Parameters one{.Mx1 = 1, .Mx2 = 1, .fl = {10, 10}, .x1r = {2, 2}, .x2r = {3, 3}};
    const Area home = describe(solved(one, 5, {{2, 3}})).home;
    EXPECT_DOUBLE_EQ(home.x1 + home.width / 2, 2);
    EXPECT_DOUBLE_EQ(home.x2 + home.height / 2, 3);
    // Two units and 6 % on each side.
    EXPECT_DOUBLE_EQ(home.width, 2 * 1.12);
    EXPECT_DOUBLE_EQ(home.height, 2 * 1.12);
}

TEST(PictureHome, TakesInTheBetterPointAnEdgeCutsOff) {
    const Area home = describe(solved(tooSmallRange, 11, {{3, 1}})).home;
    EXPECT_GT(home.x1 + home.width, 4);
    EXPECT_LT(home.x1, 0);
}

using problems::longFlatRange;

struct HomeCase {
    const char* name;
    Parameters problem;
    bool equalAsked;
    // The least share of the plot's width and of its height the range takes at home.
    double widthShare, heightShare;
    bool squared;
};

class HomeScalesTest : public testing::TestWithParam<HomeCase> {};

// At home the range is in sight as a whole and as large as the plot lets it be.
TEST_P(HomeScalesTest, RangeFillsThePlot) {
    const HomeCase& c = GetParam();
    const Picture pic = describe(solved(c.problem, 0, {}));
    constexpr double width = 900, height = 560;
    const Scales s = homeScales(pic.home, width, height, c.equalAsked);
    const double rangeWidth = (pic.range.x1max - pic.range.x1min) * s.x1;
    const double rangeHeight = (pic.range.x2max - pic.range.x2min) * s.x2;
    EXPECT_LE(pic.home.width * s.x1, width * (1 + 1e-12));
    EXPECT_LE(pic.home.height * s.x2, height * (1 + 1e-12));
    EXPECT_GE(rangeWidth, c.widthShare * width) << rangeWidth;
    EXPECT_GE(rangeHeight, c.heightShare * height) << rangeHeight;
    EXPECT_EQ(s.x1 == s.x2, c.squared) << s.x1 << " " << s.x2;
}

INSTANTIATE_TEST_SUITE_P(Ranges, HomeScalesTest,
                         testing::Values(HomeCase{"LongFlatRangeIsStretchedToFill", longFlatRange,
                                                  false, 0.8, 0.8, false},
                                         HomeCase{"LongFlatRangeStaysStretchedWhenSquaresAreAsked",
                                                  longFlatRange, true, 0.8, 0.8, false},
                                         HomeCase{"SquareRangeIsOnSquaredPaperUnasked",
                                                  tooSmallRange, false, 0.5, 0.8, true},
                                         HomeCase{"RangeFourTimesAsWideIsSquaredWhenAsked",
                                                  {.Mx1 = 1, .x1r = {0, 40}, .x2r = {0, 6}},
                                                  true,
                                                  0.8,
                                                  0.2,
                                                  true},
                                         HomeCase{"RangeFourTimesAsWideIsStretchedUnasked",
                                                  {.Mx1 = 1, .x1r = {0, 40}, .x2r = {0, 6}},
                                                  false,
                                                  0.8,
                                                  0.8,
                                                  false}),
                         test::RowName{});

// A plot opens on the whole home, its lower left corner at the margins' corner, on squared paper
// where it is asked and the stretch allows it.
struct HomeFrameCase {
    const char* name;
    Area home;
    double width, height;
    bool equal;
    bool squared;
};

class HomeFrameTest : public testing::TestWithParam<HomeFrameCase> {};

TEST_P(HomeFrameTest, ShowsTheWholeHomeFromTheLowerLeftCorner) {
    const HomeFrameCase& c = GetParam();
    const PlotFrame f = homeFrame(c.home, c.width, c.height, c.equal);
    const double margin = pictureStyle.margin;
    EXPECT_NEAR(f.screenX(c.home.x1), margin, 1e-9);
    EXPECT_NEAR(f.screenY(c.home.x2), c.height - margin, 1e-9);
    EXPECT_LE(f.screenX(c.home.x1 + c.home.width), c.width - margin + 1e-9);
    EXPECT_GE(f.screenY(c.home.x2 + c.home.height), margin - 1e-9);
    EXPECT_EQ(f.sx == f.sy, c.squared) << f.sx << " " << f.sy;
}

INSTANTIATE_TEST_SUITE_P(
    Plots, HomeFrameTest,
    testing::Values(
        HomeFrameCase{
            "SquareHomeInAPlotOfItsShapeIsSquaredUnasked", {-1, -1, 8, 8}, 600, 500, false, true},
        HomeFrameCase{"FourTimesAsWideIsStretchedUnasked", {0, 0, 40, 6}, 900, 500, false, false},
        HomeFrameCase{"FourTimesAsWideIsSquaredWhenAsked", {0, 0, 40, 6}, 900, 500, true, true},
        HomeFrameCase{"AThinStripStaysStretchedWhenAsked", {0, 0, 1000, 3}, 900, 500, true, false},
        HomeFrameCase{"APhonesTallPlot", {-1, -1, 8, 8}, 320, 600, true, true}),
    test::RowName{});

// The picture opens squared where the range suits squared paper in the plot as it is or at its
// usual size, and squared paper is offered unless the range would be a thin strip on it.
TEST(EqualScales, OpenedAndOfferedByTheRangesStretch) {
    const Area square{-1, -1, 8, 8};
    const Area fiveWide{-1, -1, 22, 6};
    const Area strip{-1, -1, 1002, 5};
    EXPECT_TRUE(opensOnEqualScales(square, usualPlotWidth, usualPlotHeight));
    // Narrowed for the moment: the usual size still suits it.
    EXPECT_TRUE(opensOnEqualScales(square, 250, usualPlotHeight));
    EXPECT_FALSE(opensOnEqualScales(fiveWide, usualPlotWidth, usualPlotHeight));
    // A plot as wide as the range is suits it.
    EXPECT_TRUE(opensOnEqualScales(fiveWide, 1800, 500));
    EXPECT_TRUE(offersEqualScales(fiveWide, usualPlotWidth, usualPlotHeight));
    EXPECT_FALSE(offersEqualScales(strip, usualPlotWidth, usualPlotHeight));
    EXPECT_FALSE(opensOnEqualScales(strip, usualPlotWidth, usualPlotHeight));
}

// A saved picture of a view away from home shows at least what the plot shows, about the same
// centre, filling the picture in one direction; at home it fits the whole home anew.
TEST(SavedFrame, ShowsWhatThePlotShowsGrownToFill) {
    const Area home{-1, -1, 8, 8};
    const double w = savedPictureWidth;
    const double h = savedPictureHeight;
    for (const auto& [width, height] :
         {std::pair{600.0, 450.0}, {660.0, 640.0}, {360.0, 700.0}, {2400.0, 900.0}}) {
        PlotFrame shown = homeFrame(home, width, height, false);
        shown.cx += 1.5; // moved away from home
        shown.sx *= 3;
        shown.sy *= 2;
        const PlotFrame saved = savedFrame(shown, false, home, false, w, h);
        const std::string where = std::to_string(width) + " × " + std::to_string(height);
        EXPECT_EQ(saved.width, w);
        EXPECT_EQ(saved.height, h);
        EXPECT_DOUBLE_EQ(saved.cx, shown.cx) << where;
        EXPECT_DOUBLE_EQ(saved.cy, shown.cy) << where;
        EXPECT_DOUBLE_EQ(saved.sy / saved.sx, shown.sy / shown.sx) << where;
        EXPECT_LE(saved.left(), shown.left() + 1e-9) << where;
        EXPECT_GE(saved.right(), shown.right() - 1e-9) << where;
        EXPECT_LE(saved.bottom(), shown.bottom() + 1e-9) << where;
        EXPECT_GE(saved.top(), shown.top() - 1e-9) << where;
        const bool fillsWidth = std::abs(saved.right() - shown.right()) < 1e-9;
        const bool fillsHeight = std::abs(saved.top() - shown.top()) < 1e-9;
        EXPECT_TRUE(fillsWidth || fillsHeight) << where;
    }
    const PlotFrame atHome = savedFrame(homeFrame(home, 300, 300, true), true, home, true, w, h);
    const PlotFrame fitted = homeFrame(home, w, h, true);
    EXPECT_EQ(std::tie(atHome.cx, atHome.cy, atHome.sx, atHome.sy),
              std::tie(fitted.cx, fitted.cy, fitted.sx, fitted.sy));
}

// x1 <= 2 cuts the box 0..4 × 0..4 in two; the second constraint has no line: 0 <= 1 holds
// everywhere, 0 <= -1 nowhere.
TEST(PictureSides, AConstraintWithoutALineHoldsEverywhereOrNowhere) {
    const Box box{0, 4, 0, 4};
    const auto sides = [&](std::int16_t c2, std::array<bool, 2> fails) {
        const Picture pic = describe(
            solved({.Mx1 = 1, .f1 = {1, 0}, .fl = {2, c2}, .x1r = {0, 4}, .x2r = {0, 4}}, 0, {}));
        return constraintSides(pic, box, fails).vertices.size();
    };
    EXPECT_EQ(sides(1, {true, false}), 4U); // x1 >= 2 fails the first, the second holds
    EXPECT_EQ(sides(1, {false, true}), 0U); // the second fails nowhere
    EXPECT_EQ(sides(1, {true, true}), 0U);
    EXPECT_EQ(sides(-1, {false, true}), 4U); // the second fails everywhere
    EXPECT_EQ(sides(-1, {false, false}), 0U);
}

struct InViewCase {
    const char* name;
    ViewEdges view;
    Box seen;
};

class LatticeInViewTest : public testing::TestWithParam<InViewCase> {};

// The renderers draw the range's points in sight only, whole numbers from the view's edges in.
TEST_P(LatticeInViewTest, KeepsTheRangesPointsInSight) {
    const Box range{-3, 10, 0, 5};
    const Box seen = latticeInView(range, GetParam().view);
    if (GetParam().seen.empty()) {
        EXPECT_TRUE(seen.empty());
    } else {
        EXPECT_EQ(seen, GetParam().seen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, LatticeInViewTest,
    testing::Values(InViewCase{"WholeRangeInAWiderView", {-10, 20, -1, 8}, {-3, 10, 0, 5}},
                    InViewCase{"FractionalEdgesRoundInwards", {-2.5, 3.5, 0.2, 4.9}, {-2, 3, 1, 4}},
                    InViewCase{"EdgesOnWholeNumbersKeepThem", {1, 2, 3, 3}, {1, 2, 3, 3}},
                    InViewCase{"ViewBesideTheRangeSeesNone", {11, 15, 0, 5}, {1, 0, 1, 0}},
                    InViewCase{"ViewBetweenTwoColumnsSeesNone", {1.2, 1.8, 0, 5}, {1, 0, 1, 0}}),
    test::RowName{});

} // namespace
} // namespace zv::analysis
