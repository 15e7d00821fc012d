#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::ui {

// A point (x1, x2) of the problem's lattice.
using LatticePoint = Int16Pair;

// What the graph window needs of the main window's last run: the problem it read, how it
// ended, and the points its answer names.
struct GraphRun {
    enum class Outcome {
        none,    // no run yet
        cleared, // the fields were cleared since the last run
        solved,  // the run went through every point
        stopped, // the run stopped at a limit; `error` says where
        refused, // a field held a number out of range, so nothing ran; `error` says which
    };

    Outcome outcome = Outcome::none;
    Parameters parameters;
    std::string error;
    // The answer's maximum, when the run found a feasible point.
    std::optional<std::int16_t> maximum;
    // The points that reach it, in the order the answer names them.
    std::vector<LatticePoint> optimum;

    // After a complete run: the maximum and its points as the feasible list holds them.
    static GraphRun solved(const ProblemState& state);
    static GraphRun stopped(const ProblemState& state, std::string error);
    static GraphRun refused(std::string error);
    static GraphRun cleared();
};

} // namespace zv::ui
