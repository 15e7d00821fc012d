// What the main window's tests share: a window opened and closed around each test, and ways to
// read its boxes and answer its dialogs.
#pragma once

#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "tests/ui/support/saved_files.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/multi_line_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>

namespace zv::test {

inline const QStringList fourteenBoxes{"txt_f1x1", "txt_f1x2",  "txt_f1l", "txt_f2x1", "txt_f2x2",
                                       "txt_f2l",  "txt_Mx1",   "txt_Mx2", "txt_x1st", "txt_x1end",
                                       "txt_x2st", "txt_x2end", "txt_out", "txt_answ"};

inline QString boxText(QWidget* window, const QString& name) {
    auto* w = window->findChild<QWidget*>(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

inline void setBoxText(QWidget* window, const QString& name, const QString& text) {
    window->findChild<QPlainTextEdit*>(name)->setPlainText(text);
}

// The box's whole text as the run wrote it, CR LF between its lines.
inline std::string targetText(QWidget* window, const char* name) {
    auto* box = window->findChild<QPlainTextEdit*>(QLatin1String(name));
    ui::finishFill(box);
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdString();
}

// Runs `action` on the next modal dialog once it is up; a save's progress dialog is passed by,
// and so is the event loop a save in the background turns before its message comes.
inline void whenModal(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(qApp);
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, waited, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool ready = modal != nullptr && qobject_cast<QProgressDialog*>(modal) == nullptr;
        if (!ready && waited->elapsed() < 20000) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete waited;
        QVERIFY(ready);
        action(modal);
    });
    poll->start(0);
}

inline void typeWorkedExample(ui::MainWindow* w) {
    typeProblem(w, workedExample);
}

// Each test opens its own main window; what it leaves open, About windows included, is closed
// after it.
class MainWindowTest : public QObject {
    Q_OBJECT

protected:
    QPointer<ui::MainWindow> window_;
    ModalWatchdog watchdog_;

    ui::MainWindow* openWindow() {
        window_ = new ui::MainWindow();
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) {
            return nullptr;
        }
        return window_;
    }

    // The same, with the worked example typed into its boxes.
    ui::MainWindow* openWithWorkedExample() {
        ui::MainWindow* w = openWindow();
        if (w != nullptr) {
            typeWorkedExample(w);
        }
        return w;
    }

private slots:
    void initTestCase() { ui::setUpApplication(*qApp); }

    void cleanup() {
        delete window_;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<ui::AboutWindow*>(w) != nullptr) {
                delete w;
            }
        }
    }
};

} // namespace zv::test
