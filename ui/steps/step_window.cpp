#include "ui/steps/step_window.h"

#include "analysis/picture.h"
#include "screens/shared_texts.h"
#include "screens/step_protocol.h"
#include "screens/step_texts.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/graph_window.h"
#include "ui/graph/plot_view.h"
#include "ui/shared/fit_on_screen.h"
#include "ui/shared/message_box.h"
#include "ui/shared/pdf_page.h"
#include "ui/shared/print_font.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_dialog.h"
#include "ui/shared/save_file.h"
#include "ui/shared/settings.h"
#include "ui/shared/window_arrangement.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zv::ui {
namespace {

struct ButtonDef {
    const char* name;
    QString text;
    QKeySequence key;
    QString tip;
};

const QString notSaved = qs(screens::step_texts::protocolNotSaved);

bool hasSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

bool isPdf(const QString& path) {
    return hasSuffix(path, QStringLiteral("pdf"));
}

} // namespace

StepWindow::StepWindow(const QString& name, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), name_(name) {
    setObjectName(name);
    setWindowTitle(title);

    viewHolder_ = new QWidget();
    viewHolder_->setObjectName(QStringLiteral("view"));
    auto* holderLayout = new QVBoxLayout(viewHolder_);
    holderLayout->setContentsMargins(0, 0, 0, 0);

    protocol_ = new QPlainTextEdit();
    protocol_->setObjectName(QStringLiteral("protocol"));
    protocol_->setReadOnly(true);
    protocol_->setTabChangesFocus(true);
    protocol_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines break between words only: a number or a fraction is never cut, and a line kept whole
    // (a table's row, its blanks non-breaking) scrolls sideways rather than wrap.
    protocol_->setWordWrapMode(QTextOption::WordWrap);
    protocol_->viewport()->installEventFilter(this);
    protocol_->installEventFilter(this);

    stepLabel_ = new QLabel();
    stepLabel_->setObjectName(QStringLiteral("stepLabel"));
    // A long step title wraps rather than widen the window past a small screen.
    stepLabel_->setWordWrap(true);
    const std::vector<ButtonDef> defs{
        {"first", qs(screens::step_texts::firstButton), QKeySequence(Qt::ALT | Qt::Key_Home),
         qs(screens::step_texts::firstTip)},
        {"previous", qs(screens::step_texts::previousButton), QKeySequence(Qt::ALT | Qt::Key_Left),
         qs(screens::step_texts::previousTip)},
        {"next", qs(screens::step_texts::nextButton), QKeySequence(Qt::ALT | Qt::Key_Right),
         qs(screens::step_texts::nextTip)},
        {"last", qs(screens::step_texts::lastButton), QKeySequence(Qt::ALT | Qt::Key_End),
         qs(screens::step_texts::lastTip)},
        {"all", qs(screens::step_texts::allButton), QKeySequence(Qt::ALT | Qt::Key_A),
         qs(screens::step_texts::allTip)},
        {"copy", qs(screens::step_texts::copyButton),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), qs(screens::step_texts::copyTip)},
        {"save", qs(screens::step_texts::saveButton), QKeySequence::Save,
         qs(screens::step_texts::saveTip)},
    };
    auto* controls = new QHBoxLayout();
    for (const ButtonDef& def : defs) {
        auto* b = new QPushButton(def.text);
        b->setObjectName(QString::fromLatin1(def.name));
        b->setToolTip(def.tip);
        b->setAutoDefault(false);
        buttons_.push_back(b);
        controls->addWidget(b);
        if (QString::fromLatin1(def.name) == QStringLiteral("all")) {
            controls->addStretch();
        }
        auto* key = new QShortcut(def.key, this);
        connect(key, &QShortcut::activated, b, &QPushButton::click);
    }
    connect(button(QStringLiteral("first")), &QPushButton::clicked, this, &StepWindow::firstStep);
    connect(button(QStringLiteral("previous")), &QPushButton::clicked, this,
            &StepWindow::previousStep);
    connect(button(QStringLiteral("next")), &QPushButton::clicked, this, &StepWindow::nextStep);
    connect(button(QStringLiteral("last")), &QPushButton::clicked, this, &StepWindow::lastStep);
    connect(button(QStringLiteral("all")), &QPushButton::clicked, this, &StepWindow::showAll);
    connect(button(QStringLiteral("copy")), &QPushButton::clicked, this, &StepWindow::copyProtocol);
    connect(button(QStringLiteral("save")), &QPushButton::clicked, this, &StepWindow::saveAs);

    auto* right = new QWidget();
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(stepLabel_);
    rightLayout->addWidget(protocol_, 1);

    splitter_ = new QSplitter(Qt::Horizontal);
    // On a small screen the view scrolls first; only then the whole window, buttons too.
    splitter_->addWidget(new FitScrollArea(viewHolder_));
    splitter_->addWidget(right);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    auto* body = new QWidget();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter_, 1);
    layout->addLayout(controls);
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(new FitScrollArea(body));

    keepProtocolReadable();
    // Beside other windows it is made no lower than this, where its parts scroll but a
    // protocol's paragraph and the view's table or tree still show.
    joinArrangement(this, ArrangedRank::method, QSize(0, 420));
    resize(1100, 640);
    splitter_->setSizes({600, 500});
    const QSettings stored = programSettings();
    restoreGeometry(stored.value(name_ + QStringLiteral("/geometry")).toByteArray());
    splitter_->restoreState(stored.value(name_ + QStringLiteral("/splitter")).toByteArray());
    // The view's heading and the step line stand on one line either side of the handle: a
    // handle no wider than a blank let one read on into the other. (After the stored state,
    // which holds a handle width of its own.)
    splitter_->setHandleWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) + 4);
    fitOnScreen(this);
    updateControls();
}

