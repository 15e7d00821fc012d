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

using analysis::Fate;
using analysis::Subproblem;

constexpr double rowHeight = TreeScene::nodeHeight + 40;
// Room either side of a node's lines.
constexpr double nodePadding = 6;
constexpr double margin = 24;

QColor fill(const Subproblem& s) {
    switch (s.fate) {
    case Fate::waiting:
        return Qt::white;
    case Fate::infeasible:
        return {246, 208, 208};
    case Fate::integer:
        return s.newRecord ? QColor(255, 222, 120) : QColor(208, 236, 200);
    case Fate::cutOff:
        return {222, 222, 222};
    case Fate::branched:
        break;
    }
    return {214, 228, 250};
}

} // namespace

TreeScene::TreeScene(std::shared_ptr<const analysis::BranchAndBound> tree, const QFont& font)
    : tree_(std::move(tree)) {
    const QFontMetricsF fate(font);
    const QFontMetricsF value(valueFont(font));
    double widest = 0;
    for (const Subproblem& s : tree_->nodes) {
        widest = std::max({widest, fate.horizontalAdvance(fateLine(s.number, 0)),
                           value.horizontalAdvance(valueLine(s.number, 0))});
    }
    nodeWidth_ = std::clamp(std::ceil(widest) + 2 * nodePadding, narrowestNode, widestNode);
    const std::vector<double> x = analysis::treeColumns(*tree_);
    double lo = 0, hi = 0;
    int depth = 0;
    for (const Subproblem& s : tree_->nodes) {
        const double cx = x[static_cast<std::size_t>(s.number - 1)] * columnWidth();
        centres_.emplace_back(cx, s.depth * rowHeight);
        lo = std::min(lo, cx);
        hi = std::max(hi, cx);
        depth = std::max(depth, s.depth);
    }
    bounds_ =
        QRectF(lo - nodeWidth_ / 2 - margin, -nodeHeight / 2 - margin,
               hi - lo + nodeWidth_ + 2 * margin, depth * rowHeight + nodeHeight + 2 * margin);
}

double TreeScene::columnWidth() const {
    return nodeWidth_ + 16;
}

QFont TreeScene::valueFont(const QFont& font) {
    QFont small = font;
    if (font.pointSizeF() > 0) {
        small.setPointSizeF(font.pointSizeF() * 0.85);
    } else {
        small.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * 0.85)));
    }
    return small;
}

QString TreeScene::fateLine(int number, int step) const {
    const Subproblem& s = tree_->node(number);
    const bool done = s.step != 0 && (step == 0 || s.step <= step);
    const QString fate =
        done ? qs(analysis::fateWord(s)) : qs(screens::branch_bound_texts::waiting);
    return QStringLiteral("%1: %2").arg(number).arg(fate);
}

QString TreeScene::valueLine(int number, int step) const {
    const Subproblem& s = tree_->node(number);
    const bool done = s.step != 0 && (step == 0 || s.step <= step);
    if (done && s.value) {
        return qs(screens::branch_bound_texts::valueLine) + qs(s.value->text());
    }
    return QStringLiteral("—");
}

QRectF TreeScene::nodeRect(int number) const {
    const QPointF c = centres_[static_cast<std::size_t>(number - 1)];
    return {c.x() - nodeWidth_ / 2, c.y() - nodeHeight / 2, nodeWidth_, nodeHeight};
}

int TreeScene::nodeAt(QPointF scene) const {
    if (empty()) {
        return 0;
    }
    const auto row = static_cast<int>(std::lround(scene.y() / rowHeight));
    for (const Subproblem& s : tree_->nodes) {
        if (s.depth == row && nodeRect(s.number).contains(scene)) {
            return s.number;
        }
    }
    return 0;
}

