// The graph's handout as both faces lay it out: what it says, and how the text and the picture
// share the page.
#include "screens/graph_handout.h"
#include "screens/graph_texts.h"
#include "screens/problem_text.h"
#include "test_support/row_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zv::screens {
namespace {

Parameters sample() {
    Parameters q;
    q.Mx1 = 3;
    q.Mx2 = 2;
    q.f1 = {2, 3};
    q.f2 = {4, 1};
    q.fl = {12, 16};
    q.x1r = {0, 10};
    q.x2r = {0, 10};
    return q;
}

TEST(GraphHandout, WritesTheProblemOutOrSaysThereIsNone) {
    const GraphHandout with = graphHandout(sample(), "итоги", "обозначения", "");
    EXPECT_EQ(with.blocks[0].heading, graph_texts::problemHeading);
    EXPECT_EQ(with.blocks[0].text, problemText(sample()));
    EXPECT_EQ(with.blocks[1].heading, graph_texts::verdictsHeading);
    EXPECT_EQ(with.blocks[1].text, "итоги");
    EXPECT_EQ(with.blocks[2].heading, graph_texts::legendHeading);
    EXPECT_EQ(with.blocks[2].text, "обозначения");
    EXPECT_TRUE(with.stability.text.empty());

    const GraphHandout without = graphHandout(std::nullopt, "", "", "устойчивость");
    EXPECT_EQ(without.blocks[0].text, graph_texts::noProblem);
    EXPECT_EQ(without.stability.text, "устойчивость");
    EXPECT_FALSE(without.stability.heading.empty());
}

// A page 100 wide and 140 high, the picture 3:4, a gap of 2: the whole picture is 75 high, and
// 35 % of the page is 49.
struct FitRow {
    std::string name;
    // The blocks' height at a size, in the page's units.
    double perPoint;
    double fixed;
    double points;
    double pictureHeight;
};

class FitHandout : public testing::TestWithParam<FitRow> {};

TEST_P(FitHandout, ShrinksTheTextUntilThePictureKeepsItsShare) {
    const FitRow& row = GetParam();
    const HandoutFit fit = fitHandout(
        100, 140, 2, 0.75, [&row](double points) { return row.fixed + row.perPoint * points; });
    EXPECT_DOUBLE_EQ(fit.points, row.points);
    EXPECT_DOUBLE_EQ(fit.pictureHeight, row.pictureHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FitHandout,
    testing::Values(
        // 11 pt leaves 140 − 22 − 2 = 116: the picture is drawn whole.
        FitRow{"short", 2, 0, 11, 75},
        // 11 pt leaves 140 − 99 − 2 = 39, 10 pt 48, 9.5 pt 52.5: the first size with 49.
        FitRow{"long", 9, 0, 9.5, 52.5},
        // Even 6 pt leaves 140 − 150 − 2 < 0: the picture gets a fifth of the page.
        FitRow{"tooLong", 0, 150, 6, 28},
        // 6 pt leaves exactly 35 %: not cut to the floor.
        FitRow{"lastSizeJustFits", 2, 77, 6, 49}),
    test::RowName());

TEST(StabilityPoints, TakesTheLargestHalfPointThatFitsFromTenDownToSix) {
    EXPECT_DOUBLE_EQ(stabilityPoints([](double) { return true; }), 10);
    EXPECT_DOUBLE_EQ(stabilityPoints([](double points) { return points <= 8.5; }), 8.5);
    EXPECT_DOUBLE_EQ(stabilityPoints([](double) { return false; }), 6);
}

} // namespace
} // namespace zv::screens
