// "Сохранить отчёт…" for the 1000 × 1000 problem: every one of its million report lines
// formatted and written through QSaveFile, against QSaveFile writing the same bytes, already
// made, in blocks of the same size. Both write into the same temporary folder.
#include "bench/timing.h"
#include "core/enumeration.h"
#include "core/report_file.h"
#include "ui/shared/save_report.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zv;

namespace {

struct StringSink final : ReportSink {
    std::string text;
    void write(std::string_view chunk) override { text += chunk; }
};

} // namespace

int main() {
    ProblemState s; // 1000 × 1000 points, 5151 of them feasible
    s.Mx1 = 1;
    s.Mx2 = 2;
    s.f1 = {1, 1};
    s.fl = {100, 0};
    s.x1r = {0, 999};
    s.x2r = {0, 999};
    StringTarget report;
    StringTarget answer;
    runEnumeration(s, report, answer);
    const FinishedRun run = FinishedRun::of(s, answer.view(), false);
    StringSink bytes;
    writeRunFile(run, bytes);

    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("zentravik-report.txt"));
    const QString plain = dir.filePath(QStringLiteral("bytes.txt"));
    constexpr std::size_t block = std::size_t{1} << 16;
    const auto save = [&] {
        if (!ui::writeReportFile(run, ours).isEmpty()) {
            std::abort();
        }
    };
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
    // In turns, so that both meet the same state of the page cache and the disk.
    std::vector<double> saves;
    std::vector<double> baselines;
    for (int i = 0; i < 15; ++i) {
        saves.push_back(bench::medianSeconds(1, save));
        baselines.push_back(bench::medianSeconds(1, writeBytes));
    }
    const double saveTime = bench::median(saves);
    const double baseline = bench::median(baselines);
    std::printf("1000 x 1000 saved: %zu bytes, %lld lines\n", bytes.text.size(),
                static_cast<long long>(std::count(bytes.text.begin(), bytes.text.end(), '\n')));
    bench::report("1000 x 1000, save the whole report", saveTime, "QSaveFile of the same bytes",
                  baseline, "< 2");
    return 0;
}
