/*
 * Turns problems and their solved answers into the texts of a variant set. keyed solves the
 * variants and finds their optimal points; answerTable and answerLines only format what it stored,
 * so neither solves again. variantProblemFile needs no answers and works from the parameters
 * alone. checkedProblem and taskGrid stand apart, serving the answer check and the hand-drawn
 * grid. Nothing is kept between calls, so the same arguments give the same text.
 */
#include "screens/variant_set.h"

#include "analysis/problem_analysis.h"
#include "core/texts.h"
#include "screens/problem_file.h"
#include "screens/variant_texts.h"

#include <algorithm>

namespace zv::screens {
namespace {

namespace t = variant_texts;

// The 64-bit parameter lets a 32-bit unsigned seed through without large values turning negative.
std::string number(std::int64_t v) {
    return std::to_string(v);
}

// Finds no maximum itself: it walks the range and keeps the feasible points whose objective equals
// the value already in the answer, which must therefore belong to the same problem. The time grows
// with the area of the range.
std::vector<std::pair<std::int64_t, std::int64_t>> allOptimal(const Parameters& p,
                                                              const analysis::VariantAnswer& a) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    if (!a.integer) {
        return out;
    }
    const analysis::Box box = analysis::rangeBox(p);
    const analysis::HalfPlane rows[] = {analysis::constraint(p, 1), analysis::constraint(p, 2)};
    for (std::int64_t x1 = box.x1min; x1 <= box.x1max; ++x1) {
        for (std::int64_t x2 = box.x2min; x2 <= box.x2max; ++x2) {
            if (rows[0].contains(x1, x2) && rows[1].contains(x1, x2) &&
                p.Mx1 * x1 + p.Mx2 * x2 == a.integer->value) {
                out.emplace_back(x1, x2);
            }
        }
    }
    return out;
}

std::string continuousText(const analysis::ContinuousOptimum& c) {
    // Two optimal corners mean the whole edge between them is optimal. The result is a phrase, not
    // a bare point, and completes continuousAnswer after its «в».
    if (c.points.size() == 2) {
        return zv::texts::fill(t::continuousEdge, {c.points[0].text(), c.points[1].text()});
    }
    std::string corners;
    for (const analysis::Point& q : c.points) {
        corners += (corners.empty() ? "" : ", ") + q.text();
    }
    return zv::texts::fill(t::continuousPoint, {corners});
}

// A cell of the table: quoted when it holds the separator, a quote or a line end.
std::string cell(const std::string& text) {
    // Points are written "(4; 0)", so their own semicolon would split the column if the cell went
    // unquoted.
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

} // namespace

std::optional<Parameters> checkedProblem(const analysis::RunFacts& run) {
    using Outcome = analysis::RunFacts::Outcome;
    // The accepted outcomes are listed, so one added later yields no problem until it is named
    // here.
    if (run.outcome == Outcome::solved || run.outcome == Outcome::stopped) {
        return run.parameters;
    }
    return std::nullopt;
}

std::vector<KeyedVariant> keyed(const std::vector<Parameters>& variants) {
    std::vector<KeyedVariant> out;
    out.reserve(variants.size());
    for (const Parameters& p : variants) {
        KeyedVariant v{p, analysis::answerOf(p), {}};
        // Must follow the answer, whose integer value the search compares with.
        v.optimalPoints = allOptimal(p, v.answer);
        out.push_back(std::move(v));
    }
    return out;
}

std::string variantTitle(int n) {
    // t:: picks the template; the bare name would be this function.
    return zv::texts::fill(t::variantTitle, {number(n)});
}

std::string variantProblemFile(const std::vector<Parameters>& variants, std::uint32_t seed) {
    std::vector<FileProblem> problems;
    const std::string comment = zv::texts::fill(
        t::setComment, {number(static_cast<std::int64_t>(variants.size())), number(seed)});
    for (std::size_t i = 0; i < variants.size(); ++i) {
        FileProblem f;
        f.title = variantTitle(static_cast<int>(i) + 1);
        f.comment = comment;
        for (int k = 0; k < fieldCount; ++k) {
            // Relies on the Field values running from 0 to fieldCount - 1 without gaps.
            const auto field = static_cast<Field>(k);
            f.text(field) = number(variants[i].parameter(field));
        }
        problems.push_back(std::move(f));
    }
    return writeProblemFile(problems);
}

std::string pointsText(const std::vector<std::pair<std::int64_t, std::int64_t>>& points) {
    std::string out;
    for (const auto& [x1, x2] : points) {
        out += (out.empty() ? "" : ", ") + analysis::Point{x1, x2}.text();
    }
    return out;
}

std::string answerTable(const std::vector<KeyedVariant>& variants) {
    std::string out = "\xEF\xBB\xBF";
    out += t::tableHeader;
    out += "\r\n";
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const KeyedVariant& v = variants[i];
        const auto& a = v.answer;
        std::string cont;
        std::string contValue;
        if (a.continuous) {
            contValue = a.continuous->value.text();
            for (const analysis::Point& q : a.continuous->points) {
                cont += (cont.empty() ? "" : ", ") + q.text();
            }
        }
        // The order and number of cells must match the seven columns of tableHeader. A missing
        // result leaves its cell empty instead of dropping it, so later columns stay in place.
        const std::string cells[] = {
            number(static_cast<std::int64_t>(i) + 1),
            a.integer ? number(a.integer->value) : std::string(),
            pointsText(v.optimalPoints),
            contValue,
            cont,
            number(a.subproblems),
            a.gomoryCuts ? number(*a.gomoryCuts) : std::string(),
        };
        std::string line;
        for (const std::string& c : cells) {
            // The first cell is the variant's number and so is not empty; after it line has text,
            // and even an empty cell gets its separator.
            line += (line.empty() ? "" : ";") + cell(c);
        }
        out += line + "\r\n";
    }
    return out;
}

TaskGrid taskGrid(const Parameters& p) {
    // Comparing with 0 keeps both axes on the grid: a range of 3..7 gives 0..8, and -5..-2 gives
    // -5..1.
    return {std::min<int>(0, p.x1r.first), std::max<int>(0, p.x1r.second) + 1,
            std::min<int>(0, p.x2r.first), std::max<int>(0, p.x2r.second) + 1};
}

std::vector<std::string> answerLines(const KeyedVariant& v) {
    const auto& a = v.answer;
    std::vector<std::string> lines;
    lines.push_back(
        a.integer
            ? zv::texts::fill(v.optimalPoints.size() == 1 ? t::integerAnswerOne : t::integerAnswer,
                              {number(a.integer->value), pointsText(v.optimalPoints)})
            : std::string(t::integerNone));
    if (a.continuous) {
        lines.push_back(zv::texts::fill(
            t::continuousAnswer, {a.continuous->value.text(), continuousText(*a.continuous)}));
    }
    if (a.branchValue) {
        lines.push_back(
            zv::texts::fill(t::branchAnswer, {number(a.subproblems), number(*a.branchValue),
                                              analysis::Point{a.branchX1, a.branchX2}.text()}));
    }
    // Gomory's line is present either way, while the continuous and branch lines are left out when
    // they have no value, so a key has two to four lines.
    lines.push_back(a.gomoryCuts ? zv::texts::fill(t::gomoryAnswer, {number(*a.gomoryCuts)})
                                 : std::string(t::gomoryUnfinished));
    return lines;
}

} // namespace zv::screens
