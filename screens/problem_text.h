// The problem written out as a textbook writes it, a line each: the objective, the two
// constraints, the range; for the graph's handout and a variant set's pages, on the desktop and
// on the page alike.
#pragma once

#include "core/parameters.h"

#include <string>
#include <vector>

namespace zv::screens {

std::vector<std::string> problemLines(const Parameters& problem);
// The lines joined by "\n".
std::string problemText(const Parameters& problem);

} // namespace zv::screens
