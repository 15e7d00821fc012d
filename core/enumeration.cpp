/*
 * Carries a problem from its parameters to the finished report and answer, and can also write the
 * report uncut to a sink. A run empties the feasible list, shows the header, lets the scan fill
 * the log and the list, then takes the largest recorded value as the answer. The list must be
 * cleared before the scan and read after it, since both steps rely on nf.
 */
#include "core/enumeration.h"

#include "core/column_scan.h"
#include "core/limit_error.h"
#include "core/runtime.h"
#include "core/texts.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::string_view crlf = "\r\n";

} // namespace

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

std::string buildAnswer(ProblemState& s) {
    if (s.nf == 0) {
        // clearFeasible leaves cf alone, so the previous run's value is dropped here.
        s.cf = 0;
        return std::string(texts::answerNone);
    }
    // Starting from slot 1 rather than from 0 keeps the maximum right when all feasible values are
    // negative: -7, -3, -3 give -3, and both its points are listed.
    s.cf = s.cfs[1];
    for (int k = 2; k <= s.nf; ++k) {
        if (s.cfs[k] > s.cf) {
            s.cf = s.cfs[k];
        }
    }
    std::string a = std::string(texts::answerMaximum) + formatSigned(s.cf);
    const auto ties = std::count(s.cfs.begin() + 1, s.cfs.begin() + 1 + s.nf, s.cf);
    constexpr std::size_t widestPoint = sizeof "-32768,-32768" - 1;
    a.reserve(a.size() +
              static_cast<std::size_t>(ties) *
                  (texts::answerAtOpen.size() + widestPoint + texts::answerAtClose.size()) +
              1);
    for (int k = 1; k <= s.nf; ++k) {
        if (s.cfs[k] == s.cf) {
            a += texts::answerAtOpen;
            a += s.pts[k];
            a += texts::answerAtClose;
        }
    }
    a += '.';
    return a;
}

// Points in the rectangle; the ranges are 16-bit, so the product fits.
std::int64_t pointCount(const ProblemState& s) {
    // Computed in int, so a full range counts 65536, and a reversed one such as 5 to 2 gives -2,
    // which is raised to 0.
    const auto length = [](Int16Pair r) {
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
    state.sLog.clear();
    report.setText({});
    answer.setText({});
    state.sIn = reportHeader(state);
    // Shown before the scan, so that a limit, which skips the final setText calls, leaves the
    // header in the report and the answer empty.
    report.setText(state.sIn);
    try {
        // The whole report is built in one text, header first, and handed over at the end.
        state.sLog = state.sIn;
        RunLog log(state.sLog, pointCount(state));
        scan(state, log);
        // Delivers the lines still staged in the log, so it must come before sLog is moved out.
        log.finish();
    } catch (const LimitError&) {
        state.sIn.clear();
        state.sLog.clear();
        state.sAns.clear();
        throw;
    }
    state.sAns = buildAnswer(state);
    report.setText(std::move(state.sLog));
    answer.setText(state.sAns);
    state.sIn.clear();
    state.sLog.clear();
}

void writeFullReport(const Parameters& p, ReportSink& sink) {
    // The scan records the feasible points as a run does, so the file stops where the run did.
    ProblemState state;
    // Assigns the parameter part only; the feasible list of the new state stays empty, as the scan
    // needs.
    static_cast<Parameters&>(state) = p;
    sink.write(reportHeader(p));
    RunLog log(sink);
    scanColumns(state, log);
    log.finish();
}

} // namespace zv
