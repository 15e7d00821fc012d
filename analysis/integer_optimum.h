// The integer optimum of a problem over a box, exact in 64 bits: what the enumeration would
// answer if no 16-bit value overflowed. Row by row in closed form (each x1 gives an interval of
// x2), so a whole 16-bit range costs 65536 short steps.
#pragma once

#include "analysis/geometry.h"
#include "core/parameters.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zv::analysis {

struct IntegerOptimum {
    std::int64_t value = 0;
    // The points that reach it in order of x1, then x2; at most `maxPoints` of them, with
    // `count` saying how many there are.
    std::vector<std::pair<std::int64_t, std::int64_t>> points;
    std::int64_t count = 0;
    static constexpr std::size_t maxPoints = 8;
    friend bool operator==(const IntegerOptimum&, const IntegerOptimum&) = default;
};

// Nothing when no lattice point of the box satisfies both constraints.
std::optional<IntegerOptimum> integerOptimum(const Parameters& p, const Box& box);

} // namespace zv::analysis
