#pragma once

#include "analysis/problem_analysis.h"
#include "ui/graph/graph_run.h"
#include "ui/graph/plot_view.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace zv::ui {

// The picture of one run, worked out once when the run arrives: the exact analysis, the texts
// for the panel and the labels; painting only maps it onto the current view.
class GraphPicture {
public:
    GraphPicture() = default;
    explicit GraphPicture(GraphRun run);

    const GraphRun& run() const { return run_; }
    // The geometry is drawn after a complete run and after one that stopped at a limit.
    bool hasGeometry() const { return analysis_.has_value(); }
    // Only a complete run has an optimum to show.
    bool showsOptimum() const { return run_.outcome == GraphRun::Outcome::solved; }
    const analysis::Analysis& analysis() const { return *analysis_; }
    const analysis::HalfPlane& constraint(int which) const { return constraints_[which]; }
    const analysis::Box& range() const { return range_; }

    // The part of the plane Home shows: the range, the origin when the range starts there, and
    // the better points a range edge cuts off.
    QRectF home() const { return home_; }
    // Written on the plot itself: the hint before the first run, or the run's error.
    QString message() const { return message_; }
    // The panel's text: both optima and the range check.
    QString summary() const { return summary_; }

    // The check of one lattice point; nothing when there is no problem to check against.
    std::optional<analysis::PointCheck> check(std::int16_t x1, std::int16_t x2) const;
    // The tooltip for a point of the range: its line of the report, or the limit it reaches.
    QString tooltip(std::int16_t x1, std::int16_t x2) const;

private:
    GraphRun run_;
    std::optional<analysis::Analysis> analysis_;
    analysis::HalfPlane constraints_[2];
    analysis::Box range_{0, -1, 0, -1};
    QRectF home_{-1, -1, 12, 12};
    QString message_;
    QString summary_;
};

// How a picture is painted: `still` is the full picture; `moving` draws lines and shapes
// without antialiasing, for the frames of a zoom or a pan, which are soon painted again.
enum class PaintQuality { still, moving };

// Paints the picture as the view shows it: the same code for the window, PNG and SVG.
// `marked` is the point the user checks.
void paintGraph(QPainter& painter, const GraphPicture& picture, const PlotView& view,
                const QFont& font, std::optional<LatticePoint> marked,
                PaintQuality quality = PaintQuality::still);

// The lattice points closer than this many pixels are not drawn one by one.
inline constexpr double minPointSpacing = 4;

} // namespace zv::ui
