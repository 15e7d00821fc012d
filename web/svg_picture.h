// The picture of a run as SVG, for the page: the same description (analysis::Picture) that the
// desktop's graph window paints, drawn in the same order. Colours come from the page's style
// sheet through each element's class, so the SVG says only what is drawn and where.
#pragma once

#include "analysis/picture.h"

#include <optional>
#include <string>

namespace zv::web {

// The map between the plane and the plot's pixels: the point of the plane at the plot's centre
// and a scale for each axis, as the desktop's plot keeps them.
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
};

// The frame that shows `area` in a plot of this size: equal scales unless a third of the plot
// would stay empty, the room left over to the right and the top, as the desktop opens its view.
PlotFrame fitFrame(const analysis::Area& area, double width, double height);

// The whole picture as one <svg> element. `marked` is the point the user checks.
std::string pictureSvg(const analysis::Picture& picture, const PlotFrame& frame,
                       std::optional<analysis::LatticePoint> marked);

} // namespace zv::web
