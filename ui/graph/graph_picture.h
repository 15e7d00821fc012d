#pragma once

#include "analysis/picture.h"
#include "ui/graph/graph_painter.h"
#include "ui/graph/graph_run.h"
#include "ui/graph/plot_view.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace zv::ui {

// The picture of one run as the window holds it: the description worked out once when the run
// arrives, and what the window reads of it in Qt's terms.
class GraphPicture {
public:
    GraphPicture() = default;
    explicit GraphPicture(const GraphRun& run);

    const GraphRun& run() const { return run_; }
    const analysis::Picture& description() const { return picture_; }
    // What another method draws over the picture (a subproblem, cut lines, marked points).
    void setOverlays(std::vector<analysis::Overlay> overlays);
    // Whether the hull of the feasible lattice points, and the level lines at the ends of Mx1's
    // range with the binding constraints, are drawn.
    void showStability(bool hull, bool limits);

    bool hasGeometry() const { return picture_.hasGeometry(); }
    bool showsOptimum() const { return picture_.showsOptimum(); }
    const analysis::Box& range() const { return picture_.range; }

    QRectF home() const;
    QString message() const;
    QString summary() const;
    QString verdicts() const;
    // The legend under its heading; empty when there is no picture to explain.
    QString legend() const;

    std::optional<analysis::PointCheck> check(std::int16_t x1, std::int16_t x2) const;
    QString tooltip(std::int16_t x1, std::int16_t x2) const;

private:
    GraphRun run_;
    analysis::Picture picture_;
};

// Paints the picture as the view shows it with the window's style: the same code for the
// window, PNG and SVG. `marked` is the point the user checks.
void paintGraph(QPainter& painter, const GraphPicture& picture, const PlotView& view,
                const QFont& font, std::optional<LatticePoint> marked,
                PaintQuality quality = PaintQuality::still);

} // namespace zv::ui
