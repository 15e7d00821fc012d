// The look of the picture, each colour, size and dash written once: the desktop's painter, the
// page's SVG writer and the page's style sheet (made from this table and checked against it)
// all draw with these. Sizes are in the picture's pixels, as a 96-dpi screen shows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zv::analysis {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
};

// The lengths of a dashed line's dashes and gaps in turn, in pixels; no lengths is solid.
struct Dashes {
    std::array<double, 4> lengths{};
    std::size_t count = 0;
};

struct PictureStyle {
    Colour background{255, 255, 255};
    Colour text{0, 0, 0};
    Colour grid{226, 226, 226};
    Colour axis{0, 0, 0};
    Colour range{80, 80, 80};
    Colour regionFill{196, 232, 190};
    Colour regionEdge{60, 140, 60};
    // The constraint lines, and the tints of their infeasible sides.
    std::array<Colour, 2> line{{{30, 90, 200}, {200, 70, 20}}};
    std::array<Colour, 2> tint{{{30, 90, 200, 28}, {200, 70, 20, 28}}};
    Colour level{40, 40, 40};
    Colour continuous{150, 30, 150};
    Colour cut{120, 120, 120};
    Colour cutText{60, 60, 60};
    Colour halo{255, 255, 255, 215};
    Colour point{0, 0, 0};
    Colour hollowEdge{70, 70, 70};
    Colour faintPoint{140, 140, 140};
    Colour messageEdge{120, 120, 120};
    Colour messageFill{255, 255, 240, 235};
    Colour overlayLine{110, 40, 160};
    Colour hatch{90, 90, 90};
    Colour hull{0, 120, 110};          // the hull of the feasible lattice points
    Colour extremeLevel{150, 30, 150}; // the level lines at the ends of Mx1's range

    double lineWidth = 2;        // constraint lines, the frame of the range, marks
    double bindingWidth = 4;     // a constraint binding at the continuous optimum
    double hullWidth = 2;        // the outline of the hull of the feasible lattice points
    double thinWidth = 1.5;      // the level line, rings, the optimum's ring
    double hollowWidth = 1.1;    // the edge of a hollow lattice point
    double hatchWidth = 1;       // the strokes across a removed strip, and its edge
    double hatchGap = 7;         // between those strokes
    double optimalEdgeWidth = 4; // a continuous optimum along a whole edge
    double regionDot = 4;        // a region that is one point
    double regionSegment = 5;    // a region that is one segment
    double numberRadius = 9;     // the circle of a line's number
    double optimumDot = 5.5;     // a point of the run's optimum, and its ring
    double optimumRing = 9;
    double diamond = 7; // a corner of the continuous optimum
    double cutRing = 9; // the best point without a range edge
    double cutDot = 3;
    double markHalf = 8; // the square round the point the user checks
    double axisArrow = 9;
    double levelArrow = 10;
    double arrowLength = 64; // the gradient's arrow from the optimum
    double tickHalf = 3;     // a tick mark, each side of its axis

    Dashes rangeDashes{{8, 4}, 2};
    Dashes levelDashes{{7, 5}, 2};
    Dashes overlayDashes{{8, 4, 2, 4}, 4};
    Dashes ringDots{{1.5, 3}, 2};    // the ring round a point a range edge cuts off
    Dashes extremeDashes{{3, 4}, 2}; // the level lines at the ends of Mx1's range

    // Lattice points closer than this are not drawn one by one; from `ringSpacing` on a point
    // is a ring of `latticeShare` of the spacing (within the bounds), closer a small dot.
    double minPointSpacing = 4;
    double ringSpacing = 10;
    double latticeShare = 0.14;
    double latticeMin = 2.4;
    double latticeMax = 4.5;
    double denseDot = 1.5;
    double faintDot = 0.7;

    // Pixels kept free around the range a view opens on, for the axis labels.
    double margin = 36;
    // The room a text's halo adds to its width.
    double labelPad = 4;
    // The page's text in the picture; the desktop draws with its window's font.
    std::string_view pageFont = "12px system-ui, \"DejaVu Sans\", sans-serif";
    double pageFontPixels = 12;
};

// The one table every renderer draws with.
inline constexpr PictureStyle pictureStyle{};

// `top` laid over `below`: opaque where `below` is.
Colour over(Colour top, Colour below);

// The contrast of two opaque colours as the accessibility guidelines measure it, 1 … 21; text
// needs 4.5 or more.
double contrastRatio(Colour a, Colour b);

// Every colour the picture draws text in, each with a background it may stand on: a text kind
// appears once for each background.
struct TextColours {
    const char* what;
    Colour text;
    Colour background;
};
std::vector<TextColours> textColours(const PictureStyle& style);

} // namespace zv::analysis
