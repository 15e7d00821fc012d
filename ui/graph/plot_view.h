#pragma once

#include "analysis/picture_style.h"
#include "analysis/plot_ticks.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// (Only declared here: moc reads this header through graph_plot.h, and the layout's header
// brings in what it cannot parse.)
namespace zv::analysis {
struct PlotFrame;
}

namespace zv::ui {

// The map between the plane (x1 to the right, x2 up) and the pixels of the plot: a scale for
// each axis and the point of the plane at the centre of the widget.
class PlotView {
public:
    // Pixels kept free around the fitted rectangle for the axis labels.
    static constexpr double margin = analysis::pictureStyle.margin;

    void setSize(QSizeF size);
    QSizeF size() const { return size_; }

    // Both axes at one scale, as on squared paper, where the range's aspect allows it; otherwise
    // fit() stretches one axis as far as the range needs to fill the plot.
    void setEqualScales(bool on) { equalScales_ = on; }
    bool equalScales() const { return equalScales_; }

    // Fits `world` (x1 from left() to right(), x2 from top() to bottom(), so QRectF's top is the
    // lower edge) into the widget.
    void fit(const QRectF& world);
    // Scales by `factor` about the pixel `anchor`, which keeps its point of the plane.
    void zoomAt(QPointF anchor, double factor);
    // Moves the picture by `delta` pixels.
    void panBy(QPointF delta);

    // The same map as the analysis and the page hold it.
    analysis::PlotFrame frame() const;
    void setFrame(const analysis::PlotFrame& frame);

    QPointF toScreen(double x1, double x2) const;
    QPointF toScreen(QPointF world) const { return toScreen(world.x(), world.y()); }
    QPointF toWorld(QPointF screen) const;
    // The part of the plane the widget shows: left, right in x1 and bottom, top in x2.
    double left() const { return toWorld({0, 0}).x(); }
    double right() const { return toWorld({size_.width(), 0}).x(); }
    double top() const { return toWorld({0, 0}).y(); }
    double bottom() const { return toWorld({0, size_.height()}).y(); }

    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }

private:
    void clamp();

    QSizeF size_{1, 1};
    double cx_ = 0;
    double cy_ = 0;
    double sx_ = 1;
    double sy_ = 1;
    double homeScale_ = 1;
    bool equalScales_ = false;
};

using analysis::ticks;
using analysis::tickStep;
// The tick label of the analysis, as Qt text.
QString tickLabel(double value, double step);

} // namespace zv::ui
