// The continuous ranges and shadow prices against GLPK's own sensitivity analysis (the library's
// glp_analyze_coef and glp_analyze_bound after its simplex), on random problems whose optimum is
// one corner with exactly two lines through it: there the basis is unique and both must agree.
#include "analysis/sensitivity.h"
#include "test_support/glpk.h"

#include <cfloat>
#include <cmath>
#include <glpk.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace zv::analysis {
namespace {

// An absent bound is compared with GLPK's infinity, which is plus or minus DBL_MAX; upward picks
// the sign. A present one may differ by 1e-7 of its size, or by 1e-7 outright when it is smaller
// than 1.
bool near(double printed, const std::optional<Rational>& exact, bool upward) {
    if (!exact) {
        return upward ? printed >= DBL_MAX / 2 : printed <= -DBL_MAX / 2;
    }
    const double e = exact->toDouble();
    return std::abs(printed - e) <= 1e-7 * std::max(1.0, std::abs(e));
}

// The direction is only read when the value is absent, so the true passed here has no effect.
bool near(double printed, const Rational& exact) {
    return near(printed, std::optional(exact), true);
}

// The deleter frees the GLPK problem on every path out of compare, which returns early at each
// difference.
struct Problem {
    std::unique_ptr<glp_prob, decltype(&glp_delete_prob)> lp{glp_create_prob(), glp_delete_prob};
};

// The problem as GLPK's rows (the constraints) and columns (x1, x2 with their range).
void load(glp_prob* lp, const Parameters& p) {
    // Maximising has to be set, as GLPK minimises by default and the duals would then change their
    // sign.
    glp_set_obj_dir(lp, GLP_MAX);
    glp_add_rows(lp, 2);
    glp_add_cols(lp, 2);
    // GLP_UP gives the row an upper limit only; the 0 in the place of the lower one is ignored.
    glp_set_row_bnds(lp, 1, GLP_UP, 0, p.fl.first);
    glp_set_row_bnds(lp, 2, GLP_UP, 0, p.fl.second);
    // GLP_DB is meant for two different bounds. The test passes on only problems whose region is a
    // polygon.
    glp_set_col_bnds(lp, 1, GLP_DB, p.x1r.first, p.x1r.second);
    glp_set_col_bnds(lp, 2, GLP_DB, p.x2r.first, p.x2r.second);
    glp_set_obj_coef(lp, 1, p.Mx1);
    glp_set_obj_coef(lp, 2, p.Mx2);
    // GLPK reads these arrays from index 1, so four coefficients need five places and place 0
    // stays unused.
    int ia[5] = {};
    int ja[5] = {};
    double ar[5] = {};
    int n = 0;
    const double a[2][2] = {{double(p.f1.first), double(p.f1.second)},
                            {double(p.f2.first), double(p.f2.second)}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Only the non-zero coefficients are listed, and n ends as their number: a row 3x1 +
            // 0x2 adds one entry.
            if (a[i][j] != 0) {
                ++n;
                ia[n] = i + 1;
                ja[n] = j + 1;
                ar[n] = a[i][j];
            }
        }
    }
    glp_load_matrix(lp, n, ia, ja, ar);
}

std::string describe(const Parameters& p) {
    return "max " + std::to_string(p.Mx1) + "x1 + " + std::to_string(p.Mx2) + "x2, " +
           std::to_string(p.f1.first) + "x1 + " + std::to_string(p.f1.second) +
           "x2 <= " + std::to_string(p.fl.first) + ", " + std::to_string(p.f2.first) + "x1 + " +
           std::to_string(p.f2.second) + "x2 <= " + std::to_string(p.fl.second) + ", x1 " +
           std::to_string(p.x1r.first) + ".." + std::to_string(p.x1r.second) + ", x2 " +
           std::to_string(p.x2r.first) + ".." + std::to_string(p.x2r.second);
}

