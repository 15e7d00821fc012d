/*
 * Turns a finished Gomory run into what a view shows: the protocol's paragraphs and titles, a
 * heading and a grid of text cells for a table, and the overlay drawn on the graph. The run is
 * only read, and each result is built anew. Two numberings meet here: steps count from 1, with 0
 * for the whole solution, while gomoryGrid and gomoryOverlay take a table's index from 0.
 * gomoryTableOf turns the first into the second. Its -1 for a run without tables has to be caught
 * by the caller, because those two index run.steps with what they get.
 */
#include "screens/gomory_steps.h"

#include "analysis/geometry.h"
#include "analysis/problem_analysis.h"
#include "analysis/texts.h"
#include "core/texts.h"
#include "screens/gomory_texts.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zv::screens {
namespace {

using zv::texts::fill;

// `between` goes before each line but the first, so a single line comes back unchanged and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines, std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += between;
        }
        out += lines[i];
    }
    return out;
}

// How the step's table came about, for the step line.
std::string titleOf(const analysis::GomoryRun& run, std::size_t step) {
    // The first table has none before it, and step - 1 would wrap around in an unsigned index.
    if (step == 0) {
        return std::string(gomory_texts::firstTable);
    }
    // What led to a table is recorded on the one before it: the row a cut was built from, or the
    // pivot.
    const analysis::SimplexTable& before = run.steps[step - 1].table;
    // The cut is asked about before the pivot, so it decides the title when both are set. Its
    // number is the new step's count: with cutsSoFar at 2 the title reads "отсечение 2".
    if (before.cutRow) {
        return fill(gomory_texts::afterCut, {std::to_string(run.steps[step].cutsSoFar)});
    }
    // A table before this one without a pivot counts as a simplex step.
    switch (before.pivot ? before.pivot->kind : analysis::PivotKind::Simplex) {
    case analysis::PivotKind::Simplex:
        return std::string(gomory_texts::simplexStep);
    case analysis::PivotKind::Bound:
        return std::string(gomory_texts::boundStep);
    case analysis::PivotKind::DualSimplex:
        return std::string(gomory_texts::dualSimplexStep);
    }
    return {};
}

// The cut as a half-plane of whole numbers: a fractional cut of whole rows always is one.
std::optional<analysis::HalfPlane> halfPlaneOf(const analysis::GomoryCut& c) {
    // One fractional coefficient is enough to give the cut up, since a 64-bit integer cannot hold
    // it. The caller then leaves the cut out.
    if (!analysis::isWhole(c.a1) || !analysis::isWhole(c.a2) || !analysis::isWhole(c.c)) {
        return std::nullopt;
    }
    return analysis::HalfPlane{c.a1.convert_to<std::int64_t>(), c.a2.convert_to<std::int64_t>(),
                               c.c.convert_to<std::int64_t>()};
}

// Tables name their columns and basis by index into run.variables; the index must be in range.
const analysis::TableVariable& variable(const analysis::GomoryRun& run, int index) {
    return run.variables[static_cast<std::size_t>(index)];
}

} // namespace

std::string tintName(Tint tint) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (const int part : {tint.red, tint.green, tint.blue}) {
        // High four bits first: 214 is 13 · 16 + 6, so it gives "d", then "6". The mask keeps the
        // index within the sixteen digits.
        out += digits[(part >> 4) & 0xF];
        out += digits[part & 0xF];
    }
    return out;
}

analysis::EnumerationCheck gomoryCheck(const analysis::RunFacts& run) {
    // Keeps its initial kind when the run neither stopped nor has a maximum.
    analysis::EnumerationCheck c;
    // Asked first, so a stopped run is reported with its error even if a maximum is there too.
    if (run.outcome == analysis::RunFacts::Outcome::stopped) {
        c.kind = analysis::EnumerationCheck::Kind::Limit;
        c.limit = run.error;
    } else if (run.maximum) {
        c.kind = analysis::EnumerationCheck::Kind::Maximum;
        c.maximum = *run.maximum;
    }
    return c;
}

