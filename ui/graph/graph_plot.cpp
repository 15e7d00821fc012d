/*
 * Turns wheel, mouse and keyboard input into changes of one PlotView and paints the borrowed
 * picture through it. A zoom or pan step changes the view and then calls moved(), which switches
 * to quick frames and restarts the settle timer; when that runs out with no drag going on, the
 * full picture is painted. goHome() instead fits the view to the picture and ends quick painting
 * at once. Clicks and tooltips both find their lattice point through pointAt().
 */
#include "ui/graph/graph_plot.h"

#include "ui/graph/graph_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::ui {
namespace {

// A press that moves less than this is a click, not a drag.
constexpr double dragThreshold = 4;
// How long the view stands still before the full picture is painted again: longer than the
// pause between two wheel notches or two repeated keys, short enough not to be waited for.
constexpr int settleMs = 150;

// Stands in while picture_ is null, so fitting and painting go the same way with or without a run.
const GraphPicture& emptyPicture() {
    static const GraphPicture picture;
    return picture;
}

} // namespace

GraphPlot::GraphPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plot"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(minimumPlotSize);
    // Qt then leaves the background unerased, so each paint has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    view_.setSize(size());
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (dragging_) {
            settle_.start(); // a held drag that pauses goes on
            return;
        }
        moving_ = false;
        update();
    });
    // Ends in goHome(), which fits into the size given to the view above.
    setPicture(nullptr);
}

// Each step restarts the single-shot timer: steps at 0, 100 and 200 ms lead to one full paint, at
// about 350 ms.
void GraphPlot::moved() {
    moving_ = true;
    settle_.start();
    atHome_ = false;
    update();
}

// Only the pointer is kept, so a picture must live until another, or null, has replaced it here.
// The mark was made on the old picture and goes with it.
void GraphPlot::setPicture(const GraphPicture* picture) {
    picture_ = picture;
    marked_.reset();
    goHome();
}

void GraphPlot::setMarked(std::optional<LatticePoint> point) {
    marked_ = point;
    update();
}

void GraphPlot::goHome() {
    const GraphPicture& pic = picture_ != nullptr ? *picture_ : emptyPicture();
    view_.fit(pic.home());
    atHome_ = true;
    // A jump, not a gesture: painted in full at once.
    moving_ = false;
    settle_.stop();
    update();
    emit homeShown();
}

void GraphPlot::setEqualScales(bool on) {
    view_.setEqualScales(on);
    goHome();
}

// Buttons and keys have no pointer position to zoom at, so the middle of the plot serves.
void GraphPlot::zoomBy(double factor) {
    view_.zoomAt(QPointF(width() / 2.0, height() / 2.0), factor);
    moved();
}

// Rounds the pixel's place in the plane to whole coordinates, then goes back to pixels to see how
// far off that point lies.
std::optional<LatticePoint> GraphPlot::pointAt(QPointF pixel) const {
    if (picture_ == nullptr || !picture_->hasGeometry()) {
        return std::nullopt;
    }
    const double spacing = std::min(view_.scaleX(), view_.scaleY());
    if (spacing < analysis::pictureStyle.minPointSpacing) {
        return std::nullopt;
    }
    const QPointF world = view_.toWorld(pixel);
    const double x1 = std::round(world.x());
    const double x2 = std::round(world.y());
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    // Tested while still double: casting a value outside the 16-bit range, such as 32768, would be
    // undefined.
    if (x1 < low || x1 > high || x2 < low || x2 > high) {
        return std::nullopt;
    }
    const QPointF at = view_.toScreen(x1, x2);
    // Half the spacing, held between 3 and 10 pixels: a spacing of 12 gives 6, one of 40 gives 10.
    const double reach = std::clamp(spacing / 2, 3.0, 10.0);
    if (std::hypot(at.x() - pixel.x(), at.y() - pixel.y()) > reach) {
        return std::nullopt;
    }
    return LatticePoint(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2));
}

