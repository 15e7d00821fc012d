#include "ui/multi_line_box.h"

#include <QMimeData>

namespace zv::ui {
namespace {

// With no owner of the X primary selection, Qt 6.4 hands a middle-click a selection object
// that offers no formats, and reading its text crashes inside Qt. Such a source has nothing
// to give, so it is refused before anything is read from it.
bool offersNothing(const QMimeData* source) {
    return source == nullptr || source->formats().isEmpty();
}

} // namespace

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
    return !offersNothing(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (offersNothing(source)) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace zv::ui
