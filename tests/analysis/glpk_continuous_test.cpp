// The continuous optimum and the range check against an independent solver: glpsol's simplex
// on the same problem without the integer condition, and on the problem with one range edge
// taken away. Needs glpsol on PATH (Debian's glpk-utils, installed by tools/test.sh).
#include "analysis/problem_analysis.h"
#include "test_support/glpk.h"
#include "test_support/need_glpsol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zv::analysis {
namespace {

// glpsol prints ten significant digits.
bool near(double printed, const Rational& exact) {
    const double e = exact.toDouble();
    return std::abs(printed - e) <= 1e-7 * std::max(1.0, std::abs(e));
}

std::string describe(const test::GlpsolSolution& s) {
    return s.status + (s.objective ? " " + std::to_string(*s.objective) : "");
}

// The bounds with one edge taken away as the range check takes it: an upper edge or a lower
// edge below 0 is dropped, a lower edge above 0 drops to 0.
test::LpBounds without(const Parameters& p, RangeEdge edge) {
    test::LpBounds b = test::rangeBounds(p);
    auto lower = [](std::optional<int>& lo) {
        lo = *lo > 0 ? std::optional(0) : std::nullopt;
    };
    switch (edge) {
    case RangeEdge::x1Lower:
        lower(b.x1lo);
        break;
    case RangeEdge::x1Upper:
        b.x1hi.reset();
        break;
    case RangeEdge::x2Lower:
        lower(b.x2lo);
        break;
    case RangeEdge::x2Upper:
        b.x2hi.reset();
        break;
    }
    return b;
}

TEST(GlpkContinuous, OptimumAndRangeCheckAgreeWithGlpsol) {
    ZV_NEED_GLPSOL();
    const int count = test::crossCheckCount();
    // Each range check solves four more programmes; a share of the problems is enough for it.
    const int rangeChecked = std::max(1, count / 8);
    constexpr RangeEdge edges[] = {RangeEdge::x1Lower, RangeEdge::x1Upper, RangeEdge::x2Lower,
                                   RangeEdge::x2Upper};

    std::mt19937 g(1212);
    std::vector<Parameters> problems;
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        const Parameters p = test::randomCrossCheckProblem(g);
        problems.push_back(p);
        texts.push_back(test::lpText(p, test::rangeBounds(p), false));
    }
    for (int i = 0; i < rangeChecked; ++i) {
        for (const RangeEdge e : edges) {
            texts.push_back(test::lpText(problems[static_cast<std::size_t>(i)],
                                         without(problems[static_cast<std::size_t>(i)], e), false));
        }
    }
    const std::vector<std::string> printed = test::runGlpsol(texts, "--nopresol");

    int failures = 0;
    int empty = 0;
    int cuts = 0;
    for (std::size_t i = 0; i < problems.size() && failures < 5; ++i) {
        const Parameters& p = problems[i];
        const Analysis a = analyse(p);
        const test::GlpsolSolution s = test::readSolution(printed[i]);
        const bool agrees =
            a.optimum ? s.status == "OPTIMAL" && s.objective && near(*s.objective, a.optimum->value)
                      : s.status != "OPTIMAL" && s.status != "UNBOUNDED";
        empty += a.optimum ? 0 : 1;
        if (!agrees) {
            ++failures;
            ADD_FAILURE() << texts[i]
                          << "exact: " << (a.optimum ? a.optimum->value.text() : "empty")
                          << "\nglpsol: " << describe(s);
        }
        if (static_cast<int>(i) >= rangeChecked) {
            continue;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t at = problems.size() + 4 * i + k;
            const test::GlpsolSolution w = test::readSolution(printed[at]);
            const auto cut = std::find_if(a.cuts.begin(), a.cuts.end(),
                                          [&](const RangeCut& c) { return c.edge == edges[k]; });
            bool ok = false;
            if (cut == a.cuts.end()) {
                // Not reported: nothing better without the edge (or a lower edge at 0).
                ok = a.optimum ? w.status == "OPTIMAL" && w.objective &&
                                     near(*w.objective, a.optimum->value)
                               : w.status != "OPTIMAL" && w.status != "UNBOUNDED";
                const bool atZero = k % 2 == 0 && (k == 0 ? p.x1r.first : p.x2r.first) == 0;
                ok = ok || atZero;
            } else {
                ++cuts;
                ok = cut->kind == CutKind::Unbounded
                         ? w.status == "UNBOUNDED"
                         : w.status == "OPTIMAL" && w.objective && cut->without &&
                               near(*w.objective, cut->without->value) &&
                               (cut->kind == CutKind::OnlyWithout) == !a.optimum;
            }
            if (!ok) {
                ++failures;
                ADD_FAILURE() << texts[at] << "range check: "
                              << (cut == a.cuts.end() ? "not reported" : cut->text)
                              << "\nglpsol: " << describe(w);
            }
        }
    }
    std::printf("continuous optimum of %zu problems (%d empty) and range check of %d (%d cuts) "
                "cross-checked against glpsol\n",
                problems.size(), empty, rangeChecked, cuts);
}

} // namespace
} // namespace zv::analysis
