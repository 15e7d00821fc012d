// The problem written out as a textbook writes it, a line each: the objective, the two
// constraints, the range; for the graph's handout and a variant set's pages, on the desktop and
// on the page alike.
#pragma once

#include "analysis/run_facts.h"
#include "core/parameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::screens {

std::vector<std::string> problemLines(const Parameters& problem);
// The lines joined by "\n".
std::string problemText(const Parameters& problem);

// The problem of a run as its pictures write it out: the one typed for it, also when its numbers
// were refused; none before the first run and after Clear.
std::optional<Parameters> problemOf(const analysis::RunFacts& run);
// What a saved picture of the graph carries as text beside its pixels: the problem under its
// heading (or that there is none yet), then the panel's verdicts.
std::string pictureDescription(const std::optional<Parameters>& problem, std::string_view verdicts);

} // namespace zv::screens
