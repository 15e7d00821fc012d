#pragma once

// moc cannot parse the analysis headers.
#ifndef Q_MOC_RUN
#include "analysis/branch_tree_layout.h"
#endif

#include <QAbstractScrollArea>
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

namespace zv::ui {

// The branch-and-bound tree as painted: the tree's layout worked out for the face it is painted
// in, so that the boxes are as wide as the longest value needs, up to a limit past which a value
// is shortened with "…" (its whole text is the node's tip).
class TreeScene {
public:
    TreeScene() = default;
    TreeScene(std::shared_ptr<const analysis::BranchAndBound> tree, const QFont& font);

    bool empty() const { return !tree_ || layout_.empty(); }
    const analysis::BranchAndBound& tree() const { return *tree_; }
    // The whole tree, margins included.
    QRectF bounds() const;
    QRectF nodeRect(int number) const;
    // The node under a scene point, or 0.
    int nodeAt(QPointF scene) const;

    // Paints the part of the scene within `visible` (scene units) as it stands after `step`
    // (0: the whole tree): subproblems solved later are pale, those not yet created hidden.
    // `stopped` is asked between batches of edges and boxes, so that a tree of thousands
    // painted into a file stops soon after «Отмена»; false when it stopped the painting.
    bool paint(QPainter& painter, const QRectF& visible, int step, int selected,
               const std::function<bool()>& stopped = {}) const;

    // A node's two lines: its number and fate, and its value.
    QString fateLine(int number, int step) const;
    QString valueLine(int number, int step) const;

    double nodeWidth() const { return layout_.nodeWidth(); }
    const analysis::TreeLayout& layout() const { return layout_; }
    // The face of a node's value, from the face of the tree.
    static QFont valueFont(const QFont& font);

private:
    std::shared_ptr<const analysis::BranchAndBound> tree_;
    analysis::TreeLayout layout_;
};

// The tree in a scrolling, zooming view: the wheel scrolls, Ctrl with the wheel or + and −
// zoom, 0 fits the tree; a click on a node asks for its step.
class BranchTree final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit BranchTree(QWidget* parent = nullptr);

    void setScene(TreeScene scene);
    const TreeScene& scene() const { return scene_; }
    // Shows the tree after `step`, with `node` selected and scrolled into view (0: none).
    void showStep(int step, int node);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomBy(double factor) { setZoom(zoom_ * factor); }
    void fit();
    // The viewport point of a node's centre, for tests.
    QPoint nodePoint(int number) const;

signals:
    void nodeClicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void updateBars();
    // The zoom at which the whole tree fills the view.
    double fitZoom() const;
    QPointF toScene(QPointF viewport) const;
    void centreOn(QPointF scene);

    TreeScene scene_;
    double zoom_ = 1;
    int step_ = 0;
    int selected_ = 0;
};

} // namespace zv::ui