std::string paragraphText(const StepParagraph& paragraph) {
    return joined(paragraph.lines, "\n");
}

std::vector<std::string> paragraphTexts(const GomorySteps& steps) {
    std::vector<std::string> out;
    out.reserve(steps.paragraphs.size());
    for (const StepParagraph& p : steps.paragraphs) {
        out.push_back(paragraphText(p));
    }
    return out;
}

// Paragraph 0 is the canonical form, paragraph i + 1 is table i and the last is the ending, while
// titles[i] belongs to table i. Two tables thus give four paragraphs and two titles.
GomorySteps gomorySteps(const analysis::GomoryRun& run) {
    GomorySteps out;
    StepParagraph first{run.canonical};
    // One entry of `lines`, though the text has a line break inside: it prints as two lines but
    // counts as one index.
    first.lines.emplace_back(gomory_texts::rules);
    out.paragraphs.push_back(std::move(first));
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        // Filled in by stepLines: the index among the paragraph's lines at which the table starts.
        std::size_t tableAt = 0;
        StepParagraph p{analysis::stepLines(run, run.steps[i], &tableAt), static_cast<int>(i) + 1};
        p.keptFrom = tableAt;
        p.keptTo = tableAt + static_cast<std::size_t>(run.steps[i].table.rowCount()) + 2;
        out.paragraphs.push_back(std::move(p));
        out.titles.push_back(
            fill(gomory_texts::stepTitle, {std::to_string(i + 1), titleOf(run, i)}));
    }
    out.paragraphs.push_back({run.ending});
    return out;
}

int gomoryTableOf(const analysis::GomoryRun& run, int step) {
    if (run.steps.empty()) {
        return -1;
    }
    const int last = static_cast<int>(run.steps.size()) - 1;
    // With three tables step 2 gives index 1, step 9 is held to the last index 2, and step 0 gives
    // 2 as well.
    return step <= 0 ? last : std::min(step - 1, last);
}

std::string gomoryTableHeading(const analysis::GomoryRun& run, int step) {
    const int shown = gomoryTableOf(run, step);
    if (shown < 0) {
        // Only a reversed range builds no table: its sentences are all there is to say.
        return joined(run.canonical, "\n");
    }
    // How the table came about (its step's lines but the "Таблица N." that closes them), and
    // what it shows.
    const analysis::GomoryStep& s = run.steps[static_cast<std::size_t>(shown)];
    // Leaves out the last line, so the step must have at least one.
    std::vector<std::string> about(s.lines.begin(), s.lines.end() - 1);
    about.insert(about.end(), s.verdict.begin(), s.verdict.end());
    // For the whole solution the ending replaces the last table's own story, but the heading still
    // gives that table's number.
    if (step <= 0) {
        about = run.ending;
    }
    std::string text = joined(about, " ");
    // A line may itself hold a break, which would split the heading.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return fill(gomory_texts::tableHeading,
                {std::to_string(shown + 1), std::to_string(run.steps.size()), text});
}

// `table` must be a valid index. Each row starts with the three fixed cells, then has one cell per
// column of the table.
GomoryGrid gomoryGrid(const analysis::GomoryRun& run, int table) {
    GomoryGrid g;
    const analysis::SimplexTable& t = run.steps[static_cast<std::size_t>(table)].table;
    g.head = {std::string(analysis::texts::gomoryBasis), std::string(analysis::texts::gomoryCb),
              "b"};
    for (const int v : t.columns) {
        g.head.push_back(variable(run, v).name);
    }
    for (int r = 0; r < t.rowCount(); ++r) {
        const analysis::TableVariable& basic = variable(run, t.basis[static_cast<std::size_t>(r)]);
        std::vector<std::string> row{basic.name, analysis::fractionText(basic.objective),
                                     analysis::fractionText(t.rhs[static_cast<std::size_t>(r)])};
        for (int c = 0; c < t.columnCount(); ++c) {
            row.push_back(analysis::fractionText(t.cell(r, c)));
        }
        g.rows.push_back(std::move(row));
    }
    // The estimates have no Cб, so an empty cell holds its place and keeps each estimate under its
    // variable.
    std::vector<std::string> estimates{std::string(analysis::texts::gomoryDelta), "",
                                       analysis::fractionText(t.value)};
    for (const analysis::Fraction& d : t.delta) {
        estimates.push_back(analysis::fractionText(d));
    }
    g.rows.push_back(std::move(estimates));
    if (t.pivot) {
        g.pivotRow = t.pivot->row;
        // Only the column is shifted, past the basis, Cб and b: pivot column 1 becomes grid column
        // 4. Rows need no shift, as the head is kept apart from them.
        g.pivotColumn = t.pivot->column + GomoryGrid::fixedColumns;
    }
    g.cutRow = t.cutRow;
    return g;
}

