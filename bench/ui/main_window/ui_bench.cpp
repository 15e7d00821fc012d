// The window's costs against Qt doing the same work alone, each pair measured in turn in this
// run: start-up of MainWindow against a QMainWindow with one QLabel in the window's default font
// (whole processes, time and peak memory); a click of "Перебрать" until the first screen is
// painted and the window takes keys, and until the whole texts are in and the event loop is idle,
// and the longest the window stands still meanwhile, each against setPlainText of the same texts;
// a key in the report box after the longest report, against a key in a box with one short line,
// and in the answer box after the longest answer, against a plain QPlainTextEdit holding the same
// text; Ctrl+A Ctrl+C in the report box against a plain QPlainTextEdit holding the same text, and
// resident memory over repeated runs and copies.
#include "bench/child_process.h"
#include "bench/timing.h"
#include "core/runtime.h"
#include "test_support/problems.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/multi_line_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

using namespace zv;

namespace {

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == field) {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

enum class StartUp { Program = 1, Label = 2 };

// The child process: starts Qt, shows one window and prints its peak memory. The baseline is a
// QMainWindow holding one label in the face the window's default font resolves to, so that it
// pays for fontconfig and one face as every window with text does.
[[noreturn]] void startUpChild(StartUp mode) {
    int argc = 1;
    char name[] = "ui_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QMainWindow* window = nullptr;
    if (mode == StartUp::Program) {
        ui::setUpApplication(app);
        window = new ui::MainWindow();
    } else {
        window = new QMainWindow();
        auto* label = new QLabel(QStringLiteral("Ввод"));
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                          QStringLiteral("DejaVu Sans")});
        font.setPointSize(8);
        label->setFont(font);
        window->setCentralWidget(label);
    }
    window->show();
    window->repaint();
    QApplication::processEvents();
    std::printf("%ld\n", statusKiB("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

struct Process {
    double seconds;
    double peakKiB;
};

// A whole process, from exec to the window shown, as a user waits for it.
Process startUp(const char* self, StartUp mode) {
    const std::string modeText = std::to_string(static_cast<int>(mode));
    const auto start = std::chrono::steady_clock::now();
    const std::string printed = bench::outputOfChild(self, {"--start-up", modeText});
    return {bench::secondsSince(start), std::atof(printed.c_str())};
}

void startUpCase(const char* self) {
    std::vector<double> program, label, ratio, programPeak, labelPeak, peakRatio;
    for (int i = 0; i < 11; ++i) {
        const Process l = startUp(self, StartUp::Label);
        const Process p = startUp(self, StartUp::Program);
        program.push_back(p.seconds);
        label.push_back(l.seconds);
        ratio.push_back(p.seconds / l.seconds);
        programPeak.push_back(p.peakKiB);
        labelPeak.push_back(l.peakKiB);
        peakRatio.push_back(p.peakKiB / l.peakKiB);
    }
    bench::report("start-up process, MainWindow shown",
                  {bench::spread(program), bench::spread(label), bench::spread(ratio)},
                  "QMainWindow with one QLabel", 1.3);
    bench::report("start-up peak memory, MainWindow",
                  {bench::spread(programPeak), bench::spread(labelPeak), bench::spread(peakRatio)},
                  "QMainWindow with one QLabel", 1.2, "MiB", 1.0 / 1024);
}

// Lets the window finish what a click left for its event loop, the boxes' texts filled in.
void settle() {
    const auto filling = [] {
        const auto widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) {
            auto* box = qobject_cast<ui::MultiLineBox*>(w);
            return box != nullptr && !box->filled();
        });
    };
    for (int turn = 0; turn < 5 || filling(); ++turn) {
        QApplication::processEvents();
    }
}

void solve(ui::MainWindow* w, const Parameters& p) {
    for (int f = 0; f < fieldCount; ++f) {
        w->setFieldText(static_cast<Field>(f),
                        formatPlain(test::valueOf(p, static_cast<Field>(f))));
    }
    w->findChild<QPushButton*>("start")->click();
    w->repaint();
    settle();
}

ui::MainWindow* shownWindow() {
    auto* w = new ui::MainWindow();
    w->show();
    QApplication::processEvents();
    return w;
}

// A shown main window after a run of `problem`, with the texts the run left in its output boxes.
struct SolvedWindow {
    ui::MainWindow* w;
    QPlainTextEdit* out;
    QPlainTextEdit* answ;
    QPushButton* start;
    // For the baseline, a window of the same size with Qt's own boxes in the output boxes'
    // places, alike in font and scroll bars.
    QWidget plain;
    QPlainTextEdit* plainReport;
    QPlainTextEdit* plainAnswer;
    QString report;
    QString answer;

