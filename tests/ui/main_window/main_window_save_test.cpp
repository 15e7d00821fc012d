// Saving the report from the main window: when it is offered, the bytes written, the dialog,
// and failures that leave the old file as it was.
#include "tests/ui/main_window/main_window_test.h"
#include "tests/ui/support/save_failure.h"
#include "tests/ui/support/saved_files.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/shared/message_box.h"
#include "ui/shared/save_report.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

using zv::test::writeFile;

namespace {

// 400 × 300 points, 496 of them feasible: the report box shows 100000 lines of the 120000.
void setTallProblem(MainWindow* w) {
    // The first constraint holds where x1 + x2 ≤ 30, which is 31 + 30 + … + 1 = 496 points. The
    // second keeps its zeros, so it asks for 0 ≤ 0 and reads «ок» at every point.
    test::setProblem(
        w, {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {30, 0}, .x1r = {0, 399}, .x2r = {0, 299}});
}

// What a save must write after the run now shown in the window.
QByteArray expectedFile(MainWindow* w) {
    // Holds only for a report shown whole, since a longer one is cut in its box, and has to be
    // taken before a test edits the boxes. The empty line between report and answer is part of the
    // file.
    return QByteArray::fromStdString(targetText(w, "txt_out") + "\r\n\r\n" +
                                     targetText(w, "txt_answ") + "\r\n");
}

} // namespace

