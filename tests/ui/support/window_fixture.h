#pragma once

// What a window test starts from: a main window of its own per test, the remembered sizes and
// places kept in a directory of the test's own, and the watchdog against stray dialogs.

#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace zv::test {

// Types `text` into the prompt the next command opens, and accepts it.
inline void answerPrompt(const QString& text) {
    QTimer::singleShot(0, qApp, [text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setTextValue(text);
        dialog->accept();
    });
}

// Loads row `row` of the handbook through its menu item, which runs it.
inline void loadTextbookRow(ui::MainWindow* w, const QString& row) {
    answerPrompt(row);
    w->findChild<QAction*>("m1")->trigger();
}

inline QStringList menuCaptions(const ui::MainWindow* w) {
    QStringList captions;
    for (const QAction* a : w->menuBar()->actions()) {
        captions << a->text();
    }
    return captions;
}

// What a test does in the main window before it reads a window beside it, for the windows that
// follow every run, Clear and preset alike.
enum class InMainWindow {
    nothing,
    runByTheButton,
    clearAfterARun,
    textbookRow10,
    run,
    fieldOutOfRange,
    randomProblem,
};

// `problem` is what the runs and Clear start from; the presets bring their own.
inline void doInMainWindow(ui::MainWindow* w, InMainWindow what, const Parameters& problem) {
    switch (what) {
    case InMainWindow::nothing:
        break;
    case InMainWindow::runByTheButton:
        setProblem(w, problem);
        w->findChild<QPushButton*>("start")->click();
        break;
    case InMainWindow::clearAfterARun:
        setProblem(w, problem);
        w->run();
        w->findChild<QPushButton*>("clr")->click();
        break;
    case InMainWindow::textbookRow10:
        loadTextbookRow(w, "10");
        break;
    case InMainWindow::run:
        setProblem(w, problem);
        w->run();
        break;
    case InMainWindow::fieldOutOfRange:
        setProblem(w, problem);
        w->fieldBox(Field::f1l)->setText("40000");
        w->run();
        break;
    case InMainWindow::randomProblem:
        w->findChild<QAction*>("m2")->trigger();
        break;
    }
}

// A test class derives from it; the executable lists this header for moc, whose slots set the
// application up before the first test and close the test's main window after each.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    QPointer<ui::MainWindow> window_;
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

    ui::MainWindow* openWindow() {
        window_ = new ui::MainWindow();
        window_->show();
        return QTest::qWaitForWindowExposed(window_) ? window_.data() : nullptr;
    }

    // The window the main window's menu item `action` opens, read back by `get`; null when it
    // does not open.
    template <class Window>
    Window* openFromMenu(const char* action, Window* (ui::MainWindow::*get)() const) {
        window_->findChild<QAction*>(action)->trigger();
        Window* opened = (window_->*get)();
        return opened != nullptr && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
    }

    // The window `key` opens from the main window's first box, shown and not modal, and the one
    // the menu item `action` brings forward after it; null, with the reason logged, otherwise.
    template <class Window>
    Window* openByKey(QKeyCombination key, const char* action,
                      Window* (ui::MainWindow::*get)() const) {
        const auto fail = [](const char* why) -> Window* {
            qWarning("%s", why);
            return nullptr;
        };
        if ((window_->*get)() != nullptr) {
            return fail("the window is open before the key");
        }
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) {
            return fail("the main window is not active");
        }
        QTest::keyClick(window_->fieldBox(Field::f1l), key.key(), key.keyboardModifiers());
        Window* opened = (window_->*get)();
        if (opened == nullptr || !opened->isVisible()) {
            return fail("the key shows no window");
        }
        if (opened->isModal()) {
            return fail("the window is modal");
        }
        window_->findChild<QAction*>(action)->trigger();
        if ((window_->*get)() != opened) {
            return fail("the menu item opens a second window");
        }
        return opened;
    }

    // The same, for problem `p` run in a new main window.
    template <class Window>
    Window* openForProblem(const Parameters& p, const char* action,
                           Window* (ui::MainWindow::*get)() const) {
        ui::MainWindow* w = openWindow();
        if (w == nullptr) {
            return nullptr;
        }
        setProblem(w, p);
        w->run();
        return openFromMenu(action, get);
    }

private slots:
    void initTestCase() { QVERIFY(setUpWindows()); }

    void cleanup() { delete window_; }
};

} // namespace zv::test

Q_DECLARE_METATYPE(zv::test::InMainWindow)
