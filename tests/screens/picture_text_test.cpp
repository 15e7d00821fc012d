// What the graph's saved pictures carry as text: the run's problem, or that there is none yet.
#include "screens/problem_text.h"

#include <gtest/gtest.h>

namespace zv::screens {
namespace {

using Outcome = analysis::RunFacts::Outcome;

const Parameters rounding{
    .Mx1 = 5, .Mx2 = 4, .f1 = {6, 4}, .f2 = {1, 2}, .fl = {24, 6}, .x1r = {0, 6}, .x2r = {0, 6}};

// A run that went, stopped or was refused keeps its problem; before a run and after Clear the
// picture has none, and says so.
TEST(PictureText, TheRunsProblemOrNone) {
    const struct {
        Outcome outcome;
        bool hasProblem;
    } rows[] = {{Outcome::none, false},
                {Outcome::cleared, false},
                {Outcome::solved, true},
                {Outcome::stopped, true},
                {Outcome::refused, true}};
    for (const auto& row : rows) {
        analysis::RunFacts run;
        run.outcome = row.outcome;
        run.parameters = rounding;
        EXPECT_EQ(problemOf(run).has_value(), row.hasProblem) << static_cast<int>(row.outcome);
    }
    EXPECT_EQ(pictureDescription(std::nullopt, ""),
              "Задача:\nЗадачи нет: перебор ещё не выполнен.");
    EXPECT_EQ(pictureDescription(rounding, "Максимум ЦФ = 20."),
              "Задача:\nЦФ = 5·x1 + 4·x2 → max\n6·x1 + 4·x2 ≤ 24\n1·x1 + 2·x2 ≤ 6\n"
              "x1 от 0 до 6, x2 от 0 до 6; x1 и x2 — целые\n\nМаксимум ЦФ = 20.");
}

} // namespace
} // namespace zv::screens
