/*
 * Solves the problem held in a run once, keeps the result behind a shared pointer, and presents it
 * as paragraphs of steps, a simplex table and an overlay on the graph window. showRun computes the
 * result and hands the paragraphs over; stepChanged then picks the table that belongs to a step,
 * refills the model and, while the window is visible, redraws the overlay. result_ is null when
 * there is no problem, and the table, graph and PDF paths test it before reading it.
 */
#include "ui/gomory/gomory_window.h"

#include "analysis/gomory.h"
#include "screens/gomory_steps.h"
#include "screens/gomory_texts.h"
#include "ui/graph/graph_window.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/window_caption.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

QColor colorOf(screens::Tint t) {
    return {t.red, t.green, t.blue};
}

// A word of the legend on its tint.
QString tinted(std::string_view word, const QColor& tint) {
    return QStringLiteral("<span style=\"background:%1\">&nbsp;%2&nbsp;</span>")
        .arg(tint.name(), qs(word).toHtmlEscaped());
}

} // namespace

// One simplex table as a grid: the basis, Cб, b and a column per variable, then the row of
// estimates; the pivot and the cut's row stand out.
class GomoryTableModel final : public QAbstractTableModel {
public:
    static constexpr int fixedColumns = screens::GomoryGrid::fixedColumns;
    // The pivot and the cut's row, in the tints the legend names.
    static QColor pivotTint() { return colorOf(screens::pivotTint); }
    static QColor cutRowTint() { return colorOf(screens::cutRowTint); }
    static QColor estimateTint() { return colorOf(screens::estimateTint); }

