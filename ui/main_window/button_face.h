#pragma once

#include <QProxyStyle>

namespace zv::ui {

// Push buttons as the window was drawn: a flat face in the button colour with a raised
// two-pixel bevel (sunken while pressed) and a dotted focus frame inside it, instead of the
// style's gradient. Set on the buttons that want it. Drawn over Fusion on every system: a native
// style (Windows') has wider margins, which would clip the one-line button's label.
class ButtonFaceStyle final : public QProxyStyle {
    Q_OBJECT

public:
    ButtonFaceStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace zv::ui
