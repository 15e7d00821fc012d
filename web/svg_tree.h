// The branch-and-bound tree as SVG, for the page: the same layout (analysis::TreeLayout) that the
// desktop's window paints, drawn in the same order with the same colours. Each node drawn is a
// treeitem for a screen reader, with its level, named by its two lines.
#pragma once

#include "analysis/branch_tree_layout.h"

#include <string>

namespace zv::web {

// The faces of a node's lines, as CSS fonts: the page measures its texts in them.
std::string treeFateFont();
std::string treeValueFont();

struct TreeView {
    int step = 0;     // 0: the whole tree
    int selected = 0; // the node the step solved, 0 for none
    double zoom = 1;  // pixels per scene unit
    // The part of the scene to draw (scene units); the rest is left out, as the desktop paints
    // only what its view shows.
    analysis::PixelRect visible{};
};

// One <svg> element as large as the whole tree at this zoom; the element around it is the tree.
std::string treeSvg(const analysis::TreeLayout& layout, const TreeView& view);

} // namespace zv::web
