/*
 * Runs a problem and turns the outcome into a report and an answer. The header is formatted first,
 * then a scan sends point lines through a RunLog and records feasible points in the ProblemState,
 * from which the answer is built last. A run collects its report in one string, while the full
 * report goes to a sink as it is made.
 */
#include "core/enumeration.h"

#include "core/column_scan.h"
#include "core/runtime.h"
#include "core/texts.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::string_view crlf = "\r\n";

} // namespace

// Each header line ends with CR LF and each point line begins with one, so an empty line parts the
// header from the log.
std::string reportHeader(const Parameters& s) {
    std::string h;
    using texts::fill;
    h += texts::headerTitle;
    h += crlf;
    h += fill(texts::headerObjective, {formatSigned(s.Mx1), formatSigned(s.Mx2)});
    h += crlf;
    h += fill(texts::headerConstraint1,
              {formatSigned(s.f1.first), formatSigned(s.f1.second), formatSigned(s.fl.first)});
    h += crlf;
    h += fill(texts::headerConstraint2,
              {formatSigned(s.f2.first), formatSigned(s.f2.second), formatSigned(s.fl.second)});
    h += crlf;
    h += fill(texts::headerRangeX1, {formatSigned(s.x1r.first), formatSigned(s.x1r.second)});
    h += crlf;
    h += fill(texts::headerRangeX2, {formatSigned(s.x2r.first), formatSigned(s.x2r.second)});
    h += crlf;
    return h;
}

namespace {

// The first pass finds the largest value, the second counts its ties to reserve room, and the
// third lists them in recorded order: values 3, 7, 7 give 7 and two points.
std::string buildAnswer(ProblemState& s) {
    if (s.feasible.empty()) {
        s.maximum = 0;
        return std::string(texts::answerNone);
    }
    s.maximum = std::max_element(s.feasible.begin(), s.feasible.end(),
                                 [](const FeasiblePoint& a, const FeasiblePoint& b) {
                                     return a.value < b.value;
                                 })
                    ->value;
    std::string a = std::string(texts::answerMaximum) + formatSigned(s.maximum);
    const auto ties = std::count_if(s.feasible.begin(), s.feasible.end(),
                                    [&](const FeasiblePoint& f) { return f.value == s.maximum; });
    constexpr std::size_t widestPoint = sizeof "-32768,-32768" - 1;
    a.reserve(a.size() +
              static_cast<std::size_t>(ties) *
                  (texts::answerAtOpen.size() + widestPoint + texts::answerAtClose.size()) +
              1);
    for (const FeasiblePoint& f : s.feasible) {
        if (f.value == s.maximum) {
            a += texts::answerAtOpen;
            a += f.text;
            a += texts::answerAtClose;
        }
    }
    a += '.';
    return a;
}

// Points in the rectangle; the ranges are 16-bit, so the product fits.
std::int64_t pointCount(const ProblemState& s) {
    const auto length = [](Int16Pair r) {
        // A reversed range such as 5 … 3 gives -1 and counts as empty. A full one has 65536
        // values, so the product of two needs 64 bits.
        return std::max(0, r.second - r.first + 1);
    };
    return std::int64_t{length(s.x1r)} * length(s.x2r);
}

} // namespace

void runEnumeration(ProblemState& state, TextTarget& report, TextTarget& answer) {
    runEnumerationWith(scanColumns, state, report, answer);
}

void runEnumerationWith(PointScan scan, ProblemState& state, TextTarget& report,
                        TextTarget& answer) {
    state.clearFeasible();
    state.answer.clear();
    report.setText({});
    answer.setText({});
    // A run stopped at a limit leaves the header alone in the report.
    const std::string header = reportHeader(state);
    report.setText(header);
    // The whole report is built in one text, header first, and handed over at the end.
    std::string text = header;
    RunLog log(text, pointCount(state));
    scan(state, log);
    // Staged lines reach `text` only here, so this must come before `text` is moved into the
    // report.
    log.finish();
    state.answer = buildAnswer(state);
    report.setText(std::move(text));
    answer.setText(state.answer);
}

void writeFullReport(const Parameters& p, ReportSink& sink) {
    // The scan records the feasible points as a run does, so the file stops where the run did.
    ProblemState state;
    // Assigning through the base copies the parameters alone and leaves the feasible list empty.
    static_cast<Parameters&>(state) = p;
    sink.write(reportHeader(p));
    RunLog log(sink);
    scanColumns(state, log);
    log.finish();
}

} // namespace zv
