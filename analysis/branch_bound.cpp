/*
 * Searches for the best whole-number point by splitting the range box, then lays the search out as
 * a tree and as worked text. branchAndBound keeps subproblems in one vector, where number n sits
 * at index n - 1, while Waiting holds the numbers still to be solved. A subproblem is solved by
 * comparing the corners of its clipped polygon, after which it is closed or gets two children
 * appended. The layout and the protocol only read the finished result; they depend on children
 * having larger numbers than their parent and on the record stored with each solved node.
 */
#include "analysis/branch_bound.h"

#include "analysis/problem_analysis.h"
#include "analysis/texts.h"
#include "core/limit_error.h"
#include "core/runtime.h"
#include "core/texts.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace zv::analysis {
namespace {

using zv::texts::fill;

// Lies in [0, 1) for negative values too: -3/2 has floor -2, which leaves 1/2.
Rational fraction(const Rational& v) {
    return v - Rational(v.floor());
}

bool lexLess(const Point& a, const Point& b) {
    return a.x1 < b.x1 || (a.x1 == b.x1 && a.x2 < b.x2);
}

bool wholePoint(const Point& p) {
    return p.x1.isInteger() && p.x2.isInteger();
}

// Of several optimal corners, a whole-number one if there is any (it solves the subproblem at
// once), else the one with the smaller x1, then the smaller x2.
Point chosenCorner(const std::vector<Point>& optimal) {
    // Stays null until the first corner, so the list must not be empty; solve calls this only
    // after storing at least one optimal corner.
    const Point* best = nullptr;
    for (const Point& p : optimal) {
        if (best == nullptr || (wholePoint(p) && !wholePoint(*best)) ||
            (wholePoint(p) == wholePoint(*best) && lexLess(p, *best))) {
            best = &p;
        }
    }
    return *best;
}

// Needs a point with at least one fractional coordinate, because the fallback answer is not
// checked: with x1 whole, 2 is returned without looking at x2. The caller has already set whole
// points aside.
int branchOn(const Point& p, BranchVariable rule) {
    const bool f1 = !p.x1.isInteger();
    const bool f2 = !p.x2.isInteger();
    switch (rule) {
    case BranchVariable::x1First:
        return f1 ? 1 : 2;
    case BranchVariable::x2First:
        return f2 ? 2 : 1;
    case BranchVariable::largerFraction:
        break;
    }
    if (f1 && f2) {
        // The strict comparison leaves a tie to x1. For (5/2; 8/3) the fractions are 1/2 and 2/3,
        // so x2 is taken.
        return fraction(p.x2) > fraction(p.x1) ? 2 : 1;
    }
    return f1 ? 1 : 2;
}

// Leaves value and point empty when nothing of the box survives the constraints; the caller reads
// that as infeasible. Corners are appended to s.optimal, so a subproblem may be solved only once.
void solve(const Parameters& p, Subproblem& s) {
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};
    s.region = clip(s.box, rows);
    if (s.region.vertices.empty()) {
        return;
    }
    // Starts from a real corner, not from 0, because the objective may be negative over the whole
    // region.
    Rational best = valueAt(p.Mx1, p.Mx2, s.region.vertices.front());
    for (const Point& v : s.region.vertices) {
        best = std::max(best, valueAt(p.Mx1, p.Mx2, v));
    }
    for (const Point& v : s.region.vertices) {
        // Exact fractions make this equality reliable: corners of an optimal edge tie exactly, and
        // both are kept.
        if (valueAt(p.Mx1, p.Mx2, v) == best) {
            s.optimal.push_back(v);
        }
    }
    s.value = best;
    s.point = chosenCorner(s.optimal);
}

// The waiting subproblems, in the order the rules take them.
class Waiting {
public:
    explicit Waiting(NodeOrder order) : order_(order) {}

    bool empty() const { return order_ == NodeOrder::bestBound ? heap_.empty() : stack_.empty(); }

