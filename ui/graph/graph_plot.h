#pragma once

#include "ui/graph/graph_run.h"
#include "ui/graph/plot_view.h"

#include <QTimer>
#include <QWidget>
#include <optional>

namespace zv::ui {

class GraphPicture;

// (moc reads this header, and stops with "Parse error at "std"" in libstdc++'s <concepts>,
// which the analysis headers bring in through <compare>: so none of them is included here.)
// The plot of the graph window: paints a GraphPicture, zooms with the wheel and + / -, pans
// by dragging, returns to the whole range with Home, and reports the lattice point clicked.
class GraphPlot final : public QWidget {
    Q_OBJECT

public:
    // One notch of the wheel, one + or -, one press of a zoom button.
    static constexpr double zoomStep = 1.25;
    // The smallest plot that still shows the axes, their names and a few ticks.
    static constexpr QSize minimumPlotSize{240, 200};

    explicit GraphPlot(QWidget* parent = nullptr);

    // The picture stays owned by the caller; a new one is shown from its home view.
    void setPicture(const GraphPicture* picture);
    void setMarked(std::optional<LatticePoint> point);
    std::optional<LatticePoint> marked() const { return marked_; }

    const PlotView& view() const { return view_; }
    // True while the view shows the whole range as it opened on it.
    bool atHome() const { return atHome_; }
    // True while a zoom or a pan goes on: the frames are painted quicker and plainer, and the
    // full picture follows once the view has stood still for a moment.
    bool moving() const { return moving_; }
    void goHome();
    // Both axes at one scale; the view returns home.
    void setEqualScales(bool on);
    void zoomBy(double factor);

    // The lattice point under the pixel, when one is drawn close enough to it.
    std::optional<LatticePoint> pointAt(QPointF pixel) const;

signals:
    void pointClicked(std::int16_t x1, std::int16_t x2);
    // The view went home: a new picture, Home, or a resize while at home.
    void homeShown();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Called for each step of a zoom or a pan.
    void moved();

    const GraphPicture* picture_ = nullptr;
    PlotView view_;
    bool atHome_ = true;
    std::optional<LatticePoint> marked_;
    std::optional<QPointF> pressedAt_;
    QPointF lastDrag_;
    bool dragging_ = false;
    bool moving_ = false;
    QTimer settle_;
};

} // namespace zv::ui
