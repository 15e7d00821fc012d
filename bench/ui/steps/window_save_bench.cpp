// The long saves of the method windows and the graph window, offscreen, made as the user makes
// them (the window's own save, on its thread with the progress dialog): the branch-and-bound
// window at its cap of subproblems and Gomory's window at its cap of cuts, each as PDF and as
// text, and the graph of the whole 16-bit range in every picture format. Each against QSaveFile
// writing the same bytes from memory, in turns; beside each the longest wait of the window's
// event loop during the save (a timer due every 10 ms), and for the saves long enough to show
// their dialog the time from «Отмена» to the save's return with the temporary file gone; and the
// peak resident memory during a save against the program's before it.
#include "bench/timing.h"
#include "bench/ui/save_timing.h"
#include "bench/ui/steps/step_window_timing.h"
#include "test_support/problems.h"
#include "ui/app/app_setup.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/gomory/gomory_window.h"
#include "ui/graph/graph_window.h"
#include "ui/shared/save_file.h"
#include "ui/variants/variant_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace zv;
using namespace zv::ui;

namespace {

using Save = std::function<bool(const QString& path)>;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::abort();
    }
    return file.readAll();
}

// The save, timed, with the longest gap between the event loop's 10 ms ticks.
double timedSave(const Save& save, const QString& path, double& longestStall) {
    return bench::secondsWithStall(
        10,
        [&] {
            if (!save(path)) {
                std::fprintf(stderr, "not saved: %s\n", qPrintable(path));
                std::exit(1);
            }
        },
        longestStall);
}

// «Отмена» pressed `after` seconds into the save, over an old file: the seconds from the click
// to the save's return, or -1 when the save ended before its dialog could be pressed. Exits
// when the dialog did not go at the click, the old file changed or a temporary file stayed.
double cancelTime(const Save& save, const QString& path, double after) {
    const QByteArray old("old");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) {
            std::abort();
        }
    }
    QElapsedTimer clock;
    clock.start();
    qint64 clicked = -1;
    bool hiddenAtOnce = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (clicked >= 0 || progress == nullptr || clock.elapsed() < after * 1000) {
            return;
        }
        auto* cancel = progress->findChild<QPushButton*>();
        clicked = clock.nsecsElapsed();
        cancel->click();
        hiddenAtOnce = !progress->isVisible();
    });
    poll.start();
    const bool saved = save(path);
    const qint64 returned = clock.nsecsElapsed();
    const QStringList left = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
    if (clicked < 0) {
        return -1;
    }
    if (saved || !hiddenAtOnce || bytesOf(path) != old ||
        left != QStringList{QFileInfo(path).fileName()}) {
        std::fprintf(stderr, "the cancelled save of %s left %s\n", qPrintable(path),
                     qPrintable(left.join(", ")));
        std::exit(1);
    }
    QFile::remove(path);
    return static_cast<double>(returned - clicked) / 1e9;
}

