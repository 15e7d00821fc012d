// The program started as a process, the way a desktop or a terminal starts it: the information
// options need no display, and without one the program says so in one line and ends cleanly.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built program as a child process and checks what a caller sees: exit status, standard
// output and error output. The rows of start_data go through start(), which edits a copy of the
// environment, starts the program and compares all three. The other tests cover a variant set
// written twice from one seed, and output that is closed, abandoned by its reader or full. The
// test itself has no window, so it too runs without a display.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the environment changes, the arguments, the exit status, one line expected on
    // standard output and the one line expected on the error output. An empty text means that the
    // stream must stay empty.
    void start_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value sets, -NAME removes
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // All three are removed so that a row gives the same result on a desktop, where the
        // session sets them, as on a server.
        const QStringList noDisplay{"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"};
        QTest::newRow("no display") << noDisplay << QStringList{} << 1 << ""
                                    << "Зентравик: не найден графический дисплей (переменная "
                                       "DISPLAY не задана); окно открыть негде.";
        // A platform asked for by name appears in the message, next to the variable that is
        // missing.
        QTest::newRow("xcb asked, no display")
            << QStringList{"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"} << QStringList{}
            << 1 << ""
            << "Зентравик: не найден графический дисплей (платформа «xcb», переменная DISPLAY не "
               "задана); окно открыть негде.";
        // Here DISPLAY is set, so the message is about a failed connection and names the display.
        // The row needs a machine with no X server at :9999.
        QTest::newRow("display that does not answer")
            << QStringList{"DISPLAY=:9999", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"} << QStringList{}
            << 1 << ""
            << "Зентравик: не удалось подключиться к графическому дисплею «:9999» (платформа по "
               "умолчанию); окно открыть негде.";
        // DISPLAY is left as the machine has it: the missing plugin must be reported with a
        // display or without one.
        QTest::newRow("platform plugin not installed")
            << QStringList{"QT_QPA_PLATFORM=nosuch"} << QStringList{} << 1 << ""
            << "Зентравик: не установлен модуль графической платформы «nosuch»; окно открыть "
               "негде.";
        // Qt's own -platform option must lead to the same words as QT_QPA_PLATFORM in the row
        // above.
        QTest::newRow("platform plugin asked on the command line")
            << noDisplay << QStringList{"-platform", "nosuch"} << 1 << ""
            << "Зентравик: не установлен модуль графической платформы «nosuch»; окно открыть "
               "негде.";
        // The version macro is a string literal joined to the name at compile time, so the row
        // follows the project's version without an edit.
        QTest::newRow("--version without display") << noDisplay << QStringList{"--version"} << 0
                                                   << "Зентравик " ZENTRAVIK_PROJECT_VERSION << "";
        QTest::newRow("-v without display")
            << noDisplay << QStringList{"-v"} << 0 << "Зентравик " ZENTRAVIK_PROJECT_VERSION << "";
        QTest::newRow("--help without display")
            << noDisplay << QStringList{"--help"} << 0
            << "  -v, --version    Показать версию программы и выйти."
            << "";
        // start() looks for a whole line of output, so this description must be printed as one
        // unbroken line.
        QTest::newRow("--help says what the program is")
            << noDisplay << QStringList{"--help"} << 0
            << "Зентравик: целочисленная задача линейного программирования с двумя переменными, "
               "решённая полным перебором. Задача вводится в окне или открывается из файла задач "
               "(.ztv). С --report или --answer программа решает задачу из файла без окна и "
               "завершается с кодом 0, когда перебор закончен, 2, когда он остановлен на пределе "
               "(отчёт и ответ «Ошибка: …» всё равно выведены), и 1, когда задача отвергнута, файл "
               "не прочитан или вывод не удался; причина — в стандартном потоке ошибок."
            << "";
        // The text stops at "отчёт и" because the help wraps there; a change of the column width
        // breaks this row.
        QTest::newRow("--help names the report option")
            << noDisplay << QStringList{"--help"} << 0
            << "  --report <файл>  Решить задачу из файла задач без окна и вывести отчёт и"
            << "";
        // A Qt option ahead of -h must neither hide it nor be refused as unknown.
        QTest::newRow("-h behind a Qt option") << noDisplay << QStringList{"-reverse", "-h"} << 0
                                               << "  -h, --help       Показать эту справку и выйти."
                                               << "";
        QTest::newRow("a value after --help") << noDisplay << QStringList{"--help=1"} << 1 << ""
                                              << "Зентравик: неожиданное значение после «--help».";
        // The empty output column matters here: with a stray word the version is not printed at
        // all, and the status is 1.
        QTest::newRow("a stray word after -v") << noDisplay << QStringList{"-v", "extra"} << 1 << ""
                                               << "Зентравик: лишний аргумент «extra».";
        // The offscreen platform takes the missing display out of the question, so the only thing
        // left to report is the option.
        QTest::newRow("unknown option")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"--bogus"} << 1 << ""
            << "Зентравик: неизвестный параметр «--bogus».";
        // The message names the option without its value, "-frob" and not "-frob=3", and the
        // --version behind it does not rescue the run.
        QTest::newRow("unknown option with a value and one dash")
            << noDisplay << QStringList{"-frob=3", "--version"} << 1 << ""
            << "Зентравик: неизвестный параметр «-frob».";
        // Neither file has to exist: the complaint is about the second argument, not about a file
        // that cannot be opened.
        QTest::newRow("a second file")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"a.ztv", "b.ztv"} << 1 << ""
            << "Зентравик: лишний аргумент «b.ztv».";
        // What a script is told; the report's bytes are compared with a saved report in the
        // main window's tests.
        QTest::newRow("unknown option before --version")
            << noDisplay << QStringList{"--bogus", "--version"} << 1 << ""
            << "Зентравик: неизвестный параметр «--bogus».";
        QTest::newRow("-platform without its value")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"-platform"} << 1 << ""
            << "Зентравик: после «-platform» нет значения.";
        QTest::newRow("--report without a file") << noDisplay << QStringList{"--report"} << 1 << ""
                                                 << "Зентравик: после «--report» нет значения.";
        // Both options have a value here, so the refusal is about the pair and not about a missing
        // file name.
        QTest::newRow("--report and --answer")
            << noDisplay << QStringList{"--report", "a", "--answer", "a"} << 1 << ""
            << "Зентравик: --report и --answer не даются "
               "вместе: нужно одно из них.";
        QTest::newRow("--report of a file that is not there")
            << noDisplay << QStringList{"--report", "/nonexistent/a.ztv"} << 1 << ""
            << "Зентравик: задача не открыта: файл «/nonexistent/a.ztv»: файла нет: он удалён, "
               "переименован или перенесён.";
        // The file holds ten problems, so without --problem there is no single one to solve, and
        // the message tells how to choose.
        QTest::newRow("--report of a file of several")
            << noDisplay << QStringList{"--report", ZENTRAVIK_TEXTBOOK_FILE} << 1 << ""
            << "Зентравик: задача не открыта: файл «" ZENTRAVIK_TEXTBOOK_FILE
               "»: задач в файле 10, выберите одну: --problem N.";
        // 11 is the first number past the ten problems of the file.
        QTest::newRow("--problem past the last")
            << noDisplay << QStringList{"--answer", ZENTRAVIK_TEXTBOOK_FILE, "--problem", "11"} << 1
            << ""
            << "Зентравик: задача не открыта: файл «" ZENTRAVIK_TEXTBOOK_FILE
               "»: задачи с номером 11 нет: задач в файле 10.";
        // "2x" starts with a digit, so a reader that stopped at the first bad character would take
        // it for problem 2; the whole word must be a number.
        QTest::newRow("--problem that is no number")
            << noDisplay << QStringList{"--answer", ZENTRAVIK_TEXTBOOK_FILE, "--problem", "2x"} << 1
            << ""
            << "Зентравик: номер задачи после --problem должен быть целым числом от 1, а не «2x».";
        // The report's lines end with CR LF. start() splits at LF alone, so the CR stays at the
        // end of the expected line.
        QTest::newRow("--answer of the handbook's seventh")
            << noDisplay << QStringList{"--answer", ZENTRAVIK_TEXTBOOK_FILE, "--problem", "7"} << 0
            << "Максимум ЦФ = 12 при ( 4, 4), при ( 5, 2), при ( 6, 0),.\r"
            << "";
        QTest::newRow("--variants without --out")
            << noDisplay << QStringList{"--variants", "5", "--seed", "1"} << 1 << ""
            << "Зентравик: --variants: папка не задана, нужен --out ПАПКА.";
        // A folder that is not there is an error; it is not created.
        QTest::newRow("--variants into no folder")
            << noDisplay << QStringList{"--variants", "5", "--seed", "1", "--out", "/nonexistent"}
            << 1 << ""
            << "Зентравик: --out: папки «/nonexistent» нет.";
        // The folder "/" exists, so the run is refused for the range and not for --out. The same
        // holds for the two rows after it.
        QTest::newRow("--variants with a bad range")
            << noDisplay
            << QStringList{"--variants", "5", "--seed", "2", "--x1", "0..x", "--out", "/"} << 1
            << ""
            << "Зентравик: --x1: нужно два целых числа через «..», а не «0..x».";
        // 101 is the first count above the limit of 100.
        QTest::newRow("--variants past 100")
            << noDisplay << QStringList{"--variants", "101", "--seed", "1", "--out", "/"} << 1 << ""
            << "Зентравик: число вариантов должно быть от 1 до 100.";
        // The arguments are well formed, so this failure comes from composing the set: the
        // condition on the cuts cannot be met within the ranges, and the message repeats it in
        // words.
        QTest::newRow("--variants that cannot be met")
            << noDisplay
            << QStringList{"--variants", "3", "--seed", "1", "--gomory", "0", "--out", "/"} << 1
            << ""
            << "Зентравик: не удалось составить вариант 1: в заданных диапазонах почти нет задач, "
               "для которых выполнено условие «методу Гомори хватает 0 отсечений». Расширьте "
               "диапазоны или снимите это условие.";
        QTest::newRow("--problem without a file")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"--problem", "2"} << 1 << ""
            << "Зентравик: --problem выбирает задачу из файла, а файл не назван.";
    }

    // The checks run from the coarse to the fine: the process ended, it ended normally, its
    // status, then its two streams. A crash is therefore reported as a crash and not as a puzzling
    // difference in text.
    void start() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The messages are Cyrillic and are decoded as UTF-8 below, so the child gets a UTF-8
        // locale whatever the machine's own is.
        env.insert("LANG", "C.UTF-8");
        for (const QString& change : environment) {
            if (change.startsWith('-')) {
                // "-DISPLAY" loses its first character and removes DISPLAY. An unset variable and
                // an empty one are different things to a program, hence a removal and not an empty
                // value.
                env.remove(change.mid(1));
            } else {
                // "QT_QPA_PLATFORM=xcb" is cut at the first "=" only, so a value may itself
                // contain that sign.
                env.insert(change.section('=', 0, 0), change.section('=', 1));
            }
        }
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZENTRAVIK_BINARY), arguments);
        QVERIFY(process.waitForStarted());
        // A program that opened its window instead of refusing would run on, so the wait has a
        // limit of 20 seconds. The child is killed and waited for before the failure, because
        // QFAIL leaves the function and destroys the QProcess.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            QFAIL("the program did not end");
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit); // no abort, no core dump
        // The exit code means something only after a normal exit, which the line above has
        // established.
        QCOMPARE(process.exitCode(), status);
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        // Qt may warn about its runtime directory; the program's own words are one line.
        QStringList stdErr = QString::fromUtf8(process.readAllStandardError()).split('\n');
        // Splitting at LF leaves an empty piece after the last line; it goes out together with
        // Qt's warnings.
        stdErr.removeIf([](const QString& line) {
            return line.isEmpty() || line.startsWith("QStandardPaths:");
        });
        if (out.isEmpty()) {
            QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
        } else {
            // One matching line is enough, since the help prints many more than the row names.
            QVERIFY2(stdOut.split('\n').contains(out), qPrintable(stdOut));
        }
        if (err.isEmpty()) {
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr.join('\n')));
        } else {
            // Here the whole list must match: a second message, or the same one printed twice,
            // fails the row.
            QCOMPARE(stdErr, QStringList{err});
        }
    }

    // A variant set from the command line without a display: four files, a page a variant, and
    // the same bytes from another process for the same seed.
    void variantsWithoutADisplay() {
        // Each run gets a folder of its own, so the second cannot pass by finding the first one's
        // files. Both folders are removed when the test ends.
        QTemporaryDir first;
        QTemporaryDir second;
        for (const QTemporaryDir* dir : {&first, &second}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DISPLAY");
            env.remove("WAYLAND_DISPLAY");
            env.remove("QT_QPA_PLATFORM");
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(
                QStringLiteral(ZENTRAVIK_BINARY),
                {"--variants", "8", "--seed", "12", "--optimum", "several", "--out", dir->path()});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            // The message contains the folder's path, which differs between the runs, so it is
            // built from dir and not compared across them.
            QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                     "Набор из 8 вариантов записан в папку «" + dir->path() +
                         "»: Варианты.ztv, Задания.pdf, Ответы.pdf, Ответы.csv.");
        }
        for (const char* name : {"Варианты.ztv", "Задания.pdf", "Ответы.pdf", "Ответы.csv"}) {
            QFile a(first.filePath(QString::fromUtf8(name)));
            QFile b(second.filePath(QString::fromUtf8(name)));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            // Two empty files would compare equal, so emptiness is ruled out first.
            QVERIFY(!bytes.isEmpty());
            QCOMPARE(bytes, b.readAll());
            if (QString::fromUtf8(name).endsWith(".pdf")) {
                // The line feed in the pattern keeps "/Type /Pages", the node above the pages in a
                // PDF, out of the count. Eight variants give eight pages.
                QCOMPARE(bytes.count("/Type /Page\n"), 8);
            }
        }
    }

    // What happens to the output on its way: a reader that has gone, a standard output that is
    // closed, a standard input that is closed; each fails with its reason, never silently.
    void outputThatCannotBeWritten_data() {
        QTest::addColumn<QString>("command"); // $Z is the program
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // The subshell closes its reading end with exec 0<&- and sleeps, so the program writes
        // into a pipe that has no reader. The reason must come out as text, with status 1, and not
        // as a death by SIGPIPE.
        QTest::newRow("reader gone")
            << "\"$Z\" --version | (exec 0<&-; sleep 1)" << 1
            << "Зентравик: версию вывести не удалось: программа, читавшая вывод, закрыла канал.";
        QTest::newRow("report's reader gone")
            << "\"$Z\" --report \"$T\" --problem 1 | (exec 0<&-; sleep 1)" << 1
            << "Зентравик: отчёт вывести не удалось: программа, читавшая вывод, закрыла канал.";
        // ">&-" closes descriptor 1 before the program starts. That is another failure than a
        // reader that left, and it has its own words.
        QTest::newRow("standard output closed")
            << "\"$Z\" --version >&-" << 1
            << "Зентравик: версию вывести не удалось: стандартный вывод закрыт.";
        QTest::newRow("report with standard output closed")
            << "\"$Z\" --answer \"$T\" --problem 1 >&-" << 1
            << "Зентравик: ответ вывести не удалось: стандартный вывод закрыт.";
        // "-" stands for standard input as the problem file, and the message calls it that in
        // place of a file name.
        QTest::newRow("standard input closed")
            << "\"$Z\" --report - <&-" << 1
            << "Зентравик: задача не открыта: файл «стандартный ввод»: стандартный ввод закрыт.";
        // Each write to /dev/full fails with "no space left on device", which stands in for a full
        // disk.
        QTest::newRow("report to a full disk")
            << "\"$Z\" --report \"$T\" --problem 2 >/dev/full" << 1
            << "Зентравик: отчёт вывести не удалось: недостаточно места на диске.";
    }
    void outputThatCannotBeWritten() {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, err);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", "C.UTF-8");
        // The paths travel as variables and are quoted in the commands, so a blank in a path does
        // not split it into two words.
        env.insert("Z", QStringLiteral(ZENTRAVIK_BINARY));
        env.insert("T", QStringLiteral(ZENTRAVIK_TEXTBOOK_FILE));
        env.remove("DISPLAY");
        // The program's status, not the pipeline's last command's.
        QProcess process;
        process.setProcessEnvironment(env);
        // With pipefail a pipeline returns the last status that is not zero. The reading subshell
        // ends with 0, so the program's 1 comes through. echo writes it to the error output,
        // behind the program's own message.
        process.start("bash", {"-c", "set -o pipefail; " + command + "; echo \"status $?\" >&2"});
        QVERIFY(process.waitForFinished(20000));
        QStringList lines = QString::fromUtf8(process.readAllStandardError()).split('\n');
        lines.removeIf([](const QString& line) {
            return line.isEmpty() || line.startsWith("QStandardPaths:");
        });
        // Exactly two lines are allowed, the reason and then "status 1"; a complaint from bash
        // itself would be a third and fail the row.
        QCOMPARE(lines, QStringList({err, QStringLiteral("status %1").arg(status)}));
    }

    // The help or the version that cannot be written (a full disk) is not reported as done, and
    // the one line on the error output says why.
    void answerThatCannotBeWrittenFails_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("--version") << "--version";
    }
    void answerThatCannotBeWrittenFails() {
        QFETCH(QString, option);
        // /dev/full is a Linux device; on a system without it the test is skipped, not failed.
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP("no /dev/full here");
        }
        QProcess process;
        // QProcess opens the device as the child's standard output itself, so no shell takes part
        // and the exit status is the program's own.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(ZENTRAVIK_BINARY), {option});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // The message names what was being written, in the accusative case, so the word depends on
        // the option.
        const QString why = option == "--help" ? "справку" : "версию";
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()).trimmed(),
                 "Зентравик: " + why + " вывести не удалось: недостаточно места на диске.");
    }
};

// Creates a QCoreApplication without a GUI, so the test needs no display of its own; QProcess
// needs nothing more.
QTEST_GUILESS_MAIN(StartTest)
#include "start_test.moc"
