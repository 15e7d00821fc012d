// The picture of a run as SVG, for the page: the same description (analysis::Picture) that the
// desktop's graph window paints, laid out by the same rules and drawn in the same order. Colours
// and sizes come from the page's style sheet through each element's class (pictureCss() writes
// those rules from the style table), so the SVG says only what is drawn and where.
#pragma once

#include "analysis/picture.h"
#include "analysis/picture_layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv::web {

using analysis::PlotFrame;

// The whole picture as one <svg> element. `marked` is the point the user checks; `measure` is
// how the page's font (pictureStyle.pageFont) writes a text, which the browser tells.
std::string pictureSvg(const analysis::Picture& picture, const PlotFrame& frame,
                       std::optional<analysis::LatticePoint> marked,
                       const analysis::TextMeasure& measure);

// The style sheet's rules for the picture's classes, made from the style table.
std::string pictureCss();

// The picture as a file of its own, which looks the same wherever it is opened: `svg` (as
// pictureSvg() made it) with its title, its description and the rules of its classes inside.
std::string standaloneSvg(std::string_view svg, std::string_view title,
                          std::string_view description);

} // namespace zv::web
