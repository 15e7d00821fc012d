#include "core/problem_state.h"

namespace zv {

std::int16_t& ProblemState::parameter(Field field) {
    switch (field) {
    case Field::f1x1:
        return f1.first;
    case Field::f1x2:
        return f1.second;
    case Field::f1l:
        return fl.first;
    case Field::f2x1:
        return f2.first;
    case Field::f2x2:
        return f2.second;
    case Field::f2l:
        return fl.second;
    case Field::Mx1:
        return Mx1;
    case Field::Mx2:
        return Mx2;
    case Field::x1st:
        return x1r.first;
    case Field::x1end:
        return x1r.second;
    case Field::x2st:
        return x2r.first;
    case Field::x2end:
        break;
    }
    return x2r.second;
}

std::int16_t ProblemState::parameter(Field field) const {
    return const_cast<ProblemState*>(this)->parameter(field);
}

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
    for (int k = 1; k <= nf; ++k) {
        cfs[k] = 0;
        pts[k].clear();
    }
    nf = 0;
}

} // namespace zv
