// The graph's handout, as the desktop's PDF and the page's printed sheet both lay it out: one A4
// page with the problem above the picture and the verdicts and the legend below it, and the
// stability analysis on a page of its own when the graph shows it. The text shrinks in half
// points, and the picture with the room left, until the picture keeps a good share of the page.
#pragma once

#include "core/parameters.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zv::screens {

struct HandoutBlock {
    std::string heading;
    std::string text; // lines joined by "\n"; a block without text is left out
};

struct GraphHandout {
    // Above the picture, then below it.
    std::array<HandoutBlock, 3> blocks;
    // The second page; no text for none.
    HandoutBlock stability;
};

// `problem` from problemOf(), written out or said to be missing; `verdicts` and `legend` the
// picture's; `stability` the analysis's text, or empty when the graph does not show it.
GraphHandout graphHandout(const std::optional<Parameters>& problem, std::string verdicts,
                          std::string legend, std::string stability);

// The sizes of the first page. A heading is one point larger than its text, and bold.
inline constexpr double handoutTextPoints = 11;
inline constexpr double handoutSmallestPoints = 6;
// The picture's least share of the page's height before the text shrinks no further, and the
// least it is given even then.
inline constexpr double handoutPictureShare = 0.35;
inline constexpr double handoutPictureFloor = 0.2;
// About 3 mm, in inches: below each block's text.
inline constexpr double handoutGapInches = 0.12;
// The picture's texts are as large as in a picture this many pixels wide: the page holds it
// some 18 cm wide, where a wider picture's came out 5 points high.
inline constexpr double handoutPictureTextWidth = 800;

struct HandoutFit {
    double points = handoutTextPoints;
    double pictureHeight = 0;
};

// The text size and the picture's height on a page `width` × `height` (any unit, the gap in
// it) for a picture of `aspect` (height / width). `blocksHeight(points)` is the height the
// blocks with text take at that size, headings and gaps included.
HandoutFit fitHandout(double width, double height, double gap, double aspect,
                      const std::function<double(double points)>& blocksHeight);

// The stability page's text size, in half points from 10 pt down to 6 pt: the first at which
// `fits(points)` says the heading and the text fit the page.
double stabilityPoints(const std::function<bool(double points)>& fits);

} // namespace zv::screens