StepWindow::~StepWindow() {
    // Quitting with the window open closes no window: its size and place are kept here.
    if (isVisible()) {
        rememberLayout();
    }
}

void StepWindow::rememberLayout() {
    QSettings stored = programSettings();
    stored.setValue(name_ + QStringLiteral("/geometry"), saveGeometry());
    stored.setValue(name_ + QStringLiteral("/splitter"), splitter_->saveState());
}

QString StepWindow::withoutProblem(const GraphRun& run) {
    return qs(screens::step_texts::withoutProblem(run));
}

StepWindow::PdfFigure StepWindow::graphFigure(const QString& caption, const GraphRun& run,
                                              std::vector<analysis::Overlay> overlays) {
    auto picture = std::make_shared<GraphPicture>(run);
    picture->setOverlays(std::move(overlays));
    const QSizeF size(720, 560);
    return {caption, size, [picture, size](QPainter& painter, const QRectF& at, const Stopped&) {
                PlotView view;
                view.setSize(size);
                view.fit(picture->home());
                painter.translate(at.topLeft());
                painter.scale(at.width() / size.width(), at.height() / size.height());
                QFont font = printFont();
                font.setPixelSize(12);
                paintGraph(painter, *picture, view, font, std::nullopt);
            }};
}

QPushButton* StepWindow::button(const QString& name) const {
    const auto at = std::find_if(buttons_.begin(), buttons_.end(),
                                 [&](const QPushButton* b) { return b->objectName() == name; });
    return at == buttons_.end() ? nullptr : *at;
}

void StepWindow::setView(QWidget* view) {
    viewHolder_->layout()->addWidget(view);
    // The view comes first in the tab order, then the protocol, then the controls.
    setTabOrder(view, protocol_);
    QWidget* previous = protocol_;
    for (QPushButton* b : buttons_) {
        setTabOrder(previous, b);
        previous = b;
    }
}

void StepWindow::setProtocolFace(PrintFace face, double pdfPointSize) {
    protocolFace_ = face;
    pdfPointSize_ = pdfPointSize;
    QFont font = protocol_->font();
    font.setFamilies({printFamily(face)});
    protocol_->setFont(font);
    keepProtocolReadable();
}

QString StepWindow::keptWhole(QString line) {
    return line.replace(QLatin1Char(' '), QChar::Nbsp);
}

