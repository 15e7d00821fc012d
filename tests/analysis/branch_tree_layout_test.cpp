// The branch-and-bound tree's layout, as the desktop paints it and the page writes it: boxes that
// never overlap, edges from a parent's bottom to its child's top with the bound on the outer side,
// what a step shows, and lines shortened to their box.
#include "analysis/branch_tree_layout.h"
#include "test_support/problems.h"
#include "test_support/row_name.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::analysis {
namespace {

// Seven pixels a character, whatever its bytes: a face in which a shortened line is easy to
// reckon.
double sevenEach(std::string_view text) {
    double w = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing, so "Ц" (two
        // bytes) and "…" (three bytes) both measure 7.
        w += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 7 : 0;
    }
    return w;
}

// Both measures are the same function, so the width of a line depends on its number of characters
// alone.
const TreeMeasure measure{sevenEach, sevenEach};
// The step test below repeats these two texts as literals; a change here has to be made there too.
const TreeWords words{"ждёт", "ЦФ = "};

// The room is in the units of sevenEach, so 35 is room for five characters. The last two fields
// are the results expected from cutting the end and from cutting the middle.
struct ElideRow {
    std::string name;
    std::string text;
    double room;
    std::string end, middle;
};

class Elide : public testing::TestWithParam<ElideRow> {};

// The ellipsis takes its own 7 out of the room. Room 42 holds six characters: five digits and "…"
// when the end is cut, or three, "…" and two when the middle is, the odd character going to the
// head.
TEST_P(Elide, KeepsWhatFitsAndCutsBetweenCharacters) {
    const ElideRow& row = GetParam();
    EXPECT_EQ(elideEnd(row.text, row.room, sevenEach), row.end);
    EXPECT_EQ(elideMiddle(row.text, row.room, sevenEach), row.middle);
}

// "ЦФ = 27/2" is nine characters, exactly 63, so a line that just fills its room stays whole.
// Counted in bytes it would be eleven and would be cut.
INSTANTIATE_TEST_SUITE_P(
    Lines, Elide,
    testing::Values(ElideRow{"fits", "ЦФ = 27/2", 63, "ЦФ = 27/2", "ЦФ = 27/2"},
                    // Two-byte letters: a cut inside one would leave a broken character.
                    ElideRow{"cyrillic", "отсечена", 35, "отсе…", "от…на"},
                    ElideRow{"digits", "1234567890", 42, "12345…", "123…90"},
                    ElideRow{"onlyTheEllipsisFits", "abc", 7, "…", "…"}),
    test::RowName());

struct TreeRow {
    std::string name;
    Parameters problem;
    BranchRules rules;
};

class Layout : public testing::TestWithParam<TreeRow> {
protected:
    // Members are initialised in the order they are declared, so the tree has to stay above the
    // layout that is built from it.
    BranchAndBound tree = branchAndBound(GetParam().problem, GetParam().rules);
    TreeLayout layout{tree, measure, words};
};

TEST_P(Layout, BoxesInARowNeverOverlapAndStayInsideTheBounds) {
    // Stops here on a mismatch, because the loops below use the layout's count to look up nodes of
    // the tree. Nodes are numbered from 1.
    ASSERT_EQ(layout.nodeCount(), static_cast<int>(tree.nodes.size()));
    const PixelRect b = layout.bounds();
    for (int a = 1; a <= layout.nodeCount(); ++a) {
        const PixelRect r = layout.nodeRect(a);
        EXPECT_GE(r.left, b.left + TreeLayout::margin) << a;
        EXPECT_LE(r.right, b.right - TreeLayout::margin) << a;
        EXPECT_LE(r.bottom, b.bottom - TreeLayout::margin) << a;
        // A row's height is measured from box centre to box centre: the root, at depth 0, is
        // centred on y = 0 and its top lies half a box above it.
        EXPECT_DOUBLE_EQ(r.top,
                         tree.node(a).depth * TreeLayout::rowHeight - TreeLayout::nodeHeight / 2);
        // Starting at a + 1 takes each pair once. Only boxes of the same depth are compared, and
        // sides that touch are allowed.
        for (int c = a + 1; c <= layout.nodeCount(); ++c) {
            const PixelRect s = layout.nodeRect(c);
            if (tree.node(a).depth == tree.node(c).depth) {
                EXPECT_TRUE(r.right <= s.left || s.right <= r.left) << a << " and " << c;
            }
        }
        // The hit test has to undo nodeRect: the centre of a box leads back to the number of its
        // node.
        const double cx = (r.left + r.right) / 2;
        const double cy = (r.top + r.bottom) / 2;
        EXPECT_EQ(layout.nodeAt(cx, cy), a);
    }
}

TEST_P(Layout, EdgesRunFromParentToChildWithTheBoundOnTheOuterSide) {
    // Every node but the root hangs on one edge, hence one edge fewer than there are nodes.
    ASSERT_EQ(layout.edges().size(), tree.nodes.size() - 1);
    for (const TreeEdge& e : layout.edges()) {
        const Subproblem& child = tree.node(e.child);
        const PixelRect from = layout.nodeRect(child.parent);
        const PixelRect to = layout.nodeRect(e.child);
        EXPECT_DOUBLE_EQ(e.line.x1, (from.left + from.right) / 2);
        EXPECT_DOUBLE_EQ(e.line.y1, from.bottom);
        EXPECT_DOUBLE_EQ(e.line.x2, (to.left + to.right) / 2);
        EXPECT_DOUBLE_EQ(e.line.y2, to.top);
        // The bound is read on the next lines, so a child without one ends the test before the
        // empty optional is dereferenced.
        ASSERT_TRUE(child.bound);
        EXPECT_EQ(e.label, child.bound->text());
        const double mid = (e.line.x1 + e.line.x2) / 2;
        // The "≤" child stands left of its parent, its bound further left.
        EXPECT_EQ(e.labelLeft, child.bound->upper) << e.child;
        // The flag is checked against the geometry as well: the label lies on the named side of
        // the edge's middle, and the child on the same side of its parent.
        EXPECT_EQ(e.labelLeft, e.labelX < mid) << e.child;
        EXPECT_EQ(e.labelLeft, e.line.x2 < e.line.x1) << e.child;
    }
}

TEST_P(Layout, AStepShowsWhatIsSolvedAndCreatedByThen) {
    const auto steps = static_cast<int>(tree.order.size());
    for (int step = 1; step <= steps; ++step) {
        // Steps count from 1 and the order from 0: step 1 selects order[0], the number of the node
        // solved first.
        const int selected = tree.order[static_cast<std::size_t>(step - 1)];
        for (const Subproblem& s : tree.nodes) {
            const TreeNodeLook look = layout.look(s.number, step, selected);
            // Step 0 marks a node that was not solved, so it has to be excluded before the
            // comparison, which 0 would pass at any step.
            const bool solved = s.step != 0 && s.step <= step;
            // A child comes into being when its parent is solved; the root has parent 0 and is
            // there from the start.
            const bool created = s.parent == 0 || tree.node(s.parent).step <= step;
            EXPECT_EQ(look.solved, solved) << "step " << step << ", node " << s.number;
            EXPECT_EQ(look.created, created) << "step " << step << ", node " << s.number;
            EXPECT_EQ(look.dashed, !solved);
            EXPECT_EQ(layout.fateLine(s.number, step),
                      std::to_string(s.number) + ": " + (solved ? fateWord(s) : "ждёт"));
            // The dash stands for two cases: a node not solved yet, and a solved one that has no
            // value.
            if (!solved || !s.value) {
                EXPECT_EQ(layout.valueLine(s.number, step), "—");
            } else {
                EXPECT_EQ(layout.valueLine(s.number, step), "ЦФ = " + s.value->text());
            }
            if (s.number == selected) {
                EXPECT_EQ(look.border, (TreeColour{20, 80, 200}));
            }
        }
    }
    // The whole tree: every solved node solved, the record marked.
    for (const Subproblem& s : tree.nodes) {
        // Step 0 asks for the finished tree, and selected 0 matches no node because numbers start
        // at 1, so the record's thicker border is not hidden by a selection.
        const TreeNodeLook look = layout.look(s.number, 0, 0);
        EXPECT_TRUE(look.created);
        EXPECT_EQ(look.solved, s.step != 0);
        EXPECT_EQ(look.borderWidth, s.number == tree.recordNode ? 3 : 1.2) << s.number;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, Layout,
    testing::Values(
        TreeRow{"roundingMistake", problems::roundingMistake, {}},
        TreeRow{"roundingMistakeX2FirstUpperFirst",
                problems::roundingMistake,
                {BranchVariable::x2First, NodeOrder::depthUpperFirst}},
        TreeRow{"workedExampleBestBound", test::workedExample, {{}, NodeOrder::bestBound}},
        TreeRow{"thinPath", test::thinPath(12), {}},
        TreeRow{"textbookRow7X1First", problems::textbookRow(7), {BranchVariable::x1First, {}}}),
    test::RowName());

TEST(TreeLayoutWidth, GrowsForTheLongestLineUpToTheWidestAndShortensPastIt) {
    const BranchAndBound tree = branchAndBound(problems::roundingMistake);
    const auto wide = [](double each) {
        // sevenEach(text) / 7 is the number of characters, so the result gives each one the asked
        // width. The width is captured by value because the function outlives this call.
        return [each](std::string_view text) {
            return each * sevenEach(text) / 7;
        };
    };
    // Narrow letters: the narrowest box; wider: a box that fits the longest line; very wide: the
    // widest box, with lines shortened to it.
    EXPECT_EQ(TreeLayout(tree, {wide(1), wide(1)}, words).nodeWidth(), TreeLayout::narrowestNode);
    const TreeLayout middle(tree, {wide(12), wide(12)}, words);
    EXPECT_GT(middle.nodeWidth(), TreeLayout::narrowestNode);
    EXPECT_LT(middle.nodeWidth(), TreeLayout::widestNode);
    const TreeLayout widest(tree, {wide(40), wide(40)}, words);
    EXPECT_EQ(widest.nodeWidth(), TreeLayout::widestNode);
    bool shortened = false;
    for (int n = 1; n <= widest.nodeCount(); ++n) {
        for (const TreeLayout* l : {&middle, &widest}) {
            // The text has the box less the padding on its left and right.
            const double room = l->nodeWidth() - 2 * TreeLayout::nodePadding;
            // A line must be measured with the letters its layout was built with; the other width
            // would make the comparison with the room meaningless.
            const auto each = l == &middle ? wide(12) : wide(40);
            EXPECT_LE(each(l->shownFate(n, 0)), room) << n;
            EXPECT_LE(each(l->shownValue(n, 0)), room) << n;
            // The middle box grew to fit its longest line, so there nothing may be cut.
            if (l == &middle) {
                EXPECT_EQ(l->shownFate(n, 0), l->fateLine(n, 0));
                EXPECT_EQ(l->shownValue(n, 0), l->valueLine(n, 0));
            }
        }
        // One cut line among all the nodes is enough: short lines may fit even in the widest box.
        shortened = shortened || widest.shownFate(n, 0) != widest.fateLine(n, 0);
    }
    EXPECT_TRUE(shortened);
}

} // namespace
} // namespace zv::analysis