// Runs a problem, saves its report or a method window's PDF, and reads back the bytes and the
// folder's listing. A dialog or message box holds up the call that opened it, so its answer is set
// with whenModal before that call and runs from the event loop inside it; the locals it captures
// by reference are still alive then. The folder listings include hidden files, so that a temporary
// file left behind by a save would show.
class MFSaveTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void saveIsOfferedOnlyAfterARun() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        auto* mfile = w->findChild<QMenu*>("mfile");
        const QList<QAction*> items = mfile->actions();
        // The problem file's items stand before it, the variant set's after it (their own tests
        // say which).
        QCOMPARE(items.size(), 7);
        QCOMPARE(items[3]->text(), QStringLiteral("Сохранить отчёт…"));
        QCOMPARE(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(items[6]->objectName(), QStringLiteral("mexit"));
        QAction* msave = items[3];
        QVERIFY(!msave->isEnabled());
        QTest::keyClick(w->fieldBox(Field::x1st), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QApplication::activeModalWidget() == nullptr); // nothing to save, no dialog

        typeWorkedExample(w);
        w->run();
        QVERIFY(msave->isEnabled());
        w->clearAll();
        QVERIFY(!msave->isEnabled());
        // With the boxes cleared the run still has one point, (0, 0), so there is a report to
        // save.
        w->run();
        QVERIFY(msave->isEnabled());
        w->setFieldText(Field::f1l, "40000"); // a refused run leaves nothing to save
        w->run();
        QVERIFY(!msave->isEnabled());
    }

    void saveWritesTheRunsBytes() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        w->run();
        const QByteArray expected = expectedFile(w);
        QVERIFY(expected.startsWith("Исходные даные:\r\nЦелевая функция: max( 3x1 +  3x2);\r\n"));
        QVERIFY(expected.endsWith(
            "\r\n5,4: 1 облом,2 облом,\r\n\r\nМаксимум ЦФ = 15 при ( 5, 0),.\r\n"));
        // What the user does to the boxes after the run is not the run.
        w->setFieldText(Field::Mx1, "7");
        w->findChild<QPlainTextEdit*>("txt_answ")->setPlainText("typed over");

        QTemporaryDir dir;
        const QString path = dir.filePath("zentravik-report.txt");
        writeFile(path, "an older, longer file that must be replaced whole");
        QVERIFY(w->saveReportTo(path));
        QCOMPARE(fileBytes(path), expected);
    }

    void saveThroughTheDialog() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        w->run();
        const QByteArray expected = expectedFile(w);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.txt");
        QString offered;
        QStringList buttons;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            offered = dialog->selectedFiles().value(0);
            for (QPushButton* b :
                 dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
                buttons << b->text();
            }
            dialog->selectFile(path);
            // The call is virtual, so going through QDialog gets past the access check and still
            // runs QFileDialog's version.
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept is protected
        });
        QTest::keyClick(w->fieldBox(Field::x1st), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(offered, defaultReportPath());
        QVERIFY(offered.endsWith("/zentravik-report.txt"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&Сохранить", "Отмена"}));
        QCOMPARE(fileBytes(path), expected);
    }

    // 3000 × 3000 points and none feasible: 344 MB. The size and the line count come first;
    // «Отмена» writes nothing, and on a small disk of its own «Сохранить» is refused at once,
    // naming both sizes, before a byte is written.
    void largeReportSaysItsSizeFirst() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        // The coefficients are 0, so both constraints ask for 0 ≤ -1 and fail at every point. A
        // line then takes 38.26 bytes on average in UTF-8: 7.26 for the digits of x1 and x2, 3 for
        // the marks after them, 26 for the two verdicts and 2 for CR LF. Times 9000000 that is
        // about 344 million bytes, the 344 МБ of the question.
        test::setProblem(w, {.fl = {-1, -1}, .x1r = {0, 2999}, .x2r = {0, 2999}});
        w->run();
        // Names a folder on a small disk. Without it only the «Отмена» half is tried, in the
        // temporary folder.
        const QString small = qEnvironmentVariable("ZENTRAVIK_SMALL_DISK");
        QTemporaryDir dir;
        const QString path = QDir(small.isEmpty() ? dir.path() : small).filePath("big.txt");
        // Answers the question with `button`, then runs `next`.
        const auto answer = [](const QString& button, QString* text,
                               std::function<void()> next = {}) {
            // Copies are captured because the action runs after this lambda has returned; text has
            // to point at a string that outlives the dialog.
            whenModal([button, text, next](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                QCOMPARE(box->objectName(), QStringLiteral("largeReport"));
                *text = box->text();
                // The answer to the following dialog is set before the click. Its timer cannot
                // fire until control returns to the event loop, and by then the click has closed
                // the question, so it does not catch this box again.
                if (next) {
                    next();
                }
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == button) {
                        b->click();
                    }
                }
            });
        };
        QString question;
        answer("Отмена", &question);
        QVERIFY(!w->saveReportTo(path));
        QCOMPARE(question, QString("Отчёт займёт 344 МБ (9\u00a0000\u00a0000 строк). Сохранить?"));
        QVERIFY(!QFileInfo::exists(path));
        if (small.isEmpty()) {
            return;
        }
        QString refusal;
        answer("Сохранить", &question, [&refusal] {
            whenModal([&refusal](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                refusal = box->text();
                box->accept();
            });
        });
        QVERIFY(!w->saveReportTo(path));
        QVERIFY2(refusal.startsWith("Отчёт не сохранён в файл «" + path + "»: на диске свободно "),
                 qPrintable(refusal));
        QVERIFY2(refusal.endsWith(", а файл займёт 344 МБ."), qPrintable(refusal));
        QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void savedReportIsNeverCut() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        setTallProblem(w);
        w->run();
        const std::string shown = targetText(w, "txt_out");
        QVERIFY(shown.ends_with("\r\nПоказаны первые 100000 строк из 120000."));
        QTemporaryDir dir;
        const QString path = dir.filePath("big.txt");
        QVERIFY(w->saveReportTo(path));
        const QByteArray file = fileBytes(path);
        // 120009 line feeds: 120000 come with the points, three stand around the answer as in
        // expectedFile, and the remaining six belong to the report's head.
        QCOMPARE(file.count('\n'), 6 + 1 + 120000 + 1 + 1);
        const auto cut = static_cast<qsizetype>(shown.rfind("\r\nПоказаны"));
        QCOMPARE(file.left(cut), QByteArray::fromStdString(shown.substr(0, cut)));
        QVERIFY(file.contains("\r\n399,299: 1 облом,2 ок,\r\n\r\nМаксимум ЦФ = 30 при"));
        QVERIFY(!file.contains("Показаны"));
    }

    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused folder")
            << int(Failure::RefusedFolder) << QStringLiteral("нет права на запись в папку");
        QTest::newRow("write fails midway")
            << int(Failure::FileSizeLimit) << QStringLiteral("файл больше, чем разрешено");
    }

    void failedSaveKeepsTheOldFile() {
        QFETCH(int, failure);
        QFETCH(QString, reason);
        MainWindow* w = openWindow();
        QVERIFY(w);
        setTallProblem(w); // a few megabytes, past the size limit
        w->run();
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QVERIFY(QDir(dir.path()).mkdir("reports"));
        const QString folder = dir.filePath("reports");
        const QString path = folder + "/zentravik-report.txt";
        writeFile(path, "old report");

        QString message;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            message = box->text();
            box->accept();
        });
        bool saved = true;
        {
            // The scope object lives for the save alone and is destroyed at the closing brace,
            // before the old file is read back and the folder listed.
            const FailureScope scope(static_cast<Failure>(failure), folder);
            saved = w->saveReportTo(path);
        }
        QVERIFY(!saved);
        QVERIFY2(message.startsWith("Отчёт не сохранён в файл «" + path + "»: "),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith("Прежний файл не изменён."), qPrintable(message));
        QCOMPARE(fileBytes(path), QByteArray("old report"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"zentravik-report.txt"});
        // QTemporaryDir deletes its tree at the end of the test, and emptying this folder needs
        // the owner's right to write and enter.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Closing the program while a save runs in the background, the main window's own or a method
    // window's, which the main window deletes as it goes: the save stops (or has just ended),
    // the save's caller returns into a window still there, and the window closes after it.
    void closingDuringASaveWaitsForIt_data() {
        QTest::addColumn<bool>("methodWindow");
        QTest::newRow("report") << false;
        QTest::newRow("branch and bound PDF") << true;
    }

    void closingDuringASaveWaitsForIt() {
        QFETCH(bool, methodWindow);
        MainWindow* w = openWindow();
        QVERIFY(w);
        setTallProblem(w);
        w->run();
        // QPointer turns null when the window is deleted, which is how the test sees whether a
        // window is still there.
        QPointer<BranchBoundWindow> steps;
        if (methodWindow) {
            w->openBranchBound();
            steps = w->branchBoundWindow();
            QVERIFY(steps);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(methodWindow ? "bb.pdf" : "report.txt");
        writeFile(path, "old");

        bool closeAsked = false;
        QTimer poll;
        // The save calls below block but turn the event loop while they wait, so this zero timer
        // fires inside them. It closes the main window once, at the first sight of the progress
        // dialog; closeAsked keeps later ticks from asking again.
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::allWidgets()) {
                if (!closeAsked && widget->objectName() == "saveProgress") {
                    closeAsked = true;
                    window_->close();
                }
            }
        });
        poll.start(0);
        bool saved = false;
        if (methodWindow) {
            const QString failure = steps->savePdfTo(path);
            // An empty string means no failure, and a save stopped by the close counts as none, so
            // the file's bytes have to tell whether it was written.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            saved = fileBytes(path) != "old";
        } else {
            saved = w->saveReportTo(path);
        }
        poll.stop();
        QVERIFY(closeAsked);
        QVERIFY(window_);
        QVERIFY(!methodWindow || steps);
        const QByteArray bytes = fileBytes(path);
        // Stopped or just finished, both results are accepted, but the file has to be wholly the
        // old one or wholly the new one.
        if (!saved) {
            QCOMPARE(bytes, QByteArray("old"));
        } else if (methodWindow) {
            QVERIFY(bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF"));
        } else {
            QCOMPARE(bytes.count('\n'), 6 + 1 + 120000 + 1 + 1);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        // A save that failed as it was stopped says so, and its window stays until that is read.
        bool stayedForTheMessage = false;
        whenModal([&](QWidget* box) {
            // Waiting turns the event loop, which gives a close still due the chance to take the
            // windows away under the message; they have to outlast it.
            QTest::qWait(100);
            stayedForTheMessage = !window_.isNull() && (!methodWindow || !steps.isNull());
            qobject_cast<QMessageBox*>(box)->accept();
        });
        // Blocks until the action above accepts the box, so the flag is set by the time it is
        // checked.
        showWarning(methodWindow ? static_cast<QWidget*>(steps) : w, "Зентравик", "Не сохранён.");
        QVERIFY(stayedForTheMessage);
        // The close asked for during the save goes through only now; the wait turns the event loop
        // until the window is deleted, and the method window has to be gone with it.
        QTRY_VERIFY(window_.isNull());
        QVERIFY(steps.isNull());
    }
};

QTEST_MAIN(MFSaveTest)
#include "main_window_save_test.moc"
