#include "run_log.h"

#include "limit_error.h"
#include "runtime.h"

#include <charconv>

namespace zv {
namespace {

void appendNumber(std::string& out, int value) {
    char buffer[8];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

} // namespace

void RunLog::line(std::int16_t x1, std::int16_t x2, bool ok1, bool ok2,
                  std::optional<std::int16_t> value) {
    ++lines_;
    log_ += "\r\n";
    appendNumber(log_, x1);
    log_ += ',';
    appendNumber(log_, x2);
    log_ += ": ";
    log_ += ok1 ? "1 ок," : "1 облом,";
    log_ += ok2 ? "2 ок," : "2 облом,";
    if (value) {
        log_ += " ЦФ = ";
        if (*value >= 0) {
            log_ += ' ';
        }
        appendNumber(log_, *value);
    }
}

void RunLog::finish() {
    if (visited_ > reportLineLimit) {
        log_ += "\r\nПоказаны первые " + formatPlain(reportLineLimit) + " строк из " +
                formatPlain(visited_) + ".";
    }
}

void recordFeasible(ProblemState& state, std::int16_t x1, std::int16_t x2, std::int16_t value) {
    if (state.nf == ProblemState::feasibleCapacity) {
        throw LimitError(LimitKind::FeasibleListFull, LimitPlace::Objective, x1, x2);
    }
    ++state.nf;
    state.cf = value;
    state.cfs[static_cast<std::size_t>(state.nf)] = value;
    std::string& label = state.pts[static_cast<std::size_t>(state.nf)];
    label = formatSigned(x1);
    label += ',';
    label += formatSigned(x2);
}

} // namespace zv
