#pragma once

// What a window test starts from: a main window of its own per test, the remembered sizes and
// places kept in a directory of the test's own, and the watchdog against stray dialogs.

#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/mf.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace zv::test {

// A test class derives from it beside QObject, calls setUpWindows from initTestCase and
// closeWindow from cleanup.
class WindowFixture {
protected:
    QPointer<ui::MF> window_;
    QTemporaryDir settingsDir_;
    ModalWatchdog watchdog_;

    // False when the settings directory could not be made.
    bool setUpWindows() {
        ui::setUpApplication(*qApp);
        if (!settingsDir_.isValid()) {
            return false;
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        return true;
    }

    void closeWindow() { delete window_; }

    ui::MF* openWindow() {
        window_ = new ui::MF();
        window_->show();
        return QTest::qWaitForWindowExposed(window_) ? window_.data() : nullptr;
    }

    // The window the main window's menu item `action` opens, read back by `get`; null when it
    // does not open.
    template <class Window>
    Window* openFromMenu(const char* action, Window* (ui::MF::*get)() const) {
        window_->findChild<QAction*>(action)->trigger();
        Window* opened = (window_->*get)();
        return opened != nullptr && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
    }

    // The same, for problem `p` run in a new main window.
    template <class Window>
    Window* openForProblem(const Parameters& p, const char* action,
                           Window* (ui::MF::*get)() const) {
        ui::MF* w = openWindow();
        if (w == nullptr) {
            return nullptr;
        }
        setProblem(w, p);
        w->run();
        return openFromMenu(action, get);
    }
};

} // namespace zv::test
