// The stability analysis on textbook rows, and the integer ranges against re-solving by brute
// force at each end of every range and just past it.
#include "analysis/integer_hull.h"
#include "analysis/sensitivity.h"
#include "analysis/sensitivity_texts.h"
#include "test_support/glpk.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zv::analysis {
namespace {

using Case = ContinuousSensitivity::Case;
// 128 bits are needed because coefficients get scaled by 2^34: a price of 1,000,000 becomes about
// 1.7·10^16, and times an x of 32768 about 5.6·10^20, past the 9.2·10^18 that a signed 64-bit
// integer holds.
__extension__ typedef __int128 i128; // NOLINT(modernize-use-using): __extension__ needs typedef

// The whole problem as text for the failure message of the brute-force test, so that a random draw
// can be rebuilt as a case of its own. Signs are not tidied: a coefficient of -4 prints as "+
// -4x2".
std::string describe(const Parameters& p) {
    std::ostringstream s;
    s << "max " << p.Mx1 << "x1 + " << p.Mx2 << "x2, " << p.f1.first << "x1 + " << p.f1.second
      << "x2 <= " << p.fl.first << ", " << p.f2.first << "x1 + " << p.f2.second
      << "x2 <= " << p.fl.second << ", x1 " << p.x1r.first << ".." << p.x1r.second << ", x2 "
      << p.x2r.first << ".." << p.x2r.second;
    return s.str();
}

// Relies on the prices being stored in the order of the Limit enumerators; at() throws if the list
// is shorter. The result refers into `s`, which must outlive it.
const ShadowPrice& price(const ContinuousSensitivity& s, Limit l) {
    return s.prices.at(static_cast<std::size_t>(l));
}

// Winston, "Operations Research: Applications and Algorithms", the Giapetto problem (soldiers and
// trains): max 3x1 + 2x2, finishing 2x1 + x2 <= 100, carpentry x1 + x2 <= 80, demand x1 <= 40.
const Parameters giapetto{.Mx1 = 3,
                          .Mx2 = 2,
                          .f1 = {2, 1},
                          .f2 = {1, 1},
                          .fl = {100, 80},
                          .x1r = {0, 40},
                          .x2r = {0, 100}};
// Three lines through (3; 1): x1 + x2 <= 4, x1 - x2 <= 2 and x1 <= 3.
const Parameters degenerate{
    .Mx1 = 2, .Mx2 = 1, .f1 = {1, 1}, .f2 = {1, -1}, .fl = {4, 2}, .x1r = {0, 3}, .x2r = {0, 10}};
// The level line of x1 + x2 lies along x1 + x2 <= 4 from (0; 4) to (2; 2).
const Parameters edge{
    .Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .f2 = {2, 1}, .fl = {4, 6}, .x1r = {0, 10}, .x2r = {0, 10}};

// By hand: the two constraints meet at (20; 60), worth 3·20 + 2·60 = 180. The level line's slope
// is -3/2, and the corner stays optimal while that slope lies between -2 and -1, the slopes of the
// two lines. So Mx1 may run from 2 to 4, and Mx2 from 3/2 to 3.
TEST(Sensitivity, Giapetto) {
    const Sensitivity s = sensitivity(giapetto);
    const ContinuousSensitivity& c = s.continuous;
    ASSERT_EQ(c.kind, Case::Corner);
    EXPECT_EQ(c.value, Rational(180));
    EXPECT_EQ(c.optimum, (std::vector<Point>{{20, 60}}));
    EXPECT_FALSE(c.degenerate);
    ASSERT_TRUE(c.mx1.lower && c.mx1.upper);
    EXPECT_EQ(c.mx1.lower->value, Rational(2));
    EXPECT_EQ(c.mx1.upper->value, Rational(4));
    // At the end of a price's range the neighbouring corner ties: at Mx1 = 4 both (20; 60) and
    // (40; 20) give 200, at Mx1 = 2 both (20; 60) and (0; 80) give 160.
    EXPECT_EQ(c.mx1.upper->next, (Point{40, 20}));
    EXPECT_EQ(c.mx1.lower->next, (Point{0, 80}));
    EXPECT_EQ(c.mx1.upper->slope, Rational(-2)); // along the finishing line
    EXPECT_EQ(c.mx1.lower->slope, Rational(-1)); // along the carpentry line
    ASSERT_TRUE(c.mx2.lower && c.mx2.upper);
    EXPECT_EQ(c.mx2.lower->value, Rational(3, 2));
    EXPECT_EQ(c.mx2.upper->value, Rational(3));
    ASSERT_EQ(c.prices.size(), 6U);
    EXPECT_EQ(price(c, Limit::Constraint1).up, Rational(1));
    EXPECT_EQ(price(c, Limit::Constraint2).up, Rational(1));
    // A price holds while the same two lines make the corner. For finishing x1 = fl1 - 80, and x1
    // in 0..40 gives 80..120; for carpentry x1 = 100 - fl2, which gives 60..100.
    EXPECT_EQ(price(c, Limit::Constraint1).from, Rational(80));
    EXPECT_EQ(price(c, Limit::Constraint1).to, Rational(120));
    EXPECT_EQ(price(c, Limit::Constraint2).from, Rational(60));
    EXPECT_EQ(price(c, Limit::Constraint2).to, Rational(100));
    const ShadowPrice& demand = price(c, Limit::X1End);
    // The optimum has x1 = 20, so 20 of the 40 are unused: the price is zero, the limit can fall
    // as far as 20, and raising it has no end.
    EXPECT_FALSE(demand.binding);
    EXPECT_EQ(demand.up, Rational(0));
    EXPECT_EQ(demand.slack, Rational(20));
    EXPECT_EQ(demand.from, Rational(20));
    EXPECT_FALSE(demand.to);

    const IntegerSensitivity& z = s.integer;
    ASSERT_TRUE(z.feasible);
    EXPECT_EQ(z.value, 180);
    EXPECT_EQ(z.face, (std::vector<WholePoint>{{20, 60}}));
    // One unit either way already changes the integer answer, so the range is the single value
    // 100: 99 gives 179 at (19; 61), 101 gives 181 at (21; 59). The last number of LatticeBest
    // counts the points that tie.
    EXPECT_EQ(z.fl1.from, 100);
    EXPECT_EQ(z.fl1.to, 100);
    EXPECT_EQ(z.fl1.below.best, (LatticeBest{179, {19, 61}, 1}));
    ASSERT_TRUE(z.fl1.above);
    EXPECT_EQ(z.fl1.above->best, (LatticeBest{181, {21, 59}, 1}));

    const std::string text = sensitivity_texts::report(s);
    EXPECT_NE(text.find("если цена x1 вырастет выше 4, оптимальный план изменится"),
              std::string::npos)
        << text;
}

TEST(Sensitivity, GraphMarksOfGiapetto) {
    const StabilityMarks marks = stabilityMarks(sensitivity(giapetto));
    EXPECT_FALSE(marks.showHull || marks.showLimits); // until the graph asks
    // The region's corners are all whole, so the hull is the region itself: (0; 0), (40; 0), (40;
    // 20), (20; 60), (0; 80).
    EXPECT_EQ(marks.hull.vertices.size(), 5U);
    // At Mx1 = 2 the level line lies along x1 + x2 = 80, at Mx1 = 4 along 2x1 + x2 = 100.
    EXPECT_EQ(marks.extremeLevels, (std::vector<HalfPlane>{{-1, -1, -80}, {2, 1, 100}}));
    EXPECT_EQ(marks.binding, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(stabilityMarks(sensitivity(degenerate)).binding, (std::array<bool, 2>{true, true}));
    // x1 <= 10 is out of reach with x1 up to 3. The second constraint is left at zeros and reads 0
    // <= 0: an equality at any point, yet it must not be marked as binding.
    const Parameters slack{.Mx1 = 1, .f1 = {1, 0}, .fl = {10, 0}, .x1r = {0, 3}, .x2r = {0, 3}};
    EXPECT_EQ(stabilityMarks(sensitivity(slack)).binding, (std::array<bool, 2>{false, false}));
}

TEST(Sensitivity, DegenerateCornerHasTwoPrices) {
    const ContinuousSensitivity c = continuousSensitivity(degenerate);
    ASSERT_EQ(c.kind, Case::Corner);
    EXPECT_EQ(c.optimum, (std::vector<Point>{{3, 1}}));
    EXPECT_TRUE(c.degenerate);
    // Raising x1 + x2 <= 4 moves the corner up x1 = 3 (+1 a unit); lowering it moves the corner
    // down x1 - x2 = 2 (-3/2 a unit).
    EXPECT_EQ(price(c, Limit::Constraint1).up, Rational(1));
    EXPECT_EQ(price(c, Limit::Constraint1).down, Rational(3, 2));
    // Raising x1 - x2 <= 2 gains nothing, since the other two lines still meet at (3; 1). Lowering
    // it to 1 moves the corner to (5/2; 3/2), worth 13/2 instead of 7.
    EXPECT_EQ(price(c, Limit::Constraint2).up, Rational(0));
    EXPECT_EQ(price(c, Limit::Constraint2).down, Rational(1, 2));
    EXPECT_EQ(price(c, Limit::X1End).up, Rational(0));
    EXPECT_EQ(price(c, Limit::X1End).down, Rational(1));
    EXPECT_FALSE(price(c, Limit::Constraint1).rangeKnown);
    EXPECT_NE(sensitivity_texts::report(sensitivity(degenerate)).find("Вершина вырождена"),
              std::string::npos);
}

TEST(Sensitivity, EdgeOptimum) {
    const Sensitivity s = sensitivity(edge);
    const ContinuousSensitivity& c = s.continuous;
    ASSERT_EQ(c.kind, Case::Edge);
    EXPECT_EQ(c.optimum, (std::vector<Point>{{0, 4}, {2, 2}}));
    EXPECT_EQ(c.value, Rational(4));
    // Any change of one price tips the level line off the edge.
    ASSERT_TRUE(c.mx1.lower && c.mx1.upper);
    EXPECT_EQ(c.mx1.lower->value, Rational(1));
    EXPECT_EQ(c.mx1.upper->value, Rational(1));
    EXPECT_EQ(price(c, Limit::Constraint1).up, Rational(1));
    EXPECT_EQ(price(c, Limit::Constraint1).down, Rational(1));
    EXPECT_EQ(price(c, Limit::Constraint2).up, Rational(0));
    // x1 >= 0 touches the edge's end (0; 4) only: it may rise by 2 before the value moves.
    EXPECT_FALSE(price(c, Limit::X1Start).binding);
    EXPECT_EQ(price(c, Limit::X1Start).slack, Rational(2));
    EXPECT_EQ(s.integer.face, (std::vector<WholePoint>{{0, 4}, {2, 2}}));
    // The face holds the two ends, while the count takes in (1; 3) between them.
    EXPECT_EQ(s.integer.count, 3);
    EXPECT_NE(sensitivity_texts::report(s).find("Оптимум не единственный"), std::string::npos);
}

TEST(Sensitivity, RegionsWithASentence) {
    // `words` is a piece the report must contain. Fields left out are zero, so an omitted
    // constraint is 0 <= 0 and excludes nothing. A region that is a segment still counts as Corner
    // when one of its ends is the single optimum.
    struct Row {
        const char* what;
        Parameters p;
        Case kind;
        const char* words;
    };
    const Row rows[] = {
        {"empty",
         {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {-5, 0}, .x1r = {0, 3}, .x2r = {0, 3}},
         Case::Empty,
         "пуста"},
        {"reversed", {.Mx1 = 1, .x1r = {3, 0}, .x2r = {0, 3}}, Case::Empty, "пуста"},
        {"one point",
         {.Mx1 = 1, .Mx2 = 1, .x1r = {2, 2}, .x2r = {5, 5}},
         Case::OnePoint,
         "одна точка (2; 5)"},
        {"no objective", {.x1r = {0, 3}, .x2r = {0, 3}}, Case::ZeroObjective, "Mx1 = Mx2 = 0"},
        {"segment", {.Mx1 = 1, .Mx2 = 1, .x1r = {2, 2}, .x2r = {0, 5}}, Case::Corner, "отрезок"},
    };
    for (const Row& r : rows) {
        const Sensitivity s = sensitivity(r.p);
        EXPECT_EQ(s.continuous.kind, r.kind) << r.what;
        const std::string text = sensitivity_texts::report(s);
        EXPECT_NE(text.find(r.words), std::string::npos) << r.what << "\n" << text;
    }
}

// ---- The integer ranges against brute force ----

struct Objective {
    i128 c1, c2; // c1·x1 + c2·x2, a scaled fraction when needed
};

// The set orders points by x1, then x2, and the checks below compare its first and last points
// with the claimed ones. `value` means nothing while `optimal` is empty.
struct Brute {
    i128 value = 0;
    std::set<WholePoint> optimal;
};

// The right-hand sides are 64-bit arguments rather than taken from `p`, so that checkLimit can
// step outside the 16-bit range. A range with its start above its end gives no points.
std::vector<WholePoint> feasible(const Parameters& p, std::int64_t fl1, std::int64_t fl2) {
    std::vector<WholePoint> out;
    for (std::int64_t x1 = p.x1r.first; x1 <= p.x1r.second; ++x1) {
        for (std::int64_t x2 = p.x2r.first; x2 <= p.x2r.second; ++x2) {
            if (p.f1.first * x1 + p.f1.second * x2 <= fl1 &&
                p.f2.first * x1 + p.f2.second * x2 <= fl2) {
                out.emplace_back(x1, x2);
            }
        }
    }
    return out;
}

// The flag, not a starting value of 0, admits the first point, since all values can be negative.
// With values 3, 5, 5 the 3 is taken, the first 5 clears it and the second joins, leaving two
// optimal points.
Brute best(const std::vector<WholePoint>& points, Objective c) {
    Brute b;
    bool any = false;
    for (const auto& [x1, x2] : points) {
        const i128 v = c.c1 * x1 + c.c2 * x2;
        if (!any || v > b.value) {
            b.value = v;
            b.optimal.clear();
            any = true;
        }
        if (v == b.value) {
            b.optimal.emplace(x1, x2);
        }
    }
    return b;
}

// Asks whether all of today's optima are still optimal; new ones may have joined. std::includes
// needs both sides sorted alike, which the sets ensure.
bool includes(const std::set<WholePoint>& big, const std::set<WholePoint>& small) {
    return std::includes(big.begin(), big.end(), small.begin(), small.end());
}

// The objective with one coefficient set to `c` (a fraction) plus `nudge`/2^34.
Objective objectiveAt(const Parameters& p, bool first, const Rational& c, int nudge) {
    // The nudge must not jump over a neighbouring breakpoint. With ranges at most 60 wide, as in
    // random16, breakpoints are fractions with denominators up to 60, so two different ones lie at
    // least 1/3600 apart, far more than 2^-34.
    constexpr i128 n = i128{1} << 34;
    // Both coefficients are multiplied by the same positive `den`, which leaves the optimal points
    // as they were. For c = 3/2 and nudge 1, num = 3n + 2 and den = 2n, that is 3/2 + 1/n.
    const i128 num = i128{c.numerator()} * n + nudge * i128{c.denominator()};
    const i128 den = i128{c.denominator()} * n;
    return first ? Objective{num, i128{p.Mx2} * den} : Objective{i128{p.Mx1} * den, num};
}

// Returns an empty string when the claimed range is right. At an end, today's optima must tie with
// the claimed next point; a nudge past it, at least one of them must drop out while the next point
// stays optimal.
std::string checkCoefficient(const Parameters& p, const IntegerSensitivity& s,
                             const std::vector<WholePoint>& points, const std::set<WholePoint>& now,
                             bool first) {
    const CoefficientRange& r = first ? s.mx1 : s.mx2;
    const char* name = first ? "Mx1" : "Mx2";
    const std::pair<const std::optional<RangeEnd>*, int> ends[] = {{&r.upper, 1}, {&r.lower, -1}};
    for (const auto& [end, side] : ends) {
        if (!*end) {
            // Unbounded: far out the optimum is still the same.
            const Rational far(std::int64_t{r.current} + side * 1000000);
            if (!includes(best(points, objectiveAt(p, first, far, 0)).optimal, now)) {
                return std::string(name) + (side > 0 ? " up" : " down") + " is not unbounded";
            }
            continue;
        }
        const Brute at = best(points, objectiveAt(p, first, (*end)->value, 0));
        const Brute past = best(points, objectiveAt(p, first, (*end)->value, side));
        const WholePoint next{(*end)->next.x1.numerator(), (*end)->next.x2.numerator()};
        if (!includes(at.optimal, now) || !at.optimal.contains(next)) {
            return std::string(name) + " at " + (*end)->value.text() + ": not all optimal";
        }
        // With several optima today, part of them may survive past the end. In `edge` the upper
        // end of Mx1 is 1 itself: just past it (2; 2) stays, while (0; 4) and (1; 3) are lost.
        if (includes(past.optimal, now) || !past.optimal.contains(next)) {
            return std::string(name) + " past " + (*end)->value.text() + ": no change";
        }
    }
    return {};
}

// Solves again at `from` and `to` and one unit outside them. One unit is the finest step that
// matters, because the left sides are whole numbers at whole points.
std::string checkLimit(const Parameters& p, const IntegerSensitivity& s,
                       const std::set<WholePoint>& now, bool first) {
    const IntegerLimitRange& r = first ? s.fl1 : s.fl2;
    const Objective c{p.Mx1, p.Mx2};
    const auto solve = [&](std::int64_t v) {
        const std::vector<WholePoint> points =
            first ? feasible(p, v, p.fl.second) : feasible(p, p.fl.first, v);
        return std::pair(points, best(points, c));
    };
    const char* name = first ? "fl1" : "fl2";
    // An empty region must go with no claimed answer. Otherwise the value, the number of ties and
    // the first point by x1, then x2, must all agree.
    const auto matches = [&](const std::pair<std::vector<WholePoint>, Brute>& b,
                             const std::optional<LatticeBest>& claimed) {
        if (b.first.empty() || !claimed) {
            return b.first.empty() == !claimed;
        }
        return b.second.value == claimed->value &&
               static_cast<std::int64_t>(b.second.optimal.size()) == claimed->count &&
               *b.second.optimal.begin() == claimed->point;
    };
    const auto from = solve(r.from);
    if (from.second.value != s.value || !includes(from.second.optimal, now)) {
        return std::string(name) + " at from";
    }
    const auto below = solve(r.from - 1);
    if (includes(below.second.optimal, now) && below.second.value == s.value) {
        return std::string(name) + " below from: no change";
    }
    if (r.below.at != r.from - 1 || !matches(below, r.below.best)) {
        return std::string(name) + " below from: another answer";
    }
    // Each product of 16-bit numbers is at most 2^30 in size, so no left side exceeds 2^31. At
    // 2^40 the constraint is in effect gone, and if the value is unchanged there, it is unchanged
    // at all limits between.
    if (!r.to) {
        const auto far = solve(std::int64_t{1} << 40);
        return far.second.value == s.value ? "" : std::string(name) + " is not unbounded";
    }
    const auto to = solve(*r.to);
    const auto above = solve(*r.to + 1);
    if (to.second.value != s.value || !includes(to.second.optimal, now)) {
        return std::string(name) + " at to";
    }
    // Above `to` the value itself must rise: a higher limit only adds points, so today's optima
    // cannot be lost, and new ties do not end the range. Below `from`, losing one of the optima is
    // enough.
    if (above.second.value <= s.value || !r.above || !matches(above, r.above->best)) {
        return std::string(name) + " above to";
    }
    return {};
}

// The first disagreement by name, or empty. Feasibility and the optimum come first because the
// range checks build on them.
std::string checkInteger(const Parameters& p) {
    const IntegerSensitivity s = integerSensitivity(p);
    const std::vector<WholePoint> points = feasible(p, p.fl.first, p.fl.second);
    if (points.empty() != !s.feasible) {
        return "feasibility";
    }
    // With no points, or with a zero objective that makes all of them tie, there are no ranges to
    // compare.
    if (points.empty() || (p.Mx1 == 0 && p.Mx2 == 0)) {
        return {};
    }
    const Brute now = best(points, {p.Mx1, p.Mx2});
    if (now.value != s.value || static_cast<std::int64_t>(now.optimal.size()) != s.count ||
        *now.optimal.begin() != s.face.front() || *now.optimal.rbegin() != s.face.back()) {
        return "optimum";
    }
    // Every feasible point inside the hull (on the inner side of each edge).
    for (std::size_t i = 0; i < s.hull.size() && s.hull.size() > 2; ++i) {
        const WholePoint& a = s.hull[i];
        const WholePoint& b = s.hull[(i + 1) % s.hull.size()];
        for (const auto& q : points) {
            // A negative cross product puts q to the right of the edge from a to b, which is
            // outside when the vertices run counter-clockwise. For a = (0; 0), b = (4; 0), q = (1;
            // -1) it is 4·(-1) - 0·1 = -4. A hull of one or two points has no inner side and is
            // skipped by the loop's condition.
            if ((b.first - a.first) * (q.second - a.second) -
                    (b.second - a.second) * (q.first - a.first) <
                0) {
                return "a point outside the hull";
            }
        }
    }
    for (const bool first : {true, false}) {
        if (std::string e = checkCoefficient(p, s, points, now.optimal, first); !e.empty()) {
            return e;
        }
        if (std::string e = checkLimit(p, s, now.optimal, first); !e.empty()) {
            return e;
        }
    }
    return {};
}

// Coefficients come from the full 16 bits, but ranges are at most 60 wide, so brute force lists no
// more than 61·61 = 3721 points. Starts stop at 32707 because 32707 + 60 = 32767, the largest
// 16-bit value.
Parameters random16(std::mt19937& g) {
    const auto any = [&] {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(g));
    };
    const auto width = [&] {
        return std::uniform_int_distribution<int>(0, 60)(g);
    };
    Parameters p{};
    p.Mx1 = any();
    p.Mx2 = any();
    p.f1 = {any(), any()};
    p.f2 = {any(), any()};
    p.fl = {any(), any()};
    p.x1r.first = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32707)(g));
    p.x2r.first = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32707)(g));
    p.x1r.second = static_cast<std::int16_t>(p.x1r.first + width());
    p.x2r.second = static_cast<std::int16_t>(p.x2r.first + width());
    return p;
}

