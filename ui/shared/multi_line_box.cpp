#include "ui/shared/multi_line_box.h"

#include "screens/shared_texts.h"
#include "ui/shared/message_box.h"
#include "ui/shared/qt_text.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <string_view>

namespace zv::ui {
namespace {

// With no owner of the X primary selection, Qt 6.4 hands a middle-click a selection object
// that offers no formats, and reading its text crashes inside Qt. Such a source has nothing
// to give, so it is refused before anything is read from it.
bool offersNothing(const QMimeData* source) {
    return source == nullptr || source->formats().isEmpty();
}

// No box is this wide in characters: a run of them without a blank is a word that must be
// broken somewhere.
constexpr qsizetype wideWord = 200;

bool holdsWideWord(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > wideWord) {
            return true;
        }
    }
    return false;
}

// Where the line end holding the `count`-th LF from `from` begins, or the end of `text`: never
// between the CR and the LF of one line end.
std::size_t afterLines(std::string_view text, std::size_t from, int count) {
    std::size_t at = from;
    for (int seen = 1;; ++seen, ++at) {
        at = text.find('\n', at);
        if (at == std::string_view::npos) {
            return text.size();
        }
        if (seen == count) {
            return at > from && text[at - 1] == '\r' ? at - 1 : at;
        }
    }
}

// Line ends in `text`, a CR LF one of them, as Qt's setPlainText counts paragraphs.
int lineEndsIn(std::string_view text) {
    auto ends = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (std::size_t at = text.find('\r'); at != std::string_view::npos;
         at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n') {
            ++ends;
        }
    }
    return ends;
}

// The first piece of a run's text fills more than a screen; the rest follows from the event
// loop a piece a turn, each piece taking Qt about 7 ms.
constexpr int firstLines = 200;
constexpr int pieceLines = 5000;

// What a paste or a drop brings into a box: the offered text cut to MultiLineBox::pasteLimit,
// or nothing where the source has no text to give.
struct PastedText {
    std::optional<QString> text;
    qsizetype offered = 0;
};

PastedText pastedText(const QMimeData* source) {
    if (offersNothing(source) || !source->hasText()) {
        return {};
    }
    // The text is read once. Every read of the X primary selection fetches it again from its
    // owner, a megabyte in many small steps, and some owners stall on a second fetch: reading it
    // three times froze a middle-click for a minute.
    QString text = source->text();
    const qsizetype offered = text.size();
    if (text.size() > MultiLineBox::pasteLimit) {
        qsizetype cut = MultiLineBox::pasteLimit;
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut; // never half a character
        }
        text.truncate(cut);
    }
    return {std::move(text), offered};
}

// Tells the user a paste was cut, without waiting for them.
void noticePasteCut(QWidget* box, qsizetype offered) {
    const QLocale russian(QLocale::Russian);
    auto* notice = newMessageBox(
        QMessageBox::Information, qs(screens::texts::pasteCutTitle),
        qs(screens::texts::pasteCut)
            .arg(russian.toString(MultiLineBox::pasteLimit), russian.toString(offered)),
        box);
    notice->setObjectName(QStringLiteral("pasteNotice"));
    notice->open(); // the box keeps its text and the user goes on at once
}

} // namespace

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineBox::onContentsChange);
    fillSoon_.setSingleShot(true);
    fillSoon_.setInterval(0);
    connect(&fillSoon_, &QTimer::timeout, this, [this] { fillPiece(false); });
    // Whatever the user does with the scroll bar, the whole text is there first. Putting it in
    // has the box set the bar to its top line, which would undo the user's move.
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar] {
        if (!filled()) {
            const int to = bar->sliderPosition();
            finishFill();
            bar->setSliderPosition(to);
        }
    });
}

