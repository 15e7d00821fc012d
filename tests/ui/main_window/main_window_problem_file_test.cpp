// Problem files in the main window: saved and opened again box for box, chosen from a file of
// several, kept among the recent files, dropped on the window; a bad file is named in a message
// and leaves the window as it was.
#include "tests/ui/main_window/main_window_test.h"
#include "tests/ui/support/saved_files.h"

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

using zv::test::writeFile;

namespace {

// Saves, opens, drops and lists problem files through the main window and compares box texts,
// captions and messages with the expected ones. Files are made in temporary folders, either by
// saveProblemTo() or from problemBlock() behind a header line. Where an open must change nothing,
// seen() is taken before and after it, and answerMessage() is set up before the call that raises
// the message. The recent list is kept in settings that outlive a window, so init() clears it
// before each test. One test also runs the program as a separate process and compares its output
// with what the window saved and showed.
const QString caption = QStringLiteral("ZENTRAVIK V." ZENTRAVIK_PROJECT_VERSION);

// Everything a user sees of the window that a failed open must leave alone.
struct Seen {
    QStringList boxes;
    QString caption;
    bool canSaveReport;
    // The defaulted comparison covers the members in turn, so one added to Seen is compared
    // without further code, provided seen() fills it.
    bool operator==(const Seen&) const = default;
};

Seen seen(MainWindow* w) {
    Seen s;
    for (const QString& name : fourteenBoxes) {
        s.boxes << boxText(w, name);
    }
    s.caption = w->windowTitle();
    // Opening a problem also runs it and leaves msave enabled, so a change in this state would
    // betray an open that got too far.
    s.canSaveReport = w->findChild<QAction*>("msave")->isEnabled();
    return s;
}

QByteArray problemBlock(const QByteArray& title, const QByteArray& f1l) {
    return "[problem]\ntitle = " + title +
           "\nx1st = 0\nx1end = 5\nx2st = 0\nx2end = 4\nMx1 = 3\n"
           "Mx2 = 3\nf1x1 = 4\nf1x2 = 5\nf1l = " +
           f1l + "\nf2x1 = 1\nf2x2 = 6\nf2l = 12\n";
}

} // namespace

class MFProblemFileTest : public MainWindowTest {
    Q_OBJECT

    QTemporaryDir settings_;

    // Answers the next message box, keeping its text.
    static void answerMessage(QString& text) {
        // The handler runs later, when the box is up, and writes through the reference, so the
        // caller's string must still be alive then. It stays empty if no message comes. The text
        // is copied before accept() closes the box.
        whenModal([&text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            box->accept();
        });
    }

private slots:
    void init() {
        // The path must be set before a QSettings object is made, as existing objects do not
        // follow it. From here on the tests write to settings_ and not to the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        QSettings("zentravik", "zentravik").remove("recentProblems");
    }

    void menuHasTheFileCommandsBeforeTheReportsSave() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QStringList names;
        // A submenu is listed by the name of its menu, since that name, and not one on its action,
        // is what findChild looks up for "mrecent".
        for (QAction* item : w->findChild<QMenu*>("mfile")->actions()) {
            names << (item->isSeparator() ? "-"
                      : item->menu()      ? item->menu()->objectName()
                                          : item->objectName());
        }
        QCOMPARE(names, QStringList({"mopen", "mrecent", "msaveproblem", "msave", "mvariants", "-",
                                     "mexit"}));
        QCOMPARE(w->findChild<QAction*>("mopen")->text(), "Открыть задачу…");
        QCOMPARE(w->findChild<QAction*>("mopen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(w->findChild<QAction*>("msaveproblem")->text(), "Сохранить задачу…");
        QVERIFY(!w->findChild<QMenu*>("mrecent")->isEnabled()); // nothing opened yet
        QCOMPARE(w->windowTitle(), caption);
    }

    // Every box's text comes back as typed, an amber comma, a blank before a number and a
    // number out of range included, and the opened problem is run.
    void savedProblemOpensBoxForBox() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        // These three texts would be lost if the file kept parsed numbers: the comma, the leading
        // blank and the blanks on both sides have to survive as characters.
        w->setFieldText(Field::f1l, "2,5");
        w->setFieldText(Field::Mx2, " 3");
        w->setFieldText(Field::x2end, "  4 ");
        QTemporaryDir dir;
        const QString path = dir.filePath("вторник.ztv");
        QVERIFY(w->saveProblemTo(path));
        QCOMPARE(w->windowTitle(), caption + " — вторник.ztv");
        QStringList typed;
        // Twelve texts are compared, as many as problemBlock() writes fields; the answer is
        // checked on its own below.
        for (const QString& name : fourteenBoxes.mid(0, 12)) {
            typed << boxText(w, name);
        }
        // The run comes after the save, so its answer is only a reference. Nothing calls run()
        // after openProblemPath() below, so an equal answer there shows that opening ran the
        // problem.
        w->run();
        const QString answer = boxText(w, "txt_answ");

        // Clearing first means that equal texts later can only have come from the file; it also
        // takes the file's name out of the caption.
        w->clearAll();
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->openProblemPath(path));
        QStringList opened;
        for (const QString& name : fourteenBoxes.mid(0, 12)) {
            opened << boxText(w, name);
        }
        QCOMPARE(opened, typed);
        QCOMPARE(boxText(w, "txt_answ"), answer);
        QVERIFY(w->findChild<QAction*>("msave")->isEnabled());
        QCOMPARE(w->windowTitle(), caption + " — вторник.ztv");
        // The file was both saved and opened, yet it stands in the list once, under its absolute
        // path.
        QCOMPARE(w->recentProblemFiles(), QStringList{QFileInfo(path).absoluteFilePath()});

