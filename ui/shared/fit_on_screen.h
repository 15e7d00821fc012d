// Keeping a top-level window, its frame included, on the screen it opens on.
#pragma once

#include <QScrollArea>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace zv::ui {

// Shrinks the window to the screen's free area (never below its minimum size) and, when its
// place was chosen or remembered rather than left to the window manager, pulls it back on.
// Where the window's minimum is larger than the free area, its FitScrollAreas (the innermost
// first) ask for less than their contents need, so that the window fits and they scroll.
void fitOnScreen(QWidget* window);

// The content of a FitScrollArea whose lines wrap: at a width it asks for the least height its
// layout allows there rather than the height its parts would like, so that the area scrolls only
// where the content does not fit. (A legend that would like more lines than it needs made the
// graph's panel scroll on a screen with room to spare, and the scroll bar took its width from
// the lines.)
class FitContent final : public QWidget {
public:
    using QWidget::QWidget;

    int heightForWidth(int width) const override;
};

// A frameless scroll area that asks for its content's whole minimum size, so that nothing
// scrolls while the window fits its screen; fitOnScreen lets it ask for less. Its own meta-object
// lets a window find these among its plain scroll areas.
class FitScrollArea final : public QScrollArea {
    Q_OBJECT

public:
    explicit FitScrollArea(QWidget* content, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // How much less than the content's minimum the area asks for.
    QSize shortfall() const { return shortfall_; }
    void setShortfall(QSize shortfall);
    // Down to a few lines of the content either way.
    QSize largestShortfall() const;

private:
    QSize contentMinimum() const;
    bool wrapsTallerThanItsMinimum() const;

    QSize shortfall_{0, 0};
    QTimer refit_; // once the window's layouts have settled
};

} // namespace zv::ui
