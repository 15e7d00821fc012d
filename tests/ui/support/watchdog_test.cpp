// The window tests' watchdog at work: a stray modal dialog fails its test within seconds, is
// closed, and the run goes on with the next test.
#include "tests/ui/support/modal_watchdog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QtTest>
#include <cstdio>

class WatchdogTest : public QObject {
    Q_OBJECT

public:
    bool strayClosed = false;
    bool nextRan = false;
    qint64 strayMs = 0;

private slots:
    void strayDialogFails() {
        QElapsedTimer timer;
        timer.start();
        QMessageBox box(QMessageBox::Warning, "stray", "nobody answers this", QMessageBox::Ok);
        box.exec();
        strayMs = timer.elapsed();
        strayClosed = true;
    }

    void nextTestRuns() { nextRan = true; }

private:
    zv::test::ModalWatchdog watchdog_;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WatchdogTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    std::printf("failures: %d (1 expected), stray dialog closed after %lld ms, next test %s\n",
                failures, static_cast<long long>(test.strayMs),
                test.nextRan ? "ran" : "did not run");
    const bool ok = failures == 1 && test.strayClosed && test.strayMs < 5000 && test.nextRan;
    return ok ? 0 : 1;
}

#include "watchdog_test.moc"
