/*
 * Turns the rows of a window's control table into live Qt widgets and finds them again by name or
 * by bound field. Controls::create() makes one widget per row, places it, applies the row's extras
 * and records the pair; the lookups and setTabOrder() walk that record, so they see only rows
 * created before the call. Repeated create() calls add to the same record, which lets the rows of
 * a frame go in with that frame as their parent.
 */
#include "ui/main_window/controls.h"

#include "ui/main_window/caption_frame.h"
#include "ui/shared/multi_line_box.h"
#include "ui/shared/qt_text.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace zv::ui {
namespace {

// A box the run writes into: Tab leaves it, and its lines wrap.
MultiLineBox* outputBox(QWidget* parent, Qt::ScrollBarPolicy vertical) {
    auto* box = new MultiLineBox(parent);
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(vertical);
    return box;
}

// Each case must make the type that WidgetOf names for the kind, because Controls::get() casts to
// that type without a runtime check.
QWidget* createControl(const screens::ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case screens::Kind::Frame:
        return new CaptionFrame(qs(row.text), parent);
    case screens::Kind::TextBox: {
        auto* edit = new QLineEdit(parent);
        // QLineEdit stops at 32767 characters by default and would cut longer text.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case screens::Kind::Report:
        return outputBox(parent, Qt::ScrollBarAlwaysOn);
    case screens::Kind::Answer:
        return outputBox(parent, Qt::ScrollBarAlwaysOff);
    case screens::Kind::Label: {
        auto* label = new QLabel(qs(row.text), parent);
        // Left to itself, QLabel guesses the format and would render text that looks like HTML as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(row.extras.align == screens::Align::Centre
                                ? Qt::AlignCenter
                                : Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case screens::Kind::Button: {
        auto* button = new QPushButton(qs(row.text), parent);
        // Inside a QDialog a push button is auto-default, so Enter could press whichever one has
        // the focus; now only an explicit setDefault() gives a button that role.
        button->setAutoDefault(false);
        return button;
    }
    case screens::Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(2);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A plain QLabel refuses the focus; this lets Tab and a click reach it.
        picture->setFocusPolicy(Qt::StrongFocus);
        // Icon 0 leaves the label empty; 3 would load ":/icons/zentravik-3.png".
        if (row.extras.icon != 0) {
            picture->setPixmap(
                QPixmap(QStringLiteral(":/icons/zentravik-%1.png").arg(row.extras.icon)));
        }
        return picture;
    }
    }
    return nullptr;
}

void applyExtras(const screens::Extras& extras, QWidget* widget) {
    if (extras.font) {
        widget->setFont(toFont(*extras.font));
    }
    if (extras.background || extras.textColour) {
        // Starts from the widget's present palette, so a colour the row leaves out stays as it
        // was.
        QPalette palette = widget->palette();
        if (extras.background) {
            palette.setColor(QPalette::Window, toColor(*extras.background));
            palette.setColor(QPalette::Button, toColor(*extras.background));
            // A child widget does not paint its Window colour unless told to fill its background.
            widget->setAutoFillBackground(true);
        }
        if (extras.textColour) {
            palette.setColor(QPalette::WindowText, toColor(*extras.textColour));
        }
        widget->setPalette(palette);
    }
}

} // namespace

QColor toColor(screens::Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

QFont toFont(const screens::FontRow& row) {
    const QString family = qs(row.family);
    QFont font(family);
    // A missing face is asked for by its stand-ins, in their order: by its own name Qt would
    // take the first file of the first stand-in, whatever its foundry. A stand-in named with its
    // foundry is kept only where the system lists that foundry's face: Windows, which has no
    // foundries, would draw that name in its default face instead.
    const QStringList listed = QFontDatabase::families();
    QStringList standIns;
    for (const QString& standIn : QFont::substitutes(family)) {
        if (standIn.contains(QLatin1Char('[')) ? listed.contains(standIn, Qt::CaseInsensitive)
                                               : QFontDatabase::hasFamily(standIn)) {
            standIns << standIn;
        }
    }
    if (!standIns.isEmpty() && !QFontDatabase::hasFamily(family)) {
        font.setFamilies(standIns);
    }
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    font.setItalic(row.italic);
    font.setUnderline(row.underline);
    return font;
}

void Controls::create(screens::Rows rows, QWidget* parent) {
    for (const screens::ControlRow& row : rows) {
        QWidget* widget = createControl(row, parent);
        widget->setObjectName(qs(row.name));
        // Positions count from the parent's corner, so rows made inside a frame are measured from
        // that frame.
        widget->setGeometry(screens::px(row.left), screens::px(row.top), screens::px(row.width),
                            screens::px(row.height));
        applyExtras(row.extras, widget);
        // Keeps the row's address, not a copy: the table must outlive this object.
        made_.push_back({&row, widget});
    }
}

// The first match in creation order wins. A failed search aborts, so callers need no null check.
QWidget* Controls::find(std::string_view name, std::optional<screens::Kind> kind) const {
    for (const Made& made : made_) {
        if (made.row->name == name && (!kind || made.row->kind == *kind)) {
            return made.widget;
        }
    }
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "no control %.*s of that kind\n", static_cast<int>(name.size()),
                 name.data());
    std::abort();
}

QWidget* Controls::widget(std::string_view name) const {
    return find(name, std::nullopt);
}

QLineEdit* Controls::box(Field field) const {
    for (const Made& made : made_) {
        if (made.row->extras.field == field) {
            // The kind is not checked here, so a field may be bound only to a TextBox row.
            return static_cast<QLineEdit*>(made.widget);
        }
    }
    std::fprintf(stderr, "no box bound to field %d\n", static_cast<int>(field));
    std::abort();
}

void Controls::setTabOrder() const {
    // The map sorts by tab index whatever the creation order: 4, 1, 2 is chained as 1 to 2, then 2
    // to 4. Indices must differ across all the rows created, frames included, since a repeated one
    // keeps only the later widget.
    std::map<int, QWidget*> byIndex;
    for (const Made& made : made_) {
        if (screens::takesFocus(made.row->kind)) {
            byIndex[made.row->tabIndex] = made.widget;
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
