// Exact plane geometry on whole-number lines: half-planes, clipped convex polygons and clipped
// lines, with rational vertices. What a picture of a problem is drawn from; a window converts to
// floating point only when it paints.
#pragma once

#include "analysis/rational.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv::analysis {

// A point of the plane (x1 to the right, x2 up).
struct Point {
    Rational x1, x2;

    // "(3; 3/2)": the coordinates in lowest terms, as a course writes a point.
    std::string text() const;
    friend bool operator==(const Point&, const Point&) = default;
};

// The closed half-plane a1·x1 + a2·x2 <= c; its boundary is the line a1·x1 + a2·x2 = c.
// The coefficients of a problem fit in 16 bits; anything up to 2^20 in magnitude is exact here.
struct HalfPlane {
    std::int64_t a1 = 0, a2 = 0, c = 0;

    // A half-plane 0·x1 + 0·x2 <= c holds everywhere (c >= 0) or nowhere (c < 0) and has no line.
    bool hasLine() const { return a1 != 0 || a2 != 0; }
    // The other side, boundary included: a1·x1 + a2·x2 >= c.
    HalfPlane opposite() const { return {-a1, -a2, -c}; }
    bool contains(const Point& p) const;
    bool contains(std::int64_t x1, std::int64_t x2) const { return a1 * x1 + a2 * x2 <= c; }
    friend bool operator==(const HalfPlane&, const HalfPlane&) = default;
};

// The closed rectangle x1min <= x1 <= x1max, x2min <= x2 <= x2max. Empty when a minimum exceeds
// its maximum. Bounds must lie within -2^31 … 2^31 (a view box is rounded outwards to whole
// numbers first; a whole 16-bit range with any margin fits).
struct Box {
    std::int64_t x1min = 0, x1max = 0, x2min = 0, x2max = 0;

    bool empty() const { return x1min > x1max || x2min > x2max; }
    friend bool operator==(const Box&, const Box&) = default;
};

// What a convex set of the plane degenerates to.
enum class Shape { Empty, Point, Segment, Polygon };

// A closed convex polygon given by its corners: no corner repeated, no three corners on one line,
// counter-clockwise, starting from the corner with the smallest x1 (of those, the smallest x2).
// A point has one corner and a segment two (its ends, in that order).
struct Polygon {
    std::vector<Point> vertices;

    Shape shape() const;
    friend bool operator==(const Polygon&, const Polygon&) = default;
};

// The box cut by every half-plane (a half-plane with no line keeps all or nothing). Exact.
Polygon clip(const Box& box, std::span<const HalfPlane> halfPlanes);
inline Polygon clip(const Box& box, std::initializer_list<HalfPlane> halfPlanes) {
    return clip(box, std::span<const HalfPlane>(halfPlanes.begin(), halfPlanes.size()));
}

// The part of a line within a box.
struct Segment {
    Point from, to; // from has the smaller x1 (on a vertical line, the smaller x2)
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The part of the half-plane's boundary line inside the box: nothing when the line misses the
// box or the half-plane has no line, a segment with from == to when it only touches a corner.
std::optional<Segment> clipLine(const HalfPlane& line, const Box& box);

// c1·x1 + c2·x2 at the point, exactly.
Rational valueAt(std::int64_t c1, std::int64_t c2, const Point& p);

} // namespace zv::analysis
