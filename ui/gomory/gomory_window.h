#pragma once

#include "ui/steps/step_window.h"

#include <memory>

class QLabel;
class QTableView;

namespace zv::analysis {
struct GomoryRun;
}

namespace zv::ui {

class GomoryTableModel;

// (moc reads this header: it cannot parse the analysis headers, so none is included here.)
// Gomory's fractional cuts on the main window's last problem, one simplex table a step: the
// table beside the worked solution, and the graph window showing every cut so far, the region
// they leave and the table's point.
class GomoryWindow final : public StepWindow {
    Q_OBJECT

public:
    explicit GomoryWindow(QWidget* parent = nullptr);
    ~GomoryWindow() override;

    void showRun(const GraphRun& run) override;

    QTableView* table() const { return table_; }
    QLabel* tableTitle() const { return title_; }
    // The method's result for the last run; null when there is no problem.
    const analysis::GomoryRun* result() const { return result_.get(); }
    // The table the view shows: the step's, or the last one for "all"; -1 for none.
    int shownTable() const { return shown_; }

protected:
    void stepChanged(int step) override;
    PdfFigureMaker pdfFigures() override;

private:
    void showOnGraph(int step);

    GraphRun run_;
    std::shared_ptr<const analysis::GomoryRun> result_;
    GomoryTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* title_ = nullptr;
    int shown_ = -1;
};

} // namespace zv::ui
