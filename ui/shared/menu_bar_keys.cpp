#include "ui/shared/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace zv::ui {

MenuBarCommandKeys::MenuBarCommandKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    connect(bar, &QMenuBar::hovered, this, &MenuBarCommandKeys::onHovered);
}

void MenuBarCommandKeys::onHovered(QAction* action) {
    // While one of its menus is open the bar holds the focus; the mouse merely passing over the
    // bar does not give it, so Return in a box keeps its meaning then.
    if (action->menu() != nullptr || !bar_->actions().contains(action) || !bar_->hasFocus() ||
        armed_) {
        return;
    }
    armed_ = true;
    qApp->installEventFilter(this);
}

void MenuBarCommandKeys::disarm() {
    if (armed_) {
        armed_ = false;
        qApp->removeEventFilter(this);
    }
}

bool MenuBarCommandKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        disarm();
    } else if (type == QEvent::KeyPress && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == bar_->window()) {
        QAction* active = bar_->activeAction();
        if (active == nullptr || active->menu() != nullptr ||
            QApplication::activePopupWidget() != nullptr) {
            disarm();
            return false;
        }
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
            disarm();
            QApplication::sendEvent(bar_, event);
            return true;
        default:
            disarm();
        }
    }
    return false;
}

} // namespace zv::ui