analysis::Overlay gomoryOverlay(const analysis::GomoryRun& run, int table) {
    analysis::Overlay o;
    const analysis::GomoryStep& s = run.steps[static_cast<std::size_t>(table)];
    // The problem's own two constraints come first, so the region below is bounded by them as well
    // as by the cuts.
    std::vector<analysis::HalfPlane> rows{analysis::constraint(run.parameters, 1),
                                          analysis::constraint(run.parameters, 2)};
    // The first cutsSoFar entries of run.cuts are those made before this table; later ones must
    // not show yet.
    for (int k = 0; k < s.cutsSoFar; ++k) {
        const analysis::GomoryCut& c = run.cuts[static_cast<std::size_t>(k)];
        if (const auto h = halfPlaneOf(c)) {
            rows.push_back(*h);
            o.lines.push_back({*h, std::string(gomory_texts::cutMark) + std::to_string(c.number)});
        }
    }
    // Without cuts no area is added and the picture's own region stays visible.
    if (s.cutsSoFar > 0) {
        try {
            // Set before the clipping, which may throw; the handler takes it back so that the
            // picture is not left without a region.
            o.hidesRegion = true;
            o.areas.push_back({analysis::clip(analysis::rangeBox(run.parameters), rows),
                               analysis::OverlayArea::Fill::region});
        } catch (const std::exception&) {
            // A cut too large for the plane's exact clipping: the lines are still drawn.
            o.hidesRegion = false;
            o.areas.clear();
        }
    }
    const analysis::FractionPoint& p = s.table.point;
    // A try of its own: a failure here costs only the point, and the lines and the area above
    // stay.
    try {
        // The point's coordinates are the table's own; the plane's fractions are 64-bit.
        const analysis::Point at{
            analysis::Rational(boost::multiprecision::numerator(p.x1).convert_to<std::int64_t>(),
                               boost::multiprecision::denominator(p.x1).convert_to<std::int64_t>()),
            analysis::Rational(
                boost::multiprecision::numerator(p.x2).convert_to<std::int64_t>(),
                boost::multiprecision::denominator(p.x2).convert_to<std::int64_t>())};
        // A table with a negative b is not a point of the region (the dual simplex passes such
        // tables, and the last one of a problem without integer points is one): it is pointed
        // at and said to be outside, never drawn as a whole solution.
        const bool inRegion = std::none_of(s.table.rhs.begin(), s.table.rhs.end(),
                                           [](const analysis::Fraction& b) { return b < 0; });
        // Counts only when the point is in the region: (2, 3) gets the record mark there, (5/2, 3)
        // the diamond, and either gets the dot outside.
        const bool whole = analysis::isWhole(p.x1) && analysis::isWhole(p.x2);
        const analysis::OverlayPoint::Mark mark = !inRegion ? analysis::OverlayPoint::Mark::dot
                                                  : whole   ? analysis::OverlayPoint::Mark::record
                                                            : analysis::OverlayPoint::Mark::diamond;
        std::string label =
            std::string(gomory_texts::pointMark) + std::to_string(table + 1) + " " + p.text();
        if (!inRegion) {
            label += gomory_texts::outsideRegion;
        }
        o.points.push_back({at, mark, std::move(label)});
    } catch (const std::exception&) {
        // Beyond 64 bits the point is not marked; the table still names it.
    }
    return o;
}

} // namespace zv::screens
