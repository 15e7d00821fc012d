// The Gomory protocol as text: the linear forms the course writes and the aligned tables.
#include "analysis/gomory.h"
#include "analysis/texts.h"

#include <algorithm>
#include <cstddef>

namespace zv::analysis {
namespace {

// "2x1", "-x3", "1/2·x4": how a course writes one term.
std::string term(const Fraction& c, const std::string& name, bool first) {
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
        n += (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

std::string padLeft(const std::string& s, std::size_t w) {
    return std::string(w > width(s) ? w - width(s) : 0, ' ') + s;
}

std::string padRight(const std::string& s, std::size_t w) {
    return s + std::string(w > width(s) ? w - width(s) : 0, ' ');
}

} // namespace

std::string linearText(const std::vector<std::pair<Fraction, std::string>>& terms) {
    std::string t;
    for (const auto& [c, name] : terms) {
        if (c != 0) {
            t += term(c, name, t.empty());
        }
    }
    return t.empty() ? "0" : t;
}

std::vector<std::string> tableLines(const GomoryRun& run, const SimplexTable& t, bool full) {
    // Cells: the basis, Cb, b, one per column; the pivot in brackets, the cut's row marked.
    std::vector<std::vector<std::string>> cells;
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
            if (t.pivot && static_cast<std::size_t>(t.pivot->row) == i &&
                static_cast<std::size_t>(t.pivot->column) == j) {
                cell.insert(0, 1, '[').push_back(']');
            }
            row.push_back(cell);
        }
        cells.push_back(row);
    }
    std::vector<std::string> last{std::string(texts::gomoryDelta), "", fractionText(t.value)};
    for (const std::size_t j : shown) {
        last.push_back(fractionText(t.delta[j]));
    }
    cells.push_back(last);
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
    const bool full = step.table.columnCount() <= gomoryFullTableColumns;
    if (!full) {
        out.emplace_back(texts::gomoryShortTable);
    }
    if (tableAt != nullptr) {
        *tableAt = out.size();
    }
    const std::vector<std::string> t = tableLines(run, step.table, full);
    out.insert(out.end(), t.begin(), t.end());
    out.insert(out.end(), step.verdict.begin(), step.verdict.end());
    return out;
}

} // namespace zv::analysis
