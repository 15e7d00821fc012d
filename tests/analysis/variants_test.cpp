// Variant sets: every variant of 10,000 has the properties asked for, checked here by brute force
// over the lattice and the corners of the plane rather than by the generator's checks; the same
// seed gives the same set; a request the ranges cannot meet answers at once, naming why.
#include "analysis/branch_bound.h"
#include "analysis/gomory.h"
#include "analysis/variants.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zv::analysis {
namespace {

// The settings keep every number below 1000, so products of corners stay far inside 64 bits.
using i128 = std::int64_t;

struct Line {
    std::int64_t a1, a2, c; // a1·x1 + a2·x2 <= c
};

// A corner (n1/d; n2/d), d > 0.
struct Corner {
    // Not in lowest terms: the same point can be 24/8 or 6/2, so corners are compared by cross
    // products, not field by field.
    std::int64_t n1, n2, d;
};

// The two constraints must stay first, since bruteForce tests lattice points against lines[0] and
// lines[1]. Lower ends are negated to fit the <= form: x1 >= -3 becomes -x1 <= 3.
std::vector<Line> linesOf(const Parameters& p) {
    return {{p.f1.first, p.f1.second, p.fl.first},
            {p.f2.first, p.f2.second, p.fl.second},
            {-1, 0, -p.x1r.first},
            {1, 0, p.x1r.second},
            {0, -1, -p.x2r.first},
            {0, 1, p.x2r.second}};
}

// Both sides are multiplied by d, which keeps the direction of <= because d > 0. A lattice point
// is passed with d = 1.
bool holds(const Line& l, const Corner& c) {
    return i128{l.a1} * c.n1 + i128{l.a2} * c.n2 <= i128{l.c} * c.d;
}

// Division in C++ rounds toward zero, so a negative quotient with a remainder needs one less: -7/2
// gives -3, and the floor is -4. `d` must be positive.
std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n / d - ((n % d != 0 && n < 0) ? 1 : 0);
}

// What a student would find by hand: every lattice point, every meet of two lines.
struct Brute {
    // `best` means nothing while `feasible` is false.
    bool feasible = false;
    std::int64_t best = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> optimal;
    std::vector<Corner> top; // the continuous optimum's distinct corners
};

// Two independent searches: the lattice points give the integer optimum, the meets of the lines
// give the continuous one. The ranges bound the region, so a continuous maximum, if the region is
// not empty, is reached at a corner.
Brute bruteForce(const Parameters& p) {
    Brute b;
    const auto lines = linesOf(p);
    for (std::int64_t x1 = p.x1r.first; x1 <= p.x1r.second; ++x1) {
        for (std::int64_t x2 = p.x2r.first; x2 <= p.x2r.second; ++x2) {
            // The loops already keep x1 and x2 in their ranges, which leaves the two constraints
            // to test.
            if (!holds(lines[0], {x1, x2, 1}) || !holds(lines[1], {x1, x2, 1})) {
                continue;
            }
            const std::int64_t v = p.Mx1 * x1 + p.Mx2 * x2;
            if (!b.feasible || v > b.best) {
                b.feasible = true;
                b.best = v;
                b.optimal.clear();
            }
            if (v == b.best) {
                b.optimal.emplace_back(x1, x2);
            }
        }
    }
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const Line& u = lines[i];
            const Line& w = lines[j];
            // Cramer's rule in whole numbers. For 6x1 + 4x2 = 24 and x1 + 2x2 = 6: d = 12 - 4 = 8,
            // n1 = 48 - 24 = 24, n2 = 36 - 24 = 12, the point (3; 3/2). Parallel lines, and
            // constraints with both coefficients zero, give d = 0 and no point.
            std::int64_t d = u.a1 * w.a2 - u.a2 * w.a1;
            if (d == 0) {
                continue;
            }
            std::int64_t n1 = u.c * w.a2 - u.a2 * w.c;
            std::int64_t n2 = u.a1 * w.c - u.c * w.a1;
            // `holds` and the comparisons below multiply by d and would turn round if it were
            // negative.
            if (d < 0) {
                d = -d, n1 = -n1, n2 = -n2;
            }
            const Corner c{n1, n2, d};
            // A meet of two lines is a corner of the region when it satisfies all six. The test is
            // exact, so the point's own two lines pass as equalities.
            if (std::all_of(lines.begin(), lines.end(),
                            [&](const Line& l) { return holds(l, c); })) {
                corners.push_back(c);
            }
        }
    }
    // Values compared as fractions: v/d against w/e by cross products.
    const auto value = [&](const Corner& c) {
        return i128{p.Mx1} * c.n1 + i128{p.Mx2} * c.n2;
    };
    for (const Corner& c : corners) {
        if (b.top.empty() || value(c) * b.top.front().d > value(b.top.front()) * c.d) {
            b.top = {c};
        } else if (value(c) * b.top.front().d == value(b.top.front()) * c.d) {
            // Three lines through one point produce it more than once, with different
            // denominators. Kept twice, it would look like an edge of optima and fail the
            // "fractional" check, which wants a single corner.
            const bool same = std::any_of(b.top.begin(), b.top.end(), [&](const Corner& o) {
                return i128{c.n1} * o.d == i128{o.n1} * c.d && i128{c.n2} * o.d == i128{o.n2} * c.d;
            });
            if (!same) {
                b.top.push_back(c);
            }
        }
    }
    return b;
}

