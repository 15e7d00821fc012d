#include "ui/shared/multi_line_box.h"

#include "screens/shared_texts.h"
#include "ui/shared/message_box.h"
#include "ui/shared/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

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

// Turns every line end of `text` into a separator, a paragraph's after every fiftieth line
// (counting on from `lines`) and a line's elsewhere; tells whether a word is wider than a box.
// Every character Qt's own setPlainText takes for a paragraph end is a line end here.
bool separate(QString& text, int& lines) {
    QChar* out = text.data();
    const QChar* in = out;
    const QChar* const end = in + text.size();
    qsizetype lineLength = 0;
    qsizetype run = 0;    // characters since the last blank, once a line is that long
    bool closely = false; // the line is long enough to hold a word wider than the box
    bool wide = false;
    while (in != end) {
        QChar c = *in++;
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == QChar::ParagraphSeparator ||
            u == QChar::LineSeparator || u == 0xfdd0 || u == 0xfdd1) {
            if (u == u'\r' && in != end && *in == QLatin1Char('\n')) {
                ++in;
            }
            c = lines % MultiLineBox::linesPerParagraph == 0 ? QChar(QChar::ParagraphSeparator)
                                                             : QChar(QChar::LineSeparator);
            ++lines;
            lineLength = 0;
            closely = false;
        } else if (!wide && ++lineLength > wideWord) {
            if (!closely) {
                // Only a line this long can hold such a word: from here on each character is
                // looked at, the line so far first.
                closely = true;
                run = 0;
                for (const QChar* p = out - (lineLength - 1); p != out; ++p) {
                    run = p->isSpace() ? 0 : run + 1;
                }
            }
            run = c.isSpace() ? 0 : run + 1;
            wide = run > wideWord;
        }
        *out++ = c;
    }
    text.truncate(out - text.constData());
    return wide;
}

// Where the line end holding the `count`-th LF from `from` begins, or the end of `text`: never
// between the CR and the LF of one line end, as long as `count` is two or more.
std::size_t afterLines(std::string_view text, std::size_t from, int count) {
    std::size_t at = from;
    for (int seen = 1;; ++seen, ++at) {
        at = text.find('\n', at);
        if (at == std::string_view::npos) {
            return text.size();
        }
        if (seen == count) {
            return text[at - 1] == '\r' ? at - 1 : at;
        }
    }
}

// Line ends from `from` on, a CR LF one of them.
int lineEndsIn(std::string_view text, std::size_t from) {
    const std::string_view rest = text.substr(from);
    auto ends = static_cast<int>(std::count(rest.begin(), rest.end(), '\n'));
    for (std::size_t at = rest.find('\r'); at != std::string_view::npos;
         at = rest.find('\r', at + 1)) {
        if (at + 1 == rest.size() || rest[at + 1] != '\n') {
            ++ends;
        }
    }
    return ends;
}

// The first piece of a run's text fills more than a screen; the rest follows from the event
// loop in pieces, each turn stopping after this long, so the window never stands still long.
constexpr int firstLines = 4 * MultiLineBox::linesPerParagraph;
constexpr int pieceLines = 100 * MultiLineBox::linesPerParagraph;
constexpr qint64 turnNanoseconds = 8'000'000;

} // namespace

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineBox::onContentsChange);
    countSoon_.setSingleShot(true);
    countSoon_.setInterval(0);
    connect(&countSoon_, &QTimer::timeout, this, &MultiLineBox::countLines);
    fillSoon_.setSingleShot(true);
    fillSoon_.setInterval(0);
    connect(&fillSoon_, &QTimer::timeout, this, [this] { fillStep(false); });
    // Whatever the user does with the scroll bar, the whole text is there first.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &MultiLineBox::finishFill);
}

void MultiLineBox::setRunText(std::string utf8) {
    cancelFill();
    fill_ = std::move(utf8);
    const std::size_t cut = afterLines(fill_, 0, firstLines);
    QString text = QString::fromUtf8(fill_.data(), static_cast<qsizetype>(cut));
    int lines = 1;
    const bool wide = separate(text, lines);
    fillAt_ = cut;
    fillLines_ = lines;
    fillRest_ = cut == fill_.size() ? 0 : lineEndsIn(fill_, cut);
    filling_ = true;
    fillHasWideWord_ = wide;
    severalLines_ = lines > 1 || fillRest_ > 0;
    setPlainText(text);
    filling_ = false;
    blocks_ = document()->blockCount();
    if (fillRest_ == 0) {
        fill_ = std::string();
    } else {
        undoWas_ = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false); // the run's text is one step, as setPlainText's
        fillSoon_.start();
    }
    countFilled(document()->begin());
}

