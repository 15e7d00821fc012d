// How the data goes, from a keystroke to the boxes on the screen:
//   the text of a parameter box
//   -> ProblemState::applyFieldText (problem_state.h): readField turns the text into a
//      FieldReading (field.h); a value in range goes into the parameter, and the reading is
//      kept, so the window asks the state how each box reads and whether a run must be refused
//   -> runEnumeration (here), on the twelve parameters of the ProblemState
//   -> scanColumns (column_scan.h): each column of points with one x1, in closed form, its point
//   lines written in blocks
//      and its feasible points recorded in the state's list
//   -> RunLog (run_log.h): the point lines, at most 100000 of them, then the count
//   -> TextTarget (text_target.h): the header, the log and the answer, written into the report
//      and answer boxes (in the window, PlainTextTarget over its multi-line boxes).
// The picture hangs off the end of a run: the window keeps the run's Parameters
// (parameters.h), and analysis/ computes the region, the lines and the optimum from them.
#pragma once

#include "core/problem_state.h"
#include "core/run_log.h"
#include "core/text_target.h"

namespace zv {

// Visits every point of the rectangle and writes the report into `report` and the answer into
// `answer`. At a limit it throws LimitError: the report then holds the header, the answer is
// empty, and the feasible list holds the points recorded before the failing one.
void runEnumeration(ProblemState& state, TextTarget& report, TextTarget& answer);

// The report a run of `p` writes, but with every point line, none left out: the header, then the
// log passed to `sink` in blocks as it is formatted. At a limit it throws LimitError as the run
// does, with part of the report written.
void writeFullReport(const Parameters& p, ReportSink& sink);

// The report header alone, all a run stopped at a limit leaves in the report box.
std::string reportHeader(const Parameters& p);

// The same run with another way of visiting the points; the tests pass the point-by-point one.
using PointScan = void (*)(ProblemState& state, RunLog& log);
void runEnumerationWith(PointScan scan, ProblemState& state, TextTarget& report,
                        TextTarget& answer);

} // namespace zv
