// The program started as a process, the way a desktop or a terminal starts it: the information
// options need no display, and without one the program says so in one line and ends cleanly.
#include <QFile>
#include <QProcess>
#include <QtTest>

// Each row of start_data is one launch. start builds the environment, runs the binary to its end
// and compares the exit code and both output streams. QTEST_GUILESS_MAIN gives the test a core
// application only, so the test itself needs no display either.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    void start_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value sets, -NAME removes
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // An empty text means that the stream must stay silent. Otherwise out is one whole line
        // that has to be among those printed, while err is the only line allowed on the error
        // output.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // All three go: with DISPLAY alone removed, a Wayland session or a platform named in the
        // environment could still open a window.
        const QStringList noDisplay{"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"};
        QTest::newRow("no display") << noDisplay << QStringList{} << 1 << ""
                                    << "Зентравик: не найден графический дисплей (переменная "
                                       "DISPLAY не задана); окно открыть негде.";
        // The platform is named this time, so the message must repeat it beside the missing
        // variable.
        QTest::newRow("xcb asked, no display")
            << QStringList{"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"} << QStringList{}
            << 1 << ""
            << "Зентравик: не найден графический дисплей (платформа «xcb», переменная DISPLAY не "
               "задана); окно открыть негде.";
        // DISPLAY is set but names a server that is not expected to exist, so the message speaks
        // of a failed connection and not of a missing variable.
        QTest::newRow("display that does not answer")
            << QStringList{"DISPLAY=:9999", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"} << QStringList{}
            << 1 << ""
            << "Зентравик: не удалось подключиться к графическому дисплею «:9999» (платформа по "
               "умолчанию); окно открыть негде.";
        QTest::newRow("platform plugin not installed")
            << QStringList{"QT_QPA_PLATFORM=nosuch"} << QStringList{} << 1 << ""
            << "Зентравик: не установлен модуль графической платформы «nosuch»; окно открыть "
               "негде.";
        // The variable is removed here, so the module's name can come only from the option; the
        // message must be the same as in the row above.
        QTest::newRow("platform plugin asked on the command line")
            << noDisplay << QStringList{"-platform", "nosuch"} << 1 << ""
            << "Зентравик: не установлен модуль графической платформы «nosuch»; окно открыть "
               "негде.";
        QTest::newRow("--version without display") << noDisplay << QStringList{"--version"} << 0
                                                   << "Зентравик " ZENTRAVIK_PROJECT_VERSION << "";
        QTest::newRow("-v without display")
            << noDisplay << QStringList{"-v"} << 0 << "Зентравик " ZENTRAVIK_PROJECT_VERSION << "";
        QTest::newRow("--help without display")
            << noDisplay << QStringList{"--help"} << 0
            << "  -v, --version  Показать версию программы и выйти."
            << "";
        QTest::newRow("--help says what the program is")
            << noDisplay << QStringList{"--help"} << 0
            << "Зентравик: целочисленная задача линейного программирования с двумя переменными, "
               "решённая полным перебором. Задача вводится в окне; параметров командной строки, "
               "кроме этих, программа не принимает."
            << "";
        // -reverse is an option of Qt itself. The help must be found behind it, and still without
        // a display.
        QTest::newRow("-h behind a Qt option") << noDisplay << QStringList{"-reverse", "-h"} << 0
                                               << "  -h, --help     Показать эту справку и выйти."
                                               << "";
        QTest::newRow("a value after --help") << noDisplay << QStringList{"--help=1"} << 1 << ""
                                              << "Зентравик: неожиданное значение после «--help».";
        // A stray word turns the whole call into an error: status 1 and no version on the standard
        // output.
        QTest::newRow("a stray word after -v")
            << noDisplay << QStringList{"-v", "extra"} << 1 << ""
            << "Зентравик: лишний аргумент «extra»; задача вводится в окне.";
        // The offscreen platform needs no display, so the argument is the only thing left to
        // complain about.
        QTest::newRow("unknown option")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"--bogus"} << 1 << ""
            << "Зентравик: неизвестный параметр «bogus».";
        QTest::newRow("stray argument")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"task.txt"} << 1 << ""
            << "Зентравик: лишний аргумент «task.txt»; задача вводится в окне.";
    }

    void start() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Starts from the environment of the test, so paths the binary may need are kept and only
        // the named variables change.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The output is read below as UTF-8, so the program is started with a UTF-8 locale.
        env.insert("LANG", "C.UTF-8");
        for (const QString& change : environment) {
            if (change.startsWith('-')) {
                // Cuts off the mark: "-DISPLAY" removes DISPLAY.
                env.remove(change.mid(1));
            } else {
                // Only the first equals sign divides name from value, so a value may itself
                // contain one.
                env.insert(change.section('=', 0, 0), change.section('=', 1));
            }
        }
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZENTRAVIK_BINARY), arguments);
        QVERIFY(process.waitForStarted());
        // After 20 seconds the program counts as hanging, for instance with a window open. It is
        // killed and waited for first, because QFAIL returns at once.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            QFAIL("the program did not end");
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit); // no abort, no core dump
        QCOMPARE(process.exitCode(), status);
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        // Qt may warn about its runtime directory; the program's own words are one line.
        QStringList stdErr = QString::fromUtf8(process.readAllStandardError()).split('\n');
        // Splitting after the final line end leaves an empty last element, which is dropped here
        // too.
        stdErr.removeIf([](const QString& line) {
            return line.isEmpty() || line.startsWith("QStandardPaths:");
        });
        if (out.isEmpty()) {
            QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
        } else {
            // Compares whole lines, so the indentation of the help text counts; other lines may
            // stand around it.
            QVERIFY2(stdOut.split('\n').contains(out), qPrintable(stdOut));
        }
        if (err.isEmpty()) {
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr.join('\n')));
        } else {
            QCOMPARE(stdErr, QStringList{err});
        }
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
        // Writing to this device fails as on a full disk. It is not present on every system, hence
        // the skip.
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP("no /dev/full here");
        }
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(ZENTRAVIK_BINARY), {option});
        QVERIFY(process.waitForFinished(20000));
        // The failed write must end in an ordinary exit with status 1, not in a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString why = option == "--help" ? "справку" : "версию";
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()).trimmed(),
                 "Зентравик: " + why + " вывести не удалось: недостаточно места на диске.");
    }
};

QTEST_GUILESS_MAIN(StartTest)
#include "start_test.moc"