void MultiLineBox::fillStep(bool whole) {
    if (fill_.empty()) {
        return;
    }
    QElapsedTimer turn;
    turn.start();
    const bool wasModified = document()->isModified();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const QTextBlock last = end.block();
    // The text goes in below the view: Qt would repaint the whole view and find the scroll bar
    // again after every piece. Both are done once, below.
    const bool lastInView =
        blockBoundingGeometry(last).translated(contentOffset()).top() < viewport()->height();
    auto* const layout = document()->documentLayout();
    layout->blockSignals(true);
    bool wide = false;
    do {
        const std::size_t cut = afterLines(fill_, fillAt_ + 1, pieceLines);
        QString piece =
            QString::fromUtf8(fill_.data() + fillAt_, static_cast<qsizetype>(cut - fillAt_));
        const int before = fillLines_;
        wide = separate(piece, fillLines_) || wide;
        fillRest_ -= fillLines_ - before;
        fillAt_ = cut;
        filling_ = true;
        end.insertText(piece);
        filling_ = false;
    } while (fillAt_ < fill_.size() && (whole || turn.nsecsElapsed() < turnNanoseconds));
    layout->blockSignals(false);
    if (lastInView) {
        viewport()->update();
    }
    if (wide) {
        fillHasWideWord_ = true;
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
    blocks_ = document()->blockCount();
    if (fillAt_ == fill_.size()) {
        fillRest_ = 0;
        cancelFill();
    } else {
        fillSoon_.start();
    }
    document()->setModified(wasModified);
    countFilled(last);
    emit layout->documentSizeChanged(layout->documentSize());
}

void MultiLineBox::finishFill() {
    fillStep(true);
}

void MultiLineBox::cancelFill() {
    fillSoon_.stop();
    if (!fill_.empty()) {
        fill_ = std::string();
        fillRest_ = 0;
        document()->setUndoRedoEnabled(undoWas_);
    }
}

// A paragraph not laid out holds as many lines as it has separators and one; the last, which
// Qt lays out to find the scroll bar's page, also holds the lines still to come, so the scroll
// bar is right from the first paint.
void MultiLineBox::countFilled(const QTextBlock& from) {
    bool counted = false;
    for (QTextBlock block = from; block.isValid(); block = block.next()) {
        const bool last = !block.next().isValid();
        const int laidOut = block.layout()->lineCount();
        if (laidOut != 0 && !last) {
            continue;
        }
        const int held =
            (laidOut != 0 ? laidOut
                          : static_cast<int>(block.text().count(QChar::LineSeparator)) + 1) +
            (last ? fillRest_ : 0);
        if (block.lineCount() != held) {
            block.setLineCount(held);
            counted = true;
        }
    }
    if (counted) {
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
}

void MultiLineBox::countLines() {
    if (!severalLines_) {
        return; // a paragraph per line: Qt's own count is right
    }
    bool changed = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A paragraph laid out has its lines counted by Qt, wrapped ones too; one not laid out
        // counts one line whatever it holds.
        if (block.lineCount() > 1 || !block.isVisible() || block.layout()->lineCount() != 0) {
            continue;
        }
        const int lines = static_cast<int>(block.text().count(QChar::LineSeparator)) + 1;
        if (lines != block.lineCount()) {
            block.setLineCount(lines);
            changed = true;
        }
    }
    if (changed) {
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
}

std::pair<int, int> MultiLineBox::lineAround(int position) const {
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const auto at = static_cast<qsizetype>(position - block.position());
    const qsizetype from = at == 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, at - 1) + 1;
    qsizetype to = text.indexOf(QChar::LineSeparator, at);
    if (to < 0) {
        to = text.size();
    }
    // The line end goes with the line, as the paragraph end goes with a paragraph; the text's
    // end has none.
    const int last = document()->characterCount() - 1;
    return {block.position() + static_cast<int>(from),
            std::min(block.position() + static_cast<int>(to) + 1, last)};
}

void MultiLineBox::selectInPlace(int anchor, int position) {
    const int scroll = verticalScrollBar()->value();
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scroll);
}

