// What the last run of the enumeration gave, as far as the picture and the methods beside it
// need it. Kept apart from the picture's geometry so that a window header can hold it: moc reads
// those headers and cannot parse the rest of analysis/.
#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::analysis {

using zv::LatticePoint; // spelled analysis::LatticePoint in the picture's readers

struct RunFacts {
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
    static RunFacts solved(const ProblemState& state);
    static RunFacts stopped(const ProblemState& state, std::string error);
    static RunFacts refused(std::string error);
    static RunFacts cleared();
};

} // namespace zv::analysis
