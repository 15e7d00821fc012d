/*
 * Solves the last problem again by branch and bound under the two chosen rules, and spreads the
 * result over the tree, the worked solution, the graph and the PDF. A new run or a changed rule
 * leads to solve, which rebuilds the result, the tree's scene and the steps together. From then on
 * a step number drives the display: stepChanged turns it into a node for the tree and an overlay
 * for the graph, and a click on a node goes the other way, to its step. The result is shared and
 * constant, so the scene and a PDF being saved can outlive the next solve.
 */
#include "ui/branch_bound/branch_bound_window.h"

#include "analysis/branch_bound.h"
#include "analysis/branch_bound_overlay.h"
#include "screens/branch_bound_texts.h"
#include "ui/branch_bound/branch_tree.h"
#include "ui/graph/graph_window.h"
#include "ui/shared/print_font.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/window_caption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <initializer_list>
#include <string_view>

namespace zv::ui {
namespace {

using analysis::BranchVariable;
using analysis::NodeOrder;

// A rule box's choice: its words and the rule it stands for.
struct Choice {
    std::string_view words;
    int rule;
};

// The rule travels as the item's data, so solve reads the rule itself and the order of the rows
// may change freely.
void addChoices(QComboBox* box, std::initializer_list<Choice> choices) {
    for (const Choice& c : choices) {
        box->addItem(qs(c.words), c.rule);
    }
}

// Carries the main window's own answer into the form protocolOf takes beside the branch and bound
// result. A solved run brings its maximum, if there is one, and its optimal points; a stopped run
// brings its error. Another outcome leaves the summary as it was constructed.
analysis::EnumerationSummary summaryOf(const GraphRun& run) {
    analysis::EnumerationSummary s;
    if (run.outcome == GraphRun::Outcome::solved) {
        s.outcome = analysis::EnumerationSummary::Outcome::solved;
        if (run.maximum) {
            s.maximum = *run.maximum;
        }
        for (const LatticePoint& p : run.optimum) {
            s.optimum.emplace_back(p.first, p.second);
        }
    } else if (run.outcome == GraphRun::Outcome::stopped) {
        s.outcome = analysis::EnumerationSummary::Outcome::stopped;
        s.error = run.error;
    }
    return s;
}

} // namespace

BranchBoundWindow::BranchBoundWindow(QWidget* parent)
    : StepWindow(QStringLiteral("branch_bound"),
                 windowCaption(screens::branch_bound_texts::methodName), parent) {
    auto* view = new QWidget();
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    // A rule a row: side by side the two made the view wider than a small screen leaves the
    // tree beside the protocol.
    auto* rules = new QGridLayout();
    variable_ = new QComboBox();
    variable_->setObjectName(QStringLiteral("variableRule"));
    addChoices(variable_,
               {{screens::branch_bound_texts::largerFraction,
                 static_cast<int>(BranchVariable::largerFraction)},
                {screens::branch_bound_texts::x1First, static_cast<int>(BranchVariable::x1First)},
                {screens::branch_bound_texts::x2First, static_cast<int>(BranchVariable::x2First)}});
    order_ = new QComboBox();
    order_->setObjectName(QStringLiteral("orderRule"));
    addChoices(order_,
               {{screens::branch_bound_texts::depthLowerFirst,
                 static_cast<int>(NodeOrder::depthLowerFirst)},
                {screens::branch_bound_texts::depthUpperFirst,
                 static_cast<int>(NodeOrder::depthUpperFirst)},
                {screens::branch_bound_texts::bestBound, static_cast<int>(NodeOrder::bestBound)}});
    auto* variableLabel = new QLabel(qs(screens::branch_bound_texts::variableLabel));
    variableLabel->setBuddy(variable_);
    auto* orderLabel = new QLabel(qs(screens::branch_bound_texts::orderLabel));
    orderLabel->setBuddy(order_);
    rules->addWidget(variableLabel, 0, 0);
    rules->addWidget(variable_, 0, 1);
    rules->addWidget(orderLabel, 1, 0);
    rules->addWidget(order_, 1, 1);
    rules->setColumnStretch(2, 1);
    column->addLayout(rules);
    tree_ = new BranchTree();
    column->addWidget(tree_, 1);
    auto* help = new QLabel(qs(screens::branch_bound_texts::treeHelp));
    help->setWordWrap(true);
    column->addWidget(help);
    setView(view);
    setTabOrder(variable_, order_);
    setTabOrder(order_, tree_);

    // Connected after the boxes are filled: the first item added moves the current index from -1
    // to 0, which would call solve while tree_ is still null.
    connect(variable_, &QComboBox::currentIndexChanged, this, &BranchBoundWindow::solve);
    connect(order_, &QComboBox::currentIndexChanged, this, &BranchBoundWindow::solve);
    connect(tree_, &BranchTree::nodeClicked, this, [this](int number) {
        // A node whose step is 0 has no step to go to, so a click on it changes nothing.
        if (result_ && result_->node(number).step != 0) {
            selectStep(result_->node(number).step);
        }
    });
    // An empty run takes the same path as a real one, so the tree and the steps are set before the
    // first problem arrives.
    showRun({});
}

BranchBoundWindow::~BranchBoundWindow() = default;

void BranchBoundWindow::showRun(const GraphRun& run) {
    run_ = run;
    solve();
}

void BranchBoundWindow::solve() {
    // Dropped before the check for a problem: on the early return result() is null, and
    // nodeOfStep, showOnGraph and pdfFigures all take that as "nothing solved".
    result_.reset();
    const QString without = withoutProblem(run_);
    if (!without.isEmpty()) {
        tree_->setScene({});
        setSteps({without}, {allSteps}, {});
        return;
    }
    const analysis::BranchRules rules{static_cast<BranchVariable>(variable_->currentData().toInt()),
                                      static_cast<NodeOrder>(order_->currentData().toInt())};
    // A new object for each solve instead of a change in place, because scenes and PDF makers
    // still hold the former one, perhaps on another thread.
    result_ = std::make_shared<const analysis::BranchAndBound>(
        analysis::branchAndBound(run_.parameters, rules));
    const analysis::Protocol protocol = analysis::protocolOf(*result_, summaryOf(run_));
    QStringList paragraphs;
    std::vector<int> steps;
    const auto solvedSteps = static_cast<int>(result_->order.size());
    for (std::size_t i = 0; i < protocol.paragraphs.size(); ++i) {
        paragraphs << qs(protocol.paragraphs[i]);
        const auto step = static_cast<int>(i);
        // Paragraph i belongs to step i; the one before the first step and those after the last
        // belong to the whole. With 3 solved subproblems and 5 paragraphs, 0 and 4 get allSteps,
        // and 1, 2 and 3 get their own numbers.
        steps.push_back(step >= 1 && step <= solvedSteps ? step : allSteps);
    }
    QStringList titles;
    for (const int n : result_->order) {
        const analysis::Subproblem& s = result_->node(n);
        // The title carries the subproblem's number, not the step's: for the order 1, 3, 2 the
        // second title names 3. A subproblem without a bound gets no brackets.
        titles << qs(screens::branch_bound_texts::stepTitle)
                      .arg(n)
                      .arg(s.bound ? QStringLiteral(" (") + qs(s.bound->text()) + QLatin1Char(')')
                                   : QString());
    }
    // setScene clears the tree's step and selection, so it goes before setSteps; a step shown
    // earlier would be lost.
    tree_->setScene(TreeScene(result_, tree_->font()));
    setSteps(paragraphs, steps, titles);
}

int BranchBoundWindow::nodeOfStep(int step) const {
    if (!result_ || step < 1 || step > static_cast<int>(result_->order.size())) {
        return 0;
    }
    // Steps count from 1 and the vector from 0: for the order 1, 3, 2 step 2 reads index 1 and
    // gives node 3.
    return result_->order[static_cast<std::size_t>(step - 1)];
}

void BranchBoundWindow::stepChanged(int step) {
    tree_->showStep(step, nodeOfStep(step));
    // A hidden window still keeps its tree in step but leaves the graph alone, so a new run does
    // not bring the graph up on its behalf.
    if (isVisible()) {
        showOnGraph(step);
    }
}

void BranchBoundWindow::showOnGraph(int step) {
    // A step opens the graph beside; "all" only gives an open graph its full picture back.
    GraphWindow* graph = graphWindow(step != allSteps && result_ != nullptr);
    if (graph == nullptr) {
        return;
    }
    graph->setOverlays(this, result_ ? analysis::overlayOfStep(*result_, step)
                                     : std::vector<analysis::Overlay>{});
}

StepWindow::PdfFigureMaker BranchBoundWindow::pdfFigures() {
    if (!result_) {
        return {};
    }
    // Laying out a tree of thousands of subproblems takes a while: done on the save's thread.
    return [result = result_, run = run_] {
        std::vector<PdfFigure> figures;
        QFont font = printFont();
        // With a size in pixels the font has no point size, so TreeScene::valueFont scales the
        // pixels, and the layout does not depend on a screen's resolution.
        font.setPixelSize(12);
        // Laid out for the face it is printed in, so that every value fits its box.
        const TreeScene scene(result, font);
        figures.push_back(
            {qs(screens::branch_bound_texts::treeCaption), scene.bounds().size(),
             [scene, font](QPainter& painter, const QRectF& at, const Stopped& stopped) {
                 const QRectF b = scene.bounds();
                 // Maps the scene's bounds onto the rectangle given. The last call acts first on a
                 // point: the bounds' corner goes to the origin, is scaled, then moved to the
                 // target. Bounds 800 wide in a place 400 wide give a factor of 0.5.
                 painter.translate(at.topLeft());
                 painter.scale(at.width() / b.width(), at.height() / b.height());
                 painter.translate(-b.topLeft());
                 painter.setFont(font);
                 scene.paint(painter, b, 0, 0, stopped);
             }});
        // The graph as it stands after the last step: its subproblem and the record.
        figures.push_back(
            graphFigure(qs(screens::branch_bound_texts::graphCaption), run,
                        analysis::overlayOfStep(*result, static_cast<int>(result->order.size()))));
        return figures;
    };
}

} // namespace zv::ui
