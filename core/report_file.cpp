/*
 * Keeps a run's parameters and answer, and writes them as a file, scanning again if the run was
 * complete.
 */
#include "core/report_file.h"

#include "core/enumeration.h"

#include <utility>

namespace zv {

FinishedRun FinishedRun::of(const ProblemState& state, std::string answer, bool stoppedAtLimit) {
    return {state, std::move(answer), stoppedAtLimit};
}

void writeRunFile(const FinishedRun& run, ReportSink& sink) {
    // A stopped run would reach its limit again in writeFullReport and throw, so only its header
    // is written.
    if (run.stoppedAtLimit) {
        sink.write(reportHeader(run.parameters));
    } else {
        writeFullReport(run.parameters, sink);
    }
    sink.write("\r\n\r\n");
    sink.write(run.answer);
    sink.write("\r\n");
}

} // namespace zv