// Every property the settings ask, by brute force and the methods themselves; the first that
// fails, or empty.
std::string firstBroken(const Parameters& p, const VariantSettings& s) {
    const auto in = [](int v, NumberRange r) {
        return v >= r.low && v <= r.high;
    };
    for (const int v : {int{p.Mx1}, int{p.Mx2}}) {
        if (!in(v, s.objective)) {
            return "objective range";
        }
    }
    for (const int v : {int{p.f1.first}, int{p.f1.second}, int{p.f2.first}, int{p.f2.second}}) {
        if (!in(v, s.coefficients)) {
            return "coefficient range";
        }
    }
    if (!in(p.fl.first, s.rightHandSides) || !in(p.fl.second, s.rightHandSides)) {
        return "right-hand side range";
    }
    // The ranges of x must equal the settings exactly, unlike the numbers above, which are drawn
    // from within theirs.
    if (p.x1r != Int16Pair(s.x1.low, s.x1.high) || p.x2r != Int16Pair(s.x2.low, s.x2.high)) {
        return "ranges of x";
    }
    const Brute b = bruteForce(p);
    if (!b.feasible) {
        return "feasible";
    }
    if (s.optimumCount == OptimumCount::unique && b.optimal.size() != 1) {
        return "unique";
    }
    if (s.optimumCount == OptimumCount::several && b.optimal.size() < 2) {
        return "several";
    }
    // The continuous optimum must be a single corner with neither coordinate whole. A remainder of
    // zero shows a whole number whether or not the fraction is reduced.
    if (s.fractional) {
        if (b.top.size() != 1 || b.top[0].n1 % b.top[0].d == 0 || b.top[0].n2 % b.top[0].d == 0) {
            return "fractional";
        }
    }
    // No integer optimum may be reached by rounding either coordinate of a continuous corner down
    // or up. For (3; 3/2) the candidates are (3; 1) and (3; 2), so an optimum at (4; 0) passes. A
    // whole coordinate has itself as its one candidate.
    if (s.roundingMisses) {
        for (const Corner& c : b.top) {
            const std::int64_t f1 = floorDiv(c.n1, c.d);
            const std::int64_t f2 = floorDiv(c.n2, c.d);
            for (const auto& q : b.optimal) {
                if ((q.first == f1 || q.first == f1 + (c.n1 % c.d != 0 ? 1 : 0)) &&
                    (q.second == f2 || q.second == f2 + (c.n2 % c.d != 0 ? 1 : 0))) {
                    return "rounding";
                }
            }
        }
    }
    // The limits apply to the number of subproblems in the solving order, both ends included.
    if (s.branchLimits) {
        const auto solved = static_cast<int>(branchAndBound(p).order.size());
        if (solved < s.branchMin || solved > s.branchMax) {
            return "branch and bound";
        }
    }
    // The limit is also handed to the method, so a run that needs more cuts must not pass: the
    // outcome has to be Integer as well.
    if (s.gomoryLimit) {
        const GomoryRun run = solveGomory(p, std::nullopt, {.cuts = s.gomoryMax});
        if (run.outcome != GomoryOutcome::Integer ||
            static_cast<int>(run.cuts.size()) > s.gomoryMax) {
            return "gomory";
        }
    }
    return {};
}