    explicit SolvedWindow(const Parameters& problem)
        : w(shownWindow()), out(w->findChild<QPlainTextEdit*>("txt_out")),
          answ(w->findChild<QPlainTextEdit*>("txt_answ")),
          start(w->findChild<QPushButton*>("start")), plainReport(plainLike(out)),
          plainAnswer(plainLike(answ)) {
        plain.resize(w->size());
        plain.show();
        solve(w, problem);
        report = out->toPlainText();
        answer = answ->toPlainText();
    }
    SolvedWindow(const SolvedWindow&) = delete;
    SolvedWindow& operator=(const SolvedWindow&) = delete;
    ~SolvedWindow() { delete w; }

    // The baseline of a click: the same texts put into Qt's boxes without a run.
    void refill() {
        plainReport->clear();
        plainAnswer->clear();
        plainReport->setPlainText(report);
        plainAnswer->setPlainText(answer);
        plain.repaint();
    }

private:
    QPlainTextEdit* plainLike(const QPlainTextEdit* box) {
        auto* e = new QPlainTextEdit(&plain);
        e->setGeometry(QRect(box->mapTo(w, QPoint()), box->size()));
        e->setFont(box->font());
        e->setWordWrapMode(box->wordWrapMode());
        e->setHorizontalScrollBarPolicy(box->horizontalScrollBarPolicy());
        e->setVerticalScrollBarPolicy(box->verticalScrollBarPolicy());
        return e;
    }
};

// A click of "Перебрать" until the window shows the texts' first screen and takes keys, and until
// the whole texts are in and the event loop has nothing left to do for them; the baseline each
// time puts the same texts in with setPlainText, which holds the window until all is in.
void clickCase(const char* name, const Parameters& problem, double firstGoal, double wholeGoal,
               bool bareDocument) {
    SolvedWindow s(problem);
    std::printf("\n%s: %lld report lines, %lld answer characters\n", name,
                static_cast<long long>(s.report.count(QLatin1Char('\n')) + 1),
                static_cast<long long>(s.answer.size()));
    const auto refilled = [&] {
        s.refill();
        settle();
    };
    std::vector<double> clicked, plain, ratio;
    for (int round = 0; round < 7; ++round) {
        clicked.push_back(bench::seconds([&] {
            s.start->click();
            s.w->repaint();
            QApplication::processEvents(); // the window takes a key here
        }));
        settle(); // the rest of the text, not timed
        plain.push_back(bench::seconds(refilled));
        ratio.push_back(clicked.back() / plain.back());
    }
    const bench::Paired first{bench::spread(clicked), bench::spread(plain), bench::spread(ratio)};
    bench::report("  first screen, window usable", first, "setPlainText of the same texts",
                  firstGoal);
    const auto whole = bench::paired(
        7,
        [&] {
            s.start->click();
            s.w->repaint();
            settle();
        },
        refilled);
    bench::report("  whole texts in, event loop idle", whole, "setPlainText of the same texts",
                  wholeGoal);
    if (!bareDocument) {
        return;
    }
    // What Qt's document alone takes to hold the report a paragraph per line, with no box to
    // show it: no way of putting the text into a box is quicker.
    const auto bare = bench::paired(
        7,
        [&] {
            QTextDocument document;
            document.setPlainText(s.report);
        },
        refilled);
    bench::report("  the report in a bare QTextDocument", bare, "setPlainText of the same texts",
                  "none, the least a box can take");
}

// The longest the window stands still in one turn of its event loop, from a click of
// "Перебрать" until the loop is idle again: the click with its first paint, then each turn after.
double longestStall(const std::function<void()>& click, QWidget* w) {
    double longest = bench::seconds([&] {
        click();
        w->repaint();
    });
    // Until the boxes hold their whole texts, and a few turns more.
    const auto boxes = w->findChildren<ui::MultiLineBox*>();
    const auto filled = [&] {
        return std::all_of(boxes.begin(), boxes.end(), [](auto* b) { return b->filled(); });
    };
    for (int turn = 0; turn < 5 || (!filled() && turn < 10000); ++turn) {
        longest = std::max(longest, bench::seconds([] { QApplication::processEvents(); }));
    }
    return longest;
}