    // The children of one subproblem with the bound they inherit, the "<=" branch first.
    void add(int lower, int upper, const Rational& parentValue) {
        // The stack is taken from its back, so the child to be solved first is pushed last.
        switch (order_) {
        case NodeOrder::depthLowerFirst:
            stack_.push_back(upper);
            stack_.push_back(lower);
            break;
        case NodeOrder::depthUpperFirst:
            stack_.push_back(lower);
            stack_.push_back(upper);
            break;
        case NodeOrder::bestBound:
            // Both children carry the parent's value, as their own is not known until they are
            // solved; the tie between them goes to the smaller number, the "<=" branch.
            heap_.push({parentValue, lower});
            heap_.push({parentValue, upper});
            break;
        }
    }
    // Pushes the root into both containers and empties the one this order does not use. The bound
    // 0 has no effect, since the root is alone in the heap.
    void addRoot() {
        stack_.push_back(1);
        heap_.push({Rational(0), 1});
        if (order_ == NodeOrder::bestBound) {
            stack_.clear();
        } else {
            heap_ = {};
        }
    }

    // Must not be called when empty() is true: neither container checks for it.
    int take() {
        if (order_ == NodeOrder::bestBound) {
            const int n = heap_.top().number;
            heap_.pop();
            return n;
        }
        const int n = stack_.back();
        stack_.pop_back();
        return n;
    }

private:
    struct Entry {
        Rational bound;
        int number;
        // The heap's top is the largest: a larger bound, then a smaller number.
        friend bool operator<(const Entry& a, const Entry& b) {
            // The numbers are compared crosswise to reverse their order. With equal bounds, entry
            // 3 is less than entry 2, so 2 comes to the top.
            return std::tie(a.bound, b.number) < std::tie(b.bound, a.number);
        }
    };
    NodeOrder order_;
    std::vector<int> stack_;
    std::priority_queue<Entry> heap_;
};

} // namespace

std::string BranchBound::text() const {
    return "x" + formatPlain(variable) + (upper ? " ≤ " : " ≥ ") + formatPlain(value);
}

// Solves one waiting subproblem per round and gives it one of four fates: infeasible, integer, cut
// off or branched. Splitting drops only the strip between two neighbouring whole numbers, so no
// whole-number point is lost, and both children have smaller boxes, so the search ends even
// without the cap.
BranchAndBound branchAndBound(const Parameters& p, BranchRules rules, int cap) {
    BranchAndBound b;
    b.parameters = p;
    b.rules = rules;
    Subproblem root;
    root.box = rangeBox(p);
    b.nodes.push_back(root);
    Waiting waiting(rules.order);
    waiting.addRoot();

    while (!waiting.empty()) {
        // Tested only while something is waiting, so a search that finishes on exactly its last
        // allowed step is not marked as stopped.
        if (static_cast<int>(b.order.size()) >= cap) {
            b.stoppedAtCap = true;
            break;
        }
        const int number = waiting.take();
        // Index, not reference: branching appends to the vector.
        const auto at = static_cast<std::size_t>(number - 1);
        b.order.push_back(number);
        b.nodes[at].step = static_cast<int>(b.order.size());
        // Stored before solving, so the protocol can quote the record this subproblem was measured
        // against, even if it then sets a new one.
        b.nodes[at].record = b.recordValue;
        solve(p, b.nodes[at]);
        Subproblem& s = b.nodes[at];
        if (!s.value) {
            s.fate = Fate::infeasible;
            continue;
        }
        if (wholePoint(*s.point)) {
            s.fate = Fate::integer;
            // A whole point's value is a whole number.
            const std::int64_t v = s.value->numerator();
            // Strictly greater, so among points of equal value the first one found stays the
            // record.
            if (!b.recordValue || v > *b.recordValue) {
                s.newRecord = true;
                b.recordValue = v;
                b.recordX1 = s.point->x1.numerator();
                b.recordX2 = s.point->x2.numerator();
                b.recordNode = number;
            }
            continue;
        }
        // Equality is enough to cut: a child's value cannot exceed its parent's, so the branch
        // could at best repeat the record. Whole-number optima were handled above and keep the
        // fate integer even when they are no better.
        if (b.recordValue && *s.value <= Rational(*b.recordValue)) {
            s.fate = Fate::cutOff;
            continue;
        }
        s.fate = Fate::branched;
        s.branchVariable = branchOn(*s.point, rules.variable);
        const Rational& x = s.branchVariable == 1 ? s.point->x1 : s.point->x2;
        // x is fractional, so it lies strictly between k and k + 1 and neither child contains this
        // optimum. With x = 5/2, k is 2 and the branches are x <= 2 and x >= 3. As the box has
        // whole sides and contains x, both children keep a non-empty range.
        const std::int64_t k = x.floor();
        Subproblem lower;
        lower.parent = number;
        lower.depth = s.depth + 1;
        lower.box = s.box;
        // Copied before the bounds are set, so both children start from the parent's box and
        // depth.
        Subproblem upper = lower;
        lower.bound = BranchBound{s.branchVariable, true, k};
        upper.bound = BranchBound{s.branchVariable, false, k + 1};
        (s.branchVariable == 1 ? lower.box.x1max : lower.box.x2max) = k;
        (s.branchVariable == 1 ? upper.box.x1min : upper.box.x2min) = k + 1;
        // Numbers follow from the vector's size, so they must be computed before the children are
        // appended, lower first.
        lower.number = static_cast<int>(b.nodes.size()) + 1;
        upper.number = lower.number + 1;
        s.children = {lower.number, upper.number};
        // A copy, because push_back may reallocate the vector and leave s dangling; everything
        // written through s has to come before this point.
        const Rational bound = *s.value;
        b.nodes.push_back(lower);
        b.nodes.push_back(upper);
        waiting.add(lower.number, upper.number, bound);
    }
    return b;
}

