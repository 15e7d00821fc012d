// Where a picture's axes, ticks and texts stand in a plot of pixels: worked out once here for
// the desktop's painter and the page's SVG writer alike, which differ only in how wide their
// fonts write a text (each passes its own measure) and in how they draw what is placed.
#pragma once

#include "analysis/picture.h"
#include "analysis/picture_style.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::analysis {

// The map between the plane (x1 to the right, x2 up) and a plot's pixels: the point of the
// plane at the plot's centre and a scale for each axis.
struct PlotFrame {
    double width = 1, height = 1; // pixels
    double cx = 0, cy = 0;        // the plane's point at the centre
    double sx = 1, sy = 1;        // pixels per unit

    double screenX(double x1) const { return (x1 - cx) * sx + width / 2; }
    double screenY(double x2) const { return height / 2 - (x2 - cy) * sy; }
    double left() const { return cx - width / 2 / sx; }
    double right() const { return cx + width / 2 / sx; }
    double bottom() const { return cy - height / 2 / sy; }
    double top() const { return cy + height / 2 / sy; }
    ViewEdges edges() const { return {left(), right(), bottom(), top()}; }
    PixelRect rect() const { return {0, 0, width, height}; }
};

// The graph's plot at the desktop window's usual size (1000 × 640, its panel 340 wide).
inline constexpr double usualPlotWidth = 660;
inline constexpr double usualPlotHeight = 640;
// Squared paper is what a run's picture opens on up to this stretch of its range.
inline constexpr double openEqualStretch = 3;

// How many times one axis would have to be stretched against the other for `home` to fill a plot
// of this many pixels, inside the margins kept for the axis labels: 1 when their aspects match.
double plotStretch(const Area& home, double width, double height);
// The frame a plot of this size opens `home` on, the scales as homeScales() gives them inside
// the margins: the room left over goes to the right and the top, so that the picture starts in
// the lower left corner, as on paper.
PlotFrame homeFrame(const Area& home, double width, double height, bool equal);
// Whether a run's picture opens on squared paper: unless it would leave most of the plot empty
// both in the plot as it is and at its usual size, so that a plot narrowed for the moment (by a
// step window beside it, or a phone held upright) does not take squared paper from a square
// range.
bool opensOnEqualScales(const Area& home, double width, double height);
// Whether squared paper is offered at all: not where the range would be a thin strip on it.
bool offersEqualScales(const Area& home, double width, double height);
// A saved picture's own size, whatever the plot's: 1200 × 900 pixels of a 96-dpi screen, a
// slide's or half a page's worth, where a graph squeezed beside a method's window gave a strip.
inline constexpr double savedPictureWidth = 1200;
inline constexpr double savedPictureHeight = 900;
// A saved picture of `width` × `height` pixels: the whole of `home` fitted anew when the plot
// shows it whole (`atHome`), else the part of the plane the plot shows, about its centre, grown
// to fill the picture.
PlotFrame savedFrame(const PlotFrame& shown, bool atHome, const Area& home, bool equal,
                     double width, double height);

// How the renderer's font writes a line of text: its width in pixels (bold or not), and the
// height of a line, the distance between lines and the height above the baseline.
struct TextMeasure {
    std::function<double(std::string_view text, bool bold)> width;
    double height = 15;
    double lineSpacing = 15;
    double ascent = 12;
};

// The ticks of both axes, and where the axes cross (in pixels); an axis is pinned at an edge
// when its place is out of view, and then has no arrow and no name.
struct AxesLayout {
    double stepX = 1, stepY = 1;
    std::vector<double> xs, ys;
    double axisX = 0, axisY = 0;
    bool x1Pinned = false, x2Pinned = false;
};
AxesLayout axesOf(const PlotFrame& frame, const TextMeasure& measure);

// The visible part of a line, in pixels, kept `inset` pixels inside the plot.
std::optional<PixelSegment> visibleLine(const PlotFrame& frame, const HalfPlane& line,
                                        double inset = 0);
// The gradient's arrow: from the first optimal point along (Mx1, Mx2) as the view stretches it,
// which is at a right angle to the level line only when both axes have one scale.
std::optional<PixelSegment> levelArrow(const Picture& picture, const PlotFrame& frame,
                                       const PictureStyle& style);
// The lattice points' radius in this view; 0 when they are not drawn one by one.
double latticeRadius(const PlotFrame& frame, const PictureStyle& style);

// Whose text a label is: it says the label's colour.
enum class LabelKind {
    tick,          // a tick label or an axis name
    note,          // the note that the axes' scales differ
    optimum,       // a point of the run's optimum, in bold
    continuous,    // a corner of the continuous optimum
    ring,          // what a range edge cuts off
    level,         // the level line's value
    overlay,       // a point another method marks
    overlayCorner, // a continuous optimum another method marks
    line1,         // a constraint line's number
    line2,
    overlayLine, // the number of a line another method draws
};
enum class LabelLook {
    bare,   // a tick label or an axis name
    halo,   // on a pale halo, so that grid and lines do not run through its letters
    number, // a line's number in a circle
};
Colour colourOf(LabelKind kind, const PictureStyle& style);

// A text of the picture where it is drawn, in the plot's pixels: centred in `rect`, line under
// line where it has several ('\n').
struct PlacedLabel {
    std::string text;
    PixelRect rect;
    LabelKind kind = LabelKind::tick;
    LabelLook look = LabelLook::halo;
    bool bold = false;
};

// Where every text of the picture stands in this view: each goes to the first of its candidate
// places that lies inside the plot and clear of the texts and marks placed before, and is left
// out when none is free (a point keeps its tooltip). Texts of points out of view are left out.
// `scalesDiffer` is the sentence that says the axes' scales differ ("%1" the axis, "%2" how
// many times), said wherever they do.
std::vector<PlacedLabel> placeLabels(const Picture& picture, const PlotFrame& frame,
                                     const PictureStyle& style, const TextMeasure& measure,
                                     std::string_view scalesDiffer);

// Whether two rectangles share more than an edge, and whether `inner` lies wholly in `outer`.
bool overlap(const PixelRect& a, const PixelRect& b);
bool inside(const PixelRect& inner, const PixelRect& outer);

} // namespace zv::analysis
