/*
 * Draws the tree of subproblems as it stood at a given step, and lets the user scroll, zoom and
 * click it. TreeScene joins the shared result to a layout measured with real font metrics and
 * paints in scene coordinates, on the screen or into a PDF alike. BranchTree keeps the scene,
 * step, selected node and zoom, while the scroll bars hold the position in zoomed pixels.
 * paintEvent and toScene are two directions of one mapping, so they must change together. After a
 * change of scene, zoom or size, updateBars has to run before a bar is given a value, because a
 * bar clamps to its range.
 */
#include "ui/branch_bound/branch_tree.h"

#include "analysis/branch_bound.h"
#include "screens/branch_bound_texts.h"
#include "ui/shared/qt_text.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace zv::ui {
namespace {

using analysis::TreeLayout;

QColor colour(analysis::TreeColour c) {
    return {c.red, c.green, c.blue};
}

QRectF rect(const analysis::PixelRect& r) {
    return {QPointF(r.left, r.top), QPointF(r.right, r.bottom)};
}

} // namespace

TreeScene::TreeScene(std::shared_ptr<const analysis::BranchAndBound> tree, const QFont& font)
    : tree_(std::move(tree)) {
    // The two lines of a node are measured in the two fonts paint draws them with. Each function
    // owns its metrics, so the layout may go on calling them after the constructor's font is gone.
    analysis::TreeMeasure measure{[fate = QFontMetricsF(font)](std::string_view text) {
                                      return fate.horizontalAdvance(qs(text));
                                  },
                                  [value = QFontMetricsF(valueFont(font))](std::string_view text) {
                                      return value.horizontalAdvance(qs(text));
                                  }};
    layout_ =
        TreeLayout(*tree_, std::move(measure),
                   {screens::branch_bound_texts::waiting, screens::branch_bound_texts::valueLine});
}

QRectF TreeScene::bounds() const {
    return rect(layout_.bounds());
}

QFont TreeScene::valueFont(const QFont& font) {
    QFont small = font;
    // A font sized in pixels reports a point size of -1 and is scaled in pixels instead. The floor
    // of 1 is there because Qt refuses a pixel size of 0.
    if (font.pointSizeF() > 0) {
        small.setPointSizeF(font.pointSizeF() * TreeLayout::valueScale);
    } else {
        small.setPixelSize(
            std::max(1, static_cast<int>(font.pixelSize() * TreeLayout::valueScale)));
    }
    return small;
}

QString TreeScene::fateLine(int number, int step) const {
    return qs(layout_.fateLine(number, step));
}

QString TreeScene::valueLine(int number, int step) const {
    return qs(layout_.valueLine(number, step));
}

QRectF TreeScene::nodeRect(int number) const {
    return rect(layout_.nodeRect(number));
}

int TreeScene::nodeAt(QPointF scene) const {
    // Nodes are numbered from 1, so 0 can mean that no node lies there.
    return empty() ? 0 : layout_.nodeAt(scene.x(), scene.y());
}

