// A save in the background: «Отмена» in its progress dialog, a disk too small for the file and
// a write that fails half-way each leave the old file as it was and no temporary file behind.
#include "tests/ui/support/save_failure.h"
#include "tests/ui/support/saved_files.h"
#include "ui/shared/save_file.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

using namespace zv::ui;
using zv::test::Failure;
using zv::test::FailureScope;
using zv::test::fileBytes;
using zv::test::writeFile;

namespace {

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot still
// makes the comparison fail.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Writes 1 MiB blocks for ever, or until a write fails: after `pauseAt` bytes it waits until
// `resume` is set, so that the test acts on a save known to be under way.
SaveProducer endless(std::atomic<bool>& underWay, std::atomic<bool>& resume) {
    // Both flags are captured by reference and must outlive the save. They are atomic because the
    // producer waits on them while the test's thread goes on handling events. The loop's only way
    // out is a write() that returns false.
    return [&underWay, &resume](SaveStream& stream) {
        const QByteArray block(1 << 20, 'n');
        for (qint64 written = 0; stream.write(block); written += block.size()) {
            // The count leaves out the block just written, so the pause comes once, after the
            // fifth successful write, with 5 MiB handed over.
            if (written == 4 * block.size()) {
                underWay = true;
                QElapsedTimer waited;
                waited.start();
                // The limit of a minute lets the save go on even if the test never sets the flag.
                while (!resume && waited.elapsed() < 60000) {
                    std::this_thread::yield();
                }
            }
        }
    };
}

} // namespace

