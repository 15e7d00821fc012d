/*
 * Colours a number box by the look of its reading; each call sets both palette and tip, so nothing
 * of an earlier reading stays.
 */
#include "ui/shared/reading_box.h"

#include "screens/main_screen.h"
#include "ui/shared/qt_text.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace zv::ui {
namespace {

const QColor outOfRangeBase(255, 190, 190);
const QColor hintBase(255, 232, 168); // pale amber: read, but not as written

} // namespace

void showReading(QLineEdit* box, const FieldReading& reading) {
    const screens::Look look = screens::lookOf(reading);
    if (look != screens::Look::Plain) {
        QPalette palette = box->palette();
        // Base alone changes in a copy of the box's palette, so its text and other colours stay.
        palette.setColor(QPalette::Base,
                         look == screens::Look::OutOfRange ? outOfRangeBase : hintBase);
        box->setPalette(palette);
    } else {
        box->setPalette(QPalette()); // back to the inherited colours
    }
    box->setToolTip(qs(fieldTip(reading)));
}

} // namespace zv::ui