void MultiLineBox::setRunText(std::string utf8) {
    cancelFill();
    const std::size_t cut = afterLines(utf8, 0, firstLines);
    const QString first = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(cut));
    fillHasWideWord_ = holdsWideWord(first);
    filling_ = true;
    setPlainText(first);
    filling_ = false;
    if (cut == utf8.size()) {
        return;
    }
    fill_ = std::move(utf8);
    fillAt_ = cut;
    fillLineEnds_ = lineEndsIn(fill_);
    undoWas_ = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false); // the run's text is one step, as setPlainText's
    countComing(fillLineEnds_ - (document()->blockCount() - 1));
    fillSoon_.start();
}

void MultiLineBox::fillPiece(bool whole) {
    if (fill_.empty()) {
        return;
    }
    const std::size_t cut = whole ? fill_.size() : afterLines(fill_, fillAt_ + 1, pieceLines);
    const QString piece =
        QString::fromUtf8(fill_.data() + fillAt_, static_cast<qsizetype>(cut - fillAt_));
    fillAt_ = cut;
    if (!fillHasWideWord_ && holdsWideWord(piece)) {
        fillHasWideWord_ = true;
    }
    const bool wasModified = document()->isModified();
    countComing(0);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    filling_ = true;
    end.insertText(piece);
    filling_ = false;
    document()->setModified(wasModified);
    if (fillAt_ == fill_.size()) {
        cancelFill();
        countComing(0);
    } else {
        countComing(fillLineEnds_ - (document()->blockCount() - 1));
        fillSoon_.start();
    }
}

void MultiLineBox::finishFill() {
    fillPiece(true);
}

void MultiLineBox::cancelFill() {
    fillSoon_.stop();
    if (!fill_.empty()) {
        fill_ = std::string();
        document()->setUndoRedoEnabled(undoWas_);
    }
}

void MultiLineBox::countComing(int coming) {
    QTextBlock last = document()->lastBlock();
    const int held = std::max(last.layout()->lineCount(), 1) + coming;
    if (last.lineCount() != held) {
        last.setLineCount(held);
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
}

bool MultiLineBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        finishFill();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

bool MultiLineBox::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        finishFill();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

// Word-boundary wrapping looks for a boundary over the whole rest of a word for every line it
// breaks, which takes minutes on a long word; breaking anywhere is linear. So a box breaks
// anywhere once it holds a word wider than itself, and goes back to word boundaries when its
// whole text is replaced by one without.
void MultiLineBox::onContentsChange(int position, int /*removed*/, int added) {
    if (filling_) {
        setWordWrapMode(fillHasWideWord_ ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    }
    const bool whole = position == 0 && added >= document()->characterCount() - 1;
    if (whole) {
        cancelFill(); // the text is replaced: what was still to come of the old one is dropped
        setWordWrapMode(holdsWideWord(document()->toPlainText())
                            ? QTextOption::WrapAnywhere
                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    }
    if (wordWrapMode() == QTextOption::WrapAnywhere) {
        return;
    }
    const QTextBlock last = document()->findBlock(position + added);
    for (QTextBlock block = document()->findBlock(position); block.isValid();
         block = block.next()) {
        if (holdsWideWord(block.text())) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (block == last) {
            break;
        }
    }
}

QMimeData* MultiLineBox::createMimeDataFromSelection() const {
    // The cursor gives paragraphs with U+2029 between them; plain text has a line feed there, and
    // Qt's own plain-text copy also gives a plain blank for a no-break one.
    QString text = textCursor().selectedText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = QLatin1Char('\n');
        } else if (c == QChar::Nbsp) {
            c = QLatin1Char(' ');
        }
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
    return !offersNothing(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    finishFill();
    if (offersNothing(source)) {
        return;
    }
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const PastedText pasted = pastedText(source);
    if (pasted.offered <= pasteLimit) {
        QMimeData plain;
        plain.setText(*pasted.text);
        QPlainTextEdit::insertFromMimeData(&plain);
        return;
    }
    textCursor().insertText(*pasted.text);
    ensureCursorVisible();
    noticePasteCut(this, pasted.offered);
}

void finishFill(QPlainTextEdit* edit) {
    if (auto* box = qobject_cast<MultiLineBox*>(edit)) {
        box->finishFill();
    }
}

} // namespace zv::ui
