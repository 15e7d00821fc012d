// What only a real X server with a window manager shows: a middle-click pastes the primary
// selection, which may have no owner; a window manager decides which window gets the keys; and a
// task bar finds the window's menu entry by the window's class.
// Run under a private X server with openbox.
#include "tests/ui/main_window/main_window_test.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/about_window.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

// A real X server and window manager answer late on a busy machine; waiting long costs nothing
// when they answer at once.
constexpr int settle = 20000;

class X11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void middleClick_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("selection"); // empty: nobody owns the primary selection
        QTest::newRow("empty report, no selection") << "txt_out"
                                                    << ""
                                                    << "";
        QTest::newRow("empty answer, no selection") << "txt_answ"
                                                    << ""
                                                    << "";
        QTest::newRow("report with text, no selection") << "txt_out"
                                                        << "строка\nещё"
                                                        << "";
        QTest::newRow("answer with text, no selection") << "txt_answ"
                                                        << "Максимум"
                                                        << "";
        QTest::newRow("answer, selection held") << "txt_answ"
                                                << ""
                                                << "выделено";
    }

    void middleClick() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, selection);
        QPointer<MainWindow> window = new MainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, settle));
        auto* edit = window->findChild<QAbstractScrollArea*>(box);
        test::setBoxText(window, box, before);
        QClipboard* clipboard = QApplication::clipboard();
        if (selection.isEmpty()) {
            clipboard->clear(QClipboard::Selection);
        } else {
            clipboard->setText(selection, QClipboard::Selection);
        }
        QTest::qWait(50); // let the X server settle who owns the selection

        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        QTest::qWait(50);

        QVERIFY(!window.isNull());
        if (selection.isEmpty() || !clipboard->supportsSelection()) {
            QCOMPARE(test::boxText(window, box), before);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(test::boxText(window, box), selection, settle);
        }
        delete window;
    }

    // Opened from the menu, and brought forward again, the About window takes the keyboard, so
    // that Esc closes it rather than going to the main window.
    void aboutTakesTheKeyboard() {
        QPointer<MainWindow> window = new MainWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, settle));
        for (int opening = 0; opening < 2; ++opening) {
            window->findChild<QAction*>("mabout")->trigger();
            QPointer<AboutWindow> about = window->aboutWindow();
            QVERIFY(about);
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == about, settle);
            QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("cmdOK"));
            if (opening == 0) { // back to the main window; the next opening raises it
                window->activateWindow();
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window, settle);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QTRY_VERIFY(about.isNull());
            }
        }
        delete window;
    }

    // The class the X server holds for the window, as xprop reads it, is the desktop entry's
    // StartupWMClass, by which a task bar matches the two.
    void windowClassIsTheDesktopEntrys() {
        QFile desktop(QStringLiteral(ZENTRAVIK_DESKTOP_FILE));
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        QString entryClass;
        for (const QString& line : QString::fromUtf8(desktop.readAll()).split('\n')) {
            if (line.startsWith(QLatin1String("StartupWMClass="))) {
                entryClass = line.section('=', 1);
            }
        }
        QVERIFY(!entryClass.isEmpty());
        QPointer<MainWindow> window = new MainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, settle));
        QProcess xprop;
        xprop.start(
            QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_CLASS")});
        QVERIFY(xprop.waitForFinished(settle));
        const QString shown = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
        // The first name is the instance (this test's file name), the second the class.
        QVERIFY2(shown.endsWith(QStringLiteral(", \"%1\"").arg(entryClass)), qPrintable(shown));
        delete window;
    }
};

QTEST_MAIN(X11Test)
#include "x11_test.moc"
