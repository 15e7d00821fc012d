// The Gomory protocol as text: the linear forms the course writes, the aligned tables and the
// last lines, with the check against the enumeration.
#include "analysis/gomory.h"
#include "analysis/texts.h"
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "core/problem_state.h"
#include "core/texts.h"

#include <algorithm>
#include <cstddef>

namespace zv::analysis {
namespace {

using zv::texts::fill;

// "2x1", "-x3", "1/2·x4": how a course writes one term.
std::string term(const Fraction& c, const std::string& name, bool first) {
    // The sign goes into the joiner and m keeps only the size, so a negative term after another
    // reads " - x3", not " + -x3". With c = -1/2, name "x4" and first false the result is " -
    // 1/2·x4". A zero c would come out as "0x4", so the caller has to drop zero terms.
    const Fraction m = c < 0 ? Fraction(-c) : c;
    std::string t = first ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
    if (m != 1) {
        t += fractionText(m);
        if (!isWhole(m)) {
            t += "·";
        }
    }
    return t + name;
}

// Pads to a width counted in characters, not bytes.
std::size_t width(const std::string& s) {
    std::size_t n = 0;
    for (const char ch : s) {
        // In UTF-8 every byte after a character's first has the form 10xxxxxx, so those bytes are
        // skipped: "Δ" is two bytes but counts as 1.
        n += (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

std::string padLeft(const std::string& s, std::size_t w) {
    // The comparison comes before the subtraction because both are unsigned: a text wider than w
    // would wrap to a huge count. Such a text is returned unpadded.
    return std::string(w > width(s) ? w - width(s) : 0, ' ') + s;
}

std::string padRight(const std::string& s, std::size_t w) {
    return s + std::string(w > width(s) ? w - width(s) : 0, ' ');
}

// Whether the method's answer agrees with the enumeration's, when there is one to compare.
std::string_view agreement(bool same, bool answered) {
    // A run that stopped at a limit has nothing to compare, so the sentence just ends with a full
    // stop.
    if (!answered) {
        return ".";
    }
    return same ? texts::gomoryAgrees : texts::gomoryDisagrees;
}

} // namespace

Fraction SimplexTable::cell(int row, int column) const {
    const std::size_t i = static_cast<std::size_t>(row);
    // Two kinds of index meet here: `basis` holds variable indices, while `nonbasic` holds column
    // positions. The position is therefore translated for the first test and used as it stands in
    // the search below.
    const int v = columns[static_cast<std::size_t>(column)];
    if (basis[i] == v) {
        return 1;
    }
    const auto it = std::find(nonbasic.begin(), nonbasic.end(), column);
    if (it == nonbasic.end()) {
        return 0; // another basic variable's unit column
    }
    return nonbasicCells[static_cast<std::size_t>(it - nonbasic.begin())][i];
}

std::string FractionPoint::text() const {
    return "(" + fractionText(x1) + "; " + fractionText(x2) + ")";
}

EnumerationCheck enumerateForCheck(const Parameters& p) {
    ProblemState s;
    // Assigns only the Parameters part of the state; the rest keeps its initial values, so the
    // enumeration starts fresh.
    static_cast<Parameters&>(s) = p;
    StringTarget report;
    StringTarget answer;
    EnumerationCheck c;
    // Only a limit becomes a result of the check; any other exception passes on to the caller.
    try {
        runEnumeration(s, report, answer);
    } catch (const LimitError& e) {
        c.kind = EnumerationCheck::Kind::Limit;
        c.limit = e.what();
        return c;
    }
    // With no feasible point, c keeps its default kind, NoFeasible.
    if (!s.feasible.empty()) {
        c.kind = EnumerationCheck::Kind::Maximum;
        c.maximum = s.maximum;
    }
    return c;
}

std::vector<std::string> endingLines(const GomoryRun& run,
                                     const std::optional<EnumerationCheck>& check) {
    std::vector<std::string> e;
    const bool found = run.outcome == GomoryOutcome::Integer;
    // At the cut or pivot limit both `found` and `none` are false, which is how agreement() learns
    // that the method gave no answer.
    const bool none =
        run.outcome == GomoryOutcome::EmptyRange || run.outcome == GomoryOutcome::EmptyRegion;
    if (check) {
        switch (check->kind) {
        case EnumerationCheck::Kind::Limit:
            e.push_back(fill(texts::enumerationStopped, {errorSentence(check->limit)}));
            break;
        case EnumerationCheck::Kind::NoFeasible:
            e.push_back(fill(texts::gomoryCheckNone, {agreement(none, none || found)}));
            break;
        case EnumerationCheck::Kind::Maximum: {
            // `found` is tested first because `value` is filled only for a whole optimum. If the
            // enumeration has maximum 7 and the run ended empty, `same` is false while found ||
            // none is true, so a disagreement is reported.
            const bool same = found && *run.value == Fraction(check->maximum);
            e.push_back(fill(texts::gomoryCheckMaximum,
                             {std::to_string(check->maximum), agreement(same, found || none)}));
            break;
        }
        }
    }
    const auto cutCount = static_cast<std::int64_t>(run.cuts.size());
    const std::string cuts = zv::texts::counted(cutCount, texts::cutsWord);
    switch (run.outcome) {
    case GomoryOutcome::Integer:
        e.push_back(fill(texts::gomoryAnswer, {fractionText(*run.value), run.point->text(), cuts}));
        break;
    case GomoryOutcome::EmptyRange:
    case GomoryOutcome::EmptyRegion:
        e.push_back(fill(texts::gomoryAnswerNone, {texts::noIntegerPoints, cuts}));
        break;
    case GomoryOutcome::CutLimit:
        e.push_back(
            fill(texts::gomoryAnswerStopped, {zv::texts::counted(cutCount, texts::cutsAfterWord)}));
        break;
    case GomoryOutcome::PivotLimit:
        // This stop is measured in pivots, so the count comes from run.pivots and not from the
        // cuts.
        e.push_back(fill(texts::gomoryAnswerStopped,
                         {zv::texts::counted(run.pivots, texts::pivotsAfterWord) +
                          std::string(texts::simplexWords)}));
        break;
    }
    return e;
}

std::string linearText(const std::vector<std::pair<Fraction, std::string>>& terms) {
    std::string t;
    for (const auto& [c, name] : terms) {
        if (c != 0) {
            // Testing t.empty() rather than the position makes the first non-zero term the leading
            // one: 0·x1, -1·x2, 1/2·x4 gives "-x2 + 1/2·x4".
            t += term(c, name, t.empty());
        }
    }
    return t.empty() ? "0" : t;
}

std::vector<std::string> tableLines(const GomoryRun& run, const SimplexTable& t, bool full) {
    // Cells: the basis, Cb, b, one per column; the pivot in brackets, the cut's row marked.
    std::vector<std::vector<std::string>> cells;
    // Column positions, ascending. The head, the rows and the estimates all walk this one list,
    // which keeps their cells under the right names.
    std::vector<std::size_t> shown;
    for (std::size_t j = 0; j < t.columns.size(); ++j) {
        if (full || std::find(t.nonbasic.begin(), t.nonbasic.end(), static_cast<int>(j)) !=
                        t.nonbasic.end()) {
            shown.push_back(j);
        }
    }
    std::vector<std::string> head{std::string(texts::gomoryBasis), std::string(texts::gomoryCb),
                                  "b"};
    for (const std::size_t j : shown) {
        head.push_back(run.variables[static_cast<std::size_t>(t.columns[j])].name);
    }
    cells.push_back(head);
    for (std::size_t i = 0; i < t.basis.size(); ++i) {
        const TableVariable& b = run.variables[static_cast<std::size_t>(t.basis[i])];
        std::vector<std::string> row{b.name, fractionText(b.objective), fractionText(t.rhs[i])};
        for (const std::size_t j : shown) {
            std::string cell = fractionText(t.cell(static_cast<int>(i), static_cast<int>(j)));
            // The pivot holds a column position, so it is compared with j and not with the
            // variable index. An entering variable is non-basic, so its column is present in the
            // short form too.
            if (t.pivot && static_cast<std::size_t>(t.pivot->row) == i &&
                static_cast<std::size_t>(t.pivot->column) == j) {
                // The brackets are added before the widths are measured, so they count towards the
                // column's width.
                cell.insert(0, 1, '[').push_back(']');
            }
            row.push_back(cell);
        }
        cells.push_back(row);
    }
    // The empty text holds the Cb place, so the objective's value lands under b.
    std::vector<std::string> last{std::string(texts::gomoryDelta), "", fractionText(t.value)};
    for (const std::size_t j : shown) {
        last.push_back(fractionText(t.delta[j]));
    }
    cells.push_back(last);
    // Every row has the head's length, three cells plus one per shown column, so w[j] stays in
    // range.
    std::vector<std::size_t> w(head.size(), 0);
    for (const auto& row : cells) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            w[j] = std::max(w[j], width(row[j]));
        }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string line = padRight(cells[i][0], w[0]);
        for (std::size_t j = 1; j < cells[i].size(); ++j) {
            line += " " + padLeft(cells[i][j], w[j]);
        }
        if (t.cutRow && i == static_cast<std::size_t>(*t.cutRow) + 1) {
            line += " *";
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> protocolLines(const GomoryRun& run) {
    std::vector<std::string> out = run.canonical;
    for (const GomoryStep& s : run.steps) {
        // An empty line separates each step from what precedes it.
        out.emplace_back();
        const std::vector<std::string> step = stepLines(run, s);
        out.insert(out.end(), step.begin(), step.end());
    }
    out.emplace_back();
    out.insert(out.end(), run.ending.begin(), run.ending.end());
    return out;
}

std::vector<std::string> stepLines(const GomoryRun& run, const GomoryStep& step,
                                   std::size_t* tableAt) {
    std::vector<std::string> out = step.lines;
    // A table of exactly 16 columns is still written in full; 17 switches to the short form.
    const bool full = step.table.columnCount() <= gomoryFullTableColumns;
    if (!full) {
        out.emplace_back(texts::gomoryShortTable);
    }
    // Taken after the step's text and the short-form note, so it points at the table's head; the
    // table then fills rowCount() + 2 lines from there.
    if (tableAt != nullptr) {
        *tableAt = out.size();
    }
    const std::vector<std::string> t = tableLines(run, step.table, full);
    out.insert(out.end(), t.begin(), t.end());
    out.insert(out.end(), step.verdict.begin(), step.verdict.end());
    return out;
}

} // namespace zv::analysis
