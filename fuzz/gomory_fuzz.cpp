// Gomory's cuts on twelve fuzzed values, checked against what must hold of any problem: the run
// ends (within its limits) with a protocol whose last line is the answer; every table's point
// satisfies the table's own rows; a whole answer satisfies the problem and every cut, and is the
// enumeration's maximum where the enumeration finished, or the exact maximum over a small range
// where it stopped at a limit; no cut cuts off a whole point of a small problem.
#include "analysis/gomory.h"
#include "test_support/outcome.h"
#include "test_support/problems.h"
#include "test_support/require.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace zv;
using namespace zv::analysis;
using zv::test::require;

bool feasible(const Parameters& p, std::int64_t x1, std::int64_t x2) {
    return x1 >= p.x1r.first && x1 <= p.x1r.second && x2 >= p.x2r.first && x2 <= p.x2r.second &&
           p.f1.first * x1 + p.f1.second * x2 <= p.fl.first &&
           p.f2.first * x1 + p.f2.second * x2 <= p.fl.second;
}

bool keeps(const GomoryCut& c, std::int64_t x1, std::int64_t x2) {
    return c.a1 * x1 + c.a2 * x2 <= c.c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Parameters p = test::problemOfBytes(data, size);
    // The sanitizers make each cut some twenty times slower: a lower cap keeps every input
    // within the fuzzer's time limit and is still reached.
    const GomoryLimits limits{60, 600};
    const GomoryRun run = solveGomory(p, std::nullopt, limits);
    require(run.pivots <= limits.pivots && static_cast<int>(run.cuts.size()) <= limits.cuts);
    // The answer, or, at a limit, that none was found.
    const std::string last = protocolLines(run).back();
    require(last.rfind("Ответ: ", 0) == 0 || last.rfind("Ответ не найден: ", 0) == 0);

    for (const GomoryStep& s : run.steps) {
        const SimplexTable& t = s.table;
        // The basic solution is the table's point: each basic variable's value is its b.
        for (int i = 0; i < t.rowCount(); ++i) {
            const TableVariable& b =
                run.variables[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(i)])];
            require(b.a1 * t.point.x1 + b.a2 * t.point.x2 + b.a0 ==
                    t.rhs[static_cast<std::size_t>(i)]);
        }
    }
    if (run.outcome == GomoryOutcome::Integer) {
        require(isWhole(run.point->x1) && isWhole(run.point->x2));
        const auto x1 = run.point->x1.convert_to<std::int64_t>();
        const auto x2 = run.point->x2.convert_to<std::int64_t>();
        require(feasible(p, x1, x2));
        require(*run.value == Fraction(p.Mx1 * x1 + p.Mx2 * x2));
        for (const GomoryCut& c : run.cuts) {
            require(keeps(c, x1, x2));
        }
    }
    if (run.outcome == GomoryOutcome::CutLimit || run.outcome == GomoryOutcome::PivotLimit) {
        return 0;
    }

    std::optional<std::int64_t> best;
    const std::int64_t points = test::rangePoints(p);
    const bool small = points > 0 && points <= 65536;
    if (small) {
        // A line of the range meets the region in one run of whole points, and a cut is linear:
        // where it keeps both ends of the run it keeps the run. Checking every point against
        // every cut in exact fractions took 20 s under the sanitizers; lines across the shorter
        // side are at most 256.
        const bool byColumns = p.x1r.second - p.x1r.first <= p.x2r.second - p.x2r.first;
        const Int16Pair across = byColumns ? p.x1r : p.x2r;
        const Int16Pair along = byColumns ? p.x2r : p.x1r;
        const auto point = [byColumns](std::int64_t i, std::int64_t j) {
            return byColumns ? std::pair(i, j) : std::pair(j, i);
        };
        for (std::int64_t i = across.first; i <= across.second; ++i) {
            std::optional<std::int64_t> first;
            std::int64_t last = 0;
            for (std::int64_t j = along.first; j <= along.second; ++j) {
                const auto [x1, x2] = point(i, j);
                if (!feasible(p, x1, x2)) {
                    continue;
                }
                const std::int64_t value = p.Mx1 * x1 + p.Mx2 * x2;
                best = best ? std::max(*best, value) : value;
                first = first.value_or(j);
                last = j;
            }
            if (first) {
                for (const std::int64_t j : {*first, last}) {
                    const auto [x1, x2] = point(i, j);
                    for (const GomoryCut& c : run.cuts) {
                        require(keeps(c, x1, x2));
                    }
                }
            }
        }
    }
    const std::optional<Fraction> value = run.value;
    static ProblemState state;
    const test::RunOutcome enumerated = test::runProblem(state, p, false);
    if (!enumerated.limit) {
        const std::optional<std::int64_t> maximum = test::maximumOf(enumerated);
        require(maximum ? value && *value == Fraction(*maximum) : !value);
    } else if (small) {
        require(value.has_value() == best.has_value());
        require(!best || *value == Fraction(*best));
    }
    return 0;
}
