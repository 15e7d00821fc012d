#include "ui/shared/plain_text_target.h"

#include "ui/shared/multi_line_box.h"
#include "ui/shared/qt_text.h"

#include <utility>

namespace zv::ui {

std::string PlainTextTarget::text() const {
    finishFill(edit_);
    QString text = edit_->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toStdString();
}

void PlainTextTarget::setText(std::string text) {
    if (auto* box = qobject_cast<MultiLineBox*>(edit_)) {
        box->setRunText(std::move(text));
        return;
    }
    QString qtext = qs(text);
    qtext.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    edit_->setPlainText(qtext);
}

} // namespace zv::ui
