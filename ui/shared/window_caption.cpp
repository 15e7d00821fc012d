#include "ui/shared/window_caption.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace zv::ui {

void widenToCaption(QWidget& dialog) {
    // The platform's caption font where it names one, else the window's own; bold, as many
    // title bars draw it.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(dialog.windowTitle());
    // A window manager's title font may be a size larger than the platform's; then the icon,
    // up to four buttons and the gaps, each about a title bar's height wide.
    const int bar =
        std::max(dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog),
                 QFontMetrics(font).height() + 8);
    if (dialog.layout() != nullptr) {
        dialog.layout()->activate();
    }
    dialog.setMinimumWidth(std::max(dialog.minimumSizeHint().width(), text * 5 / 4 + 5 * bar));
}

} // namespace zv::ui
