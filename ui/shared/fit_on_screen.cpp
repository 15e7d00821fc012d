#include "ui/shared/fit_on_screen.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zv::ui {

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
    } else {
        // At a fractional scale the frame's edges are rounded to whole logical pixels.
        frame += QMargins(1, 1, 1, 1);
    }
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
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
