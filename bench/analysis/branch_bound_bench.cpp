// Branch and bound against the enumeration of the same problem, timed in turn in this run: the
// largest tree a search found (past the cap, and whole without it), problems over the whole
// 16-bit square, and the worked solution of the capped tree.
#include "analysis/branch_bound.h"
#include "bench/timing.h"
#include "core/enumeration.h"
#include "test_support/problems.h"

#include <cstdio>

using namespace zv;
using namespace zv::analysis;

namespace {

const Parameters& worst = test::worstBranchTree;
constexpr BranchRules worstRules{BranchVariable::largerFraction, NodeOrder::depthUpperFirst};

void pair(const char* name, const Parameters& p, BranchRules rules, int cap, int rounds) {
    auto state = test::makeState(p);
    StringTarget report, answer;
    std::size_t solved = 0;
    const bench::Paired t = bench::paired(
        rounds,
        [&] {
            const BranchAndBound b = branchAndBound(p, rules, cap);
            solved = b.order.size();
            bench::keep(b);
        },
        [&] {
            try {
                runEnumeration(state, report, answer);
            } catch (const std::exception&) {
                // A limit: the run stops where the program's own run stops.
            }
        });
    std::printf("%s (%zu subproblems)\n", name, solved);
    bench::report("  branch and bound", t, "enumeration of the same problem",
                  "any input under 1 s (the search's largest tree is capped)");
}

} // namespace

int main() {
    pair("worst tree found, up to the cap", worst, worstRules, subproblemCap, 9);
    pair("worst tree found, whole (no cap)", worst, worstRules, 1 << 30, 5);
    pair("whole square, no feasible point", test::wholeSquareEmpty, {}, subproblemCap, 15);
    pair("whole square, fractional corners", test::wholeSquareCorners, {}, subproblemCap, 15);
    pair("whole square, a band of width 50", test::wholeSquareBand, {}, subproblemCap, 15);

    // The worked solution of the capped worst tree, beside the method itself.
    const BranchAndBound b = branchAndBound(worst, worstRules);
    std::size_t bytes = 0;
    const bench::Paired t = bench::paired(
        9,
        [&] {
            const Protocol p = protocolOf(b);
            bytes = 0;
            for (const std::string& s : p.paragraphs) {
                bytes += s.size();
            }
        },
        [&] { bench::keep(branchAndBound(worst, worstRules)); });
    std::printf("worked solution of the capped worst tree (%zu bytes)\n", bytes);
    bench::report("  protocol", t, "branch and bound itself", "-");
}