void stallCase(const char* name, const Parameters& problem) {
    SolvedWindow solved(problem);
    std::vector<double> s, b, r;
    for (int round = 0; round < 5; ++round) {
        s.push_back(longestStall([&] { solved.start->click(); }, solved.w));
        b.push_back(longestStall([&] { solved.refill(); }, solved.w));
        r.push_back(s.back() / b.back());
    }
    const bench::Paired p{bench::spread(s), bench::spread(b), bench::spread(r)};
    bench::report(name, p, "setPlainText of the same texts", "longest <= 16 ms");
    std::printf("  longest stall %.1f ms: %s\n", p.subject.max * 1e3,
                p.subject.max <= 0.016 ? "met" : "MISSED");
}

enum class KeyBaseline {
    ShortLine, // a box of the same size holding one short line
    SameText,  // a plain QPlainTextEdit of the same size, font and wrapping holding the same text
};

// A key typed into an output box after a run put the most text there, at the cursor the run
// left, at the end of the text and in its middle, against the same key in the baseline's box at
// the same place, in turn.
void keyCase(const char* name, const Parameters& problem, const char* boxName,
             KeyBaseline baseline) {
    ui::MainWindow* w = shownWindow();
    solve(w, problem);
    settle();
    auto* box = w->findChild<QPlainTextEdit*>(boxName);
    const bool sameText = baseline == KeyBaseline::SameText;
    QPlainTextEdit* small = sameText ? new QPlainTextEdit() : new ui::MultiLineBox();
    small->resize(box->size());
    if (sameText) {
        small->setFont(box->font());
        small->setWordWrapMode(box->wordWrapMode());
        small->setHorizontalScrollBarPolicy(box->horizontalScrollBarPolicy());
        small->setVerticalScrollBarPolicy(box->verticalScrollBarPolicy());
        small->setPlainText(box->toPlainText());
        QTextCursor at = small->textCursor();
        at.setPosition(box->textCursor().position());
        small->setTextCursor(at);
    } else {
        small->setPlainText(QStringLiteral("Максимум ЦФ = 15 при ( 5, 0),."));
    }
    small->show();
    settle();
    const char* baselineName = sameText ? "the same key, plain QPlainTextEdit with the same text"
                                        : "the same key in a box with one short line";
    const char* goal = sameText ? "ratio about 1.0" : "< 5 ms";
    // The cursor to `where` or to `middle`, in the baseline's box too where it holds the text.
    const auto place = [&](QTextCursor::MoveOperation where, int middle) {
        for (QPlainTextEdit* e : {box, small}) {
            if (e != box && !sameText) {
                continue;
            }
            if (middle >= 0) {
                QTextCursor c = e->textCursor();
                c.setPosition(middle);
                e->setTextCursor(c);
            } else {
                e->moveCursor(where, QTextCursor::MoveAnchor);
            }
        }
        settle();
    };
    const auto slowest = [sameText](const bench::Paired& p) {
        if (sameText) {
            std::printf("  slowest key %.2f ms, in the plain box %.2f ms\n", p.subject.max * 1e3,
                        p.baseline.max * 1e3);
        } else {
            std::printf("  slowest key %.2f ms: %s\n", p.subject.max * 1e3,
                        p.subject.max < 0.005 ? "met" : "MISSED");
        }
    };
    Qt::Key key = Qt::Key_5;
    const auto typeInto = [&key](QAbstractScrollArea* e) {
        const QString text = key == Qt::Key_5 ? QStringLiteral("5") : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(e, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(e, &release);
        e->repaint();
    };
    std::printf("\n%s: %lld characters\n", name, static_cast<long long>(box->toPlainText().size()));
    for (const bool atEnd : {false, true}) {
        if (atEnd) {
            place(QTextCursor::End, -1);
        }
        key = Qt::Key_5;
        const auto p = bench::paired(
            9, [&] { typeInto(box); }, [&] { typeInto(small); });
        bench::report(atEnd ? "  key at the end" : "  key where the run left the cursor", p,
                      baselineName, goal);
        slowest(p);
    }
    // Backspace, then Delete, in the middle of the text.
    place(QTextCursor::NoMove, static_cast<int>(box->toPlainText().size() / 2));
    for (const Qt::Key removal : {Qt::Key_Backspace, Qt::Key_Delete}) {
        key = removal;
        const auto p = bench::paired(
            9, [&] { typeInto(box); }, [&] { typeInto(small); });
        bench::report(removal == Qt::Key_Backspace ? "  Backspace in the middle"
                                                   : "  Delete in the middle",
                      p, baselineName, goal);
        slowest(p);
    }
    delete small;
    delete w;
}

// Ctrl+A then Ctrl+C, as the keyboard sends them.
void selectAllAndCopy(QWidget* box) {
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_C}) {
        QKeyEvent shortcut(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        QApplication::sendEvent(box, &shortcut);
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(box, &release);
    }
}

