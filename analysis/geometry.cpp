#include "analysis/geometry.h"

#include "analysis/wide.h"

#include <algorithm>

namespace zv::analysis {
namespace {

using detail::i128;

// The boundary lines of two half-planes meet in one point, or they are parallel.
std::optional<Point> meet(const HalfPlane& p, const HalfPlane& q) {
    const i128 d = i128{p.a1} * q.a2 - i128{p.a2} * q.a1;
    if (d == 0) {
        return std::nullopt;
    }
    const i128 x = i128{p.c} * q.a2 - i128{p.a2} * q.c;
    const i128 y = i128{p.a1} * q.c - i128{p.c} * q.a1;
    return Point{detail::reduced(x, d), detail::reduced(y, d)};
}

bool parallel(const HalfPlane& p, const HalfPlane& q) {
    return i128{p.a1} * q.a2 == i128{p.a2} * q.a1;
}

// Same boundary direction and the region on the same side (both normals point one way).
bool sameDirection(const HalfPlane& p, const HalfPlane& q) {
    return parallel(p, q) && i128{p.a1} * q.a1 + i128{p.a2} * q.a2 > 0;
}

bool lexLess(const Point& a, const Point& b) {
    return a.x1 < b.x1 || (a.x1 == b.x1 && a.x2 < b.x2);
}

// A convex polygon kept as the cycle of half-planes whose boundaries carry its edges, counter-
// clockwise; corner i is where edge i-1 meets edge i. Every cut keeps each new pair of neighbours
// non-parallel, so every corner is one intersection of two lines: no corner is ever computed from
// another corner, and the numbers stay as small as the lines'.
struct EdgeCycle {
    std::vector<HalfPlane> edges;

    Point corner(std::size_t i) const {
        const std::size_t n = edges.size();
        return *meet(edges[(i + n - 1) % n], edges[i]);
    }

    // Cuts by h (Sutherland–Hodgman on the edges): an edge stays while any part of it is inside,
    // and h becomes an edge where the boundary leaves the half-plane.
    void cut(const HalfPlane& h) {
        const std::size_t n = edges.size();
        std::vector<bool> inside(n);
        bool anyInside = false;
        bool anyOutside = false;
        for (std::size_t i = 0; i < n; ++i) {
            inside[i] = h.contains(corner(i));
            anyInside = anyInside || inside[i];
            anyOutside = anyOutside || !inside[i];
        }
        if (!anyOutside) {
            return;
        }
        if (!anyInside) {
            edges.clear();
            return;
        }
        std::vector<HalfPlane> kept;
        for (std::size_t i = 0; i < n; ++i) {
            const bool from = inside[i];
            const bool to = inside[(i + 1) % n];
            if (from || to) {
                kept.push_back(edges[i]);
            }
            if (from && !to) {
                kept.push_back(h);
            }
        }
        // Started inside: the cycle is complete. Started outside: the first edge kept is where
        // the boundary comes back in, and it follows h, which is already last. Either way fine.
        edges = std::move(kept);
    }
};

} // namespace

std::string Point::text() const {
    return "(" + x1.text() + "; " + x2.text() + ")";
}

bool HalfPlane::contains(const Point& p) const {
    // a1·n1/d1 + a2·n2/d2 <= c, times the positive d1·d2.
    const i128 d1 = p.x1.denominator();
    const i128 d2 = p.x2.denominator();
    return i128{a1} * p.x1.numerator() * d2 + i128{a2} * p.x2.numerator() * d1 <= i128{c} * d1 * d2;
}

Shape Polygon::shape() const {
    switch (vertices.size()) {
    case 0:
        return Shape::Empty;
    case 1:
        return Shape::Point;
    case 2:
        return Shape::Segment;
    default:
        return Shape::Polygon;
    }
}

Polygon clip(const Box& box, std::span<const HalfPlane> halfPlanes) {
    if (box.empty()) {
        return {};
    }
    // The box's sides counter-clockwise: bottom, right, top, left. A box of no width or height
    // keeps all four; its zero-length sides drop out at the end.
    EdgeCycle cycle{
        {{0, -1, -box.x2min}, {1, 0, box.x1max}, {0, 1, box.x2max}, {-1, 0, -box.x1min}}};
    for (const HalfPlane& h : halfPlanes) {
        if (!h.hasLine()) {
            if (h.c < 0) {
                return {};
            }
            continue;
        }
        cycle.cut(h);
        if (cycle.edges.empty()) {
            return {};
        }
    }

    // Corners with the edge that leaves each; an edge of no length goes with its first corner.
    struct Corner {
        Point at;
        HalfPlane out;
    };
    std::vector<Corner> corners;
    const std::size_t n = cycle.edges.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point at = cycle.corner(i);
        if (at != cycle.corner((i + 1) % n)) {
            corners.push_back({at, cycle.edges[i]});
        }
    }
    if (corners.empty()) {
        return {{cycle.corner(0)}};
    }
    // A corner between two edges on one line running one way is no corner. Going there and back
    // (a segment) is two corners, its ends.
    if (corners.size() > 2) {
        std::vector<Corner> real;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Corner& before = corners[(i + corners.size() - 1) % corners.size()];
            if (!sameDirection(before.out, corners[i].out)) {
                real.push_back(corners[i]);
            }
        }
        corners = std::move(real);
    }
    Polygon result;
    for (const Corner& c : corners) {
        result.vertices.push_back(c.at);
    }
    const auto first = std::min_element(result.vertices.begin(), result.vertices.end(), lexLess);
    std::rotate(result.vertices.begin(), first, result.vertices.end());
    return result;
}

std::optional<Segment> clipLine(const HalfPlane& line, const Box& box) {
    if (!line.hasLine()) {
        return std::nullopt;
    }
    const HalfPlane both[] = {line, line.opposite()};
    const Polygon on = clip(box, both);
    switch (on.vertices.size()) {
    case 0:
        return std::nullopt;
    case 1:
        return Segment{on.vertices[0], on.vertices[0]};
    default:
        return Segment{on.vertices[0], on.vertices[1]};
    }
}

Rational valueAt(std::int64_t c1, std::int64_t c2, const Point& p) {
    const i128 d1 = p.x1.denominator();
    const i128 d2 = p.x2.denominator();
    return detail::reduced(i128{c1} * p.x1.numerator() * d2 + i128{c2} * p.x2.numerator() * d1,
                           d1 * d2);
}

} // namespace zv::analysis