namespace {

// The outline of a placed subtree: per depth below its root the leftmost and rightmost x,
// relative to the root. Kept deepest level first, with a shift added to every value, so that a
// parent adds its own level and moves a child's outline without copying it.
struct Outline {
    std::vector<double> left, right;
    double shift = 0;

    std::size_t height() const { return left.size(); }
    double leftAt(std::size_t fromTop) const { return left[height() - 1 - fromTop] + shift; }
    double rightAt(std::size_t fromTop) const { return right[height() - 1 - fromTop] + shift; }
};

} // namespace

// Works in two passes: from the last node back it fixes each child's offset from its parent, then
// from the root forward it adds the offsets up. Nodes to the left of the root get negative
// columns.
std::vector<double> treeColumns(const BranchAndBound& b) {
    const std::size_t n = b.nodes.size();
    std::vector<double> offset(n, 0); // from the parent
    std::vector<Outline> outline(n);
    // Children are created after their parent: from the last number back, both children of a
    // node are placed before it.
    for (std::size_t i = n; i-- > 0;) {
        const Subproblem& s = b.nodes[i];
        if (s.children.size() != 2) {
            outline[i] = {{0}, {0}, 0};
            continue;
        }
        const auto l = static_cast<std::size_t>(s.children[0] - 1);
        const auto r = static_cast<std::size_t>(s.children[1] - 1);
        Outline& a = outline[l];
        Outline& c = outline[r];
        double gap = 0;
        // Only depths present in both subtrees can collide. The gap is the largest overlap there
        // when both roots stand at 0.
        for (std::size_t k = 0; k < std::min(a.height(), c.height()); ++k) {
            gap = std::max(gap, a.rightAt(k) - c.leftAt(k));
        }
        // One width is added and the total split evenly, which centres the parent. Two leaves have
        // gap 0 and go to -1/2 and 1/2; two such pairs side by side have gap 1, so their roots go
        // to -1 and 1.
        const double half = (gap + 1) / 2;
        offset[l] = -half;
        offset[r] = half;
        // The deeper outline is kept and the shallower merged into its top levels.
        const bool keepLeft = a.height() >= c.height();
        Outline& deep = keepLeft ? a : c;
        const Outline& shallow = keepLeft ? c : a;
        const double deepMove = keepLeft ? -half : half;
        const double shallowMove = -deepMove;
        deep.shift += deepMove;
        // Visits only the shallower outline's levels; the deeper levels are left as they are and
        // move through shift alone.
        for (std::size_t k = 0; k < shallow.height(); ++k) {
            const std::size_t at = deep.height() - 1 - k;
            // Stored values leave out the shift, so it is added for the comparison and taken off
            // again before storing.
            deep.left[at] =
                std::min(deep.left[at] + deep.shift, shallow.leftAt(k) + shallowMove) - deep.shift;
            deep.right[at] =
                std::max(deep.right[at] + deep.shift, shallow.rightAt(k) + shallowMove) -
                deep.shift;
        }
        // The parent's own level goes at the back, the top of the outline. It stands at 0, so
        // -shift is stored to make stored value plus shift come to 0.
        deep.left.push_back(-deep.shift);
        deep.right.push_back(-deep.shift);
        outline[i] = std::move(deep);
        outline[keepLeft ? r : l] = {};
    }
    std::vector<double> x(n, 0);
    // Parents have smaller numbers than their children, so x of the parent is already final here.
    for (std::size_t i = 1; i < n; ++i) {
        x[i] = x[static_cast<std::size_t>(b.nodes[i].parent - 1)] + offset[i];
    }
    return x;
}