void copyCase(const Parameters& problem) {
    ui::MainWindow* w = shownWindow();
    solve(w, problem);
    auto* out = w->findChild<QPlainTextEdit*>("txt_out");

    // The same text in a plain box of the same size, shown the same way.
    auto* plain = new QPlainTextEdit();
    plain->resize(out->size());
    plain->setPlainText(out->toPlainText());
    plain->show();
    QApplication::processEvents();

    const auto p = bench::paired(
        7, [&] { selectAllAndCopy(out); }, [&] { selectAllAndCopy(plain); });
    std::printf("\nCtrl+A Ctrl+C, %lld-line report (clipboard: %lld characters)\n",
                static_cast<long long>(out->toPlainText().count(QLatin1Char('\n')) + 1),
                static_cast<long long>(QApplication::clipboard()->text().size()));
    bench::report("Ctrl+A Ctrl+C in the report box", p, "plain QPlainTextEdit, same text", 1.2);
    delete plain;

    // Resident memory after the first heavy run and copy, and after twenty.
    QApplication::clipboard()->clear();
    solve(w, problem);
    selectAllAndCopy(out);
    QApplication::processEvents();
    const long first = statusKiB("VmRSS:");
    for (int i = 1; i < 20; ++i) {
        solve(w, problem);
        selectAllAndCopy(out);
        QApplication::processEvents();
    }
    const long last = statusKiB("VmRSS:");
    std::printf("resident memory after 1 heavy run and copy: %.1f MiB, after 20: %.1f MiB, "
                "ratio %.2f   goal <= 1.20: %s\n",
                static_cast<double>(first) / 1024, static_cast<double>(last) / 1024,
                static_cast<double>(last) / static_cast<double>(first),
                static_cast<double>(last) <= 1.2 * static_cast<double>(first) ? "met" : "MISSED");
    delete w;
}

// A key typed into the answer box after a megabyte of digits without a blank was pasted into
// it, against a key typed into the same box holding one short line.
void longLineCase() {
    ui::MainWindow* w = shownWindow();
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

// With a case's name (start-up, click, stall, key, copy, long-line) only that case runs.
int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--start-up") == 0) {
        startUpChild(static_cast<StartUp>(std::atoi(argv[2])));
    }
    const auto wanted = [&](const char* name) {
        return argc < 2 || std::strcmp(argv[1], name) == 0;
    };
    if (wanted("start-up")) {
        startUpCase(argv[0]);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::setUpApplication(app);
    // No point feasible (0 <= -1 nowhere holds), 1000 × 1000 points: the longest report.
    const Parameters longestReport{.fl = {-1, -1}, .x1r = {0, 999}, .x2r = {0, 999}};
    // Every point feasible and of value 0, each named with the longest label: the longest
    // answer, 210016 characters.
    const Parameters longestAnswer{.x1r = {-32768, -32669}, .x2r = {-32768, -32669}};
    if (wanted("click")) {
        clickCase("click of «Перебрать», 100000-line report", longestReport, 0.15, 0.7, true);
        clickCase("click of «Перебрать», 10000 tied points in the answer", longestAnswer, 1.1, 1.1,
                  false);
    }
    if (wanted("stall")) {
        std::printf("\nlongest stall of the window, from a click until its event loop is idle\n");
        stallCase("worked example, 6 x 5", test::workedExample);
        stallCase("1000 x 100, 100000 lines", {.fl = {-1, -1}, .x1r = {0, 999}, .x2r = {0, 99}});
        stallCase("1000 x 1000, 100000 of 10^6 lines", longestReport);
        stallCase("whole square 65536 x 65536",
                  {.fl = {-1, -1}, .x1r = {-32768, 32767}, .x2r = {-32768, 32767}});
        stallCase("10000 tied points, the longest answer", longestAnswer);
    }
    if (wanted("key")) {
        keyCase("report box after the 100000-line report", longestReport, "txt_out",
                KeyBaseline::ShortLine);
        keyCase("answer box after the longest answer", longestAnswer, "txt_answ",
                KeyBaseline::SameText);
    }
    if (wanted("copy")) {
        copyCase(longestReport);
    }
    if (wanted("long-line")) {
        longLineCase();
    }
    return 0;
}