// The painter must come already transformed to scene coordinates and carrying the font the scene
// was laid out with. A false result means the drawing was broken off and is incomplete.
bool TreeScene::paint(QPainter& painter, const QRectF& visible, int step, int selected,
                      const std::function<bool()>& stopped) const {
    if (empty()) {
        return true;
    }
    // A few milliseconds of painting into a PDF between two looks at `stopped`.
    constexpr int batch = 256;
    int sinceLook = 0;
    const auto stop = [&] {
        // Both loops share the count, and the 256th call is the one that asks: with 200 edges the
        // first look comes at node 56. An empty function never stops the painting.
        if (!stopped || ++sinceLook < batch) {
            return false;
        }
        sinceLook = 0;
        return stopped();
    };
    const double column = layout_.nodeWidth() + TreeLayout::margin;
    // An edge is tested by its ends alone, so the area is widened by a column and a row to keep
    // lines and labels that reach in from a node just outside it.
    const QRectF grown =
        visible.adjusted(-column, -TreeLayout::rowHeight, column, TreeLayout::rowHeight);
    // The painter's horizontal scale, which on the screen equals zoom_, decides whether text is
    // drawn; boxes and lines are drawn either way.
    const bool words = layout_.wordsAt(painter.transform().m11());

    QFont font = painter.font();
    QFont small = valueFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Edges and their bounds first, under the boxes.
    for (const analysis::TreeEdge& e : layout_.edges()) {
        if (stop()) {
            return false;
        }
        // An edge appears together with its child, so an earlier step shows the tree as far as it
        // had grown.
        if (!layout_.created(e.child, step)) {
            continue;
        }
        const QPointF from(e.line.x1, e.line.y1);
        const QPointF to(e.line.x2, e.line.y2);
        if (!grown.contains(from) && !grown.contains(to)) {
            continue;
        }
        painter.setPen(QPen(colour(layout_.edgeColour(e, step)), TreeLayout::edgeWidth));
        painter.drawLine(from, to);
        if (words && !e.label.empty()) {
            painter.setFont(small);
            painter.setPen(colour(TreeLayout::labelInk));
            const double w = TreeLayout::labelWidth;
            const double h = TreeLayout::labelHeight;
            // A left label's box ends at labelX and its text is aligned right, so the words stay
            // against the line on either side. With labelX 100 and a width of 60 the box runs from
            // 40 to 100.
            const QRectF r(e.labelLeft ? e.labelX - w : e.labelX, e.labelY - h / 2, w, h);
            painter.drawText(r, Qt::AlignVCenter | (e.labelLeft ? Qt::AlignRight : Qt::AlignLeft),
                             qs(e.label));
        }
    }
    for (int n = 1; n <= layout_.nodeCount(); ++n) {
        if (stop()) {
            return false;
        }
        const analysis::TreeNodeLook look = layout_.look(n, step, selected);
        if (!look.created) {
            continue;
        }
        const QRectF r = nodeRect(n);
        if (!r.intersects(grown)) {
            continue;
        }
        QPen pen(colour(look.border), look.borderWidth);
        if (look.dashed) {
            pen.setStyle(Qt::DashLine);
        }
        painter.setPen(pen);
        painter.setBrush(colour(look.fill));
        painter.drawRoundedRect(r, TreeLayout::cornerRadius, TreeLayout::cornerRadius);
        if (!words) {
            continue;
        }
        painter.setPen(colour(look.ink));
        const double pad = TreeLayout::nodePadding;
        // Set again for each box, since the previous one left the small font on the painter.
        painter.setFont(font);
        // The upper half takes the fate and the lower half the value: in a box 40 high they run
        // from 2 to 20 and from 20 to 38.
        painter.drawText(r.adjusted(pad, 2, -pad, -r.height() / 2), Qt::AlignCenter,
                         qs(layout_.shownFate(n, step)));
        painter.setFont(small);
        painter.drawText(r.adjusted(pad, r.height() / 2, -pad, -2), Qt::AlignCenter,
                         qs(layout_.shownValue(n, step)));
    }
    return true;
}

BranchTree::BranchTree(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("tree"));
    // Without a focus policy that takes clicks and Tab, the zoom keys would not reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setMinimumSize(240, 200);
}

