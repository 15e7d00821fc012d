/*
 * Turns a laid-out tree into one SVG string, and gives the CSS fonts that go with its texts. The
 * layout answers all questions of position, colour and wording for a given step; the code here
 * picks what falls near the visible part and writes it as markup. Edges go in first and node
 * groups after them, since SVG paints later elements over earlier ones. Fonts and markup take
 * their sizes from the same constants, so texts measured in those fonts match the ones drawn.
 */
#include "web/svg_tree.h"

#include "web/svg_text.h"

#include <string_view>

namespace zv::web {
namespace {

using analysis::PixelRect;
using analysis::TreeColour;
using analysis::TreeLayout;

// The quotes around the font name are needed in a CSS font string, but would end a double-quoted
// attribute, so treeSvg escapes this text and the font functions use it raw.
constexpr std::string_view family = "system-ui, \"DejaVu Sans\", sans-serif";
constexpr double fatePixels = 13;

std::string rgb(TreeColour c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
}

// Touching counts as meeting: a box whose right side is at 10 meets one whose left side is at 10.
bool meets(const PixelRect& a, const PixelRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool inside(double x, double y, const PixelRect& r) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

} // namespace

std::string treeFateFont() {
    return svgNumber(fatePixels) + "px " + std::string(family);
}

// Must stay the same product as valueSize in treeSvg, or the measured widths no longer fit the
// drawn text. Zoom stays out of both.
std::string treeValueFont() {
    return svgNumber(fatePixels * TreeLayout::valueScale) + "px " + std::string(family);
}

std::string treeSvg(const TreeLayout& layout, const TreeView& view) {
    // Width and height carry the zoom while the viewBox stays in scene units: a tree 400 units
    // wide at zoom 0.5 gets width 200 and a viewBox 400 wide. Coordinates and font sizes below are
    // therefore written unscaled.
    const PixelRect b = layout.bounds();
    const double w = b.right - b.left;
    const double h = b.bottom - b.top;
    // The page's box around it is the tree a screen reader reads; the picture only holds its items.
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tree\" role=\"none\" width=\"" +
        svgNumber(w * view.zoom) + "\" height=\"" + svgNumber(h * view.zoom) + "\" viewBox=\"" +
        svgNumber(b.left) + " " + svgNumber(b.top) + " " + svgNumber(w) + " " + svgNumber(h) +
        "\" font-family=\"" + xmlEscaped(family) + "\">";
    if (layout.empty()) {
        return svg + "</svg>";
    }
    // The visible part is widened by this much on either side and by one row above and below, so
    // items just outside it are written too.
    const double column = layout.nodeWidth() + TreeLayout::margin;
    const PixelRect grown{view.visible.left - column, view.visible.top - TreeLayout::rowHeight,
                          view.visible.right + column, view.visible.bottom + TreeLayout::rowHeight};
    const bool words = layout.wordsAt(view.zoom);
    const std::string fateSize = svgNumber(fatePixels);
    const std::string valueSize = svgNumber(fatePixels * TreeLayout::valueScale);

    // Edges and their bounds first, under the boxes.
    svg += "<g class=\"edges\" aria-hidden=\"true\">";
    // An edge appears once its child exists at this step, and needs at least one end inside the
    // widened area. Its label shares that test.
    for (const analysis::TreeEdge& e : layout.edges()) {
        if (!layout.created(e.child, view.step) ||
            (!inside(e.line.x1, e.line.y1, grown) && !inside(e.line.x2, e.line.y2, grown))) {
            continue;
        }
        svg += "<line x1=\"" + svgNumber(e.line.x1) + "\" y1=\"" + svgNumber(e.line.y1) +
               "\" x2=\"" + svgNumber(e.line.x2) + "\" y2=\"" + svgNumber(e.line.y2) +
               "\" stroke=\"" + rgb(layout.edgeColour(e, view.step)) + "\" stroke-width=\"" +
               svgNumber(TreeLayout::edgeWidth) + "\"/>";
        if (words && !e.label.empty()) {
            svg += "<text class=\"bound\" x=\"" + svgNumber(e.labelX) + "\" y=\"" +
                   svgNumber(e.labelY) + "\" text-anchor=\"" + (e.labelLeft ? "end" : "start") +
                   "\" dominant-baseline=\"central\" font-size=\"" + valueSize + "\" fill=\"" +
                   rgb(TreeLayout::labelInk) + "\">" + xmlEscaped(e.label) + "</text>";
        }
    }
    svg += "</g>";

    // Nodes count from 1, which leaves 0 free to mean no parent or no selection.
    for (int n = 1; n <= layout.nodeCount(); ++n) {
        const analysis::TreeNodeLook look = layout.look(n, view.step, view.selected);
        const PixelRect r = layout.nodeRect(n);
        if (!look.created || !meets(r, grown)) {
            continue;
        }
        const int parent = layout.parentOf(n);
        // childrenOf takes no step, so a node with children in the layout must also be solved by
        // this step before it is announced as expanded.
        const bool branched = !layout.childrenOf(n).empty() && layout.solved(n, view.step);
        svg += "<g class=\"node\" id=\"tree_node_" + std::to_string(n) + "\" data-node=\"" +
               std::to_string(n) + "\" role=\"treeitem\" aria-level=\"" +
               std::to_string(layout.depthOf(n) + 1) + "\"";
        // The root has no siblings to count. For other nodes the first child is position 1 and any
        // other is 2, which relies on at most two children per parent.
        if (parent != 0) {
            const std::vector<int>& siblings = layout.childrenOf(parent);
            svg += " aria-setsize=\"" + std::to_string(siblings.size()) + "\" aria-posinset=\"" +
                   std::to_string(siblings.front() == n ? 1 : 2) + "\"";
        }
        if (branched) {
            svg += " aria-expanded=\"true\"";
        }
        svg += std::string(" aria-selected=\"") + (n == view.selected ? "true" : "false") +
               "\" aria-label=\"" + xmlEscaped(layout.fateLine(n, view.step)) + ", " +
               xmlEscaped(layout.valueLine(n, view.step)) + "\">";
        // The node's tip: both its lines whole, also where the box shortened them.
        svg += "<title>" + xmlEscaped(layout.fateLine(n, view.step)) + "\n" +
               xmlEscaped(layout.valueLine(n, view.step)) + "</title>";
        svg += "<rect x=\"" + svgNumber(r.left) + "\" y=\"" + svgNumber(r.top) + "\" width=\"" +
               svgNumber(r.right - r.left) + "\" height=\"" + svgNumber(r.bottom - r.top) +
               "\" rx=\"" + svgNumber(TreeLayout::cornerRadius) + "\" fill=\"" + rgb(look.fill) +
               "\" stroke=\"" + rgb(look.border) + "\" stroke-width=\"" +
               svgNumber(look.borderWidth) + "\"" +
               (look.dashed ? " stroke-dasharray=\"4 2\"" : "") + "/>";
        // Without words the box stays bare, but its label and title above are still written.
        if (words) {
            const double cx = (r.left + r.right) / 2;
            const double height = r.bottom - r.top;
            // The two lines sit evenly about the middle: in a box 40 high they centre 11 and 29
            // below its top.
            svg += "<text x=\"" + svgNumber(cx) + "\" y=\"" + svgNumber(r.top + 1 + height / 4) +
                   "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-size=\"" +
                   fateSize + "\" fill=\"" + rgb(look.ink) + "\">" +
                   xmlEscaped(layout.shownFate(n, view.step)) + "</text>";
            svg += "<text x=\"" + svgNumber(cx) + "\" y=\"" +
                   svgNumber(r.top + 3 * height / 4 - 1) +
                   "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-size=\"" +
                   valueSize + "\" fill=\"" + rgb(look.ink) + "\">" +
                   xmlEscaped(layout.shownValue(n, view.step)) + "</text>";
        }
        svg += "</g>";
    }
    return svg + "</svg>";
}

} // namespace zv::web
