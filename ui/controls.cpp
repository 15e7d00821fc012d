/*
 * Turns table rows into Qt widgets and links them for the Tab key. createControls has to run
 * first, because setTabOrderByIndex finds the widgets by the object names it sets. Each widget is
 * owned by the parent it is created in.
 */
#include "ui/controls.h"

#include "ui/caption_frame.h"
#include "ui/multi_line_box.h"
#include "ui/qt_text.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <map>

namespace zv::ui {
namespace {

QWidget* createControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case Kind::Frame:
        return new CaptionFrame(qs(row.text), parent);
    case Kind::TextBox: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case Kind::Report:
    case Kind::Answer: {
        auto* edit = new MultiLineBox(parent);
        // Tab has to leave the box; otherwise it would insert a tab character and break the focus
        // chain.
        edit->setTabChangesFocus(true);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(row.kind == Kind::Report ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
        return edit;
    }
    case Kind::Label: {
        auto* label = new QLabel(qs(row.text), parent);
        // Plain text stops a label with < in it, such as rowLabel, from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::Button: {
        auto* button = new QPushButton(qs(row.text), parent);
        // In a dialog a push button starts as auto-default and would answer Enter when focused; a
        // default button has to be named explicitly.
        button->setAutoDefault(false);
        return button;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(2);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A QLabel takes no focus by default, yet takesFocus counts pictures into the chain.
        picture->setFocusPolicy(Qt::StrongFocus);
        return picture;
    }
    }
    return nullptr;
}

bool takesFocus(Kind kind) {
    return kind != Kind::Frame && kind != Kind::Label;
}

} // namespace

QColor toColor(Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

void createControls(std::span<const ControlRow> rows, QWidget* parent) {
    for (const ControlRow& row : rows) {
        QWidget* widget = createControl(row, parent);
        widget->setObjectName(qs(row.name));
        widget->setGeometry(px(row.left), px(row.top), px(row.width), px(row.height));
        if (row.background) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, toColor(*row.background));
            // Push buttons take their colour from this role, plain widgets from Window, so both
            // are set.
            palette.setColor(QPalette::Button, toColor(*row.background));
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
    }
}

void setTabOrderByIndex(std::span<const ControlRow> rows, QWidget* window) {
    std::map<int, QWidget*> byIndex;
    for (const ControlRow& row : rows) {
        if (takesFocus(row.kind)) {
            // The map sorts by index, and a repeated index would replace the earlier widget. The
            // search goes into nested frames too, so rows of several containers can be ranked in
            // one call.
            byIndex[row.tabIndex] = window->findChild<QWidget*>(qs(row.name));
        }
    }
    QWidget* previous = nullptr;
    for (const auto& [index, widget] : byIndex) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace zv::ui