std::string variableRuleText(BranchVariable v) {
    switch (v) {
    case BranchVariable::x1First:
        return std::string(texts::ruleX1First);
    case BranchVariable::x2First:
        return std::string(texts::ruleX2First);
    case BranchVariable::largerFraction:
        break;
    }
    return std::string(texts::ruleLargerFraction);
}

std::string orderRuleText(NodeOrder o) {
    switch (o) {
    case NodeOrder::depthUpperFirst:
        return std::string(texts::ruleDepthUpperFirst);
    case NodeOrder::bestBound:
        return std::string(texts::ruleBestBound);
    case NodeOrder::depthLowerFirst:
        break;
    }
    return std::string(texts::ruleDepthLowerFirst);
}

// An integer optimum has two words, depending on whether it improved the record; the other fates
// have one each.
std::string fateWord(const Subproblem& s) {
    switch (s.fate) {
    case Fate::waiting:
        return std::string(texts::fateWaiting);
    case Fate::infeasible:
        return std::string(texts::fateInfeasible);
    case Fate::integer:
        return std::string(s.newRecord ? texts::fateRecord : texts::fateInteger);
    case Fate::cutOff:
        return std::string(texts::fateCutOff);
    case Fate::branched:
        break;
    }
    return std::string(texts::fateBranched);
}

