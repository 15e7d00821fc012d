// The About window: its texts and place, the ways it closes, and how it outlives the main
// window.
#include "tests/ui/main_window/main_window_test.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

namespace {

// Runs `f` once after `ms`, unless `timer` dies first: the handler never outlives the locals
// it reads.
template <class F>
void runOnceAfter(QTimer& timer, int ms, F f) {
    // A single-shot timer fires once per start, so `f` cannot run a second time while the event
    // loop is still going.
    timer.setSingleShot(true);
    // The timer is both sender and context object, so destroying it drops the connection and the
    // stored `f` with it. That is why callers declare the variables `f` captures by reference
    // before the timer or in the same scope.
    QObject::connect(&timer, &QTimer::timeout, &timer, std::move(f));
    timer.start(ms);
}

} // namespace

class AboutTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void aboutWindowTexts() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        w->findChild<QAction*>("mabout")->trigger();
        AboutWindow* about = w->aboutWindow();
        QVERIFY(about);
        // Keyboard focus is only settled once the window is active; without this wait
        // `focusWidget()` below could still be null or belong to the main window.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("Про программу Зентравик"));
        QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Зентравик"));
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(),
                 QStringLiteral("Version " ZENTRAVIK_PROJECT_VERSION));
        // `size()` counts UTF-16 code units, so adding or dropping even one character of the
        // description fails here and the number has to change with the text.
        QCOMPARE(about->findChild<QLabel*>("lblDescription")->text().size(), 209);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
        // With no parent and no modality the window does not depend on the main window's lifetime,
        // which `processOutlivesTheMainWindowUntilAboutCloses` relies on.
        QVERIFY(about->parentWidget() == nullptr);
        QVERIFY(!about->isModal());
        // `geometry()` leaves out the window frame, so this is the place of the contents, not of
        // the title bar.
        QCOMPARE(about->geometry().topLeft(), QPoint(156, 129));
        QCOMPARE(about->size(), QSize(382, 237));

        // A second opening brings the same window forward and sets nothing again.
        about->findChild<QLabel*>("lblVersion")->setText("marker");
        w->findChild<QAction*>("mabout")->trigger();
        QCOMPARE(w->aboutWindow(), about);
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("marker"));
        // Counting top-level windows catches a second About window that `aboutWindow()` alone
        // would not reveal.
        QCOMPARE(topLevelCount<AboutWindow>(), 1);
    }

    // The numbers are the `case` labels in the test below; 3 has no label of its own and lands in
    // `default`.
    void aboutWindowCloses_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close button") << 3;
    }

    void aboutWindowCloses() {
        QFETCH(int, way);
        MainWindow* w = openWindow();
        QVERIFY(w);
        w->openAbout();
        // The QPointer turns null when the window is destroyed, so the check after the switch
        // demands deletion and not just hiding.
        QPointer<AboutWindow> about = w->aboutWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        switch (way) {
        case 0:
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            break;
        case 1:
            // The key goes to whichever widget has focus, so this way and Esc need the wait for
            // activation above.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        default:
            about->close();
        }
        // Deletion may be left to the event loop, so this keeps processing events until the
        // pointer clears or the wait times out.
        QTRY_VERIFY(about.isNull());
        // Opening again creates it anew, at the same place.
        w->openAbout();
        QVERIFY(w->aboutWindow() != nullptr);
        QCOMPARE(w->aboutWindow()->findChild<QLabel*>("lblVersion")->text(),
                 QStringLiteral("Version " ZENTRAVIK_PROJECT_VERSION));
        QCOMPARE(w->aboutWindow()->geometry().topLeft(), QPoint(156, 129));
    }

    // The About window has no taskbar entry, so a minimised one must come back.
    void minimisedAboutWindowComesBack_data() {
        QTest::addColumn<bool>("closeMain");
        QTest::newRow("when opened again") << false;
        QTest::newRow("when the main window closes") << true;
    }

    void minimisedAboutWindowComesBack() {
        QFETCH(bool, closeMain);
        MainWindow* w = openWindow();
        QVERIFY(w);
        w->openAbout();
        QPointer<AboutWindow> about = w->aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        about->showMinimized();
        QTRY_VERIFY(about->isMinimized());
        if (closeMain) {
            // From here on only `about` is used, since the main window may be gone after closing.
            w->close();
        } else {
            w->openAbout();
            QCOMPARE(w->aboutWindow(), about.data());
        }
        QVERIFY(about);
        // There is no waiting here, unlike after `showMinimized`: the window must already be
        // restored when `openAbout` or the main window's `close` returns.
        QVERIFY(!about->isMinimized());
        QVERIFY(about->isVisible());
        about->close();
    }

    // Inside `exec` the main window closes first, at 0 ms; at 100 ms `check` records whether About
    // is still there and closes it, and that last closing ends `exec`. If About went away together
    // with the main window, or the loop ended early, `aliveAfterMainClosed` would stay false.
    void processOutlivesTheMainWindowUntilAboutCloses() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        w->openAbout();
        QPointer<AboutWindow> about = w->aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));

        bool aliveAfterMainClosed = false;
        // The zero delay puts the close inside the running event loop, where closing a window can
        // decide whether the application quits.
        QTimer::singleShot(0, w, &QWidget::close);
        QTimer check;
        runOnceAfter(check, 100, [&] {
            aliveAfterMainClosed = window_.isNull() && about && about->isVisible();
            about->close();
        });
        // Should closing About not end the loop, this ends it after 10 seconds, so the test fails
        // on `timedOut` instead of hanging.
        QTimer safety;
        bool timedOut = false;
        runOnceAfter(safety, 10000, [&] {
            timedOut = true;
            QApplication::quit();
        });
        QApplication::exec(); // returns when the last window closes
        QVERIFY(aliveAfterMainClosed);
        QVERIFY(!timedOut);
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