bool GraphPlot::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto point = pointAt(help->pos());
        // With no picture the range is empty, 0 to -1, so no point passes the test and picture_ is
        // not dereferenced.
        const analysis::Box range =
            picture_ != nullptr ? picture_->range() : analysis::Box{0, -1, 0, -1};
        if (point && point->first >= range.x1min && point->first <= range.x1max &&
            point->second >= range.x2min && point->second <= range.x2max) {
            QToolTip::showText(help->globalPos(), picture_->tooltip(point->first, point->second),
                               this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void GraphPlot::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintGraph(painter, picture_ != nullptr ? *picture_ : emptyPicture(), view_, font(), marked_,
               moving_ ? PaintQuality::moving : PaintQuality::still);
}

void GraphPlot::resizeEvent(QResizeEvent* event) {
    // The middle of the picture stays in the middle; at home the whole range stays in sight.
    const QPointF centre = view_.toWorld(QPointF(view_.size().width(), view_.size().height()) / 2);
    view_.setSize(size());
    if (atHome_) {
        // Fitting afresh also emits homeShown, on which the window decides again whether to offer
        // equal scales.
        goHome();
    } else {
        view_.panBy(view_.toScreen(centre) - QPointF(width(), height()) / 2);
    }
    QWidget::resizeEvent(event);
}

void GraphPlot::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch; finer wheels send parts of it. 60 is half a notch and zooms by
    // the root of 1.25, about 1.118; -120 zooms by 0.8.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        return;
    }
    view_.zoomAt(event->position(), std::pow(zoomStep, notches));
    moved();
    event->accept();
}

void GraphPlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedAt_ = event->position();
    lastDrag_ = event->position();
    // Whether this press is a click or a drag is settled by the moves that follow.
    dragging_ = false;
}

void GraphPlot::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPointF d = event->position() - *pressedAt_;
    // Once past the threshold the press stays a drag, even if the pointer comes back to where it
    // started.
    if (!dragging_ && std::hypot(d.x(), d.y()) >= dragThreshold) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (dragging_) {
        // lastDrag_ still holds the press point at the first step, so nothing is lost to the
        // threshold: 3 pixels move nothing, 5 shift the view by all 5.
        view_.panBy(event->position() - lastDrag_);
        lastDrag_ = event->position();
        moved();
    }
}

void GraphPlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Read before dragging_ is cleared, which in turn comes before the timer starts: a timeout
    // that found it set would only start the timer again.
    const bool click = !dragging_;
    pressedAt_.reset();
    dragging_ = false;
    if (moving_) {
        settle_.start(); // the full picture a moment after the drag ends
    }
    unsetCursor();
    if (click) {
        if (const auto point = pointAt(event->position())) {
            emit pointClicked(point->first, point->second);
        }
    }
}

void GraphPlot::keyPressEvent(QKeyEvent* event) {
    // A tenth of the shorter side: 40 pixels in a plot of 660 by 400. The picture shifts against
    // the arrow, so the view travels with it.
    const double pan = 0.1 * std::min(width(), height());
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards + is Shift and =, so the bare key zooms in too.
    case Qt::Key_Equal:
        zoomBy(zoomStep);
        break;
    case Qt::Key_Minus:
        zoomBy(1 / zoomStep);
        break;
    case Qt::Key_Home:
        goHome();
        break;
    case Qt::Key_Left:
        view_.panBy(QPointF(pan, 0));
        moved();
        break;
    case Qt::Key_Right:
        view_.panBy(QPointF(-pan, 0));
        moved();
        break;
    case Qt::Key_Up:
        view_.panBy(QPointF(0, pan));
        moved();
        break;
    case Qt::Key_Down:
        view_.panBy(QPointF(0, -pan));
        moved();
        break;
    default:
        // Keys not used here go to the base class, which leaves them for the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
}

} // namespace zv::ui