TEST(Sensitivity, IntegerRangesAgreeWithBruteForce) {
    std::mt19937 g(3232);
    int course = 0;
    int wide = 0;
    int failures = 0;
    // The first 2000 feasible problems come from the shared generator, the next 200 from random16.
    // The loop also ends after five failures or 200,000 draws, and the counts checked below then
    // show that it stopped short.
    for (int tries = 0; (course < 2000 || wide < 200) && tries < 200000 && failures < 5; ++tries) {
        const bool big = course >= 2000;
        const Parameters p = big ? random16(g) : test::randomCrossCheckProblem(g);
        if (feasible(p, p.fl.first, p.fl.second).empty()) {
            continue; // a handful of those is plenty, and the table above has them
        }
        (big ? wide : course) += 1;
        if (const std::string e = checkInteger(p); !e.empty()) {
            ++failures;
            ADD_FAILURE() << describe(p) << ": " << e;
        }
    }
    EXPECT_EQ(course, 2000);
    EXPECT_EQ(wide, 200);
}

TEST(Sensitivity, HullOfTheWholeSquare) {
    // Every point of the 16-bit square is feasible: the hull is the square, found from its
    // columns' ends without listing 2^32 points.
    const Parameters p{.Mx1 = 1, .Mx2 = 1, .x1r = {-32768, 32767}, .x2r = {-32768, 32767}};
    const IntegerSensitivity s = integerSensitivity(p);
    EXPECT_EQ(s.hull, (std::vector<WholePoint>{
                          {-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}}));
    EXPECT_EQ(s.face, (std::vector<WholePoint>{{32767, 32767}}));
    // A higher Mx1 keeps the corner (32767; 32767) optimal without end. At Mx1 = 0 the whole top
    // side ties, so the lower end is 0.
    EXPECT_FALSE(s.mx1.upper);
    EXPECT_EQ(s.mx1.lower->value, Rational(0));
    EXPECT_FALSE(s.fl1.to);
}

} // namespace
} // namespace zv::analysis