// Settings with the optional properties switched off, so that a case which turns one on tests it
// by itself.
VariantSettings bare() {
    VariantSettings s;
    s.count = 100;
    s.roundingMisses = false;
    s.optimumCount = OptimumCount::any;
    s.fractional = false;
    s.distinct = false;
    return s;
}

struct PropertyCase {
    const char* name;
    VariantSettings settings;
    int sets; // of 100 variants each
};

// `s` is reset before each change of property, otherwise the requests of one case would leak into
// the next.
std::vector<PropertyCase> propertyCases() {
    std::vector<PropertyCase> cases;
    VariantSettings s = bare();
    s.roundingMisses = true;
    cases.push_back({"rounding", s, 100});
    s = bare();
    s.optimumCount = OptimumCount::unique;
    cases.push_back({"unique", s, 100});
    s = bare();
    s.optimumCount = OptimumCount::several;
    cases.push_back({"several", s, 100});
    s = bare();
    s.fractional = true;
    cases.push_back({"fractional", s, 100});
    s = bare();
    s.branchLimits = true;
    s.branchMin = 5;
    s.branchMax = 9;
    cases.push_back({"branch and bound", s, 100});
    s = bare();
    s.gomoryLimit = true;
    s.gomoryMax = 3;
    cases.push_back({"gomory", s, 100});
    s = bare();
    // The ranges allow 3² · 2⁴ · 4² = 2304 problems. That is enough for 100 different ones, yet so
    // few that repeats among 100 draws are likely and have to be turned away.
    s.distinct = true;
    s.objective = {1, 3};
    s.coefficients = {1, 2};
    s.rightHandSides = {5, 8};
    cases.push_back({"distinct in small ranges", s, 100});
    cases.push_back({"the dialog's defaults", VariantSettings{.count = 100}, 100});
    s = bare();
    s.roundingMisses = true;
    s.optimumCount = OptimumCount::several;
    // Negative numbers exercise the sign handling on both sides, such as rounding down below zero.
    s.objective = {-5, 9};
    s.x1 = {-3, 12};
    cases.push_back({"several, negative prices and range", s, 100});
    s = VariantSettings{.count = 100};
    s.branchLimits = true;
    s.gomoryLimit = true;
    cases.push_back({"every property", s, 100});
    return cases;
}

// One test per case, so that they run side by side.
class VariantProperties : public testing::TestWithParam<PropertyCase> {};

// Each set has its own seed, from 1000 up, so a failure can be repeated from the seed in its
// message. A set that cannot be generated ends the case at once, while broken variants are counted
// to the end.
TEST_P(VariantProperties, TenThousandVariantsAllHaveThem) {
    {
        const PropertyCase& c = GetParam();
        int broken = 0;
        for (int set = 0; set < c.sets; ++set) {
            VariantSettings s = c.settings;
            s.seed = static_cast<std::uint32_t>(1000 + set);
            const Generation g = generateVariants(s);
            ASSERT_EQ(g.status, GenerationStatus::done) << g.message;
            ASSERT_EQ(g.variants.size(), 100U);
            // Problems ordered by the numbers that vary within a set. The ranges of x are left out
            // because the settings fix them, so the set's size is the number of different
            // problems.
            std::set<Parameters, decltype([](const Parameters& a, const Parameters& b) {
                         return std::tie(a.Mx1, a.Mx2, a.f1, a.f2, a.fl) <
                                std::tie(b.Mx1, b.Mx2, b.f1, b.f2, b.fl);
                     })>
                seen(g.variants.begin(), g.variants.end());
            if (s.distinct) {
                EXPECT_EQ(seen.size(), g.variants.size()) << "seed " << s.seed;
            }
            for (const Parameters& p : g.variants) {
                const std::string why = firstBroken(p, s);
                // `broken` goes up for each bad variant, but the first three are printed, which
                // keeps a general failure readable.
                if (!why.empty() && ++broken <= 3) {
                    ADD_FAILURE() << why << ": seed " << s.seed << ", " << p.Mx1 << " " << p.Mx2
                                  << " | " << p.f1.first << " " << p.f1.second << " " << p.fl.first
                                  << " | " << p.f2.first << " " << p.f2.second << " "
                                  << p.fl.second;
                }
            }
        }
        EXPECT_EQ(broken, 0);
    }
}

