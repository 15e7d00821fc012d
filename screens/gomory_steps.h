// Gomory's cuts as the method's step window shows them, without a window, so that the desktop's
// window and the page show the same: the protocol's paragraphs and step titles, the heading and
// the cells of each table, and what the graph draws for a table.
#pragma once

#include "analysis/gomory.h"
#include "analysis/picture.h"
#include "analysis/run_facts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zv::screens {

// The enumeration's result of the run, for the protocol's last check.
analysis::EnumerationCheck gomoryCheck(const analysis::RunFacts& run);

// One paragraph of the protocol: its lines, the step it tells (0 for none, like the problem or
// the answer), and the lines [keptFrom, keptTo) that are a table's rows, which a view never wraps.
struct StepParagraph {
    std::vector<std::string> lines;
    int step = 0;
    std::size_t keptFrom = 0;
    std::size_t keptTo = 0;
};
// The paragraph's lines, each ended by LF but the last.
std::string paragraphText(const StepParagraph& paragraph);

// The worked solution: the canonical form with the rules, a paragraph per table, the ending;
// and a title per table for the step line ("таблица 2, симплекс-метод").
struct GomorySteps {
    std::vector<StepParagraph> paragraphs;
    std::vector<std::string> titles;
};
GomorySteps gomorySteps(const analysis::GomoryRun& run);
// Each paragraph's text, for the protocol copied and saved (screens/step_protocol.h).
std::vector<std::string> paragraphTexts(const GomorySteps& steps);

// The table a step shows: the step's own (steps from 1), the last one for "all" (0); -1 when the
// run built none.
int gomoryTableOf(const analysis::GomoryRun& run, int step);

// The line above the table of `step`: its number, the count of tables, how it came about and what
// it shows; for "all", the protocol's ending. Without tables, the canonical form alone.
std::string gomoryTableHeading(const analysis::GomoryRun& run, int step);

// One table as a grid: the basis, Cб, b and a column per variable; a line per row, then the
// estimates. Pivot and the cut's row in the grid's rows and columns.
struct GomoryGrid {
    static constexpr int fixedColumns = 3;
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows; // the table's rows, then the estimates
    std::optional<int> pivotRow;
    std::optional<int> pivotColumn;
    std::optional<int> cutRow;
};
GomoryGrid gomoryGrid(const analysis::GomoryRun& run, int table);

// The tints of the pivot, of the cut's row and of the estimates, which the legend names.
struct Tint {
    int red = 0;
    int green = 0;
    int blue = 0;
};
inline constexpr Tint pivotTint{255, 214, 102};
inline constexpr Tint cutRowTint{190, 222, 255};
inline constexpr Tint estimateTint{238, 238, 238};
// "#ffd666", as a style sheet writes a colour.
std::string tintName(Tint tint);

// Every cut made before the table, the region they leave and the table's point.
analysis::Overlay gomoryOverlay(const analysis::GomoryRun& run, int table);

} // namespace zv::screens
