// The two commands of the "Примеры" menu: a problem from the course handbook, a random problem.
#pragma once

#include "presets/preset_host.h"

#include <array>
#include <string_view>

namespace zv {

// One text per parameter field, in the order of Field.
using ProblemTexts = std::array<std::string_view, fieldCount>;

extern const std::array<ProblemTexts, 10> textbookProblems;

// Asks for a number 1 … 10, then clears the window, loads that row and runs it. A cancelled
// or empty answer changes nothing; an answer that names no row changes nothing and says so.
void loadTextbookProblem(PresetHost& host);

// Clears the window, writes the texts into the fields in the order a handbook row is written and
// runs them: what opening a problem file does too.
void loadProblem(PresetHost& host, const ProblemTexts& texts);

// Clears the window, draws a small random problem, writes it into the fields and runs it.
void loadRandomProblem(PresetHost& host);

} // namespace zv
