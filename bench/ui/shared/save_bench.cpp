// "Сохранить отчёт…" as the window runs it, in the background with its progress dialog, for the
// 1000 × 1000 and 5000 × 5000 problems: every report line formatted and written through
// QSaveFile, against QSaveFile writing the same bytes, already made, in blocks of 64 KiB. Both
// write into the same temporary folder, in turns. Beside each: the longest wait of the window's
// event loop during the save (a timer due every 5 ms), and for the larger the peak resident
// memory during the save against the program's before it, and the time from «Отмена» a moment
// into the save to its return with the temporary file gone.
#include "bench/timing.h"
#include "bench/ui/save_timing.h"
#include "core/enumeration.h"
#include "core/report_file.h"
#include "ui/shared/save_report.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace zv;

namespace {

struct StringSink final : ReportSink {
    std::string text;
    void write(std::string_view chunk) override { text += chunk; }
};

FinishedRun runOf(std::int16_t last) {
    ProblemState s; // x1 + x2 <= 100 over 0 … last in both
    s.Mx1 = 1;
    s.Mx2 = 2;
    s.f1 = {1, 1};
    s.fl = {100, 0};
    s.x1r = {0, last};
    s.x2r = {0, last};
    StringTarget report;
    StringTarget answer;
    runEnumeration(s, report, answer);
    return FinishedRun::of(s, answer.view(), false);
}

// The background save, timed, with the longest gap between the event loop's 5 ms ticks.
double backgroundSave(const FinishedRun& run, const QString& path, double& longestStall) {
    return bench::secondsWithStall(
        5,
        [&] {
            if (!ui::saveReportInBackground(nullptr, run, path).saved) {
                std::abort();
            }
        },
        longestStall);
}

// «Отмена» `after` seconds into the save of `run` over an old file, pressed whether or not the
// dialog has shown yet (it shows 300 ms in): the seconds from it to the save's return. Exits when
// the old file changed or a temporary file stayed.
double cancelTime(const FinishedRun& run, const QString& path, double after) {
    {
        QFile old(path);
        if (!old.open(QIODevice::WriteOnly) || old.write("old", 3) != 3) {
            std::abort();
        }
    }
    QElapsedTimer clock;
    clock.start();
    qint64 pressed = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (pressed >= 0 || clock.elapsed() < after * 1000) {
            return;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(top);
                progress != nullptr && progress->objectName() == QLatin1String("saveProgress")) {
                pressed = clock.nsecsElapsed();
                // What the button sends, whether or not it is shown yet.
                emit progress->canceled();
            }
        }
    });
    poll.start();
    const bool saved = ui::saveReportInBackground(nullptr, run, path).saved;
    const qint64 returned = clock.nsecsElapsed();
    QFile file(path);
    if (pressed < 0 || saved || !file.open(QIODevice::ReadOnly) || file.readAll() != "old" ||
        QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden).size() != 1) {
        std::fprintf(stderr, "the cancelled save was not stopped cleanly\n");
        std::exit(1);
    }
    file.close();
    QFile::remove(path);
    return static_cast<double>(returned - pressed) / 1e9;
}

void measure(const char* name, std::int16_t last, int rounds, const QString& folder,
             bool tryCancel) {
    const FinishedRun run = runOf(last);
    const QString ours = folder + QStringLiteral("/zentravik-report.txt");
    const QString plain = folder + QStringLiteral("/bytes.txt");

    // Memory first, before the baseline's bytes are held in memory.
    const long before = bench::statusKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from now
    double stall = 0;
    backgroundSave(run, ours, stall);
    const long peak = bench::statusKb("VmHWM:");

    StringSink bytes;
    writeRunFile(run, bytes);
    constexpr std::size_t block = std::size_t{1} << 16;
    const auto writeBytes = [&] {
        QSaveFile file(plain);
        if (!file.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        for (std::size_t at = 0; at < bytes.text.size(); at += block) {
            const std::size_t n = std::min(block, bytes.text.size() - at);
            file.write(bytes.text.data() + at, static_cast<qint64>(n));
        }
        if (!file.commit()) {
            std::abort();
        }
    };
    std::vector<double> saves;
    std::vector<double> baselines;
    std::vector<double> stalls;
    for (int i = 0; i < rounds; ++i) {
        saves.push_back(backgroundSave(run, ours, stall));
        stalls.push_back(stall);
        baselines.push_back(bench::seconds(writeBytes));
    }
    QFile::remove(ours);
    QFile::remove(plain);
    std::printf("%s: %zu bytes, %lld point lines\n", name, bytes.text.size(),
                static_cast<long long>(runFileSize(run).pointLines));
    bench::report(name, bench::median(saves), "QSaveFile of the same bytes",
                  bench::median(baselines), "<= 1.3");
    const bench::Spread s = bench::spread(stalls);
    std::printf("  longest event-loop wait: %.1f / %.1f / %.1f ms   goal <= 50 ms\n", s.min * 1e3,
                s.median * 1e3, s.max * 1e3);
    std::printf("  resident memory: %ld kB before, peak %ld kB during the first save: %.2f x   "
                "goal <= 1.2\n",
                before, peak, static_cast<double>(peak) / static_cast<double>(before));
    if (!tryCancel) {
        return;
    }
    std::vector<double> cancels;
    for (int i = 0; i < rounds; ++i) {
        cancels.push_back(cancelTime(run, ours, 0.1));
    }
    const bench::Spread c = bench::spread(cancels);
    std::printf("  «Отмена» 100 ms in, to the save's return, temporary file gone: %.1f / %.1f / "
                "%.1f ms   goal <= 100 ms\n",
                c.min * 1e3, c.median * 1e3, c.max * 1e3);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    measure("1000 x 1000, save in the background", 999, 9, dir.path(), false);
    measure("5000 x 5000, save in the background", 4999, 3, dir.path(), true);
    return 0;
}
