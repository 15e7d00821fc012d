#include "ui/shared/fit_on_screen.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zv::ui {
namespace {

int depthOf(const QWidget* widget) {
    int depth = 0;
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        ++depth;
    }
    return depth;
}

// The minimum the window's layout asks for now, recomputed even before the first show.
QSize windowMinimum(QWidget* window) {
    if (QLayout* layout = window->layout()) {
        layout->activate();
    }
    return window->minimumSize();
}

// The scroll areas give up, the innermost first, what the window's minimum exceeds the room.
void scrollWhereShort(QWidget* window, QSize room) {
    std::vector<FitScrollArea*> areas;
    for (FitScrollArea* area : window->findChildren<FitScrollArea*>()) {
        if (area->window() == window) {
            areas.push_back(area);
        }
    }
    if (areas.empty()) {
        return;
    }
    std::stable_sort(areas.begin(), areas.end(),
                     [](const QWidget* a, const QWidget* b) { return depthOf(a) > depthOf(b); });
    // Asked afresh each time: the screen may have grown since.
    for (FitScrollArea* area : areas) {
        area->setShortfall({0, 0});
    }
    for (FitScrollArea* area : areas) {
        // A scroll bar that appears takes room the other way: a second round gives that up.
        for (int round = 0; round < 3; ++round) {
            const QSize need = windowMinimum(window);
            const QSize excess(std::max(0, need.width() - room.width()),
                               std::max(0, need.height() - room.height()));
            if (excess.isNull()) {
                return;
            }
            const QSize shortfall =
                (area->shortfall() + excess).boundedTo(area->largestShortfall());
            if (shortfall == area->shortfall()) {
                break;
            }
            area->setShortfall(shortfall);
        }
    }
}

} // namespace

int FitContent::heightForWidth(int width) const {
    const QLayout* lines = layout();
    if (lines == nullptr || !lines->hasHeightForWidth()) {
        return QWidget::heightForWidth(width);
    }
    const QMargins m = contentsMargins();
    return lines->minimumHeightForWidth(width - m.left() - m.right()) + m.top() + m.bottom();
}

FitScrollArea::FitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
    refit_.setSingleShot(true);
    refit_.setInterval(0);
    connect(&refit_, &QTimer::timeout, this, [this] { fitOnScreen(window()); });
}

QSize FitScrollArea::contentMinimum() const {
    const QWidget* content = widget();
    if (content == nullptr) {
        return {0, 0};
    }
    return content->minimumSizeHint().expandedTo(content->minimumSize());
}

bool FitScrollArea::wrapsTallerThanItsMinimum() const {
    const QWidget* content = widget();
    const QSize whole = contentMinimum();
    return content != nullptr && content->hasHeightForWidth() &&
           content->heightForWidth(whole.width()) > whole.height();
}

QSize FitScrollArea::minimumSizeHint() const {
    const QSize whole = contentMinimum();
    // A layout's minimum leaves out how tall wrapped lines make it at its narrowest, so the
    // content may scroll up and down at the smallest size even with no shortfall: room is kept
    // for that scroll bar beside the content, or it covered the ends of the lines.
    const bool scrollsDown = shortfall_.height() > 0 || wrapsTallerThanItsMinimum();
    if (shortfall_.isNull() && !scrollsDown) {
        return whole;
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The scroll bar of the short way stands across the other.
    return QSize(whole.width() - shortfall_.width() + (scrollsDown ? bar : 0),
                 whole.height() - shortfall_.height() + (shortfall_.width() > 0 ? bar : 0));
}

QSize FitScrollArea::sizeHint() const {
    const QWidget* content = widget();
    return content == nullptr ? minimumSizeHint()
                              : content->sizeHint().expandedTo(minimumSizeHint());
}

bool FitScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The content's minimum changed (a longer verdict): the layouts above hear of it, and a
    // window on the screen is fitted again once its layouts have settled.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        if (window()->isVisible()) {
            refit_.start();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize FitScrollArea::largestShortfall() const {
    const int line = fontMetrics().height();
    const QSize least(6 * line, 3 * line);
    const QSize whole = contentMinimum();
    return QSize(std::max(0, whole.width() - least.width()),
                 std::max(0, whole.height() - least.height()));
}

void FitScrollArea::setShortfall(QSize shortfall) {
    if (shortfall == shortfall_) {
        return;
    }
    shortfall_ = shortfall;
    // The layouts above cache their items' minimums, hidden ones too.
    for (QWidget* w = this; w != nullptr; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout() != nullptr) {
            w->layout()->invalidate();
        }
        if (w->isWindow()) {
            break;
        }
    }
}

void fitOnScreen(QWidget* window) {
    QScreen* on = QGuiApplication::screenAt(window->geometry().center());
    if (on == nullptr) {
        on = window->screen();
    }
    if (on == nullptr) {
        return;
    }
    const QRect available = on->availableGeometry();
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    // Before the window manager frames the window its frame is unknown: a title bar of about
    // two lines and thin borders are allowed for, so the title buttons stay on the screen.
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) {
        const int border = 4;
        frame = QMargins(border, 2 * window->fontMetrics().height() + border, border, border);
    } else if (window->devicePixelRatioF() > 1) {
        // Scaled, the frame's edges are rounded to whole logical pixels: a border of one
        // screen pixel counts as none.
        frame += QMargins(1, 1, 1, 1);
    }
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    scrollWhereShort(window, room);
    const QSize fitted = window->size().boundedTo(room).expandedTo(windowMinimum(window));
    if (fitted != window->size()) {
        window->resize(fitted);
    }
    // A place the window manager chooses is its own; a remembered one is pulled back on screen.
    if (window->testAttribute(Qt::WA_Moved)) {
        // A window's position is its frame's, even while the frame is not yet known.
        const QRect placed(window->pos(), window->size().grownBy(frame));
        const int left =
            std::clamp(placed.left(), available.left(),
                       std::max(available.left(), available.right() + 1 - placed.width()));
        const int top =
            std::clamp(placed.top(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - placed.height()));
        if (left != placed.left() || top != placed.top()) {
            window->move(left, top);
        }
    }
}

} // namespace zv::ui
