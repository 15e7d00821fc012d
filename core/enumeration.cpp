#include "enumeration.h"

#include "limit_error.h"
#include "runtime.h"

namespace zv {
namespace {

constexpr std::string_view crlf = "\r\n";

std::string buildHeader(const ProblemState& s) {
    std::string h;
    h += "Исходные даные:";
    h += crlf;
    h += "Целевая функция: max(" + formatSigned(s.Mx1) + "x1 + " + formatSigned(s.Mx2) + "x2);";
    h += crlf;
    h += "Ограничение1: " + formatSigned(s.f1.first) + "x1 + " + formatSigned(s.f1.second) +
         "x2 <= " + formatSigned(s.fl.first);
    h += crlf;
    h += "Ограничение2: " + formatSigned(s.f2.first) + "x1 + " + formatSigned(s.f2.second) +
         "x2 <= " + formatSigned(s.fl.second);
    h += crlf;
    h += "x1=(" + formatSigned(s.x1r.first) + "," + formatSigned(s.x1r.second) + ");";
    h += crlf;
    h += "x2=(" + formatSigned(s.x2r.first) + "," + formatSigned(s.x2r.second) + ");";
    h += crlf;
    return h;
}

// A 16-bit result of the run, or the limit at the point being visited.
std::int16_t checked(int value, LimitPlace place, const ProblemState& s) {
    if (value < int16Min || value > int16Max) {
        throw LimitError(LimitKind::Overflow, place, s.x1, s.x2);
    }
    return static_cast<std::int16_t>(value);
}

std::int16_t checkedLinear(std::int16_t a, std::int16_t b, LimitPlace place,
                           const ProblemState& s) {
    const std::int16_t pa = checked(a * s.x1, place, s);
    const std::int16_t pb = checked(b * s.x2, place, s);
    return checked(pa + pb, place, s);
}

void appendLogLine(std::string& log, const ProblemState& s, std::int16_t value) {
    log += crlf;
    log += formatPlain(s.x1);
    log += ',';
    log += formatPlain(s.x2);
    log += ": ";
    log += s.ok1 ? "1 ок," : "1 облом,";
    log += s.ok2 ? "2 ок," : "2 облом,";
    if (s.ok1 && s.ok2) {
        log += " ЦФ = ";
        log += formatSigned(value);
    }
}

std::string buildAnswer(ProblemState& s) {
    if (s.nf == 0) {
        s.cf = 0;
        return "Допустимых решений нет.";
    }
    s.cf = s.cfs[1];
    for (int k = 2; k <= s.nf; ++k) {
        if (s.cfs[k] > s.cf) {
            s.cf = s.cfs[k];
        }
    }
    std::string a = "Максимум ЦФ =" + formatSigned(s.cf);
    for (int k = 1; k <= s.nf; ++k) {
        if (s.cfs[k] == s.cf) {
            a += " при (";
            a += s.pts[k];
            a += "),";
        }
    }
    a += '.';
    return a;
}

void enumerate(ProblemState& s) {
    std::int64_t visited = 0;
    const std::int16_t x1Last = s.x1r.second;
    const std::int16_t x2Last = s.x2r.second;
    for (int x1 = s.x1r.first; x1 <= x1Last; ++x1) {
        for (int x2 = s.x2r.first; x2 <= x2Last; ++x2) {
            s.x1 = static_cast<std::int16_t>(x1);
            s.x2 = static_cast<std::int16_t>(x2);
            s.ok1 = checkedLinear(s.f1.first, s.f1.second, LimitPlace::Constraint1, s) <= s.fl.first
                        ? -1
                        : 0;
            s.ok2 =
                checkedLinear(s.f2.first, s.f2.second, LimitPlace::Constraint2, s) <= s.fl.second
                    ? -1
                    : 0;
            std::int16_t value = 0;
            if (s.ok1 && s.ok2) {
                value = checkedLinear(s.Mx1, s.Mx2, LimitPlace::Objective, s);
                if (s.nf == ProblemState::feasibleCapacity) {
                    throw LimitError(LimitKind::FeasibleListFull, LimitPlace::Objective, s.x1,
                                     s.x2);
                }
                ++s.nf;
                s.cf = value;
                s.cfs[s.nf] = value;
                s.pts[s.nf] = formatSigned(s.x1) + "," + formatSigned(s.x2);
            }
            if (++visited <= reportLineLimit) {
                appendLogLine(s.sLog, s, value);
            }
            s.ok1 = 0;
            s.ok2 = 0;
        }
    }
    if (visited > reportLineLimit) {
        s.sLog += crlf;
        s.sLog += "Показаны первые " + formatPlain(reportLineLimit) + " строк из " +
                  formatPlain(visited) + ".";
    }
}

} // namespace

void runEnumeration(ProblemState& state, TextTarget& report, TextTarget& answer) {
    state.clearFeasible();
    state.ok1 = 0;
    state.ok2 = 0;
    state.sLog.clear();
    report.setText({});
    answer.setText({});
    state.sIn = buildHeader(state);
    report.setText(state.sIn);
    try {
        enumerate(state);
    } catch (const LimitError&) {
        state.ok1 = 0;
        state.ok2 = 0;
        state.sIn.clear();
        state.sLog.clear();
        state.sAns.clear();
        throw;
    }
    state.sAns = buildAnswer(state);
    report.setText(report.text() + state.sLog);
    answer.setText(state.sAns);
    state.sIn.clear();
    state.sLog.clear();
}

} // namespace zv