// GoogleTest allows letters, digits and underscores in these names, so "branch and bound" becomes
// "branchandbound". Case names must still differ after this.
INSTANTIATE_TEST_SUITE_P(Cases, VariantProperties, testing::ValuesIn(propertyCases()),
                         [](const testing::TestParamInfo<PropertyCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

TEST(Variants, TheDrawIsTheSameOnEveryPlatform) {
    // The Mersenne twister's sequence is fixed by the language; these values pin the mapping
    // onto a range, which the page repeats.
    VariantRandom r(1);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(r.between({1, 9}));
    }
    // These draws continue the same generator, so their values depend on the eight before them:
    // one draw more or less above would shift them.
    drawn.push_back(r.between({5, 60}));
    drawn.push_back(r.between({-32768, 32767}));
    EXPECT_EQ(drawn, (std::vector<int>{5, 6, 1, 6, 8, 2, 3, 6, 12, -11328}));
}

TEST(Variants, TheSameSeedGivesTheSameSetAndAnotherSeedAnother) {
    VariantSettings s{.count = 30, .seed = 77};
    const Generation a = generateVariants(s);
    const Generation b = generateVariants(s);
    ASSERT_EQ(a.status, GenerationStatus::done);
    EXPECT_EQ(a.variants, b.variants);
    // The count of candidates is compared too, so the search must take the same path and not
    // merely reach the same set.
    EXPECT_EQ(a.candidates, b.candidates);
    s.seed = 78;
    EXPECT_NE(generateVariants(s).variants, a.variants);
}

TEST(Variants, AnImpossibleRequestAnswersWithinTwoSecondsNamingTheProperty) {
    struct Case {
        const char* name;
        VariantSettings settings;
        Property failing;
        const char* named;
    };
    VariantSettings noCut{};
    noCut.gomoryLimit = true;
    noCut.gomoryMax = 0; // a fractional continuous optimum needs a cut
    // With one value in each range there is exactly one problem, so two different variants cannot
    // exist.
    VariantSettings oneProblem = bare();
    oneProblem.count = 2;
    oneProblem.distinct = true;
    oneProblem.objective = oneProblem.coefficients = {2, 2};
    oneProblem.rightHandSides = {7, 7};
    VariantSettings wholeCorners = bare();
    wholeCorners.fractional = true;
    wholeCorners.coefficients = {1, 1}; // x1 + x2 <= c meets the whole-number range in whole points
    VariantSettings nothingFits = bare();
    nothingFits.rightHandSides = {-9, -1};
    const Case cases[] = {
        {"no cut", noCut, Property::gomoryCuts, "методу Гомори хватает 0 отсечений"},
        {"one problem", oneProblem, Property::distinct, "все варианты разные"},
        {"whole corners", wholeCorners, Property::fractional, "дробный по обеим"},
        {"nothing feasible", nothingFits, Property::feasible, "допустимая целая точка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const Generation g = generateVariants(c.settings);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(g.status, GenerationStatus::impossible);
        EXPECT_EQ(g.failing, c.failing);
        EXPECT_NE(g.message.find(c.named), std::string::npos) << g.message;
    }
}

// The page draws a set a few candidates at a time between its events; pieces of any size must
// give the set, the failure and the count of candidates of the search in one go.
TEST(Variants, ASearchInPiecesFindsWhatOneSearchFinds) {
    VariantSettings noCut{.count = 3};
    noCut.gomoryLimit = true;
    noCut.gomoryMax = 0;
    VariantSettings several{.count = 12, .seed = 4};
    several.optimumCount = OptimumCount::several;
    several.branchLimits = true;
    several.branchMin = 5;
    several.branchMax = 11;
    VariantSettings bad{};
    // The start is above the end, so both ways of searching must give the same refusal.
    bad.x1 = {3, 1};
    const struct {
        const char* name;
        VariantSettings settings;
        std::int64_t piece;
    } cases[] = {
        {"default, one candidate a piece", {.count = 8, .seed = 9}, 1},
        {"default, 63 a piece", {.count = 20, .seed = 31}, 63},
        {"several optima and branch limits", several, 500},
        {"impossible", noCut, 4096},
        {"bad settings", bad, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Generation whole = generateVariants(c.settings);
        VariantSearch search(c.settings);
        int pieces = 0;
        // advance() returns true while work remains, so the call that finishes the search is not
        // counted in `pieces`.
        while (search.advance(c.piece)) {
            ++pieces;
        }
        EXPECT_TRUE(search.ended());
        const Generation& pieced = search.result();
        EXPECT_EQ(pieced.status, whole.status);
        EXPECT_EQ(pieced.variants, whole.variants);
        EXPECT_EQ(pieced.failing, whole.failing);
        EXPECT_EQ(pieced.message, whole.message);
        EXPECT_EQ(pieced.candidates, whole.candidates);
        if (whole.status == GenerationStatus::done) {
            // A piece may look at no more than its size. With 130 candidates and 63 a piece at
            // least three calls are needed, two of them returning true, and 129 / 63 = 2.
            EXPECT_GE(pieces, (whole.candidates - 1) / c.piece);
        }
    }
}

TEST(Variants, BadSettingsAreRefusedInWords) {
    struct Case {
        VariantSettings settings;
        const char* words;
    };
    // Counts 0 and 101 lie just outside 1 to 100, and 51 is just past the limit of 50 for x1. The
    // ranges 5 to 4 and 9 to 3 are refused for running backwards.
    const Case cases[] = {
        {{.count = 0}, "от 1 до 100"},
        {{.count = 101}, "от 1 до 100"},
        {{.coefficients = {5, 4}}, "Коэффициенты ограничений: пустой диапазон (от 5 до 4)."},
        {{.x1 = {0, 51}}, "Диапазон x1: диапазон от 0 до 51 шире допустимого (от -50 до 50)."},
        {{.rightHandSides = {-1000, 5}}, "Правые части"},
        {{.branchLimits = true, .branchMin = 9, .branchMax = 3}, "от 9 до 3"},
    };
    for (const Case& c : cases) {
        const Generation g = generateVariants(c.settings);
        EXPECT_EQ(g.status, GenerationStatus::badSettings);
        EXPECT_NE(g.message.find(c.words), std::string::npos) << g.message;
    }
}

TEST(Variants, ProgressCountsEachVariantAndCancelStopsAtOnce) {
    std::vector<int> seen;
    const Generation g = generateVariants({.count = 5}, [&](int done, int total) {
        EXPECT_EQ(total, 5);
        seen.push_back(done);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));

    // The callback raises the flag at the third variant, and the generator must notice it before
    // it delivers a fourth.
    std::atomic<bool> cancel{false};
    const Generation stopped = generateVariants(
        {.count = 100}, [&](int done, int) { cancel = done == 3; }, &cancel);
    EXPECT_EQ(stopped.status, GenerationStatus::cancelled);
    EXPECT_EQ(stopped.variants.size(), 3U);
    // The stopped run keeps what it had. Its variants equal the first three of the run of five, so
    // the requested count does not influence the draw.
    EXPECT_EQ(stopped.variants,
              std::vector<Parameters>(g.variants.begin(), g.variants.begin() + 3));
}

// The key's integer, continuous and branch-and-bound answers are held against the brute force of
// this file. The assertions come before the values they guard, because reading an absent answer
// would be undefined.
TEST(Variants, TheAnswerKeyAgreesWithBruteForce) {
    const Generation g = generateVariants({.count = 50, .seed = 5});
    ASSERT_EQ(g.status, GenerationStatus::done);
    for (const Parameters& p : g.variants) {
        const VariantAnswer a = answerOf(p);
        const Brute b = bruteForce(p);
        ASSERT_TRUE(a.integer);
        EXPECT_EQ(a.integer->value, b.best);
        EXPECT_EQ(a.integer->count, static_cast<std::int64_t>(b.optimal.size()));
        ASSERT_TRUE(a.continuous);
        ASSERT_EQ(a.continuous->points.size(), 1U);
        EXPECT_EQ(a.continuous->points[0].x1, Rational(b.top[0].n1, b.top[0].d));
        EXPECT_EQ(a.branchValue, b.best);
        EXPECT_TRUE(a.gomoryCuts.has_value());
        EXPECT_GE(a.subproblems, 3); // a fractional root branches at least once
    }
}

} // namespace
} // namespace zv::analysis
