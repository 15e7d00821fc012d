#pragma once

#include "screens/control_tables.h"

#include <string_view>
#include <type_traits>
#include <vector>

class QColor;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zv::ui {

class CaptionFrame;
class MultiLineBox;

QColor toColor(screens::Rgb rgb);
QFont toFont(const screens::FontRow& row);

// The widget type each kind of row is made as.
template <screens::Kind K>
using WidgetOf = std::conditional_t<
    K == screens::Kind::Frame, CaptionFrame,
    std::conditional_t<
        K == screens::Kind::TextBox, QLineEdit,
        std::conditional_t<K == screens::Kind::Report || K == screens::Kind::Answer, MultiLineBox,
                           std::conditional_t<K == screens::Kind::Button, QPushButton, QLabel>>>>;

// The widgets of one window, made from its rows and kept with them.
class Controls {
public:
    // Makes each row's widget inside `parent`: named, placed, coloured and lettered as the row
    // says.
    void create(screens::Rows rows, QWidget* parent);

    // The widget of the row called `name`, as the type its kind makes. A name that no row has,
    // or a kind that is not the row's, is a slip in the program and stops it.
    template <screens::Kind K>
    WidgetOf<K>* get(std::string_view name) const {
        return static_cast<WidgetOf<K>*>(find(name, K));
    }
    // The widget of the row called `name`, whatever its kind.
    QWidget* widget(std::string_view name) const;
    // The text box bound to `field`.
    QLineEdit* box(Field field) const;

    // Chains the focus through every control made so far that takes it, by tab index.
    void setTabOrder() const;

private:
    struct Made {
        const screens::ControlRow* row;
        QWidget* widget;
    };
    QWidget* find(std::string_view name, std::optional<screens::Kind> kind) const;

    std::vector<Made> made_;
};

} // namespace zv::ui