void StepWindow::keepProtocolReadable() {
    // However narrow the window, the protocol keeps a line of readable length; the view beside
    // it gives way first.
    const int text = protocolCharacters * protocol_->fontMetrics().averageCharWidth();
    const int margins = 2 * protocol_->frameWidth() +
                        2 * static_cast<int>(std::ceil(protocol_->document()->documentMargin())) +
                        protocol_->verticalScrollBar()->sizeHint().width();
    protocol_->setMinimumWidth(text + margins);
}

void StepWindow::setSteps(QStringList paragraphs, std::vector<int> stepOfParagraph,
                          QStringList stepTitles) {
    paragraphs_ = std::move(paragraphs);
    stepOfParagraph_ = std::move(stepOfParagraph);
    stepOfParagraph_.resize(static_cast<std::size_t>(paragraphs_.size()), allSteps);
    stepTitles_ = std::move(stepTitles);
    // A block per line of a paragraph and an empty one between: a click finds its paragraph by
    // block.
    firstBlockOfParagraph_.clear();
    int block = 0;
    for (const QString& paragraph : paragraphs_) {
        firstBlockOfParagraph_.push_back(block);
        block += static_cast<int>(paragraph.count(QLatin1Char('\n'))) + 2;
    }
    // The box keeps the non-breaking blanks of the lines kept whole.
    protocol_->setPlainText(paragraphs_.join(QStringLiteral("\n\n")));
    step_ = -1; // so that the selection below is a change
    selectStep(allSteps);
}

QString StepWindow::protocolText() const {
    return qs(screens::protocolText(utf8Paragraphs()));
}

std::vector<std::string> StepWindow::utf8Paragraphs() const {
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(paragraphs_.size()));
    for (const QString& p : paragraphs_) {
        utf8.push_back(p.toStdString());
    }
    return utf8;
}

void StepWindow::selectStep(int step) {
    step = std::clamp(step, allSteps, stepCount());
    if (step == step_) {
        return;
    }
    step_ = step;
    markParagraph();
    updateControls();
    stepChanged(step_);
}

void StepWindow::previousStep() {
    // From "all" back to the last step, as if "all" came after it.
    selectStep(step_ == allSteps ? stepCount() : std::max(1, step_ - 1));
}

void StepWindow::nextStep() {
    // "All" stands both before the first step and after the last.
    selectStep(step_ == stepCount() ? allSteps : step_ + 1);
}

void StepWindow::updateControls() {
    const bool any = stepCount() > 0;
    // A lone step is the whole solution: there is no walk through it, only the choice between
    // it (a click on it) and "all".
    const bool walks = stepCount() > 1;
    button(QStringLiteral("first"))->setEnabled(walks && step_ != 1);
    button(QStringLiteral("previous"))->setEnabled(walks && step_ != 1);
    button(QStringLiteral("next"))->setEnabled(walks);
    button(QStringLiteral("last"))->setEnabled(walks && step_ != stepCount());
    button(QStringLiteral("all"))->setEnabled(step_ != allSteps);
    // A lone paragraph without steps only says why there is no problem to solve.
    const bool told = any || paragraphs_.size() > 1;
    button(QStringLiteral("copy"))->setEnabled(told);
    button(QStringLiteral("save"))->setEnabled(told);
    if (step_ == allSteps) {
        stepLabel_->setText(any ? qs(screens::step_texts::allStepsText(stepCount()))
                                : qs(screens::step_texts::noSolution));
    } else {
        stepLabel_->setText(qs(screens::step_texts::stepLine)
                                .arg(step_)
                                .arg(stepCount())
                                .arg(stepTitles_.value(step_ - 1)));
    }
}

