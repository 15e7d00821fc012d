// A problem put into the main window's boxes, typed key by key or set from code as the preset
// commands set it.
#pragma once

#include "core/runtime.h"
#include "test_support/problems.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/qt_text.h"

#include <QLineEdit>
#include <QtTest>

namespace zv::test {

inline void typeProblem(ui::MainWindow* w, const Parameters& p) {
    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        QTest::keyClicks(w->fieldBox(field), ui::qs(formatPlain(valueOf(p, field))));
    }
}

inline void setProblem(ui::MainWindow* w, const Parameters& p) {
    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        w->setFieldText(field, formatPlain(valueOf(p, field)));
    }
}

} // namespace zv::test

// A problem as a column of a test's table.
Q_DECLARE_METATYPE(zv::Parameters)
