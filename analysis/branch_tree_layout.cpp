/*
 * Places the branch-and-bound tree in scene units once, then answers how its nodes and edges look
 * after a given step. The constructor measures the lines, derives one width for the whole tree,
 * sets the node centres and bounds, and only then builds the edges, which read those centres. The
 * queries change nothing: from the step they pick a node's solved or waiting line, its colours and
 * whether it is drawn yet. A line too wide for the box is shortened at drawing time, by a binary
 * search over its characters with the measure the layout has kept.
 */
#include "analysis/branch_tree_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace zv::analysis {
namespace {

constexpr std::string_view ellipsis = "…";

// Where each character of a UTF-8 text begins, and its end.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 a continuation byte has the top bits 10, so a byte that lacks them begins a
        // character. For "aж" (bytes 61 D0 B6) the result is 0, 1, 3: two starts and the end.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            at.push_back(i);
        }
    }
    at.push_back(text.size());
    return at;
}

TreeColour fillOf(Fate fate, bool newRecord) {
    switch (fate) {
    case Fate::waiting:
        return {255, 255, 255};
    case Fate::infeasible:
        return {246, 208, 208};
    case Fate::integer:
        return newRecord ? TreeColour{255, 222, 120} : TreeColour{208, 236, 200};
    case Fate::cutOff:
        return {222, 222, 222};
    case Fate::branched:
        break;
    }
    // Branched nodes leave the switch and get this colour.
    return {214, 228, 250};
}

} // namespace

std::string elideEnd(std::string_view text, double room,
                     const std::function<double(std::string_view)>& width) {
    if (width(text) <= room) {
        return std::string(text);
    }
    const std::vector<std::size_t> at = characterStarts(text);
    // The longest beginning that fits with the ellipsis after it.
    std::size_t lo = 0, hi = at.size() - 1;
    // Binary search on the number of characters kept. It relies on the width not shrinking as the
    // text grows. Rounding mid up makes `lo = mid` advance when the two ends are neighbours;
    // rounded down, the loop would never end. Zero characters is never measured, so the ellipsis
    // alone comes back even where it is wider than the room.
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (width(std::string(text.substr(0, at[mid])) + std::string(ellipsis)) <= room) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return std::string(text.substr(0, at[lo])) + std::string(ellipsis);
}

std::string elideMiddle(std::string_view text, double room,
                        const std::function<double(std::string_view)>& width) {
    if (width(text) <= room) {
        return std::string(text);
    }
    const std::vector<std::size_t> at = characterStarts(text);
    const std::size_t count = at.size() - 1;
    // As many characters kept as fit, the beginning's share one more than the end's when odd.
    auto kept = [&](std::size_t k) {
        // With k = 5 the beginning keeps 3 characters and the end 2; with k = 4 each keeps 2.
        const std::size_t head = (k + 1) / 2;
        const std::size_t tail = k / 2;
        return std::string(text.substr(0, at[head])) + std::string(ellipsis) +
               std::string(text.substr(at[count - tail]));
    };
    // At least one character must go, since the whole text is already known not to fit, so the
    // search stops at count - 1.
    std::size_t lo = 0, hi = count - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (width(kept(mid)) <= room) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return kept(lo);
}

// Nodes are looked up later as number - 1, so the subproblems must come numbered 1, 2, 3 and so
// on, in that order. The columns are matched to them by the same position.
TreeLayout::TreeLayout(const BranchAndBound& tree, TreeMeasure measure, const TreeWords& words)
    : measure_(std::move(measure)) {
    nodes_.reserve(tree.nodes.size());
    const std::string none = "—";
    const double noneWidth = measure_.value(none);
    double widest = 0;
    // Each node measured in the lines the whole tree shows: a solved one's fate and value, a
    // waiting one's number alone; the lines of a solved node before its step wait to be drawn.
    for (const Subproblem& s : tree.nodes) {
        Node n;
        n.parent = s.parent;
        n.depth = s.depth;
        n.step = s.step;
        n.kind = s.fate;
        n.newRecord = s.newRecord;
        n.record = s.number == tree.recordNode;
        n.children = s.children;
        const std::string number = std::to_string(s.number) + ": ";
        n.fate[0] = number + fateWord(s);
        n.fate[1] = number + std::string(words.waiting);
        n.value[0] = s.value ? std::string(words.valuePrefix) + s.value->text() : none;
        n.value[1] = none;
        n.valueWidth[1] = noneWidth;
        // Only the line the finished tree shows is measured and counts towards the common width. A
        // solved node's waiting line keeps the width -1, which tells shownFate to measure it when
        // it is drawn.
        if (s.step != 0) {
            n.fateWidth[0] = measure_.fate(n.fate[0]);
            n.valueWidth[0] = s.value ? measure_.value(n.value[0]) : noneWidth;
            widest = std::max({widest, n.fateWidth[0], n.valueWidth[0]});
        } else {
            n.fateWidth[1] = measure_.fate(n.fate[1]);
            widest = std::max(widest, n.fateWidth[1]);
        }
        nodes_.push_back(std::move(n));
    }
    // A widest line of 150.3 gives 151 + 12 = 163. Below 128 or above 384 the limit is taken
    // instead, and in the second case the longest lines are shortened.
    nodeWidth_ = std::clamp(std::ceil(widest) + 2 * nodePadding, narrowestNode, widestNode);

    const std::vector<double> columns = treeColumns(tree);
    // Nodes one column apart have 16 units between their boxes.
    const double columnWidth = nodeWidth_ + 16;
    double lo = 0, hi = 0;
    int depth = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Node& n = nodes_[i];
        n.x = columns[i] * columnWidth;
        n.y = n.depth * rowHeight;
        lo = std::min(lo, n.x);
        hi = std::max(hi, n.x);
        depth = std::max(depth, n.depth);
    }
    bounds_ = {lo - nodeWidth_ / 2 - margin, -nodeHeight / 2 - margin, hi + nodeWidth_ / 2 + margin,
               depth * rowHeight + nodeHeight / 2 + margin};

    for (const Subproblem& s : tree.nodes) {
        if (s.parent == 0) {
            continue;
        }
        // Both ends are read from the finished nodes, which is why the edges need a loop of their
        // own after the placing.
        const Node& from = node(s.parent);
        const Node& to = node(s.number);
        TreeEdge e;
        e.child = s.number;
        e.line = {from.x, from.y + nodeHeight / 2, to.x, to.y - nodeHeight / 2};
        const double midX = (e.line.x1 + e.line.x2) / 2;
        e.labelY = (e.line.y1 + e.line.y2) / 2;
        if (s.bound) {
            e.label = s.bound->text();
            // An upper bound is the "≤" branch, whose label goes left; the label's end is then 4
            // units from the edge's middle.
            e.labelLeft = s.bound->upper;
        }
        e.labelX = e.labelLeft ? midX - labelGap : midX + labelGap;
        edges_.push_back(std::move(e));
    }
}