void BranchTree::setScene(TreeScene scene) {
    scene_ = std::move(scene);
    // Step and node numbers belong to the former tree and mean nothing in the new one.
    step_ = 0;
    selected_ = 0;
    // A zoom that fitted the last tree may leave a small one a speck: each opens at its own size.
    zoom_ = 1;
    updateBars();
    // The root at the top, in the middle.
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround(-scene_.bounds().left() * zoom_ - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void BranchTree::showStep(int step, int node) {
    step_ = step;
    selected_ = node;
    if (node != 0 && !scene_.empty()) {
        const QRectF r = scene_.nodeRect(node);
        const QRectF seen(toScene(QPointF(0, 0)),
                          toScene(QPointF(viewport()->rect().bottomRight())));
        // Scrolls when the node is not wholly in view; stepping among visible nodes leaves the
        // picture still.
        if (!seen.contains(r)) {
            centreOn(r.center());
        }
    }
    viewport()->update();
}

void BranchTree::setZoom(double zoom) {
    // Out far enough to see the whole tree, however deep.
    zoom = std::clamp(zoom, std::min(0.05, fitZoom()), 4.0);
    // Taken while zoom_ is still the old one, then centred again under the new zoom and ranges, so
    // the middle of the view stays put where the bars allow it.
    const QPointF centre = toScene(QPointF(viewport()->rect().center()));
    zoom_ = zoom;
    updateBars();
    centreOn(centre);
    viewport()->update();
}

double BranchTree::fitZoom() const {
    if (scene_.empty()) {
        return 1;
    }
    const QRectF b = scene_.bounds();
    // The tighter direction wins: a tree of 2000 by 500 in a view of 400 by 250 gives 0.2, not
    // 0.5.
    return std::min(viewport()->width() / b.width(), viewport()->height() / b.height());
}

void BranchTree::fit() {
    if (scene_.empty()) {
        return;
    }
    // A small tree is not enlarged past its own size. setZoom keeps the old centre, so the tree's
    // middle is brought in afterwards.
    setZoom(std::min(1.0, fitZoom()));
    centreOn(scene_.bounds().center());
}

QPoint BranchTree::nodePoint(int number) const {
    const QPointF c = scene_.nodeRect(number).center();
    // The inverse of toScene, rounded to a whole pixel of the viewport.
    return QPointF((c.x() - scene_.bounds().left()) * zoom_ - horizontalScrollBar()->value(),
                   (c.y() - scene_.bounds().top()) * zoom_ - verticalScrollBar()->value())
        .toPoint();
}

QPointF BranchTree::toScene(QPointF viewport) const {
    // Undoes the scroll, the zoom and the shift of the bounds, in that order. With a left bound of
    // -300, zoom 2 and the bar at 100, pixel 50 is scene x 150 / 2 - 300 = -225.
    return {(viewport.x() + horizontalScrollBar()->value()) / zoom_ + scene_.bounds().left(),
            (viewport.y() + verticalScrollBar()->value()) / zoom_ + scene_.bounds().top()};
}

void BranchTree::centreOn(QPointF scene) {
    // The bars clamp the value, so a point near the tree's border comes as close to the middle as
    // the range lets it.
    horizontalScrollBar()->setValue(static_cast<int>(
        std::lround((scene.x() - scene_.bounds().left()) * zoom_ - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(
        std::lround((scene.y() - scene_.bounds().top()) * zoom_ - viewport()->height() / 2.0)));
}

void BranchTree::updateBars() {
    const QSizeF size = scene_.bounds().size() * zoom_;
    const QSize page = viewport()->size();
    // The range is what does not fit: 1000 units at zoom 0.5 on a page of 400 leave 0 to 100, and
    // a tree smaller than the page leaves 0.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(size.width()) - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(size.height()) - page.height()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void BranchTree::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (scene_.empty()) {
        return;
    }
    // The scroll comes before the scale because the bars count screen pixels, not scene units.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.scale(zoom_, zoom_);
    painter.translate(-scene_.bounds().topLeft());
    const QRectF visible(toScene(QPointF(0, 0)),
                         toScene(QPointF(viewport()->rect().bottomRight())));
    scene_.paint(painter, visible, step_, selected_);
}

void BranchTree::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateBars();
}

void BranchTree::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // A power makes equal turns up and down cancel out, and many small deltas add up to the
        // same zoom as one large one. A usual notch of 120 gives about 1.2.
        zoomBy(std::pow(1.0015, event->angleDelta().y()));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void BranchTree::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus is Shift with this key, so it zooms in without Shift too.
    case Qt::Key_Equal:
        zoomBy(1.25);
        return;
    case Qt::Key_Minus:
        zoomBy(1 / 1.25);
        return;
    case Qt::Key_0:
        fit();
        return;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool BranchTree::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // A node's tip: both its lines whole, also where the box shortened them.
        const auto* help = static_cast<QHelpEvent*>(event);
        // A tooltip event of the viewport carries its position in viewport pixels, as toScene
        // expects. Between nodes the last tip is taken away.
        if (const int n = scene_.nodeAt(toScene(help->pos())); n != 0) {
            QToolTip::showText(help->globalPos(),
                               scene_.fateLine(n, step_) + QLatin1Char('\n') +
                                   scene_.valueLine(n, step_),
                               viewport());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void BranchTree::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const int n = scene_.nodeAt(toScene(event->position())); n != 0) {
            // Reports the node and no more: the selection moves when showStep is called.
            emit nodeClicked(n);
        }
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

} // namespace zv::ui
