// The window of Gomory's cuts, offscreen, on a protocol of 50 tables (23 cuts): the window taking
// the run (the method, the worked solution, the table and the protocol on screen) and a walk
// through all 50 steps, each against a plain QPlainTextEdit given the same protocol; and the
// window taking the problem with the most cuts found (200).
#include "bench/timing.h"
#include "ui/app/app_setup.h"
#include "ui/gomory/gomory_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>

using namespace zv;
using namespace zv::ui;

namespace {

GraphRun solved(const Parameters& p, std::int16_t maximum) {
    GraphRun run;
    run.outcome = GraphRun::Outcome::solved;
    run.parameters = p;
    run.maximum = maximum;
    return run;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);

    // Found by drawing small problems: 50 tables, 23 cuts.
    const Parameters fifty{.Mx1 = 5,
                           .Mx2 = 5,
                           .f1 = {17, 3},
                           .f2 = {12, 19},
                           .fl = {66, 64},
                           .x1r = {0, 14},
                           .x2r = {0, 7}};
    GomoryWindow window;
    window.resize(1100, 640);
    window.show();
    const GraphRun run = solved(fifty, 20);
    window.showRun(run);
    QApplication::processEvents();
    const QString text = window.protocolText();
    QPlainTextEdit plain;
    plain.resize(500, 600);
    plain.show();
    auto baseline = [&] {
        plain.setPlainText(text);
        QApplication::processEvents();
    };
    bench::report("window takes a 50-table run",
                  bench::paired(
                      11,
                      [&] {
                          window.showRun(run);
                          QApplication::processEvents();
                      },
                      baseline),
                  "setPlainText of its protocol", "under 100 ms");
    std::printf("  (%d steps, protocol %lld characters)\n", window.stepCount(),
                static_cast<long long>(text.size()));
    bench::report("walk through all 50 steps",
                  bench::paired(
                      11,
                      [&] {
                          for (int s = 1; s <= window.stepCount(); ++s) {
                              window.selectStep(s);
                              QApplication::processEvents();
                          }
                      },
                      baseline),
                  "setPlainText of its protocol", "under 50 ms a step");

    constexpr Int16Pair whole{-32768, 32767};
    const Parameters most{.Mx1 = 4329,
                          .Mx2 = 6234,
                          .f1 = {27654, 27222},
                          .f2 = {-10545, 22159},
                          .fl = {7822, -27404},
                          .x1r = whole,
                          .x2r = whole};
    GraphRun heavy;
    heavy.outcome = GraphRun::Outcome::stopped;
    heavy.parameters = most;
    heavy.error = "Ошибка: переполнение.";
    window.showRun(heavy);
    const QString heavyText = window.protocolText();
    bench::report("window takes the most cuts found",
                  bench::paired(
                      3,
                      [&] {
                          window.showRun(heavy);
                          QApplication::processEvents();
                      },
                      [&] {
                          plain.setPlainText(heavyText);
                          QApplication::processEvents();
                      }),
                  "setPlainText of its protocol", "the whole under 1 s");
    std::printf("  (%d steps, protocol %lld characters)\n", window.stepCount(),
                static_cast<long long>(heavyText.size()));
    return 0;
}
