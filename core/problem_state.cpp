/*
 * Keeps each box's latest reading beside the parameters, so a refused text is remembered while the
 * parameter keeps its last good value.
 */
#include "core/problem_state.h"

namespace zv {

bool ProblemState::applyFieldText(Field field, std::string_view text) {
    FieldReading& reading = readings_[static_cast<std::size_t>(field)];
    reading = readField(text);
    if (reading.outOfRange()) {
        return false;
    }
    parameter(field) = *reading.value;
    return true;
}

std::optional<Field> ProblemState::firstOutOfRange() const {
    for (int f = 0; f < fieldCount; ++f) {
        if (readings_[static_cast<std::size_t>(f)].outOfRange()) {
            return static_cast<Field>(f);
        }
    }
    return std::nullopt;
}

void ProblemState::clearFeasible() {
    // The saved answer is left alone; a run clears it separately.
    feasible.clear();
    maximum = 0;
}

} // namespace zv
