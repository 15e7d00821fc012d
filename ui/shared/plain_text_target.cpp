/*
 * Gives a MultiLineBox the UTF-8 text whole for its own gradual fill; another box gets it
 * converted and at once.
 */
#include "ui/shared/plain_text_target.h"

#include "ui/shared/multi_line_box.h"
#include "ui/shared/qt_text.h"

#include <utility>

namespace zv::ui {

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
