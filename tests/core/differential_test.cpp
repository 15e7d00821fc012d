// The column scan against the point-by-point oracle on many random problems drawn to hit the
// edges of the 16-bit range. ZENTRAVIK_DIFF_SEED and ZENTRAVIK_DIFF_COUNT pick another draw.
#include "test_support/env.h"
#include "test_support/outcome.h"
#include "test_support/problems.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>

namespace zv {
namespace {

using test::envNumber;

class Draw {
public:
    explicit Draw(std::uint64_t seed) : g_(seed) {}

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }

    std::int16_t value() {
        static constexpr std::array<int, 11> edges{-32768, -32767, -256, -200, -1,   0,
                                                   1,      2,      181,  200,  32767};
        switch (uniform(0, 3)) {
        case 0:
        case 1:
            return static_cast<std::int16_t>(edges[static_cast<std::size_t>(uniform(0, 10))]);
        case 2:
            return static_cast<std::int16_t>(uniform(-10, 10));
        default:
            return static_cast<std::int16_t>(uniform(-32768, 32767));
        }
    }

    // A range of at most `longest` values (or an empty one), somewhere the arithmetic is
    // interesting: around 0, at either end of the 16-bit range, where a product of 181 or 200
    // leaves it.
    Int16Pair range(int longest) {
        int start = 0;
        switch (uniform(0, 5)) {
        case 0:
            start = uniform(-20, 5);
            break;
        case 1:
            start = 32767 - uniform(0, longest + 5);
            break;
        case 2:
            start = -32768 + uniform(0, 5);
            break;
        case 3: {
            static constexpr std::array<int, 6> pivots{128, 164, 182, 200, 256, 16384};
            start = pivots[static_cast<std::size_t>(uniform(0, 5))] * (uniform(0, 1) ? 1 : -1) -
                    uniform(0, longest);
            break;
        }
        default:
            start = uniform(-32768, 32767);
        }
        start = std::clamp(start, -32768, 32767);
        const int end = std::min(32767, start + uniform(-2, longest - 1)); // may be empty
        return {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end)};
    }

    Parameters problem() {
        Parameters p;
        test::drawObjectiveAndConstraints(p, [this] { return value(); });
        const int shape = uniform(0, 999);
        if (shape < 2) { // one column over every value of x2
            const auto x1 = static_cast<std::int16_t>(uniform(-32768, 32767));
            p.x1r = {x1, x1};
            p.x2r = {-32768, 32767};
        } else if (shape < 12) { // around ten thousand feasible points
            p.f1 = p.f2 = {0, 0};
            p.fl = {static_cast<std::int16_t>(uniform(0, 5)),
                    static_cast<std::int16_t>(uniform(0, 5))};
            p.x1r.first = static_cast<std::int16_t>(uniform(-50, 50));
            p.x1r.second = static_cast<std::int16_t>(p.x1r.first + uniform(97, 102));
            p.x2r.first = static_cast<std::int16_t>(uniform(-50, 50));
            p.x2r.second = static_cast<std::int16_t>(p.x2r.first + uniform(97, 102));
        } else {
            p.x1r = range(uniform(0, 1) ? 40 : 4);
            p.x2r = range(uniform(0, 1) ? 40 : 4);
        }
        if (uniform(0, 9) == 0) { // many ties
            p.Mx1 = p.Mx2 = 0;
        }
        return p;
    }

private:
    std::mt19937_64 g_;
};

TEST(Differential, ColumnScanAgreesWithThePointByPointRun) {
    const auto seed = envNumber("ZENTRAVIK_DIFF_SEED", 20261222);
    const auto count = envNumber("ZENTRAVIK_DIFF_COUNT", 100000);
    Draw draw(seed);
    int mismatches = 0;
    std::uint64_t limits = 0;
    ProblemState fastState, literalState;
    for (std::uint64_t i = 0; i < count && mismatches < 5; ++i) {
        const Parameters p = draw.problem();
        const auto fast = test::runProblem(fastState, p, false);
        const auto literal = test::runProblem(literalState, p, true);
        limits += literal.limit ? 1 : 0;
        if (!(fast == literal)) {
            ++mismatches;
            ADD_FAILURE() << "problem " << i << " of seed " << seed << ": " << test::describe(p)
                          << "\nfast answer:    " << fast.answer
                          << "\nliteral answer: " << literal.answer
                          << "\nfast limit: " << fast.limit.has_value()
                          << ", literal limit: " << literal.limit.has_value();
        }
    }
    // The draw must reach the limits often enough to test them.
    EXPECT_GT(limits, count / 10);
    EXPECT_LT(limits, count - count / 10);
}

} // namespace
} // namespace zv
