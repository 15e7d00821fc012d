#include "ui/graph/graph_window.h"

#include "analysis/picture_layout.h"
#include "analysis/sensitivity_texts.h"
#include "core/field.h"
#include "core/runtime.h"
#include "screens/graph_texts.h"
#include "screens/problem_text.h"
#include "screens/stability_texts.h"
#include "screens/variant_texts.h"
#include "ui/graph/graph_export.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/graph_plot.h"
#include "ui/shared/fit_on_screen.h"
#include "ui/shared/message_box.h"
#include "ui/shared/multi_line_box.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/reading_box.h"
#include "ui/shared/save_dialog.h"
#include "ui/shared/save_file.h"
#include "ui/shared/settings.h"
#include "ui/shared/window_arrangement.h"
#include "ui/shared/window_caption.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace zv::ui {

struct GraphWindow::Driver {
    const QObject* window;
    std::vector<analysis::Overlay> overlays;
};

namespace {

// The window's size before the user chooses one, and its panel's share of the width: the plot's
// usual size, at which the analysis judges whether a range suits squared paper.
constexpr QSize defaultSize{1000, 640};
constexpr int defaultPanelWidth = 340;
static_assert(defaultSize.width() - defaultPanelWidth == analysis::usualPlotWidth &&
              defaultSize.height() == analysis::usualPlotHeight);

const QString geometryKey = QStringLiteral("graph/geometry");
const QString splitterKey = QStringLiteral("graph/splitter");

// Read as the main window reads its boxes.
std::optional<std::int16_t> readCoordinate(const QLineEdit* box) {
    return readField(box->text().toStdString()).value;
}

QPushButton* smallButton(const QString& text, const QString& name, const QString& tip) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

} // namespace

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("graph"));
    setWindowTitle(windowCaption(screens::graph_texts::windowName));

    plot_ = new GraphPlot();
    auto* panel = new FitContent();
    panel->setObjectName(QStringLiteral("panel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(buildVerdicts());
    column->addWidget(buildSummary(), 1);
    QPushButton* checkButton = nullptr;
    column->addWidget(buildCheckGroup(checkButton));
    column->addLayout(buildButtons());
    column->addWidget(equalScales_);
    showHull_ = new QCheckBox(qs(screens::stability_texts::showHull));
    showHull_->setObjectName(QStringLiteral("showHull"));
    showLimits_ = new QCheckBox(qs(screens::stability_texts::showLimits));
    showLimits_->setObjectName(QStringLiteral("showLimits"));
    showLimits_->setToolTip(qs(screens::stability_texts::showLimitsTip));
    for (QCheckBox* box : {showHull_, showLimits_}) {
        connect(box, &QCheckBox::toggled, this, &GraphWindow::showStability);
        column->addWidget(box);
    }
    column->addWidget(buildHelp());
    buildSplitter(panel);
    connect(plot_, &GraphPlot::pointClicked, this, &GraphWindow::checkPoint);

    restoreLayout();
    joinArrangement(this, ArrangedRank::picture);
    setTabOrder(plot_, x1Box_);
    setTabOrder(x1Box_, x2Box_);
    setTabOrder(x2Box_, checkButton);
    plot_->setFocus();

    showRun({});
}

QWidget* GraphWindow::buildVerdicts() {
    verdicts_ = new QLabel();
    verdicts_->setObjectName(QStringLiteral("verdicts"));
    verdicts_->setWordWrap(true);
    verdicts_->setTextFormat(Qt::PlainText);
    verdicts_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdicts_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return verdicts_;
}

QWidget* GraphWindow::buildSummary() {
    summary_ = new MultiLineBox();
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setReadOnly(true);
    summary_->setTabChangesFocus(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The legend may scroll; two of its lines stay in sight.
    summary_->setMinimumHeight(3 * summary_->fontMetrics().lineSpacing());
    return summary_;
}

QWidget* GraphWindow::buildCheckGroup(QPushButton*& checkButton) {
    auto* check = new QGroupBox(qs(screens::graph_texts::checkGroup));
    auto* checkLayout = new QVBoxLayout(check);
    auto* row = new QHBoxLayout();
    x1Box_ = new QLineEdit();
    x1Box_->setObjectName(QStringLiteral("checkX1"));
    x2Box_ = new QLineEdit();
    x2Box_->setObjectName(QStringLiteral("checkX2"));
    // Room for the widest coordinate, -32768, however small the window gets.
    const int coordinateWidth = x1Box_->fontMetrics().horizontalAdvance(QStringLiteral("-32768")) +
                                x1Box_->fontMetrics().averageCharWidth() * 2;
    for (QLineEdit* box : {x1Box_, x2Box_}) {
        box->setMinimumWidth(coordinateWidth);
        box->setMaximumWidth(std::max(70, coordinateWidth));
        connect(box, &QLineEdit::returnPressed, this, &GraphWindow::checkTypedPoint);
        connect(box, &QLineEdit::textChanged, box,
                [box](const QString& text) { showReading(box, readField(text.toStdString())); });
    }
    checkButton = new QPushButton(qs(screens::graph_texts::checkButton));
    checkButton->setObjectName(QStringLiteral("checkPoint"));
    connect(checkButton, &QPushButton::clicked, this, &GraphWindow::checkTypedPoint);
    row->addWidget(new QLabel(QStringLiteral("x1")));
    row->addWidget(x1Box_);
    row->addWidget(new QLabel(QStringLiteral("x2")));
    row->addWidget(x2Box_);
    row->addWidget(checkButton);
    row->addStretch();
    checkLayout->addLayout(row);
    verdict_ = new QLabel();
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verdict_->setText(qs(screens::graph_texts::checkPrompt));
    // Four lines are kept for the verdict whatever it says, so the boxes above it stay put
    // under the pointer as it changes: the longest, with both constraints broken, takes four
    // at the narrowest.
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict_->setMinimumSize(44 * verdict_->fontMetrics().averageCharWidth(),
                             4 * verdict_->fontMetrics().lineSpacing());
    checkLayout->addWidget(verdict_);
    // The whole answer, value and points, is checked in a dialog of the main window's.
    auto* answer = new QPushButton(qs(screens::variant_texts::checkItem));
    answer->setObjectName(QStringLiteral("checkAnswer"));
    answer->setAutoDefault(false);
    connect(answer, &QPushButton::clicked, this, &GraphWindow::answerCheckRequested);
    checkLayout->addWidget(answer, 0, Qt::AlignLeft);
    return check;
}

QLayout* GraphWindow::buildButtons() {
    auto* buttons = new QHBoxLayout();
    auto* zoomIn = smallButton(QStringLiteral("+"), QStringLiteral("zoomIn"),
                               qs(screens::graph_texts::zoomInTip));
    auto* zoomOut = smallButton(QStringLiteral("−"), QStringLiteral("zoomOut"),
                                qs(screens::graph_texts::zoomOutTip));
    auto* home = smallButton(qs(screens::graph_texts::homeButton), QStringLiteral("home"),
                             qs(screens::graph_texts::homeTip));
    auto* save = smallButton(qs(screens::graph_texts::saveButton), QStringLiteral("saveAs"),
                             qs(screens::graph_texts::saveTip));
    for (QPushButton* b : {zoomIn, zoomOut}) {
        b->setFixedWidth(b->sizeHint().height() + 6);
    }
    for (QPushButton* b : {zoomIn, zoomOut, home, save}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    equalScales_ = new QCheckBox(qs(screens::graph_texts::equalScales));
    equalScales_->setObjectName(QStringLiteral("equalScales"));
    equalScales_->setToolTip(qs(screens::graph_texts::equalScalesTip));
    connect(equalScales_, &QCheckBox::toggled, plot_, &GraphPlot::setEqualScales);
    // How stretched the range is follows the plot's size.
    connect(plot_, &GraphPlot::homeShown, this, &GraphWindow::offerEqualScales);
    connect(zoomIn, &QPushButton::clicked, plot_, [this] { plot_->zoomBy(GraphPlot::zoomStep); });
    connect(zoomOut, &QPushButton::clicked, plot_,
            [this] { plot_->zoomBy(1 / GraphPlot::zoomStep); });
    connect(home, &QPushButton::clicked, plot_, &GraphPlot::goHome);
    connect(save, &QPushButton::clicked, this, &GraphWindow::saveAs);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &GraphWindow::saveAs);
    return buttons;
}

QWidget* GraphWindow::buildHelp() {
    auto* help = new QLabel(qs(screens::graph_texts::help));
    help->setWordWrap(true);
    // The layout's minimum ignores how tall wrapping makes it; the panel is never narrower
    // than the verdict.
    help->setMinimumHeight(help->heightForWidth(verdict_->minimumWidth()));
    return help;
}

void GraphWindow::buildSplitter(QWidget* panel) {
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->addWidget(plot_);
    // On a screen too small for the whole panel the panel scrolls, its verdicts on top.
    panelScroll_ = new FitScrollArea(panel);
    panelScroll_->setObjectName(QStringLiteral("panelScroll"));
    splitter_->addWidget(panelScroll_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
}

void GraphWindow::restoreLayout() {
    resize(defaultSize);
    splitter_->setSizes({defaultSize.width() - defaultPanelWidth, defaultPanelWidth});
    const QSettings stored = programSettings();
    restoreGeometry(stored.value(geometryKey).toByteArray());
    splitter_->restoreState(stored.value(splitterKey).toByteArray());
    fitOnScreen();
}

GraphWindow::~GraphWindow() {
    if (isVisible()) {
        rememberGeometry();
    }
}

void GraphWindow::rememberGeometry() {
    QSettings stored = programSettings();
    stored.setValue(geometryKey, saveGeometry());
    stored.setValue(splitterKey, splitter_->saveState());
}

void GraphWindow::fitOnScreen() {
    ::zv::ui::fitOnScreen(this);
    // Where even the panel is short of room, the plot gives it all it can: the verdicts are
    // read before the picture.
    if (panelScroll_->shortfall().width() > 0) {
        splitter_->setSizes({plot_->minimumWidth(), splitter_->width()});
    }
}

void GraphWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window may open on another screen than the one its size was first fitted to.
    if (!event->spontaneous()) {
        fitOnScreen();
        // Beside the main window or the steps where the screen has room; a place of its own
        // (remembered from the last time) is kept where it is clear of them.
        arrangeOnShow(this);
    }
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    rememberGeometry();
    QWidget::closeEvent(event);
}

void GraphWindow::showRun(const GraphRun& run) {
    // The plot points at the picture: the new one replaces the old only once it is complete.
    // What the methods drew belongs to the old run; they draw on the new one as they follow it.
    drivers_.clear();
    auto next = std::make_unique<GraphPicture>(run);
    plot_->setPicture(next.get());
    picture_ = std::move(next);
    showStability();
    const QSizeF plotSize = plot_->view().size();
    equalScales_->setChecked(analysis::opensOnEqualScales(picture_->description().home,
                                                          plotSize.width(), plotSize.height()));
    plot_->setEqualScales(equalScales_->isChecked());
    offerEqualScales();
    verdicts_->setText(picture_->verdicts());
    // The verdicts are never cut: the window is at least as tall as they need at the panel's
    // narrowest (the layout's minimum does not follow how tall wrapping makes a label). A label
    // is never measured below its minimum, so the last run's is let go first: else a long
    // verdict kept the panel tall, and scrolling, for every shorter one after it.
    verdicts_->setMinimumHeight(0);
    verdicts_->setMinimumHeight(verdicts_->heightForWidth(verdict_->minimumWidth()));
    summary_->setPlainText(picture_->legend());
    summary_->setVisible(!picture_->legend().isEmpty());
    verdict_->setText(picture_->hasGeometry() ? qs(screens::graph_texts::checkPrompt) : QString());
}

void GraphWindow::showStability() {
    if (showHull_ == nullptr) {
        return; // the first run comes before the tick boxes are made
    }
    picture_->showStability(showHull_->isChecked(), showLimits_->isChecked());
    plot_->update();
}

void GraphWindow::setOverlays(const QObject* driver, std::vector<analysis::Overlay> overlays) {
    releaseOverlays(driver);
    drivers_.push_back({driver, std::move(overlays)});
    showLatestOverlays();
}

void GraphWindow::releaseOverlays(const QObject* driver) {
    std::erase_if(drivers_, [driver](const Driver& d) { return d.window == driver; });
    showLatestOverlays();
}

void GraphWindow::showLatestOverlays() {
    picture_->setOverlays(drivers_.empty() ? std::vector<analysis::Overlay>{}
                                           : drivers_.back().overlays);
    plot_->update();
}

void GraphWindow::offerEqualScales() {
    if (!picture_) {
        return; // the first picture is on its way
    }
    const QSizeF plotSize = plot_->view().size();
    equalScales_->setEnabled(analysis::offersEqualScales(picture_->description().home,
                                                         plotSize.width(), plotSize.height()));
}

void GraphWindow::checkPoint(std::int16_t x1, std::int16_t x2) {
    const auto result = picture_->check(x1, x2);
    if (!result) {
        verdict_->setText(qs(screens::graph_texts::runFirst));
        return;
    }
    x1Box_->setText(QString::number(x1));
    x2Box_->setText(QString::number(x2));
    plot_->setMarked(LatticePoint(x1, x2));
    verdict_->setText(qs(result->verdict));
}

void GraphWindow::checkTypedPoint() {
    const auto x1 = readCoordinate(x1Box_);
    const auto x2 = readCoordinate(x2Box_);
    if (!x1 || !x2) {
        verdict_->setText(qs(screens::graph_texts::typeWholeNumbers) + qs(int16RangeWords) + '.');
        return;
    }
    checkPoint(*x1, *x2);
}

bool GraphWindow::saveTo(const QString& path, QString* failure) {
    const SaveOutcome outcome = saveGraphInBackground(this, exported(), path);
    if (!outcome.failure.isEmpty() && failure != nullptr) {
        *failure = outcome.failure;
    }
    return outcome.saved;
}

namespace {

// What a saved picture shows, as the analysis frames it.
PlotView savedView(const GraphPlot& plot, const analysis::Area& home) {
    PlotView view = plot.view();
    view.setFrame(analysis::savedFrame(view.frame(), plot.atHome(), home, view.equalScales(),
                                       savedPictureSize.width(), savedPictureSize.height()));
    return view;
}

} // namespace

GraphExport GraphWindow::exported() const {
    GraphExport graph;
    graph.font = plot_->font();
    const PlotView view = savedView(*plot_, picture_->description().home);
    // Its own copy: the picture may be drawn on a thread of the save while the window takes
    // the next run.
    auto picture = std::make_shared<const GraphPicture>(*picture_);
    const std::optional<LatticePoint> marked = plot_->marked();
    graph.paint = [picture, view, marked](QPainter& painter, const QFont& font) {
        paintGraph(painter, *picture, view, font, marked);
    };
    graph.title = windowTitle();
    graph.problem = screens::problemOf(picture_->run());
    graph.verdicts = picture_->verdicts();
    graph.legend = qs(picture_->description().legend);
    // Asked for on the graph, the stability analysis goes into the handout too.
    if (showHull_->isChecked() || showLimits_->isChecked()) {
        graph.stability = qs(analysis::sensitivity_texts::forRun(picture_->run()));
    }
    return graph;
}

void GraphWindow::saveAs() {
    const QStringList filters = pictureFilters();
    // The last file saved, else the documents folder.
    const QString suggested =
        !lastSavePath_.isEmpty()
            ? lastSavePath_
            : QDir(documentsFolder()).filePath(qs(screens::graph_texts::saveDefaultName));
    const std::vector<PictureFormat> formats = pictureFormats();
    std::vector<SaveType> types;
    std::size_t selected = 0;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        types.push_back({filters.value(static_cast<qsizetype>(i)), pictureSuffix(formats[i])});
        if (pictureFormatOf(suggested) == formats[i]) {
            selected = i;
        }
    }
    const QString path =
        askSavePath(this, qs(screens::graph_texts::saveDialogTitle), suggested, types, selected);
    if (path.isEmpty()) {
        return;
    }
    QString failure;
    lastSavePath_ = path;
    if (!saveTo(path, &failure) && !failure.isEmpty()) {
        showWarning(this, windowTitle(), failure);
    }
}

QString GraphWindow::summaryText() const {
    const QString legend = summary_->toPlainText();
    return legend.isEmpty() ? verdicts_->text()
                            : verdicts_->text() + QStringLiteral("\n\n") + legend;
}

QString GraphWindow::verdictText() const {
    return verdict_->text();
}

} // namespace zv::ui
