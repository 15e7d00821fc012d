// The integer optimum by rows against every point of the box, on small random problems.
#include "analysis/integer_optimum.h"

#include <gtest/gtest.h>
#include <random>

namespace zv::analysis {
namespace {

TEST(IntegerOptimum, AgreesWithEveryPointOfTheBox) {
    // The fixed seed makes each run draw the same problems, so the round number printed on a
    // failure is enough to find the case again.
    std::mt19937 random(18);
    std::uniform_int_distribution<int> small(-6, 6);
    for (int round = 0; round < 3000; ++round) {
        const auto draw = [&] {
            return static_cast<std::int16_t>(small(random));
        };
        Parameters p{.Mx1 = draw(), .Mx2 = draw(), .f1 = {draw(), draw()}, .f2 = {draw(), draw()}};
        // Tripled limits run from -18 to 18 in steps of 3, so they can both cut through the box
        // and leave it whole.
        p.fl = {static_cast<std::int16_t>(draw() * 3), static_cast<std::int16_t>(draw() * 3)};
        // The edges are drawn independently, so a minimum may exceed its maximum. The loops then
        // visit nothing, best stays empty and integerOptimum must return no value.
        const Box box{draw(), draw(), draw(), draw()};
        std::optional<std::int64_t> best;
        std::int64_t count = 0;
        for (std::int64_t x1 = box.x1min; x1 <= box.x1max; ++x1) {
            for (std::int64_t x2 = box.x2min; x2 <= box.x2max; ++x2) {
                if (p.f1.first * x1 + p.f1.second * x2 > p.fl.first ||
                    p.f2.first * x1 + p.f2.second * x2 > p.fl.second) {
                    continue;
                }
                const std::int64_t v = p.Mx1 * x1 + p.Mx2 * x2;
                if (!best || v > *best) {
                    best = v;
                    // A better value drops the ties counted so far; the line after this block then
                    // counts the point itself, so count restarts at 1.
                    count = 0;
                }
                count += v == *best ? 1 : 0;
            }
        }
        const auto got = integerOptimum(p, box);
        // Stops the test on a mismatch, because got is dereferenced below whenever best is set.
        ASSERT_EQ(got.has_value(), best.has_value()) << round;
        if (best) {
            EXPECT_EQ(got->value, *best) << round;
            EXPECT_EQ(got->count, count) << round;
            for (const auto& [x1, x2] : got->points) {
                EXPECT_EQ(p.Mx1 * x1 + p.Mx2 * x2, *best) << round;
            }
        }
    }
}

} // namespace
} // namespace zv::analysis
