// A variant set's contents that need no window: the problem file of its variants, the table of
// answers for a gradebook and the answer key's lines, so that the desktop, its command line and
// the page write the same bytes.
#pragma once

#include "analysis/run_facts.h"
#include "analysis/variants.h"
#include "core/parameters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::screens {

// The problem «Проверить мой ответ» checks against: the last run's, whether it went through or
// stopped at a 16-bit limit (the check is exact beyond it); none before a run, after Clear or a
// refusal.
std::optional<Parameters> checkedProblem(const analysis::RunFacts& run);

// A variant with its answer key, as every file of the set shows it.
struct KeyedVariant {
    Parameters problem;
    analysis::VariantAnswer answer;
    // Every optimal lattice point, in order of x1, then x2.
    std::vector<std::pair<std::int64_t, std::int64_t>> optimalPoints;
};

std::vector<KeyedVariant> keyed(const std::vector<Parameters>& variants);

// "Вариант 3".
std::string variantTitle(int number);
// The problem file: the variants titled «Вариант 1» …, in order, each with the set's seed.
std::string variantProblemFile(const std::vector<Parameters>& variants, std::uint32_t seed);
// The table of answers, UTF-8 with a byte-order mark (which spreadsheets need to take it as
// UTF-8), ";" between columns as a Russian spreadsheet splits them, CR LF line ends.
std::string answerTable(const std::vector<KeyedVariant>& variants);
// The answer key of one variant, a line each: the integer optimum, the continuous one, branch
// and bound, Gomory's cuts.
std::vector<std::string> answerLines(const KeyedVariant& variant);
// The empty grid of a task's page, to draw the graph on by hand: unit squares over the range and
// the axes through 0, one spare unit beyond the range's far ends.
struct TaskGrid {
    int x1low, x1high, x2low, x2high;
};
TaskGrid taskGrid(const Parameters& problem);

// "(4; 0), (3; 1)".
std::string pointsText(const std::vector<std::pair<std::int64_t, std::int64_t>>& points);

} // namespace zv::screens
