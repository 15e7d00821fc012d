#include "ui/graph/plot_view.h"

#include "analysis/picture.h"
#include "analysis/picture_layout.h"
#include "ui/shared/qt_text.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace zv::ui {
namespace {

// Deep enough to tell neighbouring points apart at any range, and far enough out to see a
// whole 16-bit range shrink to a corner; beyond that a user is lost, and Home brings them back.
constexpr double maxScale = 4000;
constexpr double maxZoomOut = 16;
// The centre stays where coordinates are still small whole numbers in a double.
constexpr double maxCentre = 1e6;

analysis::Area areaOf(const QRectF& world) {
    return {world.left(), world.top(), world.width(), world.height()};
}

} // namespace

void PlotView::setSize(QSizeF size) {
    size_ = QSizeF(std::max(size.width(), 1.0), std::max(size.height(), 1.0));
}

void PlotView::fit(const QRectF& world) {
    setFrame(analysis::homeFrame(areaOf(world), size_.width(), size_.height(), equalScales_));
    homeScale_ = std::min(sx_, sy_);
}

analysis::PlotFrame PlotView::frame() const {
    return {size_.width(), size_.height(), cx_, cy_, sx_, sy_};
}

void PlotView::setFrame(const analysis::PlotFrame& frame) {
    setSize(QSizeF(frame.width, frame.height));
    cx_ = frame.cx;
    cy_ = frame.cy;
    sx_ = frame.sx;
    sy_ = frame.sy;
    clamp();
}

void PlotView::zoomAt(QPointF anchor, double factor) {
    const QPointF fixed = toWorld(anchor);
    const double limit = std::min(maxScale / std::max(sx_, sy_), 1e12);
    const double low = homeScale_ / maxZoomOut / std::min(sx_, sy_);
    factor = std::clamp(factor, std::min(low, 1.0), std::max(limit, 1.0));
    sx_ *= factor;
    sy_ *= factor;
    // Keep `fixed` under the anchor.
    cx_ = fixed.x() - (anchor.x() - size_.width() / 2) / sx_;
    cy_ = fixed.y() + (anchor.y() - size_.height() / 2) / sy_;
    clamp();
}

void PlotView::panBy(QPointF delta) {
    cx_ -= delta.x() / sx_;
    cy_ += delta.y() / sy_;
    clamp();
}

void PlotView::clamp() {
    cx_ = std::clamp(cx_, -maxCentre, maxCentre);
    cy_ = std::clamp(cy_, -maxCentre, maxCentre);
}

QPointF PlotView::toScreen(double x1, double x2) const {
    return {(x1 - cx_) * sx_ + size_.width() / 2, size_.height() / 2 - (x2 - cy_) * sy_};
}

QPointF PlotView::toWorld(QPointF screen) const {
    return {cx_ + (screen.x() - size_.width() / 2) / sx_,
            cy_ - (screen.y() - size_.height() / 2) / sy_};
}

QString tickLabel(double value, double step) {
    return qs(analysis::tickLabel(value, step));
}

} // namespace zv::ui
