// The page every PDF of the program is laid out on: A4 upright at 300 dots per inch, 20 mm on
// the left for a binder and 15 mm on the other sides, with the document's title and the program
// as its maker. The graph's handout and the methods' protocols print alike.
#pragma once

#include "core/app_info.h"
#include "ui/shared/qt_text.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

namespace zv::ui {

inline void layOutPdfPage(QPdfWriter& writer, const QString& title) {
    writer.setTitle(title);
    writer.setCreator(qs(appTitle));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
}

} // namespace zv::ui