// saveFileInBackground() returns only when its save has ended, but runs an event loop meanwhile;
// so whatever must happen during a save is put on a timer started before the call. The outcome
// tells three endings apart: saved, cancelled (not saved, with no failure text) and failed (not
// saved, with the text for the user). Except in the last test, an old file is in place first, and
// the folder must hold that one name afterwards.
class BackgroundSaveTest : public QObject {
    Q_OBJECT

private slots:
    void savesEveryByte() {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt");
        writeFile(path, "old");
        QByteArray bytes(5 << 20, Qt::Uninitialized);
        // The letters repeat every 23 bytes, which does not divide the 65536-byte pieces: each
        // piece starts 9 letters after the one before ('a', then 'j'). Neighbouring pieces
        // swapped, or one lost or written twice, would therefore show in the comparison.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>('a' + i % 23);
        }
        const SaveOutcome outcome = saveFileInBackground(
            nullptr, path, "Отчёт не сохранён",
            [&bytes](SaveStream& stream) {
                for (qsizetype at = 0; at < bytes.size(); at += 65536) {
                    stream.write(bytes.mid(at, 65536));
                }
            },
            bytes.size());
        QVERIFY2(outcome.saved, qPrintable(outcome.failure));
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(filesIn(dir.path()), QStringList{"f.txt"});
    }

    void cancelKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt");
        writeFile(path, "old");
        std::atomic<bool> underWay{false};
        std::atomic<bool> resume{false};
        bool clicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            // The dialog may not be up yet, and a click before the producer has paused would not
            // test a save half-way. The last condition keeps later ticks from clicking again.
            if (progress == nullptr || !underWay || clicked) {
                return;
            }
            // What the dialog says while the save waits half-way.
            QVERIFY2(progress->labelText().startsWith("Записано "),
                     qPrintable(progress->labelText()));
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr);
            QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
            QTest::mouseClick(cancel, Qt::LeftButton);
            clicked = true;
            // Released only after the click, so the producer's next writes already meet a
            // cancelled save and its endless loop can stop.
            resume = true;
        });
        poll.start(10);
        const SaveOutcome outcome = saveFileInBackground(
            nullptr, path, "Отчёт не сохранён", endless(underWay, resume), qint64{1} << 30);
        resume = true;
        QVERIFY(clicked);
        QVERIFY(!outcome.saved);
        // Cancelling is the user's own choice, so there is no failure to report.
        QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList{"f.txt"});
    }

    // A size no disk has is refused before anything is written; on a small disk of its own
    // (tests/ui/support/on_small_disk.sh) a size just past its free space is too.
    void tooLargeForTheDiskIsRefusedAtOnce() {
        const QString small = qEnvironmentVariable("ZENTRAVIK_SMALL_DISK");
        QTemporaryDir dir;
        const QString folder = small.isEmpty() ? dir.path() : small;
        const QString path = QDir(folder).filePath("f.txt");
        writeFile(path, "old");
        // The free space is read after the old file is written, since that file takes some of it;
        // one more 4096 bytes then cannot fit.
        const qint64 needed = small.isEmpty() ? qint64{1} << 62 : freeBytesOf(folder) + 4096;
        bool produced = false;
        const SaveOutcome outcome = saveFileInBackground(
            nullptr, path, "Отчёт не сохранён", [&produced](SaveStream&) { produced = true; },
            needed);
        QVERIFY(!outcome.saved);
        QVERIFY(!produced);
        const QString start = "Отчёт не сохранён в файл «" + path + "»: на диске свободно ";
        QVERIFY2(outcome.failure.startsWith(start), qPrintable(outcome.failure));
        // Sizes are shown in decimal units: 2^62 bytes are 4611686018427387904, or 4611686 ТБ. The
        // other text holds only if the small disk has about a mebibyte free, as 1048576 bytes
        // round to 1,05 МБ.
        QVERIFY2(outcome.failure.endsWith(", а файл займёт " +
                                          QString(small.isEmpty() ? "4611686 ТБ" : "1,05 МБ") +
                                          ". Прежний файл не изменён."),
                 qPrintable(outcome.failure));
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QCOMPARE(filesIn(folder), QStringList{"f.txt"});
    }

    void writeFailingHalfWayNamesItsReason() {
        QTemporaryDir dir;
        // QTemporaryDir makes its folder for the owner alone; this adds reading and entering for
        // others and keeps the rights already there.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString path = dir.filePath("f.txt");
        writeFile(path, "old");
        std::atomic<bool> underWay{false};
        // Set from the start, so the producer runs through its pause and only a failing write ends
        // it.
        std::atomic<bool> resume{true};
        SaveOutcome outcome;
        {
            // The scope closes before the checks, so they read the file and the folder with the
            // failure no longer in force.
            const FailureScope scope(Failure::FileSizeLimit, dir.path());
            outcome = saveFileInBackground(nullptr, path, "Отчёт не сохранён",
                                           endless(underWay, resume), qint64{1} << 20);
        }
        QVERIFY(!outcome.saved);
        QCOMPARE(outcome.failure, "Отчёт не сохранён в файл «" + path +
                                      "»: файл больше, чем разрешено записывать. Прежний файл "
                                      "не изменён.");
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList{"f.txt"});
    }

    // A save begun while another one runs turns its event loop on top of the first one's: the
    // first one's dialog goes as soon as its file is written, not when the second save ends.
    void aSaveEndingUnderAnotherTakesItsDialogAway() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.txt");
        const QString second = dir.filePath("second.txt");
        std::atomic<bool> firstGo{false};
        std::atomic<bool> secondGo{false};
        // Makes a producer that writes its single byte once `go` is set, or after ten seconds, so
        // a missed signal cannot hang the test. The flag is held by reference and must outlive the
        // save.
        const auto waitFor = [](std::atomic<bool>& go, const char* bytes) {
            return [&go, bytes](SaveStream& stream) {
                QElapsedTimer waited;
                waited.start();
                while (!go && waited.elapsed() < 10000) {
                    std::this_thread::yield();
                }
                stream.write(bytes, 1);
            };
        };
        QPointer<QProgressDialog> firstDialog;
        bool goneEarly = false;
        SaveOutcome secondOutcome;
        QElapsedTimer clock;
        clock.start();
        QTimer check;
        connect(&check, &QTimer::timeout, this, [&] {
            // The first call cannot return while the second one's loop runs on top of it, so its
            // dialog is expected to be hidden, not yet destroyed. The file's presence shows that
            // the first save has finished writing.
            if (QFile::exists(first) && firstDialog && !firstDialog->isVisible()) {
                goneEarly = true;
            }
            // The second save is held back until the first dialog has gone. After five seconds it
            // is let go anyway, and the test then fails on goneEarly.
            if (goneEarly || clock.elapsed() > 5000) {
                secondGo = true;
            }
        });
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            firstDialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (firstDialog == nullptr) {
                return;
            }
            // Stopped before the nested save: its event loop would otherwise fire this timer
            // again, take the second dialog for the first and begin yet another save.
            poll.stop();
            firstGo = true;
            // Started before the call below, which does not return until the second save ends; the
            // check runs inside that call.
            check.start(10);
            secondOutcome = saveFileInBackground(nullptr, second, "Отчёт не сохранён",
                                                 waitFor(secondGo, "b"), -1);
        });
        poll.start(10);
        const SaveOutcome firstOutcome =
            saveFileInBackground(nullptr, first, "Отчёт не сохранён", waitFor(firstGo, "a"), -1);
        firstGo = true;
        secondGo = true;
        QVERIFY(goneEarly);
        QVERIFY2(firstOutcome.saved, qPrintable(firstOutcome.failure));
        QVERIFY2(secondOutcome.saved, qPrintable(secondOutcome.failure));
        QCOMPARE(fileBytes(first), QByteArray("a"));
        QCOMPARE(fileBytes(second), QByteArray("b"));
        // Once both nested calls have returned, no save may still be counted as running.
        QCOMPARE(backgroundSaves(), 0);
    }
};

QTEST_MAIN(BackgroundSaveTest)
#include "background_save_test.moc"