    // A null run or a negative table empties the model: shown_ turns false and both counts become
    // 0. Every change lies between beginResetModel and endResetModel, since a view must not use
    // indexes of the old shape on the new grid.
    void show(const analysis::GomoryRun* run, int table) {
        beginResetModel();
        texts_.clear();
        grid_ = {};
        shown_ = run != nullptr && table >= 0;
        if (shown_) {
            grid_ = screens::gomoryGrid(*run, table);
            // The texts once: a view asks for them at every paint.
            for (const auto& row : grid_.rows) {
                for (const std::string& cell : row) {
                    texts_.push_back(qs(cell));
                }
            }
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !shown_ ? 0 : static_cast<int>(grid_.rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() || !shown_ ? 0 : static_cast<int>(grid_.head.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!shown_ || orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        // The section is not checked, so it must lie within the head, as it does for a view that
        // respects columnCount.
        return qs(grid_.head[static_cast<std::size_t>(section)]);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!shown_ || !index.isValid()) {
            return {};
        }
        const int row = index.row();
        const int column = index.column();
        // The last row holds the estimates: of 4 rows, row 3. It is kept out of the pivot and cut
        // tests, so it has its own tint whatever those indexes say.
        const bool estimates = row + 1 == static_cast<int>(grid_.rows.size());
        const bool pivot = !estimates && grid_.pivotRow == row && grid_.pivotColumn == column;
        const bool cutRow = !estimates && grid_.cutRow == row;
        switch (role) {
        case Qt::DisplayRole:
            // The texts lie flat, so each row must have as many cells as the head: with 6 columns,
            // row 2 and column 3 give 2 * 6 + 3 = 15.
            return texts_[static_cast<std::size_t>(row) * grid_.head.size() +
                          static_cast<std::size_t>(column)];
        case Qt::TextAlignmentRole:
            return static_cast<int>((column == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                                    Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // The pivot is asked about first because it may lie in the cut's row, where its own
            // tint has to win. The tips below keep the same order.
            if (pivot) {
                return QBrush(pivotTint());
            }
            if (cutRow) {
                return QBrush(cutRowTint());
            }
            if (estimates) {
                return QBrush(estimateTint());
            }
            return {};
        case Qt::FontRole:
            if (pivot || column == 0) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ToolTipRole:
            if (pivot) {
                return qs(screens::gomory_texts::pivotTip);
            }
            if (cutRow) {
                return qs(screens::gomory_texts::cutRowTip);
            }
            return {};
        default:
            return {};
        }
    }

private:
    screens::GomoryGrid grid_;
    bool shown_ = false;
    std::vector<QString> texts_; // row by row
};

GomoryWindow::GomoryWindow(QWidget* parent)
    : StepWindow(QStringLiteral("gomory"), windowCaption(screens::gomory_texts::methodName),
                 parent) {
    auto* view = new QWidget();
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel();
    title_->setObjectName(QStringLiteral("tableTitle"));
    title_->setWordWrap(true);
    column->addWidget(title_);
    model_ = new GomoryTableModel();
    // setModel leaves ownership with the caller, so the view widget becomes the model's parent and
    // deletes it.
    model_->setParent(view);
    table_ = new QTableView();
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    column->addWidget(table_, 1);
    namespace gt = screens::gomory_texts;
    auto* legend =
        new QLabel(tinted(gt::pivotTintWord, GomoryTableModel::pivotTint()) +
                   qs(gt::pivotLegend).toHtmlEscaped() +
                   tinted(gt::cutRowTintWord, GomoryTableModel::cutRowTint()) +
                   qs(gt::cutRowLegend).toHtmlEscaped() + qs(gt::graphLegend).toHtmlEscaped());
    // The tinted words are HTML spans; the legend's other texts are escaped above, so a "<" in
    // them shows as a character.
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);
    column->addWidget(legend);
    setView(view);
    // The protocol's tables line up by blanks.
    setProtocolFace(PrintFace::Table, 8);
    // Comes last, as showRun writes to the title and the model created above.
    showRun({});
}

GomoryWindow::~GomoryWindow() = default;

void GomoryWindow::showRun(const GraphRun& run) {
    run_ = run;
    // Cleared before the problem is examined, so that the early return below leaves no result or
    // table number of the previous run.
    result_.reset();
    shown_ = -1;
    const QString without = withoutProblem(run_);
    if (!without.isEmpty()) {
        model_->show(nullptr, -1);
        title_->setText(without);
        setSteps({without}, {allSteps}, {});
        return;
    }
    result_ = std::make_shared<const analysis::GomoryRun>(
        analysis::solveGomory(run_.parameters, screens::gomoryCheck(run_)));
    const screens::GomorySteps steps = screens::gomorySteps(*result_);
    QStringList paragraphs;
    std::vector<int> stepOf;
    for (const screens::StepParagraph& p : steps.paragraphs) {
        QStringList lines;
        for (std::size_t k = 0; k < p.lines.size(); ++k) {
            const bool kept = k >= p.keptFrom && k < p.keptTo;
            lines << (kept ? keptWhole(qs(p.lines[k])) : qs(p.lines[k]));
        }
        paragraphs << lines.join(QLatin1Char('\n'));
        // Grows in step with paragraphs: entry i is the step that paragraph i belongs to.
        stepOf.push_back(p.step);
    }
    QStringList titles;
    for (const std::string& t : steps.titles) {
        titles << qs(t);
    }
    setSteps(paragraphs, stepOf, titles);
}

void GomoryWindow::stepChanged(int step) {
    // Without a result the number is -1, which makes the model show nothing; the title is then
    // left alone, as showRun has put the reason there.
    shown_ = result_ ? screens::gomoryTableOf(*result_, step) : -1;
    model_->show(result_.get(), shown_);
    if (shown_ >= 0) {
        table_->resizeColumnsToContents();
    }
    if (result_) {
        title_->setText(qs(screens::gomoryTableHeading(*result_, step)));
    }
    if (isVisible()) {
        showOnGraph(step);
    }
}

// Overlays are set under this window's own pointer. With no steps to draw, an empty list removes
// them, and a null graph window means there is nothing to clear.
void GomoryWindow::showOnGraph(int step) {
    if (!result_ || result_->steps.empty()) {
        if (GraphWindow* g = graphWindow(false)) {
            g->setOverlays(this, {});
        }
        return;
    }
    GraphWindow* g = graphWindow(true);
    if (g == nullptr) {
        return;
    }
    g->setOverlays(this,
                   {screens::gomoryOverlay(*result_, screens::gomoryTableOf(*result_, step))});
}

StepWindow::PdfFigureMaker GomoryWindow::pdfFigures() {
    if (!result_ || result_->steps.empty()) {
        return {};
    }
    // The maker holds its own copy of the run and a share of the result, so it stays usable after
    // showRun replaces both members. It draws the table for allSteps, whichever step is on view.
    return [result = result_, run = run_]() -> std::vector<PdfFigure> {
        return {graphFigure(
            qs(screens::gomory_texts::pdfGraphCaption), run,
            {screens::gomoryOverlay(*result, screens::gomoryTableOf(*result, allSteps))})};
    };
}

} // namespace zv::ui
