#pragma once

#include "ui/graph/graph_run.h"
#include "ui/shared/print_font.h"
#include "ui/shared/save_file.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QPdfWriter;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace zv::analysis {
struct Overlay;
} // namespace zv::analysis

namespace zv::ui {

class GraphWindow;

// The frame of a window that walks through a method step by step: a view supplied by the method
// (a tree, tables), the worked solution (the protocol) beside it, step controls, and copy and
// save of the protocol as UTF-8 text or as a PDF for handing in. A method's window derives from
// it, fills it with setView and setSteps, and hears of the chosen step in stepChanged.
//
// Steps are numbered from 1; step 0 is "all": the whole solution, the full picture. It comes
// both before the first step and after the last: next from it is the first, previous the last.
// One instance follows the main window's runs (showRun), is not modal, and only hides on close.
class StepWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int allSteps = 0;
    // The fewest characters a line of the protocol holds, however narrow the window.
    static constexpr int protocolCharacters = 45;

    // One picture of the PDF, on its own page under its caption: `paint` draws it into the
    // given rectangle of the page (device pixels of the writer), `size` is its natural size,
    // scaled to fit the page with its proportions kept. A figure that takes long to paint asks
    // `stopped` now and then (true: the save is stopped, paint no more).
    using Stopped = std::function<bool()>;
    struct PdfFigure {
        QString caption;
        QSizeF size;
        std::function<void(QPainter&, const QRectF&, const Stopped& stopped)> paint;
    };
    // Makes a method's figures. It runs on the save's thread: it must own what it reads
    // (copies, or data no one changes), as the window may take the next run meanwhile.
    using PdfFigureMaker = std::function<std::vector<PdfFigure>()>;

    // `name` is the object name and the settings group ("branch_bound"); `title` the caption.
    StepWindow(const QString& name, const QString& title, QWidget* parent = nullptr);
    ~StepWindow() override;

    // The main window's last run (also a Clear or a refused run): the method is run again.
    virtual void showRun(const GraphRun& run) = 0;
    // How the window reaches the graph window: `open` opens it (beside, if it is closed) and
    // returns it. The method's window uses it to show a step on the graph.
    void setGraphOpener(std::function<GraphWindow*(bool open)> opener) {
        graphOpener_ = std::move(opener);
    }

    int stepCount() const { return static_cast<int>(stepTitles_.size()); }
    int currentStep() const { return step_; }
    void selectStep(int step);
    void firstStep() { selectStep(stepCount() > 0 ? 1 : allSteps); }
    void previousStep();
    void nextStep();
    void lastStep() { selectStep(stepCount()); }
    void showAll() { selectStep(allSteps); }

    // The protocol, paragraphs separated by an empty line, as copied and saved (LF; the saved
    // text file has CR LF), every blank an ordinary one.
    QString protocolText() const;
    const QStringList& paragraphs() const { return paragraphs_; }
    void copyProtocol() const;
    // "Сохранить…": asks for a file; the type follows the chosen filter or the suffix.
    void saveAs();
    // Both save through a temporary file, written on a thread of its own behind a progress
    // dialog with «Отмена» (a short text at once); empty on success or when the user stopped
    // the save, else the Russian reason.
    QString saveTextTo(const QString& path);
    QString savePdfTo(const QString& path);
    // Saves as the name's suffix says, .txt or .pdf; any other name is refused with the reason.
    QString saveTo(const QString& path);
    // The same, telling a save the user stopped from a saved file.
    SaveOutcome saveOutcome(const QString& path);

    // A line of a paragraph that the protocol box never wraps, such as a table's row: its blanks
    // become non-breaking ones (copied and saved as ordinary blanks).
    static QString keptWhole(QString line);

    QPlainTextEdit* protocolBox() const { return protocol_; }
    QLabel* stepLabel() const { return stepLabel_; }
    // "first", "previous", "next", "last", "all", "copy", "save".
    QPushButton* button(const QString& name) const;

protected:
    // What the window says in place of a solution when the run holds no problem to solve (none
    // yet, the fields cleared, a refused reading); empty for a solved or stopped run.
    static QString withoutProblem(const GraphRun& run);
    // The run's graph with a method's overlays, as a PDF picture: drawn on a canvas of the
    // window's size and scaled onto the page, so marks and labels keep their proportions.
    static PdfFigure graphFigure(const QString& caption, const GraphRun& run,
                                 std::vector<analysis::Overlay> overlays);
    // The method's view, on the left of the protocol.
    void setView(QWidget* view);
    // The face of the protocol, in the box and in the PDF: a method whose protocol holds text
    // tables aligned by blanks asks for the fixed-width one, in the box too.
    void setProtocolFace(PrintFace face, double pdfPointSize);
    // The protocol's paragraphs, and for each the step it tells (allSteps for one that tells
    // none, like the problem or the answer); a title per step for the step line ("задача 3").
    // The selection goes to "all".
    void setSteps(QStringList paragraphs, std::vector<int> stepOfParagraph, QStringList stepTitles);
    // The selected step changed (also to allSteps, also by setSteps).
    virtual void stepChanged(int step) = 0;
    // The window closed; what it drew on the graph is already taken back.
    virtual void closed() {}
    // What makes the pictures of the PDF, after the first paragraph and before the protocol;
    // none for no pictures.
    virtual PdfFigureMaker pdfFigures() { return {}; }
    // The graph window, opened beside this one when `open` and it is closed; null without one.
    GraphWindow* graphWindow(bool open);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepProtocolReadable();
    void rememberLayout();
    std::vector<std::string> utf8Paragraphs() const;
    void markParagraph();
    // The paragraph a block of the protocol belongs to; -1 for the empty block between two.
    int paragraphOfBlock(int block) const;
    void updateControls();
    SaveOutcome saveText(const QString& path);
    SaveOutcome savePdf(const QString& path);

    QString name_;
    QSplitter* splitter_ = nullptr;
    QWidget* viewHolder_ = nullptr;
    QPlainTextEdit* protocol_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    std::vector<QPushButton*> buttons_;
    QStringList paragraphs_;
    std::vector<int> stepOfParagraph_;
    std::vector<int> firstBlockOfParagraph_;
    QStringList stepTitles_;
    int step_ = allSteps;
    QString savePath_;
    PrintFace protocolFace_ = PrintFace::Text;
    double pdfPointSize_ = 10;
    std::function<GraphWindow*(bool)> graphOpener_;
};

} // namespace zv::ui
