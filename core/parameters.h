#pragma once

#include "core/problem_state.h"

#include <cstdint>

namespace zv {

// The twelve parameters of a problem alone, without the run's working state: a small value to
// keep, copy and compare (what a run started with, say).
struct Parameters {
    std::int16_t Mx1 = 0;
    std::int16_t Mx2 = 0;
    Int16Pair f1{0, 0};
    Int16Pair f2{0, 0};
    Int16Pair fl{0, 0};
    Int16Pair x1r{0, 0};
    Int16Pair x2r{0, 0};

    friend bool operator==(const Parameters&, const Parameters&) = default;
};

inline Parameters parametersOf(const ProblemState& s) {
    return {s.Mx1, s.Mx2, s.f1, s.f2, s.fl, s.x1r, s.x2r};
}

} // namespace zv
