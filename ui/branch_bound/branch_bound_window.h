#pragma once

#include "ui/steps/step_window.h"

#include <memory>

class QComboBox;

namespace zv::analysis {
struct BranchAndBound;
}

namespace zv::ui {

class BranchTree;

// (moc reads this header: it cannot parse the analysis headers, so none is included here.)
// Branch and bound on the main window's last problem, step by step: the tree beside the
// worked solution, the rules to choose above the tree, and the graph window showing the
// selected subproblem's region.
class BranchBoundWindow final : public StepWindow {
    Q_OBJECT

public:
    explicit BranchBoundWindow(QWidget* parent = nullptr);
    ~BranchBoundWindow() override;

    void showRun(const GraphRun& run) override;

    BranchTree* tree() const { return tree_; }
    QComboBox* variableBox() const { return variable_; }
    QComboBox* orderBox() const { return order_; }
    // The method's result for the last run; null when there is no problem.
    const analysis::BranchAndBound* result() const { return result_.get(); }

protected:
    void stepChanged(int step) override;
    PdfFigureMaker pdfFigures() override;

private:
    void solve();
    // The subproblem the step solved; 0 for "all".
    int nodeOfStep(int step) const;
    void showOnGraph(int step);

    GraphRun run_;
    std::shared_ptr<const analysis::BranchAndBound> result_;
    BranchTree* tree_ = nullptr;
    QComboBox* variable_ = nullptr;
    QComboBox* order_ = nullptr;
};

} // namespace zv::ui