        // A problem out of range is kept too; the run then refuses it, as typed.
        w->setFieldText(Field::f2l, "40000");
        QVERIFY(w->saveProblemTo(path));
        // The open succeeds although 40000 is above 32767: reading keeps the text, and the range
        // is judged by the run, which puts its refusal in the answer box.
        QVERIFY(w->openProblemPath(path));
        QCOMPARE(boxText(w, "txt_f2l"), "40000");
        QCOMPARE(boxText(w, "txt_answ"),
                 "Ошибка: правая часть ограничения 2 — число вне диапазона от -32768 до 32767.");
    }

    // A file of several problems asks which, by title; cancelling changes nothing.
    void severalProblemsAskWhich() {
        QTemporaryDir dir;
        const QString path = dir.filePath("урок.ztv");
        // The f1l values 20, 30 and 40 mark the three problems, so one box is enough to see which
        // was taken.
        writeFile(path, "zentravik-problems 1\n" + problemBlock("первая", "20") +
                            problemBlock("вторая", "30") + problemBlock("третья", "40"));
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QStringList listed;
        QString label;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), "Какая задача?");
            label = dialog->labelText();
            listed = dialog->comboBoxItems();
            // Index 1 is the second entry, "2. вторая", whose f1l is 30.
            dialog->setTextValue(listed.value(1));
            dialog->accept();
        });
        QVERIFY(w->openProblemPath(path));
        QCOMPARE(label, "В файле «урок.ztv» задач: 3. Выберите одну:");
        QCOMPARE(listed, QStringList({"1. первая", "2. вторая", "3. третья"}));
        QCOMPARE(boxText(w, "txt_f1l"), "30");

        const Seen before = seen(w);
        // A cancelled choice makes openProblemPath() return false, and no message box is expected.
        whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        QVERIFY(!w->openProblemPath(path));
        QCOMPARE(seen(w), before);

        // Given a number, the call asks nothing, so no dialog handler is set here. Numbers count
        // from 1: 3 takes the last problem, with f1l 40, and 4 is refused with a message.
        QVERIFY(w->openProblemPath(path, 3)); // as `zentravik --problem 3 урок.ztv`
        QCOMPARE(boxText(w, "txt_f1l"), "40");
        QString message;
        answerMessage(message);
        QVERIFY(!w->openProblemPath(path, 4));
        QCOMPARE(message, "Задача не открыта: файл «" + path +
                              "»: задачи с номером 4 нет: задач в файле 3.");
    }

    void badFileLeavesTheWindowAsItWas_data() {
        QTest::addColumn<QByteArray>("bytes"); // "" for no file at all
        QTest::addColumn<QString>("kind");     // file, folder, missing, unreadable
        // The end of the message, from the reason on. A reason starting with "строка" is tied to a
        // line, and the test joins it to the path differently.
        QTest::addColumn<QString>("what");
        // A valid file that the rows below spoil in one place each, so the reason reported can
        // only come from that change.
        const QByteArray good = "zentravik-problems 1\n" + problemBlock("t", "20");
        QTest::newRow("unknown field") << QByteArray(good).replace("f2l", "f3l") << "file"
                                       << "строка 15: неизвестное поле «f3l»";
        QTest::newRow("field twice")
            << QByteArray(good).replace("f2l", "f1l") << "file"
            << "строка 15: поле «f1l» задано второй раз (первый — в строке 12)";
        QTest::newRow("missing field") << QByteArray(good).replace("x2st = 0\n", "") << "file"
                                       << "строка 2: в задаче 1 нет поля «x2st»";
        QTest::newRow("not a field") << QByteArray(good).replace("Mx1 = 3", "Mx1") << "file"
                                     << "строка 8: строка «Mx1» — не поле: поле пишется как "
                                        "«имя = значение»";
        QTest::newRow("not UTF-8") << QByteArray(good).replace("= t", "= \xcf\xf0\xe8") << "file"
                                   << "строка 3: текст не в кодировке UTF-8 (сохраните файл в "
                                      "редакторе как UTF-8)";
        // The length 9 is given because the bytes include zeros, at which a plain string would
        // end. The literal is split after \x7f because the E would otherwise be read as another
        // hex digit. The message names the first byte, 7f, as code 127.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0",
                                              9)
                                << "file"
                                << "строка 1: в файле двоичные данные (знак с кодом 127), а не "
                                   "текст";
        // 1 << 20 is 1048576 bytes of filler on top of a valid problem, so the total is over a
        // megabyte by the size of that problem. The message gives the exact total.
        QTest::newRow("over a megabyte")
            << good + QByteArray(1 << 20, '#') << "file"
            << "файл больше 1 МБ (" + QString::number(good.size() + (1 << 20)) +
                   " байт), а файл задач — короткий текст";
        QTest::newRow("folder") << QByteArray() << "folder"
                                << "это папка, а не файл";
        QTest::newRow("vanished") << QByteArray() << "missing"
                                  << "файла нет: он удалён, переименован или перенесён";
        // The contents are valid, so only the missing right to read can stop the open.
        QTest::newRow("no permission") << good << "unreadable"
                                       << "нет права на чтение файла";
    }

    void badFileLeavesTheWindowAsItWas() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString path = dir.filePath("урок.ztv");
        if (kind == "file" || kind == "unreadable") {
            writeFile(path, bytes);
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("урок.ztv"));
        }
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        w->setFieldText(Field::f1l, "2,5");
        w->run();
        // Written after the run, so that a failed open which cleared or rewrote the report box
        // would show up in the comparison.
        setBoxText(w, "txt_out", "the user's own notes");
        const Seen before = seen(w);

        QString message;
        answerMessage(message);
        // Starts as true so that the check below passes only if openProblemPath() itself returned
        // false.
        bool opened = true;
        if (kind == "unreadable") {
            // Write permission alone is left on the file. The folder gets the execute right for
            // group and others, because a temporary folder is private to its owner: without it,
            // user 65534 could not reach the file, and the failure would be about the folder.
            QFile::setPermissions(path, QFile::WriteOwner);
            QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeGroup |
                                                  QFile::ExeOther);
            // Root reads anything: the file is tried as nobody, as in the save tests.
            const bool dropped = geteuid() == 0 && setresuid(65534, 65534, 0) == 0;
            opened = w->openProblemPath(path);
            // The saved user id was left at 0, which is what allows the return to root. It is done
            // before the checks, since a failing one leaves the function and later tests would go
            // on as the other user.
            if (dropped) {
                QVERIFY(setresuid(0, 0, 0) == 0);
            }
        } else {
            opened = w->openProblemPath(path);
        }
        QVERIFY(!opened);
        // Errors tied to a line read "…», строка 15: …"; the others follow the file name after a
        // colon.
        const QString at = what.startsWith("строка") ? ", " : ": ";
        QCOMPARE(message, "Задача не открыта: файл «" + path + "»" + at + what + ".");
        QCOMPARE(seen(w), before);
        QVERIFY(w->recentProblemFiles().isEmpty());
    }

    // A failed save says why through the one save routine and keeps the caption.
    void failedSaveSaysWhy() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QTemporaryDir dir;
        QString message;
        answerMessage(message);
        // The folder "нет" was not created, so the save cannot succeed; only the start of the
        // reason is compared.
        QVERIFY(!w->saveProblemTo(dir.filePath("нет/урок.ztv")));
        QVERIFY2(message.startsWith("Задача не сохранена в файл «" + dir.filePath("нет/урок.ztv") +
                                    "»: папки"),
                 qPrintable(message));
        QCOMPARE(w->windowTitle(), caption);
    }

    void recentFilesKeepTheLatestFive() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QTemporaryDir dir;
        QStringList saved;
        for (int k = 1; k <= 7; ++k) {
            // File k holds f1l = 10 + k, so the box shows which file was opened: 15 means the
            // fifth.
            w->setFieldText(Field::f1l, QString::number(10 + k).toStdString());
            // The & in the name is there for the menu, where a single one marks a shortcut letter.
            // Prepending keeps the newest first, so after seven saves the first five entries are
            // files 7, 6, 5, 4 and 3.
            saved.prepend(dir.filePath(QStringLiteral("%1&.ztv").arg(k)));
            QVERIFY(w->saveProblemTo(saved.front()));
        }
        QCOMPARE(w->recentProblemFiles(), saved.mid(0, 5));
        auto* recent = w->findChild<QMenu*>("mrecent");
        QVERIFY(recent->isEnabled());
        QCOMPARE(recent->actions().size(), 5);
        // The first & makes 1 the item's key; the one in the file name is doubled so that it shows
        // as a plain &.
        QCOMPARE(recent->actions()[0]->text(), "&1 " + dir.filePath("7&&.ztv"));

        w->clearAll();
        // Item names count from 1: in 7, 6, 5, 4, 3 the third is file 5. Opening it moves it to
        // the front without a duplicate.
        w->findChild<QAction*>("mrecent3")->trigger(); // the fifth saved
        QCOMPARE(boxText(w, "txt_f1l"), "15");
        QCOMPARE(w->recentProblemFiles().front(), dir.filePath("5&.ztv"));
        // One gone since is said to be gone and leaves the list.
        QVERIFY(QFile::remove(dir.filePath("4&.ztv")));
        QString message;
        answerMessage(message);
        w->findChild<QAction*>("mrecent4")->trigger(); // 5, 7, 6, 4, 3 since 5 was opened
        QVERIFY2(message.endsWith("файла нет: он удалён, переименован или перенесён."),
                 qPrintable(message));
        QCOMPARE(w->recentProblemFiles().size(), 4);
        QVERIFY(!w->recentProblemFiles().contains(dir.filePath("4&.ztv")));
        // The failed open left file 5's problem in the boxes.
        QCOMPARE(boxText(w, "txt_f1l"), "15");
        // A new window reads them from the settings.
        delete window_;
        w = openWindow();
        QVERIFY(w);
        // Four entries, not five: the removal of the vanished file had been stored too, not only
        // its place in the first window's menu.
        QCOMPARE(w->findChild<QMenu*>("mrecent")->actions().size(), 4);
    }

    // The command line solves a saved problem as the window does: the same bytes as the
    // window's saved report, or its answer alone, and the status that says how the run ended.
    void commandLineWritesTheSavedReportsBytes_data() {
        QTest::addColumn<QStringList>("texts"); // in the order of Field
        // 0 is a finished run, even with no feasible point; 2 is a run that stopped early but
        // still has a report; 1 is a refused problem, which has none.
        QTest::addColumn<int>("status");
        QTest::newRow("handbook problem 1")
            << QStringList{"4", "5", "20", "1", "6", "12", "3", "3", "0", "5", "0", "4"} << 0;
        QTest::newRow("amber texts")
            << QStringList{"4", "5", "2,5", " 1", "6", "12x", "3", "3", "0", "5", "0", "4"} << 0;
        QTest::newRow("empty boxes") << QStringList(12, QString()) << 0;
        // Both ranges start at 0, so x1 + x2 is at least 0 and cannot get down to -5.
        QTest::newRow("no feasible point")
            << QStringList{"1", "1", "-5", "1", "1", "0", "1", "1", "0", "30", "0", "40"} << 0;
        // Ranges of 0 to 200 give 201 * 201 = 40401 points, and no sum exceeds 400, far under
        // 1000, so none is ruled out and the list fills up.
        QTest::newRow("feasible list full")
            << QStringList{"1", "1", "1000", "0", "0", "0", "1", "1", "0", "200", "0", "200"} << 2;
        // The texts themselves are in range, so the problem is not refused; it is the product that
        // grows too large, as 300 * 200 = 60000 is above 32767.
        QTest::newRow("overflow") << QStringList{"300", "1", "30000", "0",   "0", "0",
                                                 "1",   "1", "0",     "200", "0", "2"}
                                  << 2;
        QTest::newRow("refused, out of range")
            << QStringList{"4", "5", "40000", "1", "6", "12", "3", "3", "0", "5", "0", "4"} << 1;
    }
    void commandLineWritesTheSavedReportsBytes() {
        QFETCH(QStringList, texts);
        QFETCH(int, status);
        MainWindow* w = openWindow();
        QVERIFY(w);
        for (int f = 0; f < fieldCount; ++f) {
            // The index is cast to Field, so the order of the texts in a row must match the order
            // of the enumeration.
            w->setFieldText(static_cast<Field>(f), texts[f].toStdString());
        }
        QTemporaryDir dir;
        const QString problem = dir.filePath("задача.ztv");
        QVERIFY(w->saveProblemTo(problem));
        w->run();
        const QString report = dir.filePath("report.txt");
        // With status 1 the save is not even tried, and the loop below goes on to the next option
        // before it would read the report file.
        const bool saved = status != 1 && w->saveReportTo(report);
        QCOMPARE(saved, status != 1);

        for (const QString& option : {QStringLiteral("--report"), QStringLiteral("--answer")}) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DISPLAY"); // none is needed
            // The test's own choice of platform must not reach the process, or it could hide a
            // need for a display.
            env.remove("QT_QPA_PLATFORM");
            process.setProcessEnvironment(env);
            process.start(QStringLiteral(ZENTRAVIK_BINARY), {option, problem});
            QVERIFY(process.waitForFinished(60000));
            // The exit code means something only after a normal exit, so this is checked first.
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), status);
            const QByteArray out = process.readAllStandardOutput();
            const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
            const QString answer = boxText(w, "txt_answ");
            if (status == 1) {
                QVERIFY(out.isEmpty());
                // The window's text begins with a capital; after the program's name it goes on in
                // lower case, so the first letter is replaced: "Ошибка: …" becomes "Зентравик:
                // ошибка: …".
                QCOMPARE(err, "Зентравик: о" + answer.mid(1) + "");
                continue;
            }
            // Bytes are compared, not decoded text, so line ends count: the report must equal the
            // saved file, and the answer must have each "\n" turned into "\r\n" and one more at
            // the end.
            QCOMPARE(out, option == "--report" ? fileBytes(report)
                                               : answer.toUtf8().replace("\n", "\r\n") + "\r\n");
            // A run that stopped early still writes its output, and repeats the answer on the
            // error stream. The first letter is left out of the comparison, as its case may differ
            // there.
            if (status == 2) {
                QVERIFY2(err.endsWith(answer.mid(1)), qPrintable(err));
            } else {
                // Only the program's own name is ruled out, so unrelated lines on the error stream
                // do not fail the test.
                QVERIFY2(!err.contains("Зентравик"), qPrintable(err));
            }
        }
    }

    // A file dropped on a box opens, instead of its name being typed into the box.
    void droppedFileOpens_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("parameter box") << "txt_Mx1";
        QTest::newRow("report") << "txt_out";
    }
    void droppedFileOpens() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString path = dir.filePath("урок.ztv");
        writeFile(path, "zentravik-problems 1\n" + problemBlock("t", "33"));
        MainWindow* w = openWindow();
        QVERIFY(w);
        QWidget* box = w->findChild<QWidget*>(target);
        // A scroll area receives its drag events through the viewport, so the events have to be
        // sent there and not to the area itself.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
            box = area->viewport();
        }
        QMimeData data;
        // The data carries both the file's URL and its path as text, so a box that treated the
        // drop as text would have something to insert.
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        // A widget that does not accept the enter event would get no drop in a real drag, so
        // acceptance is checked before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        // Waits, because the file may be opened only after the drop event has returned.
        QTRY_COMPARE(boxText(w, "txt_f1l"), "33");
        // For the txt_Mx1 row this also shows that the path was not typed into the box: it holds
        // just the file's 3.
        QCOMPARE(boxText(w, "txt_Mx1"), "3");
        QCOMPARE(w->windowTitle(), caption + " — урок.ztv");
    }
};

QTEST_MAIN(MFProblemFileTest)
#include "main_window_problem_file_test.moc"
