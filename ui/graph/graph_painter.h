#pragma once

#include "analysis/picture.h"
#include "ui/graph/plot_view.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace zv::ui {

// The colours and sizes of the picture, each named once. Sizes are in pixels of a 96-dpi
// screen; `forDensity` scales them for another.
struct PlotStyle {
    QColor background{Qt::white};
    QColor text{Qt::black};
    QColor grid{226, 226, 226};
    QColor axis{Qt::black};
    QColor range{80, 80, 80};
    QColor regionFill{196, 232, 190};
    QColor regionEdge{60, 140, 60};
    QColor line[2] = {QColor(30, 90, 200), QColor(200, 70, 20)};
    QColor tint[2] = {QColor(30, 90, 200, 28), QColor(200, 70, 20, 28)};
    QColor level{40, 40, 40};
    QColor continuous{150, 30, 150};
    QColor cut{120, 120, 120};
    QColor cutText{60, 60, 60};
    QColor halo{255, 255, 255, 215};
    QColor point{Qt::black};
    QColor hollowEdge{70, 70, 70};
    QColor faintPoint{140, 140, 140};
    QColor messageEdge{120, 120, 120};
    QColor messageFill{255, 255, 240, 235};
    QColor overlayLine{110, 40, 160};
    QColor hatch{90, 90, 90};

    // One pixel of a 96-dpi screen; every size below is given in it.
    double unit = 1;

    double lineWidth = 2;        // constraint lines, the frame of the range
    double optimalEdgeWidth = 4; // a continuous optimum along a whole edge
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

    double px(double pixels) const { return pixels * unit; }

    static PlotStyle forDensity(double dotsPerInch);
};

// The contrast of two colours as the accessibility guidelines measure it, 1 … 21; text needs
// 4.5 or more.
double contrastRatio(const QColor& a, const QColor& b);

// Every colour the picture draws text in, each with a background it may stand on: a text kind
// appears once for each background.
struct TextColours {
    const char* what;
    QColor text;
    QColor background;
};
std::vector<TextColours> textColours(const PlotStyle& style);

// A text of the picture where it is drawn, in the plot's pixels.
struct PlacedLabel {
    enum class Look {
        bare,   // a tick label or an axis name
        halo,   // on a pale halo, so that grid and lines do not run through its letters
        number, // a line's number in a circle
    };
    QString text;
    QRectF rect;
    QColor colour;
    bool bold = false;
    Look look = Look::halo;
};

// Where every text of the picture stands in this view: each goes to the first of its candidate
// places that lies inside the plot and clear of the texts and marks placed before, and is left
// out when none is free (a point keeps its tooltip). Texts of points out of view are left out.
std::vector<PlacedLabel> placeLabels(const analysis::Picture& picture, const PlotView& view,
                                     const PlotStyle& style, const QFont& font);

// How a picture is painted: `still` is the full picture; `moving` draws lines and shapes
// without antialiasing, for the frames of a zoom or a pan, which are soon painted again.
enum class PaintQuality { still, moving };

// Paints the picture as the view shows it into any paint device: the window, a PNG, an SVG, a
// PDF page. `marked` is the point the user checks.
void paintPicture(QPainter& painter, const analysis::Picture& picture, const PlotView& view,
                  const PlotStyle& style, const QFont& font, std::optional<LatticePoint> marked,
                  PaintQuality quality = PaintQuality::still);

// The lattice points closer than this many pixels are not drawn one by one.
inline constexpr double minPointSpacing = 4;

} // namespace zv::ui
