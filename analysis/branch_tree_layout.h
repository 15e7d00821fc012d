// The branch-and-bound tree as a picture: each subproblem a box with its number and fate over its
// value, an edge from its parent with the bound it adds beside it. Worked out once per tree for
// the desktop's painter and the page's SVG writer alike, which differ only in how wide their
// fonts write a text (each passes its own measure) and in how they draw what is placed.
//
// Scene units are pixels at zoom 1; the root's centre is at (0, 0), a row per depth below it.
#pragma once

#include "analysis/branch_bound.h"
#include "analysis/picture.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::analysis {

// How the renderer writes a node's two lines: the width of a text in the face of the number and
// fate, and in the smaller face of the value. The layout keeps them, to shorten a line when it is
// drawn: they must hold what they measure with (copies, not references).
struct TreeMeasure {
    std::function<double(std::string_view text)> fate;
    std::function<double(std::string_view text)> value;
};

// The tree's own words, which the faces' texts header holds: a subproblem before it is solved,
// and what its value follows.
struct TreeWords {
    std::string_view waiting;
    std::string_view valuePrefix;
};

struct TreeColour {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const TreeColour&, const TreeColour&) = default;
};

// How a node is drawn after a step.
struct TreeNodeLook {
    bool created = false; // the root, or a child of a subproblem solved by then; else not drawn
    bool solved = false;  // solved by then: its fate and value shown, else pale and dashed
    TreeColour fill, border, ink;
    double borderWidth = 1.2;
    bool dashed = false;
};

// An edge from a parent's bottom to its child's top, with the bound the child adds written on
// the edge's outer side: a "≤" branch's bound left of it, ending `labelGap` before its middle, a
// "≥" branch's right of it.
struct TreeEdge {
    int child = 0;
    PixelSegment line{};
    std::string label;
    double labelX = 0, labelY = 0; // the label's end nearest the edge, at its middle height
    bool labelLeft = true;
};

class TreeLayout {
public:
    static constexpr double narrowestNode = 128;
    static constexpr double widestNode = 3 * narrowestNode;
    static constexpr double nodeHeight = 42;
    static constexpr double rowHeight = nodeHeight + 40;
    // Room either side of a node's lines.
    static constexpr double nodePadding = 6;
    static constexpr double margin = 24;
    static constexpr double cornerRadius = 6;
    static constexpr double labelGap = 4;
    static constexpr double labelWidth = 120;
    static constexpr double labelHeight = 20;
    // The value's face, against the fate's.
    static constexpr double valueScale = 0.85;
    // Below this many pixels across, a node is drawn without its words.
    static constexpr double leastWordedWidth = 40;

    TreeLayout() = default;
    TreeLayout(const BranchAndBound& tree, TreeMeasure measure, const TreeWords& words);

    bool empty() const { return nodes_.empty(); }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    // As wide as the longest line needs, between the narrowest and the widest node.
    double nodeWidth() const { return nodeWidth_; }
    // The whole tree, margins included.
    PixelRect bounds() const { return bounds_; }
    PixelRect nodeRect(int number) const;
    // The node under a scene point, or 0.
    int nodeAt(double x, double y) const;
    int parentOf(int number) const { return node(number).parent; }
    int depthOf(int number) const { return node(number).depth; }
    // Numbers of a node's children, the "≤" branch first.
    const std::vector<int>& childrenOf(int number) const { return node(number).children; }
    // The step that solves the node, 0 if none does.
    int stepOf(int number) const { return node(number).step; }
    // Edges in the order of their children's numbers.
    const std::vector<TreeEdge>& edges() const { return edges_; }

    // Step 0 is the whole tree.
    bool created(int number, int step) const;
    bool solved(int number, int step) const;
    TreeNodeLook look(int number, int step, int selected) const;
    // An edge is drawn once its child is created, dark once the child is solved.
    TreeColour edgeColour(const TreeEdge& edge, int step) const;
    static constexpr TreeColour labelInk{40, 40, 40};
    static constexpr double edgeWidth = 1.2;

    // A node's lines after a step, whole ("3: ветвление", "ЦФ = 27/2"), and as its box shows
    // them: past the widest box the fate loses its end and the value its middle to "…". A line
    // is measured when the tree is laid out, or when it is first drawn; only one too wide is
    // shortened, when it is drawn.
    const std::string& fateLine(int number, int step) const;
    const std::string& valueLine(int number, int step) const;
    std::string shownFate(int number, int step) const;
    std::string shownValue(int number, int step) const;

    // Whether a node's words are drawn at `scale` pixels per scene unit.
    bool wordsAt(double scale) const { return scale * nodeWidth_ >= leastWordedWidth; }

private:
    struct Node {
        int parent = 0;
        int depth = 0;
        int step = 0;
        Fate kind = Fate::waiting;
        bool newRecord = false;
        bool record = false;
        std::vector<int> children;
        double x = 0, y = 0; // centre
        // Each line solved, then waiting, with its width; a width below 0 is not yet measured.
        std::array<std::string, 2> fate, value;
        std::array<double, 2> fateWidth{-1, -1}, valueWidth{-1, -1};
    };
    const Node& node(int number) const { return nodes_[static_cast<std::size_t>(number - 1)]; }
    static std::size_t shown(const Node& n, int step) {
        return n.step != 0 && (step == 0 || n.step <= step) ? 0 : 1;
    }

    double room() const { return nodeWidth_ - 2 * nodePadding; }

    TreeMeasure measure_;
    std::vector<Node> nodes_; // by number - 1
    std::vector<TreeEdge> edges_;
    double nodeWidth_ = narrowestNode;
    PixelRect bounds_{};
};

// `text` cut to fit `room` with "…" at its end (or in its middle), whole where it fits; cut
// between characters, never inside one's UTF-8 bytes.
std::string elideEnd(std::string_view text, double room,
                     const std::function<double(std::string_view)>& width);
std::string elideMiddle(std::string_view text, double room,
                        const std::function<double(std::string_view)>& width);

} // namespace zv::analysis
