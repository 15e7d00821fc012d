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

// The problem the main window holds, how each of its boxes read, and what the latest run
// found. A run writes only the members below the parameters; the feasible list uses slots
// 1 … nf of cfs, pts and xys, and slot 0 is never filled.
struct ProblemState : Parameters {
    static constexpr int feasibleCapacity = 10000;

    std::string sIn;     // the report's header while a run builds it
    std::string sLog;    // the report while a run builds it
    std::string sAns;    // the latest run's answer
    std::int16_t cf = 0; // the latest feasible value; after a run, the largest
    std::vector<std::int16_t> cfs = std::vector<std::int16_t>(feasibleCapacity + 1, 0);
    // The points as the report and the answer write them: " 4, 0".
    std::vector<std::string> pts = std::vector<std::string>(feasibleCapacity + 1);
    // The same points as numbers, for whatever draws or checks them.
    std::vector<Int16Pair> xys = std::vector<Int16Pair>(feasibleCapacity + 1);
    std::int16_t nf = 0;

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

    // Empties slots 1 … nf and sets nf to 0.
    void clearFeasible();

private:
    std::array<FieldReading, fieldCount> readings_{};
};

} // namespace zv
