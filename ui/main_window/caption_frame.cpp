/*
 * Paints the etched border as a dark rectangle and a light copy one pixel on, then clears a strip
 * of it for the caption.
 */
#include "ui/main_window/caption_frame.h"

#include <QPainter>

namespace zv::ui {

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QFontMetrics metrics(font());
    // The 2 leaves room for drawRect's extra pixel and the light copy's shift: at width 100 the
    // dark line ends at 98, the light one at 99.
    const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));

    const QRect text(6, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, palette().window());
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignCenter, caption_);
}

} // namespace zv::ui
