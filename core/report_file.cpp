/*
 * Writes a finished run as a file by running its problem again, and predicts the file's size by
 * the same branches.
 */
#include "core/report_file.h"

#include "core/column_scan.h"
#include "core/enumeration.h"

#include <utility>

namespace zv {

FinishedRun FinishedRun::of(const ProblemState& state, std::string answer, bool stoppedAtLimit) {
    // Only the Parameters part of `state` is copied, so the feasible list is not kept.
    return {state, std::move(answer), stoppedAtLimit};
}

void writeRunFile(const FinishedRun& run, ReportSink& sink) {
    if (run.stoppedAtLimit) {
        sink.write(reportHeader(run.parameters));
    } else {
        writeFullReport(run.parameters, sink);
    }
    // The last log line has no line end: the first CR LF closes it, the second makes the empty
    // line.
    sink.write("\r\n\r\n");
    sink.write(run.answer);
    sink.write("\r\n");
}

RunFileSize runFileSize(const FinishedRun& run) {
    RunFileSize size;
    if (!run.stoppedAtLimit) {
        const LogSize log = fullLogSize(run.parameters);
        size.bytes = log.bytes;
        size.pointLines = log.lines;
    }
    // The header, the empty line after the log, the answer and its line end.
    size.bytes +=
        static_cast<std::int64_t>(reportHeader(run.parameters).size() + 4 + run.answer.size() + 2);
    return size;
}

} // namespace zv
