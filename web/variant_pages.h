// The pictures of a variant set's print pages: the empty grid a task's page gives for the graph
// by hand, and the graph an answer's page shows, drawn as the page's graph draws it.
#pragma once

#include "analysis/picture_layout.h"
#include "core/parameters.h"

#include <string>

namespace zv::web {

// The grid as one <svg> element in millimetres, as large as fits width × height.
std::string taskGridSvg(const Parameters& problem, double widthMm, double heightMm);

// The graph of the problem solved, the whole range fitted into width × height pixels.
std::string variantGraphSvg(const Parameters& problem, double width, double height,
                            const analysis::TextMeasure& measure);

} // namespace zv::web
