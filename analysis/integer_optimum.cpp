/*
 * Maximises the objective over a box one x1 at a time: the two constraints narrow the x2 interval,
 * the sign of Mx2 picks the end that can be best, and offer keeps the largest value with its ties.
 */
#include "analysis/integer_optimum.h"

#include "analysis/problem_analysis.h"

#include <algorithm>

namespace zv::analysis {
namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // Division truncates toward zero, so an inexact quotient of mixed signs is one too high: -7 /
    // 2 gives -3, corrected to -4.
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

void offer(std::optional<IntegerOptimum>& best, std::int64_t value, std::int64_t x1,
           std::int64_t x2, std::int64_t count) {
    if (!best || value > best->value) {
        // The emptied record then passes the tie test below, which adds the new point.
        best = IntegerOptimum{value, {}, 0};
    }
    if (value == best->value) {
        best->count += count;
        if (best->points.size() < IntegerOptimum::maxPoints) {
            best->points.emplace_back(x1, x2);
        }
    }
}

} // namespace

std::optional<IntegerOptimum> integerOptimum(const Parameters& p, const Box& box) {
    std::optional<IntegerOptimum> best;
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};
    for (std::int64_t x1 = box.x1min; x1 <= box.x1max; ++x1) {
        std::int64_t lo = box.x2min;
        std::int64_t hi = box.x2max;
        for (const HalfPlane& h : rows) {
            const std::int64_t rest = h.c - h.a1 * x1; // a2·x2 <= rest
            if (h.a2 > 0) {
                hi = std::min(hi, floorDiv(rest, h.a2));
            } else if (h.a2 < 0) {
                // A negative a2 reverses the inequality, so the row bounds x2 from below.
                lo = std::max(lo, ceilDiv(rest, h.a2));
            } else if (rest < 0) {
                // No x2 satisfies the row; the interval stays empty because the other row can only
                // narrow it.
                hi = lo - 1;
            }
        }
        if (lo > hi) {
            continue;
        }
        const std::int64_t base = std::int64_t{p.Mx1} * x1;
        if (p.Mx2 > 0) {
            offer(best, base + p.Mx2 * hi, x1, hi, 1);
        } else if (p.Mx2 < 0) {
            offer(best, base + p.Mx2 * lo, x1, lo, 1);
        } else {
            // Every x2 of the row ties; the first stands for them.
            offer(best, base, x1, lo, hi - lo + 1);
        }
    }
    return best;
}

} // namespace zv::analysis