namespace {

// Returns nothing for a zero coefficient and leaves out a coefficient of 1, so -1 before x2 gives
// "-x2" as a first term and " - x2" as a later one.
std::string term(std::int64_t c, const char* name, bool first) {
    if (c == 0) {
        return "";
    }
    std::string t;
    if (first) {
        t = c < 0 ? "-" : "";
    } else {
        t = c < 0 ? " - " : " + ";
    }
    const std::int64_t a = c < 0 ? -c : c;
    return t + (a == 1 ? "" : formatPlain(a)) + name;
}

std::string linear(std::int64_t c1, std::int64_t c2) {
    std::string s = term(c1, "x1", true);
    // x2 counts as the first term when x1 has vanished: coefficients 0 and -2 give "-2x2", without
    // a joining sign.
    s += term(c2, "x2", s.empty());
    return s.empty() ? "0" : s;
}

std::string rangeText(const Box& box) {
    return fill(texts::rangeWords, {formatPlain(box.x1min), formatPlain(box.x1max),
                                    formatPlain(box.x2min), formatPlain(box.x2max)});
}

std::string wholePointText(std::int64_t x1, std::int64_t x2) {
    return "(" + formatPlain(x1) + "; " + formatPlain(x2) + ")";
}

std::string problemParagraph(const BranchAndBound& b) {
    const Parameters& p = b.parameters;
    return fill(texts::problemHead, {linear(p.Mx1, p.Mx2)}) +
           fill(texts::branchProblemRest,
                {linear(p.f1.first, p.f1.second), formatPlain(p.fl.first),
                 linear(p.f2.first, p.f2.second), formatPlain(p.fl.second), rangeText(rangeBox(p)),
                 variableRuleText(b.rules.variable), orderRuleText(b.rules.order)});
}

// Expects a subproblem that has been solved: the fate texts read the record, the children and the
// optimal corners stored by the search.
std::string stepParagraph(const BranchAndBound& b, const Subproblem& s) {
    std::string t = fill(texts::stepHead, {formatPlain(s.number)});
    if (s.bound) {
        t += fill(texts::stepChild, {formatPlain(s.parent), s.bound->text(), rangeText(s.box)});
    } else {
        t += fill(texts::stepRoot, {rangeText(s.box)});
    }
    if (!s.value) {
        // Only the root, which has no branch bound, can owe its emptiness to ranges given in
        // reverse, so the explanation is tried there alone.
        if (!s.bound) {
            for (const std::string& line : texts::reversedRanges(b.parameters)) {
                t += " " + line;
            }
        }
        return t + " " + std::string(zv::texts::answerNone);
    }
    if (s.unique()) {
        t += fill(texts::stepOptimum, {s.value->text(), s.point->text()});
    } else {
        // Two ends of an optimal edge, or every corner when the objective is 0.
        std::vector<Point> ends = s.optimal;
        // Sorts a copy so that the edge is described from its smaller x1 end, while s.optimal
        // keeps its order.
        std::sort(ends.begin(), ends.end(), lexLess);
        t += fill(texts::stepOptima, {s.value->text()});
        if (ends.size() == 2) {
            t += fill(texts::alongEdge, {ends.front().text(), ends.back().text()});
        } else {
            t += texts::overWholeRegion;
        }
        t += fill(texts::stepChosenCorner, {s.point->text()});
    }
    switch (s.fate) {
    case Fate::integer:
        if (s.newRecord) {
            t += fill(texts::stepNewRecord, {s.value->text()});
        } else {
            // The record is present here: an integer optimum that is not a new record was compared
            // with an existing one, and that is the value stored before solving. The same holds
            // for a cut-off node below.
            t += fill(texts::stepNoBetter, {formatPlain(*s.record)});
        }
        break;
    case Fate::cutOff:
        t += fill(texts::stepCutOff,
                  {s.value->text(), formatPlain(*s.record),
                   *s.value == Rational(*s.record) ? texts::stepEqualToRecord : ""});
        break;
    case Fate::branched: {
        const Subproblem& lower = b.node(s.children[0]);
        const Subproblem& upper = b.node(s.children[1]);
        const Rational& x = s.branchVariable == 1 ? s.point->x1 : s.point->x2;
        const std::string variable = formatPlain(s.branchVariable);
        t += fill(texts::stepBranched,
                  {variable, x.text(), variable, formatPlain(lower.number), lower.bound->text(),
                   formatPlain(upper.number), upper.bound->text()});
        break;
    }
    case Fate::waiting:
    case Fate::infeasible:
        break;
    }
    return t;
}

std::string pointsText(const std::vector<std::pair<std::int64_t, std::int64_t>>& points) {
    std::string t;
    for (const auto& [x1, x2] : points) {
        t += (t.empty() ? "" : ", ") + wholePointText(x1, x2);
    }
    return t;
}

// Joins two independent results: the record of this search, worded differently when the cap
// stopped it, and what the enumeration run reported, if there was one.
std::string answerParagraph(const BranchAndBound& b, const EnumerationSummary& run) {
    std::string t(texts::branchAnswerHead);
    if (b.recordValue) {
        t += fill(texts::branchAnswerRecord,
                  {formatPlain(*b.recordValue), wholePointText(b.recordX1, b.recordX2),
                   formatPlain(b.recordNode)});
        t += b.stoppedAtCap ? texts::branchAnswerAtCap : ".";
    } else if (b.stoppedAtCap) {
        t += texts::branchAnswerNoneAtCap;
    } else {
        t += std::string(texts::noIntegerPoints) + ".";
    }
    switch (run.outcome) {
    case EnumerationSummary::Outcome::none:
        break;
    case EnumerationSummary::Outcome::stopped:
        t += " " + fill(texts::enumerationStopped, {errorSentence(run.error)});
        t += texts::branchExact;
        break;
    case EnumerationSummary::Outcome::solved:
        // A solved run without a maximum means it found no feasible point. Otherwise one optimal
        // point and several tied ones are worded differently.
        if (!run.maximum) {
            t += texts::branchRunNone;
        } else if (run.optimum.size() == 1) {
            t += fill(texts::branchRunOnePoint,
                      {formatPlain(*run.maximum), pointsText(run.optimum)});
        } else {
            t += fill(texts::branchRunPoints,
                      {formatPlain(*run.maximum), texts::inTiedPoints(run.optimum)});
        }
        break;
    }
    return t;
}

} // namespace

Protocol protocolOf(const BranchAndBound& b, const EnumerationSummary& run) {
    Protocol p;
    // Goes first so that the paragraph at index k describes step k.
    p.paragraphs.push_back(problemParagraph(b));
    for (const int n : b.order) {
        p.paragraphs.push_back(stepParagraph(b, b.node(n)));
    }
    if (b.stoppedAtCap) {
        // Nodes keep the fate waiting until they are taken, so this counts the subproblems left
        // when the cap was reached, including children just created.
        const auto waiting = std::count_if(b.nodes.begin(), b.nodes.end(), [](const Subproblem& s) {
            return s.fate == Fate::waiting;
        });
        p.paragraphs.push_back(fill(
            texts::branchCapReached,
            {zv::texts::counted(static_cast<std::int64_t>(b.order.size()), texts::subproblemsWord),
             zv::texts::counted(static_cast<std::int64_t>(waiting), texts::subproblemsWord)}));
    }
    p.paragraphs.push_back(answerParagraph(b, run));
    return p;
}

} // namespace zv::analysis
