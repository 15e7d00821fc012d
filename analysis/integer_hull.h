// The convex hull of a problem's feasible lattice points, exact, without listing the points: each
// column x1 of the box holds one run of feasible x2 (both constraints are half-planes), so the
// lowest and highest point of every column, at most 2 × 65536 of them, carry the whole hull.
#pragma once

#include "analysis/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zv::analysis {

using WholePoint = std::pair<std::int64_t, std::int64_t>;

// The feasible x2 of one column: lo … hi, empty when lo > hi.
struct ColumnRun {
    std::int64_t lo = 1, hi = 0;
    bool empty() const { return lo > hi; }
};

// The lattice points of column x1 inside the box's x2 range that satisfy every half-plane.
ColumnRun columnRun(std::span<const HalfPlane> halfPlanes, const Box& box, std::int64_t x1);

// The hull's corners counter-clockwise from the one with the smallest x1 (of those, the smallest
// x2), no three on one line: one corner for a single point, two for points on one line (its
// ends), none when no lattice point is feasible.
std::vector<WholePoint> integerHull(std::span<const HalfPlane> halfPlanes, const Box& box);

// The same corners as a polygon of the plane, for drawing.
Polygon hullPolygon(const std::vector<WholePoint>& hull);

// The best lattice point of the box under the half-planes for c1·x1 + c2·x2, column by column:
// its value, the first best point in order of x1 then x2, and how many reach the value.
struct LatticeBest {
    std::int64_t value = 0;
    WholePoint point;
    std::int64_t count = 0;
    friend bool operator==(const LatticeBest&, const LatticeBest&) = default;
};
std::optional<LatticeBest> latticeBest(std::span<const HalfPlane> halfPlanes, const Box& box,
                                       std::int64_t c1, std::int64_t c2);

// The smallest a1·x1 + a2·x2 over the lattice points of the box that satisfy the half-planes
// and have c1·x1 + c2·x2 >= atLeast; nothing when there is no such point.
std::optional<std::int64_t> smallestWith(std::span<const HalfPlane> halfPlanes, const Box& box,
                                         std::int64_t a1, std::int64_t a2, std::int64_t c1,
                                         std::int64_t c2, std::int64_t atLeast);

} // namespace zv::analysis
