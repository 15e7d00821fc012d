// The picture of a run as SVG, for the page: the same description (analysis::Picture) that the
// desktop's graph window paints, laid out by the same rules and drawn in the same order. Colours
// and sizes come from the style table twice: as the rules of each element's class for the page's
// style sheet (pictureCss()), and as the element's own attributes, with the same values, for
// viewers that read no style sheet or only part of one.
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

// The attributes (` fill="#000000" stroke="none"`, each with a space before it) that the rules
// of pictureCss() give an element of this name and these classes in a group of the classes
// `within`.
std::string presentation(std::string_view element, std::string_view classes,
                         std::string_view within);

// The picture as a file of its own, which looks the same wherever it is opened: `svg` (as
// pictureSvg() made it) with its title, its description and the rules of its classes inside.
std::string standaloneSvg(std::string_view svg, std::string_view title,
                          std::string_view description);

} // namespace zv::web
