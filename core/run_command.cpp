/*
 * Turns each way a run can end into texts for the two boxes and a RunEnd.
 */
#include "core/run_command.h"

#include "core/enumeration.h"
#include "core/limit_error.h"

namespace zv {

RunEnd runCommand(ProblemState& state, TextTarget& report, TextTarget& answer) {
    if (const auto field = state.firstOutOfRange()) {
        report.setText({});
        answer.setText(outOfRangeRefusal(*field));
        return RunEnd::Refused;
    }
    try {
        runEnumeration(state, report, answer);
    } catch (const LimitError& e) {
        // The report is left alone: runEnumeration has already put the header there.
        answer.setText(errorAnswer(e.what()));
        return RunEnd::Stopped;
    }
    return RunEnd::Solved;
}

} // namespace zv
