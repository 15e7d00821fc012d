// A set of variants for a group: problems drawn from a seed, each kept only when it has the
// properties a teacher asked for, checked with the program's own exact methods, and the answer key
// of each. The same seed and settings give the same set on every platform and on the page: the
// draw is the standard Mersenne twister, whose sequence the language fixes, mapped onto a range
// by the program's own rule rather than by the library's distributions, which differ.
#pragma once

#include "analysis/geometry.h"
#include "analysis/integer_optimum.h"
#include "analysis/problem_analysis.h"
#include "core/parameters.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zv::analysis {

// Whole numbers from `low` to `high`, both included.
struct NumberRange {
    int low = 0;
    int high = 0;
    friend bool operator==(const NumberRange&, const NumberRange&) = default;
};

// The draw: a 32-bit Mersenne twister and a mapping onto a range by rejection, so that every
// value of the range is equally likely and the sequence is the same everywhere.
class VariantRandom {
public:
    explicit VariantRandom(std::uint32_t seed) : engine_(seed) {}
    // A value of the range; the range must not be empty.
    int between(NumberRange range);

private:
    std::mt19937 engine_;
};

// How many optimal lattice points a variant must have.
enum class OptimumCount { any, unique, several };

// The properties in the order they are checked (the cheap ones first); `feasible` is asked of
// every variant, the others only when ticked.
enum class Property {
    feasible,          // at least one lattice point of the range satisfies both constraints
    distinct,          // no other variant of the set is the same problem
    fractional,        // the continuous optimum is one point, fractional in both coordinates
    optimumCount,      // the integer optimum is unique, or has at least two points
    roundingMisses,    // no rounding of the continuous optimum is an integer optimum
    branchSubproblems, // branch and bound with the default rules solves a … b subproblems
    gomoryCuts,        // Gomory's method finishes within k cuts
};
inline constexpr int propertyCount = 7;

struct VariantSettings {
    int count = 20; // 1 … maxVariants
    std::uint32_t seed = 1;
    NumberRange objective{1, 9};    // Mx1, Mx2
    NumberRange coefficients{1, 9}; // f1, f2
    NumberRange rightHandSides{5, 60};
    NumberRange x1{0, 10}; // the range of x1 itself: x1st … x1end
    NumberRange x2{0, 10};

    bool roundingMisses = true;
    OptimumCount optimumCount = OptimumCount::unique;
    bool fractional = true;
    bool branchLimits = false;
    int branchMin = 3, branchMax = 15;
    bool gomoryLimit = false;
    int gomoryMax = 5;
    bool distinct = true;

    friend bool operator==(const VariantSettings&, const VariantSettings&) = default;
};

inline constexpr int maxVariants = 100;
// Bounds of what the settings may ask, so that no run of a variant leaves 16 bits.
inline constexpr int maxCoefficient = 99;
inline constexpr int maxRightHandSide = 999;
inline constexpr int maxRangeEnd = 50;

// What is wrong with the settings, in Russian; empty when they can be used.
std::string settingsFault(const VariantSettings& s);

// The continuous optimum over the range, from the clipped region's corners; nothing when the
// region is empty.
std::optional<ContinuousOptimum> continuousOptimum(const Parameters& p);

// Whether one candidate has one property (`distinct` is the set's business and always holds
// here).
bool hasProperty(const Parameters& p, const VariantSettings& s, Property property);

// The property that fails most among the candidates drawn; what the teacher is told.
std::string propertyName(Property property, const VariantSettings& s);

enum class GenerationStatus { done, cancelled, impossible, badSettings };

struct Generation {
    GenerationStatus status = GenerationStatus::done;
    std::vector<Parameters> variants; // the ones found, also when stopped early
    std::string message;              // in Russian, when not done
    std::optional<Property> failing;  // when impossible
    std::int64_t candidates = 0;      // drawn in all
};

// Per variant: candidates drawn before it is given up, and time spent on it. The count decides
// (so a set is the same on any machine); the time is a guard that a slow machine still answers
// within two seconds.
struct GenerationBudget {
    std::int64_t attempts = 40000;
    std::chrono::milliseconds time{1500};
};

// Called after each variant found with how many are done; `cancel`, when set, stops the search
// at the next candidate.
using VariantProgress = std::function<void(int done, int total)>;

Generation generateVariants(const VariantSettings& s, const VariantProgress& progress = {},
                            const std::atomic<bool>* cancel = nullptr,
                            GenerationBudget budget = {});

// The same search a piece at a time, for a caller with no second thread that must keep
// answering between pieces (the page): the same candidates in the same order, so the same set.
// The time guard counts only the time spent inside advance().
class VariantSearch {
public:
    explicit VariantSearch(const VariantSettings& s, GenerationBudget budget = {});
    // Draws at most `candidates` more; false once the search has ended, when result() is final.
    bool advance(std::int64_t candidates);
    // The variants found so far; once ended, the status and message too.
    const Generation& result() const { return g_; }
    Generation take() { return std::move(g_); }
    bool ended() const { return ended_; }

private:
    friend Generation generateVariants(const VariantSettings&, const VariantProgress&,
                                       const std::atomic<bool>*, GenerationBudget);
    bool run(std::int64_t candidates, const VariantProgress& progress,
             const std::atomic<bool>* cancel);

    VariantSettings s_;
    GenerationBudget budget_;
    std::vector<Property> checks_;
    VariantRandom random_;
    std::set<std::array<std::int16_t, 8>> seen_;
    // Per property: candidates that came to its check, and those it turned away.
    std::array<std::int64_t, propertyCount> reached_{};
    std::array<std::int64_t, propertyCount> rejected_{};
    // Of the variant being looked for: candidates drawn and time spent in earlier pieces.
    std::int64_t attempt_ = 0;
    std::chrono::steady_clock::duration spent_{};
    Generation g_;
    bool ended_ = false;
};

// The answer key of one variant.
struct VariantAnswer {
    std::optional<IntegerOptimum> integer;
    std::optional<ContinuousOptimum> continuous;
    int subproblems = 0; // branch and bound, default rules
    std::optional<std::int64_t> branchValue;
    std::int64_t branchX1 = 0, branchX2 = 0;
    // Gomory's cuts until a whole optimum; nothing when the method stopped unfinished or found
    // the region empty.
    std::optional<int> gomoryCuts;
};

VariantAnswer answerOf(const Parameters& p);

} // namespace zv::analysis
