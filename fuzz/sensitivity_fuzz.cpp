// The stability analysis of twelve fuzzed values: it never throws or crashes, every range it
// gives contains the coefficient or limit it is the range of, and the integer hull contains every
// feasible lattice point (each one of a small range; over a large one, two fuzzed points and every
// column's ends) while its corners are feasible points themselves.
#include "analysis/integer_hull.h"
#include "analysis/problem_analysis.h"
#include "analysis/sensitivity.h"
#include "analysis/sensitivity_texts.h"
#include "test_support/problems.h"
#include "test_support/require.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace zv;
using namespace zv::analysis;
using zv::test::require;

// Inside or on the hull (counter-clockwise corners; one or two of them for a point or a segment).
bool inHull(const std::vector<WholePoint>& hull, const WholePoint& q) {
    const auto turn = [](const WholePoint& o, const WholePoint& a, const WholePoint& b) {
        return (a.first - o.first) * (b.second - o.second) -
               (a.second - o.second) * (b.first - o.first);
    };
    if (hull.size() == 1) {
        return hull[0] == q;
    }
    if (hull.size() == 2) {
        return turn(hull[0], hull[1], q) == 0 && std::min(hull[0], hull[1]) <= q &&
               q <= std::max(hull[0], hull[1]);
    }
    for (std::size_t i = 0; i < hull.size(); ++i) {
        if (turn(hull[i], hull[(i + 1) % hull.size()], q) < 0) {
            return false;
        }
    }
    return true;
}

void checkRanges(const Parameters& p, const Sensitivity& s) {
    const ContinuousSensitivity& c = s.continuous;
    require(c.mx1.contains(Rational(p.Mx1)) && c.mx2.contains(Rational(p.Mx2)));
    for (const ShadowPrice& price : c.prices) {
        require(price.up <= price.down);
        if (price.rangeKnown) {
            const Rational v(price.value);
            require((!price.from || *price.from <= v) && (!price.to || v <= *price.to));
        }
    }
    const IntegerSensitivity& z = s.integer;
    if (!z.feasible || z.zeroObjective) {
        return;
    }
    require(z.mx1.contains(Rational(p.Mx1)) && z.mx2.contains(Rational(p.Mx2)));
    for (const IntegerLimitRange* r : {&z.fl1, &z.fl2}) {
        require(r->from <= r->current && (!r->to || r->current <= *r->to));
        require(!r->below.best || r->below.best->value <= z.value);
        require(!r->above || (r->above->best && r->above->best->value > z.value));
    }
}

void checkHull(const Parameters& p, const IntegerSensitivity& z, std::int16_t x1, std::int16_t x2) {
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};
    const Box box = rangeBox(p);
    const auto feasible = [&](std::int64_t a, std::int64_t b) {
        return !box.empty() && box.x1min <= a && a <= box.x1max && box.x2min <= b &&
               b <= box.x2max && rows[0].contains(a, b) && rows[1].contains(a, b);
    };
    for (const WholePoint& q : z.hull) {
        require(feasible(q.first, q.second));
    }
    if (feasible(x1, x2)) {
        require(inHull(z.hull, {x1, x2}));
    }
    if (box.empty()) {
        return;
    }
    const std::int64_t area = (box.x1max - box.x1min + 1) * (box.x2max - box.x2min + 1);
    for (std::int64_t a = box.x1min; a <= box.x1max; ++a) {
        if (area <= 4096) {
            for (std::int64_t b = box.x2min; b <= box.x2max; ++b) {
                require(feasible(a, b) == false || inHull(z.hull, {a, b}));
            }
        } else if (const ColumnRun run = columnRun(rows, box, a); !run.empty()) {
            require(inHull(z.hull, {a, run.lo}) && inHull(z.hull, {a, run.hi}));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int16_t v[14] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    const Parameters p = test::problemOfBytes(data, size);
    const Sensitivity s = sensitivity(p);
    require(!sensitivity_texts::report(s).empty());
    checkRanges(p, s);
    checkHull(p, s.integer, v[12], v[13]);
    return 0;
}
