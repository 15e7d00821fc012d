// A step window's costs against a plain QPlainTextEdit given the protocol it shows, shared by the
// methods' window benches.
#pragma once

#include "bench/timing.h"
#include "ui/graph/graph_run.h"
#include "ui/steps/step_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>

namespace zv::bench {

// A run the methods' windows take as the main window hands it over after a stopped enumeration.
inline ui::GraphRun stoppedRun(const Parameters& p) {
    ui::GraphRun run;
    run.outcome = ui::GraphRun::Outcome::stopped;
    run.parameters = p;
    run.error = "Ошибка: переполнение.";
    return run;
}

// The baseline's box, of the size a protocol takes in the window.
inline void showPlainBox(QPlainTextEdit& plain) {
    plain.resize(500, 600);
    plain.show();
}

// `window` taking `run` again, all it does before the next event, against `plain` given the
// protocol the run shows, in turn.
inline void reportWindowTakes(ui::StepWindow& window, QPlainTextEdit& plain,
                              const ui::GraphRun& run, const char* name, int rounds,
                              const char* goal) {
    window.showRun(run);
    QApplication::processEvents();
    const QString text = window.protocolText();
    report(name,
           paired(
               rounds,
               [&] {
                   window.showRun(run);
                   QApplication::processEvents();
               },
               [&] {
                   plain.setPlainText(text);
                   QApplication::processEvents();
               }),
           "setPlainText of its protocol", goal);
    std::printf("  (%d steps, protocol %lld characters)\n", window.stepCount(),
                static_cast<long long>(text.size()));
}

} // namespace zv::bench