void StepWindow::markParagraph() {
    QList<QTextEdit::ExtraSelection> marks;
    if (step_ != allSteps) {
        const auto at = std::find(stepOfParagraph_.begin(), stepOfParagraph_.end(), step_);
        if (at != stepOfParagraph_.end()) {
            const auto paragraph = static_cast<std::size_t>(at - stepOfParagraph_.begin());
            QTextEdit::ExtraSelection mark;
            const QTextBlock block =
                protocol_->document()->findBlockByNumber(firstBlockOfParagraph_[paragraph]);
            const QTextBlock end = protocol_->document()->findBlockByNumber(
                firstBlockOfParagraph_[paragraph] +
                static_cast<int>(
                    paragraphs_[static_cast<qsizetype>(paragraph)].count(QLatin1Char('\n'))));
            mark.cursor = QTextCursor(block);
            mark.cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
            mark.format.setBackground(QColor(255, 236, 170));
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            marks.push_back(mark);
            // Shows the whole paragraph (its start, when it is taller than the box) without
            // moving the user's selection.
            const QTextCursor keep = protocol_->textCursor();
            QTextCursor last(end);
            last.movePosition(QTextCursor::EndOfBlock);
            protocol_->setTextCursor(last);
            protocol_->ensureCursorVisible();
            protocol_->setTextCursor(QTextCursor(block));
            protocol_->ensureCursorVisible();
            protocol_->setTextCursor(keep.hasSelection() ? keep : QTextCursor(block));
        }
    }
    protocol_->setExtraSelections(marks);
}

