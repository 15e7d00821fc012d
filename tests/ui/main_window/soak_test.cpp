// Thousands of cycles through every command of the real window, offscreen, watching the
// process's resident memory: it must level off, not grow with the cycles.
#include "test_support/env.h"
#include "tests/ui/support/modal_watchdog.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/about_window.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace zv;
using namespace zv::ui;

namespace {

// Field two of statm is the resident set in pages, so it is scaled by the page size in KiB: with
// 4096-byte pages, 2560 pages give 2560 * 4 = 10240 KiB. If the file cannot be read, both numbers
// stay 0 and so does the result.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void residentMemoryLevelsOff() {
        const auto cycles = static_cast<int>(test::envNumber("ZENTRAVIK_SOAK_CYCLES", 2000));
        // The fixed seed gives the same rows and digits in each run of one build, so growth seen
        // once can be seen again.
        std::mt19937 g(5);
        auto* w = new MainWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* start = w->findChild<QPushButton*>("start");
        auto* clr = w->findChild<QPushButton*>("clr");
        long afterWarmUp = 0;

        for (int cycle = 1; cycle <= cycles; ++cycle) {
            w->findChild<QAction*>("m2")->trigger();

            const int row = std::uniform_int_distribution<int>(1, 10)(g);
            // Queued before the trigger, because a modal dialog keeps trigger() from returning;
            // the timer fires inside the dialog's own event loop and answers it there.
            QTimer::singleShot(0, qApp, [row] {
                auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->setTextValue(QString::number(row));
                dialog->accept();
            });
            w->findChild<QAction*>("m1")->trigger();

            // Typing adds to the text a box already holds, so the clear comes before the new
            // digits.
            clr->click();
            for (int f = 0; f < fieldCount; ++f) {
                const int v = std::uniform_int_distribution<int>(f >= 8 ? 0 : -9, 9)(g);
                QTest::keyClicks(w->fieldBox(static_cast<Field>(f)), QString::number(v));
            }
            start->click();
            clr->click();
            start->click();

            w->openAbout();
            w->aboutWindow()->close();
            // With no event loop running around the test, processEvents() leaves deleteLater()
            // objects waiting. Without this call they would pile up over the cycles and look like
            // a leak.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();

            // The baseline is taken late, so that what is allocated once, on first use, does not
            // count as growth.
            if (cycle == 100) {
                afterWarmUp = residentKiB();
            }
        }
        const long atEnd = residentKiB();
        std::printf("resident memory: %ld KiB after 100 cycles, %ld KiB after %d cycles\n",
                    afterWarmUp, atEnd, cycles);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's quarantine holds freed memory on purpose; LeakSanitizer checks leaks.
        std::printf("address sanitizer: resident memory not compared\n");
#else
        // With 100 cycles or fewer there is no later sample to compare. From a baseline of 50000
        // KiB, up to 55000 KiB passes.
        if (cycles > 100) {
            QVERIFY2(atEnd <= afterWarmUp + afterWarmUp / 10, "resident memory grew by over 10 %");
        }
#endif
        delete w;
    }

private:
    test::ModalWatchdog watchdog_;
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