PixelRect TreeLayout::nodeRect(int number) const {
    const Node& n = node(number);
    return {n.x - nodeWidth_ / 2, n.y - nodeHeight / 2, n.x + nodeWidth_ / 2, n.y + nodeHeight / 2};
}

int TreeLayout::nodeAt(double x, double y) const {
    // Rows are 82 apart and a box reaches 21 from its centre, so a point inside a box always
    // rounds to that box's row. At y = 100 the row is 1, whose boxes span 61 to 103. Points
    // between boxes fail the rectangle test and give 0.
    const auto row = static_cast<int>(std::lround(y / rowHeight));
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].depth != row) {
            continue;
        }
        const auto number = static_cast<int>(i + 1);
        const PixelRect r = nodeRect(number);
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) {
            return number;
        }
    }
    return 0;
}

bool TreeLayout::created(int number, int step) const {
    const Node& n = node(number);
    // A child appears as soon as its parent is solved, which can be well before its own step.
    return step == 0 || n.parent == 0 || node(n.parent).step <= step;
}

bool TreeLayout::solved(int number, int step) const {
    // Index 0 is the solved line and 1 the waiting one, so the choice of line doubles as the test.
    // In the full picture (step 0) a node that no step solves still counts as waiting.
    return shown(node(number), step) == 0;
}

TreeNodeLook TreeLayout::look(int number, int step, int selected) const {
    const Node& n = node(number);
    TreeNodeLook l;
    l.created = created(number, step);
    l.solved = solved(number, step);
    l.fill = l.solved ? fillOf(n.kind, n.newRecord) : TreeColour{255, 255, 255};
    l.border = l.solved ? TreeColour{60, 60, 60} : TreeColour{170, 170, 170};
    l.ink = l.solved ? TreeColour{20, 20, 20} : TreeColour{150, 150, 150};
    l.dashed = !l.solved;
    // The record mark waits for the node's own step, so an earlier step does not give the final
    // record away.
    if (l.solved && n.record) {
        l.border = {170, 110, 0};
        l.borderWidth = 3;
    }
    // Tested last, so that selection overrides the record's border.
    if (number == selected) {
        l.border = {20, 80, 200};
        l.borderWidth = 3.5;
    }
    return l;
}

TreeColour TreeLayout::edgeColour(const TreeEdge& edge, int step) const {
    return solved(edge.child, step) ? TreeColour{90, 90, 90} : TreeColour{180, 180, 180};
}

const std::string& TreeLayout::fateLine(int number, int step) const {
    const Node& n = node(number);
    return n.fate[shown(n, step)];
}

const std::string& TreeLayout::valueLine(int number, int step) const {
    const Node& n = node(number);
    return n.value[shown(n, step)];
}

std::string TreeLayout::shownFate(int number, int step) const {
    const Node& n = node(number);
    const std::size_t k = shown(n, step);
    // A width measured here is not stored, as the method is const; it is worked out again at the
    // next call.
    const double width = n.fateWidth[k] >= 0 ? n.fateWidth[k] : measure_.fate(n.fate[k]);
    return width <= room() ? n.fate[k] : elideEnd(n.fate[k], room(), measure_.fate);
}

std::string TreeLayout::shownValue(int number, int step) const {
    const Node& n = node(number);
    const std::size_t k = shown(n, step);
    const double width = n.valueWidth[k] >= 0 ? n.valueWidth[k] : measure_.value(n.value[k]);
    // Cutting the middle keeps both ends of a long number in sight.
    return width <= room() ? n.value[k] : elideMiddle(n.value[k], room(), measure_.value);
}

} // namespace zv::analysis
