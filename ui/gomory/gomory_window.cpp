#include "ui/gomory/gomory_window.h"

#include "analysis/geometry.h"
#include "analysis/gomory.h"
#include "analysis/picture.h"
#include "analysis/problem_analysis.h"
#include "analysis/texts.h"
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
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace zv::ui {

// One simplex table as a grid: the basis, Cб, b and a column per variable, then the row of
// estimates; the pivot and the cut's row stand out.
class GomoryTableModel final : public QAbstractTableModel {
public:
    static constexpr int fixedColumns = 3;
    // The pivot and the cut's row, in the tints the legend names.
    static QColor pivotTint() { return {255, 214, 102}; }
    static QColor cutRowTint() { return {190, 222, 255}; }
    static QColor estimateTint() { return {238, 238, 238}; }

    void show(std::shared_ptr<const analysis::GomoryRun> run, int table) {
        beginResetModel();
        run_ = std::move(run);
        table_ = run_ && table >= 0 ? &run_->steps[static_cast<std::size_t>(table)].table : nullptr;
        // The texts once: a view asks for them at every paint, and writing a fraction out in
        // decimal is the slow part.
        texts_.clear();
        if (table_ != nullptr) {
            columns_ = table_->columnCount() + fixedColumns;
            for (int r = 0; r <= table_->rowCount(); ++r) {
                for (int c = 0; c < columns_; ++c) {
                    texts_.push_back(text(r, c));
                }
            }
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || table_ == nullptr ? 0 : table_->rowCount() + 1;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() || table_ == nullptr ? 0 : table_->columnCount() + fixedColumns;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (table_ == nullptr || orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        switch (section) {
        case 0:
            return qs(analysis::texts::gomoryBasis);
        case 1:
            return qs(analysis::texts::gomoryCb);
        case 2:
            return QStringLiteral("b");
        default:
            return qs(
                variable(table_->columns[static_cast<std::size_t>(section - fixedColumns)]).name);
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (table_ == nullptr || !index.isValid()) {
            return {};
        }
        const int row = index.row();
        const int column = index.column();
        const bool estimates = row == table_->rowCount();
        const bool pivot = !estimates && table_->pivot && table_->pivot->row == row &&
                           table_->pivot->column == column - fixedColumns;
        switch (role) {
        case Qt::DisplayRole:
            return texts_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(column)];
        case Qt::TextAlignmentRole:
            return static_cast<int>((column == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                                    Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (pivot) {
                return QBrush(pivotTint());
            }
            if (!estimates && table_->cutRow == row) {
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
            if (!estimates && table_->cutRow == row) {
                return qs(screens::gomory_texts::cutRowTip);
            }
            return {};
        default:
            return {};
        }
    }

private:
    const analysis::TableVariable& variable(int index) const {
        return run_->variables[static_cast<std::size_t>(index)];
    }

    QString text(int row, int column) const {
        if (row == table_->rowCount()) {
            switch (column) {
            case 0:
                return qs(analysis::texts::gomoryDelta);
            case 1:
                return {};
            case 2:
                return qs(analysis::fractionText(table_->value));
            default:
                return qs(analysis::fractionText(
                    table_->delta[static_cast<std::size_t>(column - fixedColumns)]));
            }
        }
        const analysis::TableVariable& basic =
            variable(table_->basis[static_cast<std::size_t>(row)]);
        switch (column) {
        case 0:
            return qs(basic.name);
        case 1:
            return qs(analysis::fractionText(basic.objective));
        case 2:
            return qs(analysis::fractionText(table_->rhs[static_cast<std::size_t>(row)]));
        default:
            return qs(analysis::fractionText(table_->cell(row, column - fixedColumns)));
        }
    }

    std::shared_ptr<const analysis::GomoryRun> run_;
    const analysis::SimplexTable* table_ = nullptr;
    std::vector<QString> texts_; // row by row
    int columns_ = 0;
};

namespace {

analysis::EnumerationCheck checkOf(const GraphRun& run) {
    analysis::EnumerationCheck c;
    if (run.outcome == GraphRun::Outcome::stopped) {
        c.kind = analysis::EnumerationCheck::Kind::Limit;
        c.limit = run.error;
    } else if (run.maximum) {
        c.kind = analysis::EnumerationCheck::Kind::Maximum;
        c.maximum = *run.maximum;
    }
    return c;
}

QString joined(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        out << qs(line);
    }
    return out.join(QLatin1Char('\n'));
}

// How the step's table came about, for the step line.
QString titleOf(const analysis::GomoryRun& run, std::size_t step) {
    if (step == 0) {
        return qs(screens::gomory_texts::firstTable);
    }
    const analysis::SimplexTable& before = run.steps[step - 1].table;
    if (before.cutRow) {
        return qs(screens::gomory_texts::afterCut).arg(run.steps[step].cutsSoFar);
    }
    switch (before.pivot ? before.pivot->kind : analysis::PivotKind::Simplex) {
    case analysis::PivotKind::Simplex:
        return qs(screens::gomory_texts::simplexStep);
    case analysis::PivotKind::Bound:
        return qs(screens::gomory_texts::boundStep);
    case analysis::PivotKind::DualSimplex:
        return qs(screens::gomory_texts::dualSimplexStep);
    }
    return {};
}

// The cut as a half-plane of whole numbers: a fractional cut of whole rows always is one.
std::optional<analysis::HalfPlane> halfPlaneOf(const analysis::GomoryCut& c) {
    if (!analysis::isWhole(c.a1) || !analysis::isWhole(c.a2) || !analysis::isWhole(c.c)) {
        return std::nullopt;
    }
    return analysis::HalfPlane{c.a1.convert_to<std::int64_t>(), c.a2.convert_to<std::int64_t>(),
                               c.c.convert_to<std::int64_t>()};
}

// Every cut made before the table, the region they leave and the table's point.
analysis::Overlay overlayOf(const analysis::GomoryRun& run, int table) {
    analysis::Overlay o;
    const analysis::GomoryStep& s = run.steps[static_cast<std::size_t>(table)];
    std::vector<analysis::HalfPlane> rows{analysis::constraint(run.parameters, 1),
                                          analysis::constraint(run.parameters, 2)};
    for (int k = 0; k < s.cutsSoFar; ++k) {
        const analysis::GomoryCut& c = run.cuts[static_cast<std::size_t>(k)];
        if (const auto h = halfPlaneOf(c)) {
            rows.push_back(*h);
            o.lines.push_back(
                {*h, std::string(screens::gomory_texts::cutMark) + std::to_string(c.number)});
        }
    }
    if (s.cutsSoFar > 0) {
        try {
            o.hidesRegion = true;
            o.areas.push_back({analysis::clip(analysis::rangeBox(run.parameters), rows),
                               analysis::OverlayArea::Fill::region});
        } catch (const std::exception&) {
            // A cut too large for the plane's exact clipping: the lines are still drawn.
            o.hidesRegion = false;
            o.areas.clear();
        }
    }
    const analysis::FractionPoint& p = s.table.point;
    try {
        // The point's coordinates are the table's own; the plane's fractions are 64-bit.
        const analysis::Point at{
            analysis::Rational(boost::multiprecision::numerator(p.x1).convert_to<std::int64_t>(),
                               boost::multiprecision::denominator(p.x1).convert_to<std::int64_t>()),
            analysis::Rational(
                boost::multiprecision::numerator(p.x2).convert_to<std::int64_t>(),
                boost::multiprecision::denominator(p.x2).convert_to<std::int64_t>())};
        // A table with a negative b is not a point of the region (the dual simplex passes such
        // tables, and the last one of a problem without integer points is one): it is pointed
        // at and said to be outside, never drawn as a whole solution.
        const bool inRegion = std::none_of(s.table.rhs.begin(), s.table.rhs.end(),
                                           [](const analysis::Fraction& b) { return b < 0; });
        const bool whole = analysis::isWhole(p.x1) && analysis::isWhole(p.x2);
        const analysis::OverlayPoint::Mark mark = !inRegion ? analysis::OverlayPoint::Mark::dot
                                                  : whole   ? analysis::OverlayPoint::Mark::record
                                                            : analysis::OverlayPoint::Mark::diamond;
        std::string label = std::string(screens::gomory_texts::pointMark) +
                            std::to_string(table + 1) + " " + p.text();
        if (!inRegion) {
            label += screens::gomory_texts::outsideRegion;
        }
        o.points.push_back({at, mark, std::move(label)});
    } catch (const std::exception&) {
        // Beyond 64 bits the point is not marked; the table still names it.
    }
    return o;
}

} // namespace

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
    auto* legend = new QLabel(
        qs(screens::gomory_texts::legend)
            .arg(GomoryTableModel::pivotTint().name(), GomoryTableModel::cutRowTint().name()));
    legend->setWordWrap(true);
    column->addWidget(legend);
    setView(view);
    // The protocol's tables line up by blanks.
    setProtocolFace(PrintFace::Table, 8);
    showRun({});
}

GomoryWindow::~GomoryWindow() = default;

void GomoryWindow::showRun(const GraphRun& run) {
    run_ = run;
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
        analysis::solveGomory(run_.parameters, checkOf(run_)));
    const analysis::GomoryRun& r = *result_;
    QStringList paragraphs;
    std::vector<int> steps;
    QStringList titles;
    paragraphs << joined(r.canonical) + QLatin1Char('\n') + qs(screens::gomory_texts::rules);
    steps.push_back(allSteps);
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
        std::size_t tableAt = 0;
        const std::vector<std::string> lines = analysis::stepLines(r, r.steps[i], &tableAt);
        QStringList paragraph;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const bool row =
                k >= tableAt &&
                k < tableAt + static_cast<std::size_t>(r.steps[i].table.rowCount()) + 2;
            paragraph << (row ? keptWhole(qs(lines[k])) : qs(lines[k]));
        }
        paragraphs << paragraph.join(QLatin1Char('\n'));
        steps.push_back(static_cast<int>(i) + 1);
        titles << qs(screens::gomory_texts::stepTitle).arg(i + 1).arg(titleOf(r, i));
    }
    paragraphs << joined(r.ending);
    steps.push_back(allSteps);
    setSteps(paragraphs, steps, titles);
}

void GomoryWindow::stepChanged(int step) {
    if (!result_ || result_->steps.empty()) {
        shown_ = -1;
        model_->show(result_, -1);
        if (result_) {
            // Only a reversed range builds no table: its sentences are all there is to say.
            title_->setText(joined(result_->canonical));
        }
        if (isVisible()) {
            showOnGraph(step);
        }
        return;
    }
    const int last = static_cast<int>(result_->steps.size()) - 1;
    shown_ = step == allSteps ? last : step - 1;
    model_->show(result_, shown_);
    table_->resizeColumnsToContents();
    // How the table came about (its step's lines but the "Таблица N." that closes them), and
    // what it shows.
    const analysis::GomoryStep& shown = result_->steps[static_cast<std::size_t>(shown_)];
    std::vector<std::string> about(shown.lines.begin(), shown.lines.end() - 1);
    about.insert(about.end(), shown.verdict.begin(), shown.verdict.end());
    if (step == allSteps) {
        about = result_->ending;
    }
    title_->setText(qs(screens::gomory_texts::tableHeading)
                        .arg(shown_ + 1)
                        .arg(last + 1)
                        .arg(joined(about).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    if (isVisible()) {
        showOnGraph(step);
    }
}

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
    const int last = static_cast<int>(result_->steps.size()) - 1;
    g->setOverlays(this, {overlayOf(*result_, step == allSteps ? last : step - 1)});
}

StepWindow::PdfFigureMaker GomoryWindow::pdfFigures() {
    if (!result_ || result_->steps.empty()) {
        return {};
    }
    return [result = result_, run = run_]() -> std::vector<PdfFigure> {
        return {graphFigure(qs(screens::gomory_texts::pdfGraphCaption), run,
                            {overlayOf(*result, static_cast<int>(result->steps.size()) - 1)})};
    };
}

} // namespace zv::ui
