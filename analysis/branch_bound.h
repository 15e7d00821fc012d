// Branch and bound on a problem, step by step and exact: every subproblem with the bounds it adds,
// its continuous optimum as fractions and what became of it, in the order it was solved, and the
// worked solution in Russian as a student writes it.
//
// A subproblem is the range box with the branch bounds applied, cut by both constraints: the
// bounds x_j <= k and x_j >= k + 1 only move the box's sides, so its continuous region is the
// clipped polygon and its optimum a corner of it (no simplex is needed in two variables).
//
// Size of the numbers: a box side lies within -32768 … 32768 (a bound is the floor of a
// coordinate inside the box, plus one) and every line has coefficients of at most 2^15 in
// magnitude, so a corner, which lies in the box, is n/d with d <= 2^31 and |n| <= 2^46; a value
// Mx1·x1 + Mx2·x2 there is at most 2^31 in magnitude over a denominator dividing d, so its
// numerator stays below 2^62: the library's 64-bit fractions never overflow, with no 16-bit
// limit on the method itself.
#pragma once

#include "analysis/geometry.h"
#include "analysis/rational.h"
#include "core/parameters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::analysis {

// Which fractional variable a subproblem is branched on.
enum class BranchVariable {
    largerFraction, // the one whose fractional part is larger; x1 on a tie
    x1First,        // x1 when it is fractional, else x2
    x2First,        // x2 when it is fractional, else x1
};

// Which waiting subproblem is solved next.
enum class NodeOrder {
    depthLowerFirst, // depth first, the "<=" branch first
    depthUpperFirst, // depth first, the ">=" branch first
    bestBound,       // the one whose parent's value is largest; the earlier created on a tie
};

struct BranchRules {
    BranchVariable variable = BranchVariable::largerFraction;
    NodeOrder order = NodeOrder::depthLowerFirst;
    friend bool operator==(const BranchRules&, const BranchRules&) = default;
};

// The bound a branch adds: x_variable <= value, or x_variable >= value.
struct BranchBound {
    int variable = 1;  // 1 or 2
    bool upper = true; // "<=" when true, ">=" when false
    std::int64_t value = 0;

    // "x2 <= 1", "x1 >= 4".
    std::string text() const;
    friend bool operator==(const BranchBound&, const BranchBound&) = default;
};

enum class Fate {
    waiting,    // not solved: the search stopped at the cap first
    infeasible, // no point satisfies the subproblem
    integer,    // its continuous optimum is a whole-number point
    cutOff,     // its value is not larger than the record, so the branch cannot improve it
    branched,   // split on a fractional variable
};

struct Subproblem {
    int number = 1; // in the order created; the root is 1
    int parent = 0; // its number, 0 for the root
    int step = 0;   // in the order solved, from 1; 0 while waiting
    int depth = 0;
    std::optional<BranchBound> bound; // the one it adds to its parent's; none at the root
    Box box;                          // the range with every bound on its path applied
    Polygon region;                   // the box cut by both constraints

    // Known once solved and feasible.
    std::optional<Rational> value;
    std::optional<Point> point; // the optimum taken (the chosen corner when not unique)
    std::vector<Point> optimal; // every optimal corner: two ends of an edge when not unique

    Fate fate = Fate::waiting;
    bool newRecord = false;             // an integer optimum better than the record before it
    std::optional<std::int64_t> record; // the record when it was solved, before it
    int branchVariable = 0;             // when branched: 1 or 2
    std::vector<int> children;          // numbers, the "<=" branch first

    bool unique() const { return optimal.size() <= 1; }
};

struct BranchAndBound {
    Parameters parameters;
    BranchRules rules;
    std::vector<Subproblem> nodes; // by number: nodes[n - 1]
    std::vector<int> order;        // numbers in the order solved
    // The best whole-number point found and its value; none when no integer subproblem came up.
    std::optional<std::int64_t> recordValue;
    std::int64_t recordX1 = 0, recordX2 = 0;
    int recordNode = 0;
    // The cap was reached with subproblems still waiting: the record is the best so far, not
    // proven optimal.
    bool stoppedAtCap = false;

    const Subproblem& node(int number) const { return nodes[static_cast<std::size_t>(number - 1)]; }
};

// Subproblems solved at most; past it the search stops with the best point so far. Measured: the
// worst trees a search of 16-bit problems found stay far below it, and this many take well under
// a second (see the README).
inline constexpr int subproblemCap = 20000;

BranchAndBound branchAndBound(const Parameters& p, BranchRules rules = {}, int cap = subproblemCap);

// What the enumeration of the same problem said, for the answer's last line.
struct EnumerationSummary {
    enum class Outcome { none, solved, stopped };
    Outcome outcome = Outcome::none;
    std::optional<std::int64_t> maximum; // when solved with a feasible point
    std::vector<std::pair<std::int64_t, std::int64_t>> optimum;
    std::string error; // when stopped: the run's reason
};

// The worked solution: a paragraph on the problem and the rules, one per solved subproblem in the
// order solved (paragraph k tells step k), one on the cap when it was reached, and the answer,
// which begins "Ответ:".
struct Protocol {
    std::vector<std::string> paragraphs;
};
Protocol protocolOf(const BranchAndBound& b, const EnumerationSummary& run = {});

// Where each node of the tree is drawn, across: x in node widths (the root at 0), one row per
// depth. Subtrees are packed as close as their outlines allow with one width between nodes, a
// parent centred over its two children, so a long thin path of branches stays narrow. By number:
// x[n - 1].
std::vector<double> treeColumns(const BranchAndBound& b);

// Short texts for the tree: "ветвление", "целое", "рекорд", "отсечена", "нет решений", "не
// решена"; and the rules in words.
std::string fateWord(const Subproblem& s);
std::string variableRuleText(BranchVariable v);
std::string orderRuleText(NodeOrder o);

} // namespace zv::analysis
