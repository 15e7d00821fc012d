// The window of Gomory's cuts, offscreen, on a protocol of 50 tables (23 cuts): the window taking
// the run (the method, the worked solution, the table and the protocol on screen) and a walk
// through all 50 steps, each against a plain QPlainTextEdit given the same protocol; and the
// window taking the problem with the most cuts found (200).
#include "bench/timing.h"
#include "bench/ui/steps/step_window_timing.h"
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
    QPlainTextEdit plain;
    bench::showPlainBox(plain);
    bench::reportWindowTakes(window, plain, solved(fifty, 20), "window takes a 50-table run", 11,
                             "under 100 ms");
    const QString text = window.protocolText();
    auto baseline = [&] {
        plain.setPlainText(text);
        QApplication::processEvents();
    };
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
    bench::reportWindowTakes(window, plain, bench::stoppedRun(most),
                             "window takes the most cuts found", 3, "the whole under 1 s");
    return 0;
}
