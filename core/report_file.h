// A finished run as a text file: what "Сохранить отчёт" writes.
#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"
#include "core/run_log.h"

#include <cstdint>
#include <string>

namespace zv {

// What a file needs of a run: the problem it solved and the text its answer box shows.
struct FinishedRun {
    Parameters parameters;
    std::string answer;
    bool stoppedAtLimit = false; // its report is then the header alone

    static FinishedRun of(const ProblemState& state, std::string answer, bool stoppedAtLimit);
};

// The report as the run wrote it but never cut (every point line), an empty line and the
// answer; every line ends with CR LF. Written to `sink` in blocks, never held whole.
void writeRunFile(const FinishedRun& run, ReportSink& sink);

// What writeRunFile will write, counted without writing: its bytes and its point lines.
struct RunFileSize {
    std::int64_t bytes = 0;
    std::int64_t pointLines = 0;
};
RunFileSize runFileSize(const FinishedRun& run);

} // namespace zv
