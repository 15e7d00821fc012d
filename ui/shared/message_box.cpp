#include "ui/shared/message_box.h"

#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"

#include <QPushButton>

namespace zv::ui {
namespace {

// A name longer than a line has no place to wrap and would widen the box past the screen: a
// zero-width space every 40 characters of a run without a blank or a slash lets it wrap.
QString wrappable(const QString& text) {
    constexpr int longest = 40;
    QString out;
    out.reserve(text.size() + text.size() / longest);
    int run = 0;
    for (const QChar c : text) {
        out += c;
        if (c.isSpace() || c == '/' || c == '\\') {
            run = 0;
        } else if (++run == longest) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

} // namespace

QMessageBox* newMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                           QWidget* parent) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->button(QMessageBox::Ok)->setText(qs(screens::texts::ok));
    return box;
}

void showWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, wrappable(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("warning"));
    box.button(QMessageBox::Ok)->setText(qs(screens::texts::ok));
    box.exec();
}

} // namespace zv::ui
