#include "ui/shared/message_box.h"

#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"

#include <QPushButton>

namespace zv::ui {

QMessageBox* newMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                           QWidget* parent) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->button(QMessageBox::Ok)->setText(qs(screens::texts::ok));
    return box;
}

void showWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("warning"));
    box.button(QMessageBox::Ok)->setText(qs(screens::texts::ok));
    box.exec();
}

} // namespace zv::ui
