// The stability analysis window beside the main window, offscreen: its menu item and key, its
// caption, following runs and Clear, copy by button and key, and the text saved with CR LF.
#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "tests/ui/support/saved_files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/main_window.h"
#include "ui/sensitivity/sensitivity_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

namespace {

// Winston's Giapetto problem: 180 at (20; 60), Mx1 from 2 to 4.
const Parameters giapetto{.Mx1 = 3,
                          .Mx2 = 2,
                          .f1 = {2, 1},
                          .f2 = {1, 1},
                          .fl = {100, 80},
                          .x1r = {0, 40},
                          .x2r = {0, 100}};

} // namespace

// The fixture's helpers open the analysis window by key, from the menu or with a problem already
// entered; each takes the menu item's object name and the MainWindow getter that returns the
// opened window. The checks compare the Russian wording itself, so a change of a caption or of the
// report's text must be made here too.
class SensitivityWindowTest : public test::WindowTest {
    Q_OBJECT

private slots:
    void menuItemAfterTheMethodsWithCtrlShiftT() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        auto* msolve = w->menuBar()->findChild<QMenu*>("msolve");
        QVERIFY(msolve);
        QAction* item = w->findChild<QAction*>("msensitivity");
        QVERIFY(item);
        // indexOf() gives -1 for an action the menu does not hold, so an item placed outside
        // msolve fails here as well.
        QVERIFY(msolve->actions().indexOf(item) >
                msolve->actions().indexOf(w->findChild<QAction*>("mgomory")));
        QCOMPARE(item->text(), QStringLiteral("Анализ устойчивости"));
        SensitivityWindow* opened = openByKey(Qt::CTRL | Qt::SHIFT | Qt::Key_T, "msensitivity",
                                              &MainWindow::sensitivityWindow);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Анализ устойчивости — Зентравик"));
    }

    void followsRunsAndClear() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        // Opened before a problem is entered, and the same pointer is kept to the end: the text
        // must change in place on a run and on Clear, without reopening the window.
        SensitivityWindow* s = openFromMenu("msensitivity", &MainWindow::sensitivityWindow);
        QVERIFY(s);
        QVERIFY(s->text().startsWith(QStringLiteral("Задайте задачу")));
        test::setProblem(w, giapetto);
        w->findChild<QPushButton*>("start")->click();
        QVERIFY(s->text().startsWith(QStringLiteral("Анализ устойчивости: max ЦФ = 3x1 + 2x2")));
        // At (20; 60) the limits 2x1 + x2 <= 100 and x1 + x2 <= 80 meet. The plan stays best while
        // Mx1 / 2 lies between their slopes 1 and 2, so Mx1 lies between 2 and 4. At 5 the corner
        // (40; 20) gives 240 against 220.
        QVERIFY(s->text().contains(
            QStringLiteral("4 — если цена x1 вырастет выше 4, оптимальный план изменится")));
        QCOMPARE(s->textBox()->toPlainText(), s->text());
        w->findChild<QPushButton*>("clr")->click();
        QVERIFY(s->text().startsWith(QStringLiteral("Задайте задачу")));
    }

    void copiesAndSaves() {
        SensitivityWindow* s =
            openForProblem(giapetto, "msensitivity", &MainWindow::sensitivityWindow);
        QVERIFY(s);
        QApplication::clipboard()->clear();
        s->copyButton()->click();
        QCOMPARE(QApplication::clipboard()->text(), s->text());
        // Emptied again, so that the key's check cannot pass on the text the button left behind.
        QApplication::clipboard()->clear();
        s->activateWindow();
        // A window's shortcuts answer only while it is active, so the key waits for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(s));
        QTest::keyClick(s->textBox(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), s->text());

        QTemporaryDir dir;
        // An empty string means the text was saved; otherwise the result is the reason it was not.
        QCOMPARE(s->saveTextTo(dir.filePath("s.txt")), QString());
        const QByteArray bytes = test::fileBytes(dir.filePath("s.txt"));
        QVERIFY(bytes.startsWith(QStringLiteral("Анализ устойчивости: max ЦФ").toUtf8()));
        QVERIFY(bytes.contains("\r\n"));
        // A blank line saved properly reads CR LF CR LF, with a CR between the two LFs. Two LFs
        // side by side would mean that a line end was left unconverted.
        QVERIFY(!bytes.contains("\n\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        // A folder that is not there: the reason, not a crash.
        QVERIFY(!s->saveTextTo(dir.filePath("none/s.txt")).isEmpty());
    }
};

QTEST_MAIN(SensitivityWindowTest)
#include "sensitivity_window_test.moc"