bool isWordSeparator(QChar c) {
    return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

namespace {

// Characters Qt takes as the end of a word.
bool separatesWords(QChar c) {
    return c.isSpace() || isWordSeparator(c);
}

} // namespace

qreal MultiLineBox::lineShift() const {
    const QTextBlock top = firstVisibleBlock();
    const int line = verticalScrollBar()->value() - top.firstLineNumber();
    const QTextLayout* layout = top.layout();
    if (!severalLines_ || line <= 0 || layout == nullptr || line >= layout->lineCount()) {
        return 0;
    }
    return blockBoundingGeometry(top).translated(contentOffset()).top() + layout->lineAt(line).y();
}

namespace {

QMouseEvent movedBy(const QMouseEvent* e, qreal dy) {
    const QPointF shift(0, dy);
    return {e->type(),
            e->position() + shift,
            e->scenePosition() + shift,
            e->globalPosition() + shift,
            e->button(),
            e->buttons(),
            e->modifiers(),
            e->pointingDevice()};
}

} // namespace

void MultiLineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    finishFill();
    QMouseEvent placed = movedBy(event, lineShift());
    const int at = cursorForPosition(placed.position().toPoint()).position();
    QPlainTextEdit::mouseDoubleClickEvent(&placed);
    event->setAccepted(placed.isAccepted());
    // Past the end of a paragraph, or in an empty one, Qt selects no word after a separator;
    // past the end of a line it would take the separator for one.
    const QTextDocument* doc = document();
    if (event->button() == Qt::LeftButton && doc->characterAt(at) == QChar::LineSeparator &&
        (at == doc->findBlock(at).position() || separatesWords(doc->characterAt(at - 1)))) {
        selectInPlace(at, at);
    }
    if (event->button() == Qt::LeftButton) {
        doubleClicked_.start();
        doubleClickedAt_ = event->position().toPoint();
    }
}

