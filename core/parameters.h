// The problem itself: its twelve parameters, and which box feeds which.
#pragma once

#include "core/field.h"

#include <cstdint>
#include <utility>

namespace zv {

// Two 16-bit numbers: a constraint's coefficients, both limits, a range's ends, or a point
// (x1, x2) of the problem's lattice.
using Int16Pair = std::pair<std::int16_t, std::int16_t>;
// A point (x1, x2) of the problem's lattice.
using LatticePoint = Int16Pair;

// The twelve parameters of a problem alone: a small value to keep, copy and compare (what a run
// started with, say).
struct Parameters {
    std::int16_t Mx1 = 0;
    std::int16_t Mx2 = 0;
    Int16Pair f1{0, 0};
    Int16Pair f2{0, 0};
    Int16Pair fl{0, 0};
    Int16Pair x1r{0, 0};
    Int16Pair x2r{0, 0};

    // The member the field's box feeds: the one place that binds a box to its parameter.
    std::int16_t& parameter(Field field);
    std::int16_t parameter(Field field) const;

    friend bool operator==(const Parameters&, const Parameters&) = default;
};

} // namespace zv
