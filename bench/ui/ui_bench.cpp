// In the window, offscreen: a click of "Перебрать" until both texts are painted, against
// setPlainText of the same texts alone; and start-up of the main window against a bare
// QMainWindow, each in a fresh process, for time and peak memory.
#include "bench/timing.h"
#include "core/runtime.h"
#include "test_support/problems.h"
#include "ui/app_setup.h"
#include "ui/mf.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace zv;

namespace {

long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// The child process: starts Qt, shows one window (mode 0: a bare QMainWindow, 1: the program's
// MF, 2: a QMainWindow holding one text label), prints its peak memory and exits.
[[noreturn]] void startUpChild(int mode) {
    int argc = 1;
    char name[] = "ui_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QMainWindow* window = nullptr;
    if (mode == 1) {
        ui::setUpApplication(app);
        window = new ui::MF();
    } else {
        window = new QMainWindow();
        if (mode == 2) {
            window->setCentralWidget(new QLabel(QStringLiteral("Ввод")));
        }
    }
    window->show();
    window->repaint();
    QApplication::processEvents();
    std::printf("%ld\n", peakKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// Whole processes, from exec to the window shown, as a user waits for them; medians of 7.
std::pair<double, long> startUp(const char* self, int mode) {
    std::vector<double> times;
    std::vector<long> peaks;
    for (int i = 0; i < 7; ++i) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0) {
            std::abort();
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFd[1], STDOUT_FILENO);
            close(pipeFd[0]);
            const std::string modeText = std::to_string(mode);
            execl(self, self, "--start-up", modeText.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        close(pipeFd[1]);
        char buffer[64] = {};
        (void)!read(pipeFd[0], buffer, sizeof buffer - 1);
        close(pipeFd[0]);
        waitpid(pid, nullptr, 0);
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peaks.push_back(std::atol(buffer));
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[3], peaks[3]};
}

void clickCase(const char* name, const test::Problem& p) {
    auto* w = new ui::MF();
    w->show();
    QApplication::processEvents();
    for (int f = 0; f < fieldCount; ++f) {
        w->setFieldText(static_cast<Field>(f),
                        formatPlain(test::valueOf(p, static_cast<Field>(f))));
    }
    auto* out = w->findChild<QPlainTextEdit*>("txt_out");
    auto* answ = w->findChild<QPlainTextEdit*>("txt_answ");
    auto* start = w->findChild<QPushButton*>("start");
    const double click = bench::medianSeconds(5, [&] {
        start->click();
        w->repaint();
    });
    const QString report = out->toPlainText();
    const QString answer = answ->toPlainText();
    const double alone = bench::medianSeconds(5, [&] {
        out->clear();
        answ->clear();
        out->setPlainText(report);
        answ->setPlainText(answer);
        w->repaint();
    });
    std::printf("%s: %lld report lines, %lld answer characters\n", name,
                static_cast<long long>(out->blockCount()), static_cast<long long>(answer.size()));
    bench::report(name, click, "setPlainText alone", alone, "<= 1.2, and < 500 ms");
    delete w;
}

// A key typed into the answer box after a megabyte of digits without a blank was pasted into
// it, against a key typed into the same box holding one short line.
void longLineCase() {
    auto* w = new ui::MF();
    w->show();
    QApplication::processEvents();
    auto* answ = w->findChild<QPlainTextEdit*>("txt_answ");
    answ->setFocus();
    auto typeKey = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(answ, &press);
        w->repaint();
    };
    answ->setPlainText(QStringLiteral("Максимум ЦФ = 15 при ( 5, 0),."));
    w->repaint();
    const double shortLine = bench::medianSeconds(7, typeKey);
    answ->clear();
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
    const double paste = bench::medianSeconds(1, [&] {
        answ->paste();
        w->repaint();
    });
    for (QWidget* notice : QApplication::topLevelWidgets()) {
        if (notice->objectName() == QLatin1String("pasteNotice")) {
            notice->close();
        }
    }
    const double longLine = bench::medianSeconds(7, typeKey);
    std::printf("1 MB of digits pasted into the answer box in %.0f ms; the box holds %lld "
                "characters\n",
                paste * 1e3, static_cast<long long>(answ->toPlainText().size()));
    bench::report("key after pasting 1 MB without blanks", longLine, "key, one short line",
                  shortLine, "< 50 ms");
    delete w;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--start-up") == 0) {
        startUpChild(std::atoi(argv[2]));
    }
    const auto bare = startUp(argv[0], 0);
    const auto program = startUp(argv[0], 1);
    const auto label = startUp(argv[0], 2);
    bench::report("start-up process: MF shown", program.first, "bare QMainWindow shown", bare.first,
                  "<= 1.3");
    bench::report("start-up process: MF shown", program.first, "QMainWindow with a QLabel",
                  label.first, "(for reference: the first text loads the fonts)");
    std::printf("%-44s %10ld KiB  %-28s %10ld KiB  ratio %8.2f   goal <= 1.3\n",
                "start-up peak memory: MF", program.second, "bare QMainWindow", bare.second,
                static_cast<double>(program.second) / static_cast<double>(bare.second));

    QApplication app(argc, argv);
    ui::setUpApplication(app);
    // No point feasible (0 <= -1 nowhere holds), 1000 × 1000 points: the longest report.
    clickCase("click, 100000-line report", {.f1l = -1, .f2l = -1, .x1end = 999, .x2end = 999});
    // Every point feasible and of value 0: the longest answer.
    clickCase("click, 10000 tied points in the answer", {.x1end = 99, .x2end = 99});
    longLineCase();
    return 0;
}
