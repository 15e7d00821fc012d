// A search for the problems whose branch-and-bound trees are largest: random problems of the
// shapes that grow trees (thin strips between two nearly parallel constraints, long slivers
// along a range edge, coefficients of all sizes up to 16 bits), then hill climbing on the
// twelve values, with every rule pair tried. Prints the largest trees found and the time per
// subproblem, from which the cap is set.
//   branch_bound_search [seconds] [seed]
#include "analysis/branch_bound.h"
#include "bench/timing.h"
#include "test_support/problems.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using namespace zv;
using namespace zv::analysis;

// Far above the cap, so that the search sees the whole tree.
constexpr int searchCap = 2'000'000;

std::int16_t clamp16(long v) {
    return static_cast<std::int16_t>(std::clamp<long>(v, -32768, 32767));
}

Parameters randomShape(std::mt19937& g) {
    std::uniform_int_distribution<int> any(-32768, 32767);
    std::uniform_int_distribution<int> shape(0, 3);
    std::uniform_int_distribution<int> small(-3, 3);
    Parameters p;
    p.Mx1 = clamp16(any(g));
    p.Mx2 = clamp16(any(g));
    p.x1r = {-32768, 32767};
    p.x2r = {-32768, 32767};
    switch (shape(g)) {
    case 0: { // a strip between a line and a nearly parallel one, the other side
        const int a = any(g), b = any(g), c = any(g);
        p.f1 = {clamp16(a), clamp16(b)};
        p.f2 = {clamp16(-a + small(g)), clamp16(-b + small(g))};
        p.fl = {clamp16(c), clamp16(-c + 1 + small(g))};
        break;
    }
    case 1: { // a sliver along the x1 range edge
        p.f1 = {clamp16(any(g)), clamp16(any(g))};
        p.f2 = {clamp16(any(g)), clamp16(any(g))};
        p.fl = {clamp16(any(g)), clamp16(any(g))};
        p.x1r = {clamp16(any(g) / 2), 32767};
        break;
    }
    case 2: { // a strip with small slopes
        std::uniform_int_distribution<int> slope(1, 40);
        const int a = slope(g), b = -slope(g) * 97;
        p.f1 = {clamp16(a), clamp16(b)};
        p.f2 = {clamp16(-a), clamp16(-b + small(g))};
        p.fl = {clamp16(any(g) / 8), 0};
        p.fl.second = clamp16(-p.fl.first + small(g) + 2);
        break;
    }
    default:
        p.f1 = {clamp16(any(g)), clamp16(any(g))};
        p.f2 = {clamp16(any(g)), clamp16(any(g))};
        p.fl = {clamp16(any(g)), clamp16(any(g))};
        break;
    }
    return p;
}

std::int16_t& valueAt(Parameters& p, int i) {
    std::int16_t* v[] = {&p.Mx1,       &p.Mx2,        &p.f1.first,  &p.f1.second,
                         &p.f2.first,  &p.f2.second,  &p.fl.first,  &p.fl.second,
                         &p.x1r.first, &p.x1r.second, &p.x2r.first, &p.x2r.second};
    return *v[i];
}

Parameters mutated(Parameters p, std::mt19937& g) {
    std::uniform_int_distribution<int> which(0, 11);
    std::uniform_int_distribution<int> step(-64, 64);
    std::uniform_int_distribution<int> any(-32768, 32767);
    std::uniform_int_distribution<int> kind(0, 9);
    const int n = 1 + kind(g) % 3;
    for (int k = 0; k < n; ++k) {
        std::int16_t& v = valueAt(p, which(g));
        v = kind(g) == 0 ? clamp16(any(g)) : clamp16(long{v} + step(g));
    }
    return p;
}

struct Found {
    Parameters p;
    BranchRules rules;
    int nodes = 0;
    double seconds = 0;
};

Found largest(const Parameters& p) {
    Found best{p, {}, 0, 0};
    for (const NodeOrder o :
         {NodeOrder::depthLowerFirst, NodeOrder::depthUpperFirst, NodeOrder::bestBound}) {
        for (const BranchVariable v :
             {BranchVariable::largerFraction, BranchVariable::x1First, BranchVariable::x2First}) {
            int nodes = 0;
            const double s = bench::seconds([&] {
                nodes = static_cast<int>(branchAndBound(p, {v, o}, searchCap).order.size());
            });
            if (nodes > best.nodes) {
                best = {p, {v, o}, nodes, s};
            }
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const double budget = argc > 1 ? std::atof(argv[1]) : 60;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    std::mt19937 g(seed);
    const auto start = std::chrono::steady_clock::now();
    Found best;
    double worstPerNode = 0;
    while (bench::secondsSince(start) < budget) {
        Found f = largest(randomShape(g));
        // Climb from each start while it keeps growing.
        for (int tries = 0; tries < 60 && bench::secondsSince(start) < budget; ++tries) {
            const Found m = largest(mutated(f.p, g));
            if (m.nodes > f.nodes) {
                f = m;
                tries = 0;
            }
        }
        if (f.nodes > 1000) {
            worstPerNode = std::max(worstPerNode, f.seconds / f.nodes);
        }
        if (f.nodes > best.nodes) {
            best = f;
            std::printf("%8d subproblems, %.3f s, rules %d/%d: %s\n", f.nodes, f.seconds,
                        static_cast<int>(f.rules.variable), static_cast<int>(f.rules.order),
                        test::describe(f.p).c_str());
            std::fflush(stdout);
        }
    }
    std::printf("largest tree: %d subproblems; slowest: %.2f us per subproblem\n", best.nodes,
                worstPerNode * 1e6);
}
