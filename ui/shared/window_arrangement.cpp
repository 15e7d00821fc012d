#include "ui/shared/window_arrangement.h"

#include "ui/shared/fit_on_screen.h"
#include "ui/shared/window_places.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace zv::ui {
namespace {

const char* const joinedAt = "zentravikArrangedSince";
const char* const leastSize = "zentravikArrangedLeast";
const char* const rankOf = "zentravikArrangedRank";

int joinCount = 0;

// The frame a window has, or, before the window manager frames it, the one a framed window of
// the program has: failing both, a title bar of about two lines and thin borders.
QMargins frameOf(const QWidget* w, const std::vector<QWidget*>& others) {
    const auto margins = [](const QWidget* x) {
        const QRect in = x->geometry();
        const QRect out = x->frameGeometry();
        return QMargins(in.left() - out.left(), in.top() - out.top(), out.right() - in.right(),
                        out.bottom() - in.bottom());
    };
    if (w->frameGeometry() != w->geometry()) {
        return margins(w);
    }
    for (const QWidget* o : others) {
        if (o->isVisible() && o->frameGeometry() != o->geometry()) {
            return margins(o);
        }
    }
    const int border = 4;
    return {border, 2 * w->fontMetrics().height() + border, border, border};
}

Place placeOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

void arrange(QWidget* newcomer) {
    QScreen* screen = newcomer->screen();
    if (screen == nullptr) {
        return;
    }
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != newcomer && w->isVisible() && !w->isMinimized() &&
            w->property(joinedAt).isValid() && w->screen() == screen) {
            windows.push_back(w);
        }
    }
    windows.push_back(newcomer);
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->property(rankOf).toInt(), a->property(joinedAt).toInt()) <
               std::pair(b->property(rankOf).toInt(), b->property(joinedAt).toInt());
    });
    std::vector<QMargins> frames;
    std::vector<WindowNeed> needs;
    for (QWidget* w : windows) {
        const QMargins frame = frameOf(w, windows);
        frames.push_back(frame);
        if (QLayout* layout = w->layout()) {
            layout->activate();
        }
        const QSize least = arrangedLeast(w).grownBy(frame);
        const QSize size = w->size().grownBy(frame);
        WindowNeed need{least.width(), least.height(), size.width(), size.height(), {}};
        // A window with a place of its own (shown, or remembered from the last time) keeps it
        // where it can; one without is placed.
        const QWindow* handle = w->windowHandle();
        if (w != newcomer || w->testAttribute(Qt::WA_Moved) ||
            (handle != nullptr && handle->isExposed())) {
            need.at = placeOf(QRect(w->pos(), size));
        }
        needs.push_back(need);
    }
    const std::vector<Place> places = placeWindows(placeOf(screen->availableGeometry()), needs);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Place& p = places[i];
        if (needs[i].at && *needs[i].at == p) {
            continue;
        }
        const QMargins& f = frames[i];
        windows[i]->setGeometry(
            QRect(QPoint(p.x + f.left(), p.y + f.top()),
                  QSize(p.width - f.left() - f.right(), p.height - f.top() - f.bottom())));
    }
}

// Arranges once more when the window is first on the screen, then goes.
class ArrangeWhenExposed final : public QObject {
public:
    explicit ArrangeWhenExposed(QWidget* window) : QObject(window), window_(window) {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_ != nullptr &&
            watched == window_->windowHandle() && window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            arrange(window_);
            // In sight where it has to cover another window: a window manager stacks one mapped
            // without the keyboard under the active one. The graph, which shows the steps, stays
            // over a method's window it has to cover.
            window_->raise();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != window_ && w->isVisible() &&
                    w->property(rankOf).toInt() == static_cast<int>(ArrangedRank::picture) &&
                    w->frameGeometry().intersects(window_->frameGeometry())) {
                    w->raise();
                }
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

void joinArrangement(QWidget* window, ArrangedRank rank, QSize least) {
    if (!window->property(joinedAt).isValid()) {
        window->setProperty(joinedAt, joinCount++);
    }
    window->setProperty(rankOf, static_cast<int>(rank));
    if (least.isValid()) {
        window->setProperty(leastSize, least);
    }
}

QSize arrangedLeast(const QWidget* window) {
    // Its smallest with nothing scrolling: a window squeezed onto a small screen asks for less
    // than that, its scroll areas short of their content.
    QSize scrolled(0, 0);
    for (const FitScrollArea* area : window->findChildren<FitScrollArea*>()) {
        if (area->window() == window) {
            scrolled += area->shortfall();
        }
    }
    return (window->minimumSize() + scrolled).expandedTo(window->property(leastSize).toSize());
}

void arrangeOnShow(QWidget* window) {
    arrange(window);
    if (QWindow* handle = window->windowHandle(); handle != nullptr && !handle->isExposed()) {
        new ArrangeWhenExposed(window);
    }
}

} // namespace zv::ui