bool StepWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == protocol_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click, not the end of a drag that selects text.
        if (mouse->button() == Qt::LeftButton && !protocol_->textCursor().hasSelection()) {
            const int paragraph = paragraphOfBlock(
                protocol_->cursorForPosition(mouse->position().toPoint()).blockNumber());
            if (paragraph >= 0 &&
                stepOfParagraph_[static_cast<std::size_t>(paragraph)] != allSteps) {
                selectStep(stepOfParagraph_[static_cast<std::size_t>(paragraph)]);
            }
        }
    }
    if (watched == protocol_ && event->type() == QEvent::KeyPress) {
        // Enter in the protocol selects the step of the paragraph under the cursor.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int paragraph = paragraphOfBlock(protocol_->textCursor().blockNumber());
            if (paragraph >= 0 &&
                stepOfParagraph_[static_cast<std::size_t>(paragraph)] != allSteps) {
                selectStep(stepOfParagraph_[static_cast<std::size_t>(paragraph)]);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int StepWindow::paragraphOfBlock(int block) const {
    const auto after =
        std::upper_bound(firstBlockOfParagraph_.begin(), firstBlockOfParagraph_.end(), block);
    if (after == firstBlockOfParagraph_.begin()) {
        return -1;
    }
    const auto paragraph = static_cast<int>(after - firstBlockOfParagraph_.begin()) - 1;
    const int lines = static_cast<int>(paragraphs_[paragraph].count(QLatin1Char('\n'))) + 1;
    // The empty block after a paragraph belongs to none.
    return block < firstBlockOfParagraph_[static_cast<std::size_t>(paragraph)] + lines ? paragraph
                                                                                       : -1;
}

void StepWindow::copyProtocol() const {
    QApplication::clipboard()->setText(protocolText());
}

namespace {

// A protocol of fewer characters is written at once: its bytes take a few milliseconds to make
// and write, less than the thread and the dialog would cost.
constexpr qsizetype textAtOnce = qsizetype{1} << 20;

// The protocol's text file, made whole (some megabytes at most) and written in blocks of a
// megabyte, each a unit of the progress.
void writeProtocolText(const QStringList& paragraphs, SaveStream& stream) {
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(paragraphs.size()));
    for (const QString& p : paragraphs) {
        utf8.push_back(p.toStdString());
    }
    const std::string file = screens::protocolFile(utf8);
    constexpr std::size_t block = std::size_t{1} << 20;
    for (std::size_t at = 0; at < file.size() && !stream.failed(); at += block) {
        stream.write(std::string_view(file).substr(at, block));
        stream.progress(static_cast<qint64>(std::min(file.size(), at + block)),
                        static_cast<qint64>(file.size()));
    }
}

// What the PDF shows, copied from the window before the thread that draws it starts.
struct PdfContent {
    QString title;
    QString head; // the first paragraph: the problem
    QString protocol;
    PrintFace face = PrintFace::Text;
    double pointSize = 10;
    StepWindow::PdfFigureMaker figures;
};

// Draws the PDF onto `writer`, page after page, telling the progress and stopping at the next
// page or part of the protocol after a failed write or «Отмена». False when it could not be
// drawn (not when it stopped: the stream says why).
bool drawPdf(QPdfWriter& writer, const PdfContent& pdf, SaveStream& stream) {
    layOutPdfPage(writer, pdf.title);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    QFont font = printFont(pdf.face);
    font.setPointSizeF(pdf.pointSize);

    // The problem (the first paragraph) heads the first page, each figure then has a page.
    QTextDocument head;
    head.documentLayout()->setPaintDevice(&writer);
    head.setDefaultFont(font);
    head.setTextWidth(page.width());
    QFont titleFont = font;
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    const QRectF titleRect = painter.boundingRect(page, Qt::TextWordWrap, pdf.title);
    painter.drawText(titleRect, Qt::TextWordWrap, pdf.title);
    head.setPlainText(pdf.head);
    painter.save();
    painter.translate(0, titleRect.height() * 1.3);
    head.drawContents(&painter);
    painter.restore();
    double top = titleRect.height() * 1.3 + head.size().height() * 1.1;

    // Checked after every long step: a page of a large figure takes some tenths of a second to
    // draw, and as long again to be finished by the writer.
    const auto stop = [&stream, &painter] {
        if (!stream.stopped()) {
            return false;
        }
        painter.end();
        return true;
    };
    const std::vector<StepWindow::PdfFigure> figures =
        pdf.figures ? pdf.figures() : std::vector<StepWindow::PdfFigure>{};
    for (const StepWindow::PdfFigure& figure : figures) {
        if (stop()) {
            return true;
        }
        QFont captionFont = font;
        captionFont.setBold(true);
        painter.setFont(captionFont);
        const double captionHeight =
            painter.boundingRect(page, Qt::TextWordWrap, figure.caption).height() * 1.3;
        // Half a page at least for a figure; else it starts a page of its own.
        if (page.height() - top < page.height() / 2) {
            if (!writer.newPage()) {
                return false;
            }
            if (stop()) {
                return true;
            }
            top = 0;
        }
        painter.drawText(QRectF(0, top, page.width(), captionHeight), Qt::TextWordWrap,
                         figure.caption);
        const QRectF room(0, top + captionHeight, page.width(),
                          page.height() - top - captionHeight);
        QSizeF size = figure.size.isEmpty() ? room.size() : figure.size;
        size.scale(room.size(), Qt::KeepAspectRatio);
        const QRectF at(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                        size.height());
        painter.save();
        painter.setClipRect(at);
        figure.paint(painter, at, [&stream] { return stream.stopped(); });
        painter.restore();
        top = at.bottom() + captionHeight;
    }

    // The protocol, page after page; the document keeps each line whole on one page.
    if (stop()) {
        return true;
    }
    if (!writer.newPage()) {
        return false;
    }
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&writer);
    text.setDefaultFont(font);
    text.setPageSize(page.size());
    // Laid out a few hundred lines at a time, each part after the last: the whole of a long
    // protocol takes a second, too long to wait for a «Отмена». The progress counts a line
    // laid out as one unit and the drawing of the pages as three per line, about as long.
    const QStringList lines = pdf.protocol.split(QLatin1Char('\n'));
    const auto units = 4 * static_cast<qint64>(lines.size());
    constexpr qsizetype part = 500;
    QTextCursor end(&text);
    for (qsizetype at = 0; at < lines.size(); at += part) {
        if (stop()) {
            return true;
        }
        stream.progress(at, units);
        if (at > 0) {
            end.insertBlock();
        }
        end.insertText(lines.mid(at, part).join(QLatin1Char('\n')));
        text.pageCount();
    }
    const int pages = text.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (stop()) {
            return true;
        }
        stream.progress(units / 4 + units * 3 / 4 * i / pages, units);
        if (i > 0 && !writer.newPage()) {
            return false;
        }
        painter.save();
        painter.translate(0, -i * page.height());
        text.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    return painter.end();
}

} // namespace