// `cancelAfter`: the times into the save at which «Отмена» is tried, a round of each.
void measure(const char* name, const Save& save, const QString& path, int rounds,
             const std::vector<double>& cancelAfter) {
    const QString plain = QFileInfo(path).dir().filePath(QStringLiteral("bytes"));
    double stall = 0;
    timedSave(save, path, stall); // the first one warms the fonts' caches
    const long before = bench::statusKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from now
    timedSave(save, path, stall);
    const long peak = bench::statusKb("VmHWM:");
    const QByteArray bytes = bytesOf(path);
    const auto writeBytes = [&] {
        QSaveFile file(plain);
        constexpr qsizetype block = qsizetype{1} << 16;
        if (!file.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        for (qsizetype at = 0; at < bytes.size(); at += block) {
            file.write(bytes.constData() + at, std::min(block, bytes.size() - at));
        }
        if (!file.commit()) {
            std::abort();
        }
    };
    std::vector<double> saves;
    std::vector<double> baselines;
    std::vector<double> ratios;
    std::vector<double> stalls;
    for (int i = 0; i < rounds; ++i) {
        saves.push_back(timedSave(save, path, stall));
        stalls.push_back(stall);
        baselines.push_back(bench::seconds(writeBytes));
        ratios.push_back(saves.back() / baselines.back());
    }
    QFile::remove(path);
    QFile::remove(plain);
    std::printf("%s: %lld bytes\n", name, static_cast<long long>(bytes.size()));
    bench::report(name, {bench::spread(saves), bench::spread(baselines), bench::spread(ratios)},
                  "QSaveFile of the same bytes", "-");
    const bench::Spread s = bench::spread(stalls);
    std::printf("  longest event-loop wait: %.1f / %.1f / %.1f ms   goal <= 50 ms\n", s.min * 1e3,
                s.median * 1e3, s.max * 1e3);
    std::printf("  resident memory: %ld kB before the second save, peak %ld kB during it: %.2f x\n",
                before, peak, static_cast<double>(peak) / static_cast<double>(before));
    for (const double after : cancelAfter) {
        std::vector<double> cancels;
        for (int i = 0; i < rounds; ++i) {
            cancels.push_back(cancelTime(save, path, after));
        }
        const bench::Spread c = bench::spread(cancels);
        if (c.min < 0) {
            std::printf("  «Отмена»: the save ended before its dialog could be pressed\n");
            break;
        }
        std::printf("  «Отмена» %.1f s in, to the save's return, temporary file gone: "
                    "%.1f / %.1f / %.1f ms   goal <= 100 ms\n",
                    after, c.min * 1e3, c.median * 1e3, c.max * 1e3);
    }
}

template <class Window>
Save windowSave(Window& window) {
    return [&window](const QString& path) {
        return window.saveOutcome(path).saved;
    };
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    setUpApplication(app);
    QTemporaryDir dir;
    const auto in = [&dir](const char* name) {
        return dir.filePath(QString::fromLatin1(name));
    };
    // Only the case named on the command line ("branch", "gomory", "graph"), else all.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const char* name) {
        return only.isEmpty() || only == QLatin1String(name);
    };

    if (wanted("branch")) {
        BranchBoundWindow window;
        window.resize(1100, 640);
        window.show();
        window.orderBox()->setCurrentIndex(1); // depth first, ">=" first: the capped tree
        window.showRun(bench::stoppedRun(test::worstBranchTree));
        QApplication::processEvents();
        std::printf("branch and bound: %d steps\n", window.stepCount());
        measure("branch and bound at its cap, PDF", windowSave(window), in("bb.pdf"), 3,
                {0.3, 0.4, 0.6, 0.8, 1.0, 1.5, 2.5, 4.0});
        measure("branch and bound at its cap, text", windowSave(window), in("bb.txt"), 5, {});
    }
    if (wanted("gomory")) {
        constexpr Int16Pair whole{-32768, 32767};
        const Parameters most{.Mx1 = 4329,
                              .Mx2 = 6234,
                              .f1 = {27654, 27222},
                              .f2 = {-10545, 22159},
                              .fl = {7822, -27404},
                              .x1r = whole,
                              .x2r = whole};
        GomoryWindow window;
        window.resize(1100, 640);
        window.show();
        window.showRun(bench::stoppedRun(most));
        QApplication::processEvents();
        std::printf("Gomory: %d steps\n", window.stepCount());
        measure("Gomory at its cap of cuts, PDF", windowSave(window), in("g.pdf"), 3,
                {0.4, 0.6, 1.0, 1.5});
        measure("Gomory at its cap of cuts, text", windowSave(window), in("g.txt"), 5, {});
    }
    if (wanted("graph")) {
        const Parameters whole{.Mx1 = 3,
                               .Mx2 = 2,
                               .f1 = {1, 1},
                               .f2 = {-1, 3},
                               .fl = {20000, 30000},
                               .x1r = {-32768, 32767},
                               .x2r = {-32768, 32767}};
        GraphRun run;
        run.outcome = GraphRun::Outcome::solved;
        run.parameters = whole;
        run.maximum = 32000;
        run.optimum = {{10000, 1000}};
        GraphWindow window;
        window.resize(1600, 1000);
        window.show();
        window.showRun(run);
        QApplication::processEvents();
        const Save save = [&window](const QString& path) {
            return window.saveTo(path);
        };
        for (const char* name : {"graph.png", "graph.svg", "graph.jpg", "graph.pdf"}) {
            const QByteArray title = "graph of 65536 x 65536, " + QByteArray(name);
            measure(title.constData(), save, in(name), 9, {0.1});
        }
    }
    if (wanted("files")) {
        // Written at once, on the window's thread: their size is bounded and small.
        analysis::VariantSettings settings;
        settings.count = analysis::maxVariants;
        settings.seed = 7;
        const std::vector<VariantFile> files =
            variantFiles(screens::keyed(analysis::generateVariants(settings).variants), 7);
        qint64 bytes = 0;
        for (const VariantFile& file : files) {
            bytes += file.bytes.size();
        }
        const QString folder = in("set");
        QDir().mkdir(folder);
        QByteArray all;
        for (const VariantFile& file : files) {
            all += file.bytes;
        }
        const auto plainWrite = [&](const QByteArray& what) {
            return [&what, &dir] {
                QSaveFile file(dir.filePath(QStringLiteral("bytes")));
                if (!file.open(QIODevice::WriteOnly) || file.write(what) != what.size() ||
                    !file.commit()) {
                    std::abort();
                }
            };
        };
        std::printf("variant set of %d: %lld bytes in %zu files\n", analysis::maxVariants,
                    static_cast<long long>(bytes), files.size());
        bench::report("variant set of 100, written on the window's thread",
                      bench::paired(
                          21,
                          [&] {
                              if (!writeVariantSet(folder, files).failure.isEmpty()) {
                                  std::abort();
                              }
                          },
                          plainWrite(all)),
                      "QSaveFile of the same bytes in one file", "-");
        // A problem file is read up to 1 MiB: the largest one to write back.
        const QByteArray problems(1 << 20, 'p');
        bench::report(
            "problem file of 1 MiB, written on the window's thread",
            bench::paired(
                21,
                [&] {
                    if (!saveBytes(in("problems.ztv"), QStringLiteral("-"), problems).isEmpty()) {
                        std::abort();
                    }
                },
                plainWrite(problems)),
            "QSaveFile of the same bytes", "-");
    }
    return 0;
}
