// Fails the running test and closes any modal dialog that stays up longer than a moment. A
// dialog that no test expected waits for a click that never comes and holds the whole run
// until its time limit; dialogs a test opens on purpose are answered at once.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace zv::test {

// How many windows of the kind are open at the top level: one where a command must bring the
// same window forward instead of opening another.
template <class Window>
int topLevelCount() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        count += qobject_cast<Window*>(top) != nullptr ? 1 : 0;
    }
    return count;
}

class ModalWatchdog {
public:
    explicit ModalWatchdog(int graceMs = 1500) : graceMs_(graceMs) {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { check(); });
        timer_.start();
    }

private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != seen_) {
            seen_ = modal;
            since_.start();
            return;
        }
        if (modal == nullptr || since_.elapsed() < graceMs_) {
            return;
        }
        const QByteArray what = "unexpected modal dialog \"" + modal->windowTitle().toUtf8() +
                                "\" (" + modal->metaObject()->className() + ")";
        seen_ = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QTest::qFail(what.constData(), __FILE__, __LINE__);
    }

    int graceMs_;
    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

} // namespace zv::test