// Returns an empty string when both sides agree, else a text for the first difference. GLPK's
// optimum has to be found and its value matched before the ranges mean anything.
std::string compare(const Parameters& p, const ContinuousSensitivity& s) {
    Problem problem;
    glp_prob* lp = problem.lp.get();
    load(lp, p);
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    // Without the presolver the simplex method works on the problem itself and leaves the basis
    // that the analysis calls below need.
    parm.presolve = GLP_OFF;
    // A zero return only says that the solver ended normally; the status tells whether it ended at
    // an optimum.
    if (glp_simplex(lp, &parm) != 0 || glp_get_status(lp) != GLP_OPT) {
        return "GLPK found no optimum";
    }
    if (!near(glp_get_obj_val(lp), s.value)) {
        return "objective";
    }
    // The objective's coefficients.
    for (int j = 1; j <= 2; ++j) {
        // Both ends start at infinity, and the cases below overwrite only the ends that are
        // finite.
        double coef1 = -DBL_MAX;
        double coef2 = DBL_MAX;
        const double c = glp_get_obj_coef(lp, j);
        const double d = glp_get_col_dual(lp, j);
        switch (glp_get_col_stat(lp, j)) {
        case GLP_BS: {
            double value1 = 0;
            double value2 = 0;
            int var1 = 0;
            int var2 = 0;
            // GLPK numbers the rows first and the columns after them: with two rows, x1 is
            // variable 3 and x2 is variable 4.
            glp_analyze_coef(lp, 2 + j, &coef1, &var1, &value1, &coef2, &var2, &value2);
            break;
        }
        // GLPK ranges only a basic column's coefficient; at a bound the coefficient may move
        // away from it for ever, and towards it until the reduced cost is 0 (as glpsol prints).
        case GLP_NU:
            // At its upper bound a variable stays there however far its coefficient grows, so only
            // the lower end is finite: c = 5 with reduced cost 2 gives 3 and up.
            coef1 = c - d;
            break;
        case GLP_NL:
            // At the lower bound the reduced cost of a maximum is not positive, so c - d lies at
            // or above c: c = 1 with -2 gives 3 as the upper end.
            coef2 = c - d;
            break;
        default:
            return "x" + std::to_string(j) + " neither basic nor at a bound";
        }
        const CoefficientRange& r = j == 1 ? s.mx1 : s.mx2;
        if (!near(coef1, r.lower ? std::optional(r.lower->value) : std::nullopt, false) ||
            !near(coef2, r.upper ? std::optional(r.upper->value) : std::nullopt, true)) {
            return "range of Mx" + std::to_string(j) + ": GLPK " + std::to_string(coef1) + " … " +
                   std::to_string(coef2);
        }
    }
    // The constraints: the row's dual value, and the range of its limit while it binds.
    for (int i = 1; i <= 2; ++i) {
        const ShadowPrice& price = s.prices[static_cast<std::size_t>(i - 1)];
        if (!near(glp_get_row_dual(lp, i), price.up)) {
            return "shadow price of constraint " + std::to_string(i) + ": GLPK " +
                   std::to_string(glp_get_row_dual(lp, i));
        }
        // A row outside the basis sits on its limit, which is what binding means; a basic row has
        // room left.
        if ((glp_get_row_stat(lp, i) != GLP_BS) != price.binding) {
            return "binding constraint " + std::to_string(i);
        }
        // A slack limit can fall to what the row uses now before it starts to bind, so its range
        // begins at the row's activity. GLPK's bound analysis takes only a non-basic row, hence
        // the continue.
        if (!price.binding) {
            if (!near(glp_get_row_prim(lp, i), *price.from)) {
                return "activity of constraint " + std::to_string(i);
            }
            continue;
        }
        double value1 = 0;
        double value2 = 0;
        int var1 = 0;
        int var2 = 0;
        glp_analyze_bound(lp, i, &value1, &var1, &value2, &var2);
        if (!near(value1, price.from, false) || !near(value2, price.to, true)) {
            return "range of constraint " + std::to_string(i) + "'s limit: GLPK " +
                   std::to_string(value1) + " … " + std::to_string(value2);
        }
    }
    // The range bounds: a column at a bound has the reduced cost of that bound.
    for (int j = 1; j <= 2; ++j) {
        const int stat = glp_get_col_stat(lp, j);
        // The enumerators serve as indices into the same prices whose first two places hold the
        // constraints.
        const Limit start = j == 1 ? Limit::X1Start : Limit::X2Start;
        const Limit end = j == 1 ? Limit::X1End : Limit::X2End;
        const ShadowPrice& lo = s.prices[static_cast<std::size_t>(start)];
        const ShadowPrice& hi = s.prices[static_cast<std::size_t>(end)];
        const double d = glp_get_col_dual(lp, j);
        // At most one end of a range may bind, and its price is the column's reduced cost. A basic
        // column lies between its bounds, so neither binds and the reduced cost is 0.
        const bool ok = stat == GLP_NL   ? lo.binding && !hi.binding && near(d, lo.up)
                        : stat == GLP_NU ? hi.binding && !lo.binding && near(d, hi.up)
                                         : !lo.binding && !hi.binding && near(d, Rational(0));
        if (!ok) {
            return "bound price of x" + std::to_string(j) + ": GLPK " + std::to_string(d);
        }
    }
    return {};
}

TEST(GlpkSensitivity, RangesAndShadowPricesAgreeWithGlpk) {
    glp_term_out(GLP_OFF);
    const int wanted = test::crossCheckCount();
    std::mt19937 g(3233);
    int compared = 0;
    int failures = 0;
    // Skipped problems use up tries, not comparisons; the cap of 100 tries for each wanted one
    // keeps the loop finite.
    for (int tries = 0; compared < wanted && tries < 100 * wanted && failures < 5; ++tries) {
        const Parameters p = test::randomCrossCheckProblem(g);
        const ContinuousSensitivity s = continuousSensitivity(p);
        // At a degenerate corner several bases describe the same point, and GLPK's ranges would
        // depend on the one it stopped in. Such problems are skipped and not counted as failures.
        if (s.kind != ContinuousSensitivity::Case::Corner || s.degenerate ||
            s.region != Shape::Polygon) {
            continue;
        }
        ++compared;
        if (const std::string e = compare(p, s); !e.empty()) {
            ++failures;
            ADD_FAILURE() << describe(p) << ": " << e;
        }
    }
    // Fails when the filter let too few problems through, so the test cannot pass on a handful.
    // Stopping early at five failures can leave the count short as well.
    EXPECT_EQ(compared, wanted);
}

} // namespace
} // namespace zv::analysis
