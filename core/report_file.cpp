#include "core/report_file.h"

#include "core/enumeration.h"

#include <utility>

namespace zv {

FinishedRun FinishedRun::of(const ProblemState& state, std::string answer, bool stoppedAtLimit) {
    FinishedRun run;
    for (int f = 0; f < fieldCount; ++f) {
        run.parameters[static_cast<std::size_t>(f)] = state.parameter(static_cast<Field>(f));
    }
    run.answer = std::move(answer);
    run.stoppedAtLimit = stoppedAtLimit;
    return run;
}

void writeRunFile(const FinishedRun& run, ReportSink& sink) {
    ProblemState state;
    for (int f = 0; f < fieldCount; ++f) {
        state.parameter(static_cast<Field>(f)) = run.parameters[static_cast<std::size_t>(f)];
    }
    if (run.stoppedAtLimit) {
        sink.write(reportHeader(state));
    } else {
        writeFullReport(state, sink);
    }
    sink.write("\r\n\r\n");
    sink.write(run.answer);
    sink.write("\r\n");
}

} // namespace zv
