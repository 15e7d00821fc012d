#include "core/run_log.h"

#include "core/limit_error.h"
#include "core/runtime.h"

namespace zv {
void RunLog::finish() {
    if (visited_ > limit_) {
        *log_ += "\r\nПоказаны первые " + formatPlain(reportLineLimit) + " строк из " +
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
