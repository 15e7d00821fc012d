// The line of one point against the point-by-point oracle run on that point alone: the same
// text, or the same limit at the same place.
#include "core/column_scan.h"
#include "core/limit_error.h"
#include "test_support/outcome.h"
#include "test_support/problems.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

namespace zv {
namespace {

TEST(PointLine, AgreesWithThePointByPointRunOfThatPoint) {
    std::mt19937 g(4711);
    auto pick = [&] {
        static constexpr std::array<int, 14> edges{-32768, -32767, -256, -200, -181, -1,  0,
                                                   1,      2,      181,  182,  200,  256, 32767};
        const int kind = std::uniform_int_distribution<int>(0, 2)(g);
        if (kind == 0) {
            return static_cast<std::int16_t>(
                edges[std::uniform_int_distribution<std::size_t>(0, edges.size() - 1)(g)]);
        }
        const int wide = kind == 1 ? 12 : 32767;
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-wide, wide)(g));
    };
    ProblemState s;
    int limits = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int16_t x1 = pick();
        const std::int16_t x2 = pick();
        Parameters one{.x1r = {x1, x1}, .x2r = {x2, x2}};
        test::drawObjectiveAndConstraints(one, pick);
        const test::RunOutcome expected = test::runProblem(s, one, true);
        const Parameters& p = s;
        std::string line;
        std::optional<std::tuple<LimitKind, LimitPlace, int, int>> limit;
        try {
            line = pointLine(p, x1, x2);
        } catch (const LimitError& e) {
            limit = {e.kind(), e.place(), e.x1(), e.x2()};
        }
        if (expected.limit) {
            ++limits;
            EXPECT_EQ(limit, expected.limit) << test::describe(one);
        } else {
            // The report's last line, after its CR LF.
            const std::string& r = expected.report;
            EXPECT_EQ(line, r.substr(r.rfind("\r\n") + 2)) << test::describe(one);
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(limits, 1000); // the draw reaches the 16-bit limits often enough to test them
}

} // namespace
} // namespace zv