SaveOutcome StepWindow::saveText(const QString& path) {
    qsizetype characters = 0;
    for (const QString& paragraph : paragraphs_) {
        characters += paragraph.size();
    }
    // Shared, not copied: the window may show another run meanwhile.
    const QStringList paragraphs = paragraphs_;
    const auto produce = [paragraphs](SaveStream& stream) {
        writeProtocolText(paragraphs, stream);
    };
    if (characters < textAtOnce) {
        const QString failure = saveFile(path, notSaved, produce);
        return {failure.isEmpty(), failure};
    }
    return saveFileInBackground(this, path, notSaved, produce, -1);
}

SaveOutcome StepWindow::savePdf(const QString& path) {
    auto pdf = std::make_shared<PdfContent>();
    pdf->title = windowTitle();
    pdf->head = paragraphs_.value(0);
    pdf->protocol = protocolText();
    pdf->face = protocolFace_;
    pdf->pointSize = pdfPointSize_;
    pdf->figures = pdfFigures();
    // Always in the background: a page takes some milliseconds to draw, and even a short
    // protocol has a figure or two.
    return saveFileInBackground(
        this, path, notSaved,
        [pdf](SaveStream& stream) {
            SaveDevice device(stream);
            QPdfWriter writer(&device);
            if (!drawPdf(writer, *pdf, stream) && !stream.failed()) {
                stream.refuse(qs(screens::step_texts::pdfNotDrawn));
            }
        },
        -1);
}

QString StepWindow::saveTextTo(const QString& path) {
    return saveText(path).failure;
}

QString StepWindow::savePdfTo(const QString& path) {
    return savePdf(path).failure;
}

QString StepWindow::saveTo(const QString& path) {
    return saveOutcome(path).failure;
}

SaveOutcome StepWindow::saveOutcome(const QString& path) {
    if (isPdf(path)) {
        return savePdf(path);
    }
    if (hasSuffix(path, QStringLiteral("txt"))) {
        return saveText(path);
    }
    return {false, qs(screens::texts::notSavedInto)
                       .arg(notSaved, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                            qs(screens::step_texts::unknownFormat))};
}

void StepWindow::saveAs() {
    if (paragraphs_.isEmpty()) {
        return;
    }
    if (savePath_.isEmpty()) {
        savePath_ = QDir(documentsFolder()).filePath(QStringLiteral("zentravik-%1.txt").arg(name_));
    }
    // Offered without its suffix, which follows the type chosen in the dialog.
    const QFileInfo suggested(savePath_);
    const QString path =
        askSavePath(this, qs(screens::step_texts::saveDialogTitle),
                    QDir(suggested.absolutePath()).filePath(suggested.completeBaseName()),
                    {{qs(screens::step_texts::textFilter), QStringLiteral("txt")},
                     {qs(screens::step_texts::pdfFilter), QStringLiteral("pdf")}},
                    isPdf(savePath_) ? 1 : 0);
    if (path.isEmpty()) {
        return;
    }
    const SaveOutcome outcome = saveOutcome(path);
    if (!outcome.failure.isEmpty()) {
        showWarning(this, windowTitle(), outcome.failure);
    }
    if (outcome.saved) {
        savePath_ = path;
    }
}

GraphWindow* StepWindow::graphWindow(bool open) {
    if (!graphOpener_) {
        return nullptr;
    }
    GraphWindow* known = graphOpener_(false);
    const bool opens = open && (known == nullptr || !known->isVisible());
    GraphWindow* graph = graphOpener_(open);
    if (opens && graph != nullptr) {
        // The steps keep the keyboard: the graph only follows them.
        activateWindow();
        raise();
        // In sight: beside the steps where the screen has room (its showing arranged the
        // windows), else over the steps rather than under them.
        graph->raise();
    }
    return graph;
}

void StepWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window may open on another screen than the one its size was first fitted to.
    if (!event->spontaneous()) {
        fitOnScreen(this);
        // Clear of the other windows where the screen has room, a graph already open included.
        arrangeOnShow(this);
    }
    stepChanged(step_);
}

void StepWindow::closeEvent(QCloseEvent* event) {
    rememberLayout();
    // What the method drew goes from the graph; another method's window still open shows its own.
    if (GraphWindow* graph = graphWindow(false)) {
        graph->releaseOverlays(this);
    }
    closed();
    QWidget::closeEvent(event);
}

} // namespace zv::ui
