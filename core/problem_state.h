#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// The twelve parameter fields of the main window, each bound to one parameter.
enum class Field { f1x1, f1x2, f1l, f2x1, f2x2, f2l, Mx1, Mx2, x1st, x1end, x2st, x2end };
inline constexpr int fieldCount = 12;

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

    // Stores toInt16(parseNumber(text)) into the field's parameter. When the text converts
    // outside the 16-bit range the parameter keeps its value and false is returned.
    [[nodiscard]] bool applyFieldText(Field field, std::string_view text);

    // Empties slots 1 … nf and sets nf to 0.
    void clearFeasible();

    std::int16_t& parameter(Field field);
    std::int16_t parameter(Field field) const;
};

} // namespace zv
