// The analysis of twelve fuzzed values, checked against what must hold of any problem: the
// region's corners satisfy every half-plane exactly, each side runs counter-clockwise along one of
// the problem's lines, no corner lies between two others on a line, and the continuous optimum is
// at least the value of every whole-number point that satisfies the problem. Two more values pick
// a point whose check must agree with the exact arithmetic, and one more picks the rules of branch
// and bound, whose optimal value must be the enumeration's where the enumeration finished and
// the exact maximum over a small range where it stopped at a limit.
#include "analysis/branch_bound.h"
#include "analysis/problem_analysis.h"
#include "test_support/outcome.h"
#include "test_support/problems.h"
#include "test_support/require.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace zv;
using namespace zv::analysis;
using zv::test::require;

bool on(const HalfPlane& h, const Point& p) {
    return h.contains(p) && h.opposite().contains(p);
}

void checkRegion(const Parameters& p, const Analysis& a) {
    const Box box = rangeBox(p);
    std::vector<HalfPlane> halfPlanes{constraint(p, 1),  constraint(p, 2),    {-1, 0, -box.x1min},
                                      {1, 0, box.x1max}, {0, -1, -box.x2min}, {0, 1, box.x2max}};
    const std::vector<Point>& v = a.region.vertices;
    for (const Point& c : v) {
        for (const HalfPlane& h : halfPlanes) {
            require(h.contains(c));
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            require(v[i] != v[j]);
        }
        require(v[0].x1 < v[i].x1 || (v[0].x1 == v[i].x1 && v[0].x2 <= v[i].x2));
    }
    if (v.size() < 2) {
        return;
    }
    const std::size_t sides = v.size() == 2 ? 1 : v.size();
    for (std::size_t i = 0; i < sides; ++i) {
        const Point& from = v[i];
        const Point& to = v[(i + 1) % v.size()];
        const Point& next = v[(i + 2) % v.size()];
        const bool carried =
            std::any_of(halfPlanes.begin(), halfPlanes.end(), [&](const HalfPlane& h) {
                if (!h.hasLine() || !on(h, from) || !on(h, to)) {
                    return false;
                }
                if (v.size() == 2) {
                    return true;
                }
                // Along (-a2, a1) the half-plane's side is on the left: counter-clockwise.
                return valueAt(-h.a2, h.a1, to) > valueAt(-h.a2, h.a1, from) && !on(h, next);
            });
        require(carried);
    }
}

void checkOptimum(const Parameters& p, const Analysis& a) {
    if (test::rangePoints(p) > 4096) {
        return;
    }
    const HalfPlane c1 = constraint(p, 1);
    const HalfPlane c2 = constraint(p, 2);
    for (std::int64_t x1 = p.x1r.first; x1 <= p.x1r.second; ++x1) {
        for (std::int64_t x2 = p.x2r.first; x2 <= p.x2r.second; ++x2) {
            if (c1.contains(x1, x2) && c2.contains(x1, x2)) {
                require(a.optimum.has_value());
                require(Rational(p.Mx1 * x1 + p.Mx2 * x2) <= a.optimum->value);
            }
        }
    }
}

void checkCuts(const Parameters& p, const Analysis& a) {
    for (const RangeCut& c : a.cuts) {
        require(!(c.bound == 0 && (c.edge == RangeEdge::x1Lower || c.edge == RangeEdge::x2Lower)));
        require((c.kind == CutKind::Unbounded) == !c.without.has_value());
        if (c.kind == CutKind::Larger) {
            require(a.optimum && c.without->value > a.optimum->value);
        }
        require((c.kind == CutKind::OnlyWithout) == (!a.optimum && c.without));
    }
    (void)p;
}

void checkBranchAndBound(const Parameters& p, std::uint8_t ruleByte) {
    const BranchRules rules{static_cast<BranchVariable>(ruleByte % 3),
                            static_cast<NodeOrder>(ruleByte / 3 % 3)};
    // The sanitizers make a subproblem some fifty times slower: a lower cap keeps each input
    // within the fuzzer's time limit and still reaches it often.
    constexpr int cap = 2000;
    const BranchAndBound b = branchAndBound(p, rules, cap);
    require(!b.order.empty() && b.order.size() <= static_cast<std::size_t>(cap));
    for (const Subproblem& s : b.nodes) {
        // A solved subproblem's optimum is a corner of its region, within its box.
        if (s.point) {
            require(s.point->x1 >= Rational(s.box.x1min) && s.point->x1 <= Rational(s.box.x1max));
            require(s.point->x2 >= Rational(s.box.x2min) && s.point->x2 <= Rational(s.box.x2max));
            require(valueAt(p.Mx1, p.Mx2, *s.point) == *s.value);
        }
    }
    require(protocolOf(b).paragraphs.back().rfind("Ответ:", 0) == 0);
    if (b.stoppedAtCap) {
        return;
    }
    static ProblemState state;
    const test::RunOutcome run = test::runProblem(state, p, false);
    if (!run.limit) {
        require(b.recordValue == test::maximumOf(run));
        return;
    }
    if (const std::int64_t points = test::rangePoints(p); points > 0 && points <= 65536) {
        require(b.recordValue == test::exactMaximum(p));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int16_t v[14] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    const Parameters p = test::problemOfBytes(data, size);
    const Analysis a = analyse(p);
    checkRegion(p, a);
    checkOptimum(p, a);
    checkCuts(p, a);

    const PointCheck c = checkPoint(p, std::nullopt, v[12], v[13]);
    const bool holds =
        constraint(p, 1).contains(v[12], v[13]) && constraint(p, 2).contains(v[12], v[13]);
    require(c.feasible == (holds && c.inRange));
    require(c.line.empty() != c.limit.empty());
    if (!c.line.empty()) {
        // Where 16 bits suffice, the report's flags are the exact ones.
        require((c.line.find("1 ок") != std::string::npos) == (c.excess[0] == 0));
        require((c.line.find("2 ок") != std::string::npos) == (c.excess[1] == 0));
    }
    checkBranchAndBound(p, size > sizeof v ? data[sizeof v] : 0);
    return 0;
}
