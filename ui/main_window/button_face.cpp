/*
 * Paints the panel of a push button itself, as a flat fill, a bevel and a dotted focus frame, and
 * hands every other primitive on to Fusion.
 */
#include "ui/main_window/button_face.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace zv::ui {
namespace {

// The classic three-dimensional edges: highlight and light above and to the left, shadow and
// dark shadow below and to the right; turned round when sunken.
void drawBevel(QPainter* painter, const QRect& r, bool sunken) {
    const QColor highlight(255, 255, 255);
    const QColor light(223, 223, 223);
    const QColor shadow(128, 128, 128);
    const QColor darkShadow(0, 0, 0);
    const QColor outerTopLeft = sunken ? darkShadow : highlight;
    const QColor innerTopLeft = sunken ? shadow : light;
    const QColor outerBottomRight = sunken ? highlight : darkShadow;
    const QColor innerBottomRight = sunken ? light : shadow;
    const int l = r.left();
    const int t = r.top();
    const int rt = r.right();
    const int b = r.bottom();
    painter->setPen(outerTopLeft);
    // The light lines stop one pixel short, so the top right and bottom left corners belong to the
    // lower edges. In a rectangle 10 pixels wide at 0, right() is 9: the top line covers 0 to 8,
    // and column 9 is the right edge's.
    painter->drawLine(l, t, rt - 1, t);
    painter->drawLine(l, t, l, b - 1);
    painter->setPen(outerBottomRight);
    painter->drawLine(l, b, rt, b);
    painter->drawLine(rt, t, rt, b);
    painter->setPen(innerTopLeft);
    painter->drawLine(l + 1, t + 1, rt - 2, t + 1);
    painter->drawLine(l + 1, t + 1, l + 1, b - 2);
    painter->setPen(innerBottomRight);
    painter->drawLine(l + 1, b - 1, rt - 1, b - 1);
    painter->drawLine(rt - 1, t + 1, rt - 1, b - 1);
}

} // namespace

// QProxyStyle takes ownership of the style it is given, so Fusion needs no delete here.
ButtonFaceStyle::ButtonFaceStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect, option->palette.button());
    // State_On makes a checked button look pressed as well.
    drawBevel(painter, option->rect, (option->state & (State_Sunken | State_On)) != 0);
    if ((option->state & State_HasFocus) != 0) {
        // Inside the bevel, clear of it.
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // drawRect paints one pixel beyond the width, hence 4 against 3. On a face of 0 to 19 the
        // frame runs from 3 to 16, one clear pixel from the bevel on either side.
        painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
    }
    painter->restore();
}

} // namespace zv::ui
