// What "Перебрать" does with the problem on the screen, in any window: refuse a problem whose box
// is out of range, run it, or say where it stopped at a limit.
#pragma once

#include "core/problem_state.h"
#include "core/text_target.h"

namespace zv {

enum class RunEnd {
    Refused, // a box is out of range: the report is empty, the answer says which box
    Solved,  // the report and the answer of a complete run
    Stopped, // a limit: the report is the header, the answer "Ошибка: …"
};

RunEnd runCommand(ProblemState& state, TextTarget& report, TextTarget& answer);

} // namespace zv
