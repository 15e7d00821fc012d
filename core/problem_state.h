#pragma once

#include "core/field.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

using Int16Pair = std::pair<std::int16_t, std::int16_t>;

// The problem being solved and the working state of a run. Field order and names follow the
// program's data model; the feasible list uses slots 1 … nf, slot 0 is never filled.
struct ProblemState {
    static constexpr int feasibleCapacity = 10000;

    std::int16_t x1 = 0;
    std::int16_t x2 = 0;
    std::int16_t Mx1 = 0;
    std::int16_t Mx2 = 0;
    Int16Pair f1{0, 0};
    Int16Pair f2{0, 0};
    Int16Pair fl{0, 0};
    Int16Pair x1r{0, 0};
    Int16Pair x2r{0, 0};
    std::string sIn;
    std::string sLog;
    std::string sAns;
    std::int16_t ok1 = 0;
    std::int16_t ok2 = 0;
    std::int16_t cf = 0;
    std::vector<std::int16_t> cfs = std::vector<std::int16_t>(feasibleCapacity + 1, 0);
    std::vector<std::string> pts = std::vector<std::string>(feasibleCapacity + 1);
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

    std::int16_t& parameter(Field field);
    std::int16_t parameter(Field field) const;

private:
    std::array<FieldReading, fieldCount> readings_{};
};

} // namespace zv
