#pragma once

#include "core/field.h"
#include "core/parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// A lattice point that satisfies both constraints, as a run found it.
struct FeasiblePoint {
    Int16Pair point;
    std::int16_t value = 0; // the objective there
    std::string text;       // as the report and the answer write it: " 4, 0"

    bool operator==(const FeasiblePoint&) const = default;
};

// The problem the main window holds, how each of its boxes read, and what the latest run
// found. A run writes only the members below the parameters.
struct ProblemState : Parameters {
    static constexpr int feasibleCapacity = 10000;

    // The feasible points in the order the run met them, at most feasibleCapacity.
    std::vector<FeasiblePoint> feasible;
    // After a complete run, the largest objective value of the feasible points (0 when there is
    // none), and the answer it gave.
    std::int16_t maximum = 0;
    std::string answer;

    // Reads the text (readField) and keeps the reading; a value in range goes into the field's
    // parameter. Out of range, the parameter keeps its value and false is returned.
    bool applyFieldText(Field field, std::string_view text);
    // How the field's latest text read.
    const FieldReading& reading(Field field) const {
        return readings_[static_cast<std::size_t>(field)];
    }
    // The first field, in the order of Field, whose text is out of range: a run would answer
    // another problem than the one on the screen.
    std::optional<Field> firstOutOfRange() const;

    // Forgets the feasible points and the maximum.
    void clearFeasible();

private:
    std::array<FieldReading, fieldCount> readings_{};
};

} // namespace zv