// Qt takes a press soon after a double click, near it, as a triple click and selects the
// paragraph; here the line is selected instead, and the view stays where Qt leaves it with a
// paragraph per line.
void MultiLineBox::mousePressEvent(QMouseEvent* event) {
    finishFill();
    const bool triple = event->button() == Qt::LeftButton && doubleClicked_.isValid() &&
                        !doubleClicked_.hasExpired(QApplication::doubleClickInterval()) &&
                        (event->position().toPoint() - doubleClickedAt_).manhattanLength() <
                            QApplication::startDragDistance();
    doubleClicked_.invalidate();
    selectingLines_ = false;
    QMouseEvent placed = movedBy(event, lineShift());
    if (!triple) {
        QPlainTextEdit::mousePressEvent(&placed);
        event->setAccepted(placed.isAccepted());
        return;
    }
    const int at = textCursor().position();
    const int scroll = verticalScrollBar()->value();
    QPlainTextEdit::mousePressEvent(&placed);
    event->setAccepted(placed.isAccepted());
    verticalScrollBar()->setValue(scroll);
    firstLine_ = lineAround(at);
    selectingLines_ = true;
    QTextCursor cursor = textCursor();
    cursor.setPosition(firstLine_.first);
    cursor.setPosition(firstLine_.second, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void MultiLineBox::mouseMoveEvent(QMouseEvent* event) {
    QMouseEvent placed = movedBy(event, lineShift());
    if (!selectingLines_ || !(event->buttons() & Qt::LeftButton)) {
        QPlainTextEdit::mouseMoveEvent(&placed);
        event->setAccepted(placed.isAccepted());
        return;
    }
    const int scroll = verticalScrollBar()->value();
    QPlainTextEdit::mouseMoveEvent(&placed); // Qt's own drag by paragraphs, and its scrolling
    event->setAccepted(placed.isAccepted());
    verticalScrollBar()->setValue(scroll);
    const int at = cursorForPosition(placed.position().toPoint()).position();
    const auto [from, to] = firstLine_;
    if (at >= from && at <= to) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    } else if (at < from) {
        selectInPlace(to, lineAround(at).first);
    } else {
        selectInPlace(from, lineAround(at).second);
    }
}

void MultiLineBox::mouseReleaseEvent(QMouseEvent* event) {
    QMouseEvent placed = movedBy(event, lineShift());
    QPlainTextEdit::mouseReleaseEvent(&placed);
    event->setAccepted(placed.isAccepted());
    if (event->button() == Qt::LeftButton) {
        selectingLines_ = false;
    }
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    finishFill();
    if (!severalLines_) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QTextDocument* doc = document();
    const int from = textCursor().position();
    const bool selecting = event->matches(QKeySequence::SelectNextWord) ||
                           event->matches(QKeySequence::SelectPreviousWord);
    const bool next = event->matches(QKeySequence::MoveToNextWord) ||
                      event->matches(QKeySequence::SelectNextWord);
    const bool previous = event->matches(QKeySequence::MoveToPreviousWord) ||
                          event->matches(QKeySequence::SelectPreviousWord);
    if (next || previous) {
        const int scroll = verticalScrollBar()->value();
        QPlainTextEdit::keyPressEvent(event);
        // A word move stops at the end and at the start of a paragraph: so it stops at a line
        // end.
        const int to = textCursor().position();
        int stop = to;
        if (next) {
            for (int i = from; i < to; ++i) {
                if (doc->characterAt(i) == QChar::LineSeparator) {
                    stop = i == from ? i + 1 : i;
                    break;
                }
            }
        } else if (from > 0 && doc->characterAt(from - 1) == QChar::LineSeparator) {
            stop = from - 1;
        } else {
            for (int i = from - 1; i >= to && i >= 0; --i) {
                if (doc->characterAt(i) == QChar::LineSeparator) {
                    stop = i + 1;
                    break;
                }
            }
        }
        if (stop != to) {
            verticalScrollBar()->setValue(scroll);
            QTextCursor cursor = textCursor();
            cursor.setPosition(stop, selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
            setTextCursor(cursor);
        }
        return;
    }
    // Qt removes a paragraph end as an edit of its own, which undo never joins to the keys
    // around it; a line end removed by a key is made one too.
    const bool plainKey = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    const bool backspace = event->key() == Qt::Key_Backspace && plainKey;
    const int removed = backspace ? from - 1 : from;
    const bool joins = !textCursor().hasSelection() && removed >= 0 &&
                       (backspace || event->matches(QKeySequence::Delete)) &&
                       doc->characterAt(removed) == QChar::LineSeparator;
    if (joins) {
        // Begun where the removal is, the edit has no cursor move of its own to undo.
        QTextCursor edit(document());
        edit.setPosition(removed);
        edit.beginEditBlock();
        QPlainTextEdit::keyPressEvent(event);
        edit.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Qt counts every paragraph as one line again when the width changes, and sets the scroll bar
// by those counts before this box can count the lines: the view goes back to the line it
// showed, as with a paragraph per line.
void MultiLineBox::contextMenuEvent(QContextMenuEvent* event) {
    finishFill();
    QPlainTextEdit::contextMenuEvent(event);
}

void MultiLineBox::wheelEvent(QWheelEvent* event) {
    finishFill();
    QPlainTextEdit::wheelEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent* event) {
    finishFill();
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineBox::resizeEvent(QResizeEvent* event) {
    if (event->oldSize().width() != event->size().width()) {
        finishFill(); // lines are counted again from the whole text
    }
    if (!severalLines_ || event->oldSize().width() == event->size().width()) {
        QPlainTextEdit::resizeEvent(event);
        return;
    }
    const int top = verticalScrollBar()->value();
    QPlainTextEdit::resizeEvent(event);
    countLines();
    verticalScrollBar()->setValue(top);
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
    // Qt counts the lines of a new paragraph after this signal: a paragraph split off a run's
    // text is given its lines once the edit is done.
    if (severalLines_ && document()->blockCount() != blocks_) {
        countSoon_.start();
    }
    blocks_ = document()->blockCount();
    const bool whole = position == 0 && added >= document()->characterCount() - 1;
    if (whole) {
        cancelFill(); // the text is replaced: what was still to come of the old one is dropped
        severalLines_ = false;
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

QMimeData* plainTextMime(QString text) {
    // The cursor gives paragraphs with U+2029 between them; plain text has a line feed there, and
    // Qt's own plain-text copy also gives a plain blank for a no-break one.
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

QMimeData* MultiLineBox::createMimeDataFromSelection() const {
    return plainTextMime(textCursor().selectedText());
}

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

void finishFill(QPlainTextEdit* edit) {
    if (auto* box = qobject_cast<MultiLineBox*>(edit)) {
        box->finishFill();
    }
}

} // namespace zv::ui