void TreeScene::paint(QPainter& painter, const QRectF& visible, int step, int selected) const {
    if (empty()) {
        return;
    }
    const analysis::BranchAndBound& b = *tree_;
    // Created by the step: the root, and the children of every subproblem solved by then.
    auto created = [&](const Subproblem& s) {
        return step == 0 || s.parent == 0 || b.node(s.parent).step <= step;
    };
    auto solved = [&](const Subproblem& s) {
        return s.step != 0 && (step == 0 || s.step <= step);
    };
    const QRectF grown = visible.adjusted(-columnWidth(), -rowHeight, columnWidth(), rowHeight);
    // Small at this zoom: boxes without words.
    const double pixels = painter.transform().m11() * nodeWidth_;
    const bool words = pixels >= 40;

    QFont font = painter.font();
    QFont small = valueFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Edges and their bounds first, under the boxes.
    for (const Subproblem& s : b.nodes) {
        if (s.parent == 0 || !created(s)) {
            continue;
        }
        const QPointF from =
            centres_[static_cast<std::size_t>(s.parent - 1)] + QPointF(0, nodeHeight / 2);
        const QPointF to =
            centres_[static_cast<std::size_t>(s.number - 1)] - QPointF(0, nodeHeight / 2);
        if (!grown.contains(from) && !grown.contains(to)) {
            continue;
        }
        painter.setPen(QPen(solved(s) ? QColor(90, 90, 90) : QColor(180, 180, 180), 1.2));
        painter.drawLine(from, to);
        if (words && s.bound) {
            painter.setFont(small);
            const QPointF mid = (from + to) / 2;
            const QString label = qs(s.bound->text());
            const QRectF r(mid.x() - 60, mid.y() - 10, 120, 20);
            painter.setPen(QColor(40, 40, 40));
            // The label sits on the outer side of its edge.
            const bool left = s.bound->upper;
            painter.drawText(r.translated(left ? -64 : 64, 0),
                             Qt::AlignVCenter | (left ? Qt::AlignRight : Qt::AlignLeft), label);
        }
    }
    for (const Subproblem& s : b.nodes) {
        if (!created(s)) {
            continue;
        }
        const QRectF r = nodeRect(s.number);
        if (!r.intersects(grown)) {
            continue;
        }
        const bool done = solved(s);
        QColor background = done ? fill(s) : QColor(Qt::white);
        QPen pen(done ? QColor(60, 60, 60) : QColor(170, 170, 170), 1.2);
        if (!done) {
            pen.setStyle(Qt::DashLine);
        }
        if (done && s.number == b.recordNode && (step == 0 || step >= s.step)) {
            pen = QPen(QColor(170, 110, 0), 3);
        }
        if (s.number == selected) {
            pen = QPen(QColor(20, 80, 200), 3.5);
        }
        painter.setPen(pen);
        painter.setBrush(background);
        painter.drawRoundedRect(r, 6, 6);
        if (!words) {
            continue;
        }
        painter.setPen(done ? QColor(20, 20, 20) : QColor(150, 150, 150));
        // Past the widest box a line is shortened, never cut at the box's edge.
        const double room = r.width() - 2 * nodePadding;
        painter.setFont(font);
        painter.drawText(
            r.adjusted(nodePadding, 2, -nodePadding, -r.height() / 2), Qt::AlignCenter,
            QFontMetricsF(font).elidedText(fateLine(s.number, step), Qt::ElideRight, room));
        painter.setFont(small);
        painter.drawText(
            r.adjusted(nodePadding, r.height() / 2, -nodePadding, -2), Qt::AlignCenter,
            QFontMetricsF(small).elidedText(valueLine(s.number, step), Qt::ElideMiddle, room));
    }
}

BranchTree::BranchTree(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("tree"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setMinimumSize(240, 200);
}

void BranchTree::setScene(TreeScene scene) {
    scene_ = std::move(scene);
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
        if (!seen.contains(r)) {
            centreOn(r.center());
        }
    }
    viewport()->update();
}

void BranchTree::setZoom(double zoom) {
    // Out far enough to see the whole tree, however deep.
    zoom = std::clamp(zoom, std::min(0.05, fitZoom()), 4.0);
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
    return std::min(viewport()->width() / b.width(), viewport()->height() / b.height());
}

void BranchTree::fit() {
    if (scene_.empty()) {
        return;
    }
    setZoom(std::min(1.0, fitZoom()));
    centreOn(scene_.bounds().center());
}

QPoint BranchTree::nodePoint(int number) const {
    const QPointF c = scene_.nodeRect(number).center();
    return QPointF((c.x() - scene_.bounds().left()) * zoom_ - horizontalScrollBar()->value(),
                   (c.y() - scene_.bounds().top()) * zoom_ - verticalScrollBar()->value())
        .toPoint();
}

QPointF BranchTree::toScene(QPointF viewport) const {
    return {(viewport.x() + horizontalScrollBar()->value()) / zoom_ + scene_.bounds().left(),
            (viewport.y() + verticalScrollBar()->value()) / zoom_ + scene_.bounds().top()};
}

void BranchTree::centreOn(QPointF scene) {
    horizontalScrollBar()->setValue(static_cast<int>(
        std::lround((scene.x() - scene_.bounds().left()) * zoom_ - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(
        std::lround((scene.y() - scene_.bounds().top()) * zoom_ - viewport()->height() / 2.0)));
}

void BranchTree::updateBars() {
    const QSizeF size = scene_.bounds().size() * zoom_;
    const QSize page = viewport()->size();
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
        zoomBy(std::pow(1.0015, event->angleDelta().y()));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void BranchTree::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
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
            emit nodeClicked(n);
        }
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

} // namespace zv::ui
