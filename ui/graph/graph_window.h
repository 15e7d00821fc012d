#pragma once

#include "ui/graph/graph_run.h"

#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSplitter;

namespace zv::analysis {
struct Overlay;
}

namespace zv::ui {

struct GraphExport;
class GraphPicture;
class GraphPlot;
class FitScrollArea;
class MultiLineBox;

// (moc reads this header, and stops with "Parse error at "std"" in libstdc++'s <concepts>,
// which the analysis headers bring in through <compare>: so none of them is included here.)
// The picture of the main window's last run: the plot, and beside it the answer of the run, the
// continuous optimum, the range check and "check my point". One window, not modal; it
// remembers its size and place.
class GraphWindow final : public QWidget {
    Q_OBJECT

public:
    explicit GraphWindow(QWidget* parent = nullptr);
    ~GraphWindow() override;

    void showRun(const GraphRun& run);
    // What a method's window (the `driver`) draws over the picture until the next run; an
    // empty list is the full picture. With two such windows open the one that drew last is
    // shown, and when it lets go (closes) the other's drawing comes back.
    void setOverlays(const QObject* driver, std::vector<analysis::Overlay> overlays);
    void releaseOverlays(const QObject* driver);
    // Marks the point on the plot and gives the verdict in the panel.
    void checkPoint(std::int16_t x1, std::int16_t x2);
    // In the format the file's suffix names (PNG, SVG, JPEG or the PDF page), on a thread of
    // its own behind a progress dialog; false when the file cannot be written or the user
    // stopped the save, and then an old file is left as it was and *failure says why (nothing
    // when stopped).
    bool saveTo(const QString& path, QString* failure = nullptr);

    GraphPlot* plot() const { return plot_; }
    const GraphPicture& picture() const { return *picture_; }
    QString summaryText() const;
    QString verdictText() const;

signals:
    // «Проверить мой ответ…» in the panel: the main window opens its check.
    void answerCheckRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the window, built in this order by the constructor.
    QWidget* buildVerdicts();
    QWidget* buildSummary();
    QWidget* buildCheckGroup(QPushButton*& checkButton);
    QLayout* buildButtons();
    QWidget* buildHelp();
    void buildSplitter(QWidget* panel);
    // The remembered size, place and division, fitted to the screen.
    void restoreLayout();

    // Squared paper is offered only where the range would not be a thin strip on it.
    void offerEqualScales();
    GraphExport exported() const;
    void checkTypedPoint();
    void saveAs();
    void rememberGeometry();
    // Shrinks and moves the window so that it, frame and all, lies on its screen's free area.
    void fitOnScreen();

    // The stability analysis' tick boxes onto the picture.
    void showStability();
    // Shows the overlays of the driver that drew last, the full picture without one.
    void showLatestOverlays();

    std::unique_ptr<GraphPicture> picture_;
    // The windows drawing over this run's picture, the latest last.
    struct Driver;
    std::vector<Driver> drivers_;
    GraphPlot* plot_ = nullptr;
    QSplitter* splitter_ = nullptr;
    FitScrollArea* panelScroll_ = nullptr; // the panel, scrolling on a small screen
    QLabel* verdicts_ = nullptr;
    MultiLineBox* summary_ = nullptr; // the legend, under its heading
    QLineEdit* x1Box_ = nullptr;
    QLineEdit* x2Box_ = nullptr;
    QLabel* verdict_ = nullptr;
    QCheckBox* equalScales_ = nullptr;
    QCheckBox* showHull_ = nullptr;
    QCheckBox* showLimits_ = nullptr;
    // Where "Сохранить как…" last wrote, where it opens next.
    QString lastSavePath_;
};

} // namespace zv::ui
