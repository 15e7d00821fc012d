#include "ui/shared/multi_line_box.h"

#include "ui/shared/message_box.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/shared_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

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

} // namespace

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineBox::onContentsChange);
    countSoon_.setSingleShot(true);
    countSoon_.setInterval(0);
    connect(&countSoon_, &QTimer::timeout, this, &MultiLineBox::countLines);
}

void MultiLineBox::setRunText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // One pass turns line ends into separators, a paragraph's after every fiftieth line and a
    // line's elsewhere, and looks for a word wider than the box. Every character Qt's own
    // setPlainText takes for a paragraph end is a line end here.
    QChar* out = text.data();
    const QChar* in = out;
    const QChar* const end = in + text.size();
    int lines = 1;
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
            c = lines % linesPerParagraph == 0 ? QChar(QChar::ParagraphSeparator)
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
    filling_ = true;
    fillHasWideWord_ = wide;
    severalLines_ = lines > 1;
    setPlainText(text);
    filling_ = false;
    blocks_ = document()->blockCount();
    // Every paragraph holds fifty lines but the last: counted without reading them again.
    bool counted = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int held =
            block.next().isValid() ? linesPerParagraph : (lines - 1) % linesPerParagraph + 1;
        if (block.layout()->lineCount() == 0 && block.lineCount() != held) {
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

namespace {

// Characters Qt takes as the end of a word.
bool separatesWords(QChar c) {
    return c.isSpace() || QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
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
void MultiLineBox::resizeEvent(QResizeEvent* event) {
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

QMimeData* MultiLineBox::createMimeDataFromSelection() const {
    QString text = textCursor().selectedText();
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

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const {
    return !offersNothing(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (offersNothing(source)) {
        return;
    }
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The text is read once. Every read of the X primary selection fetches it again from its
    // owner, a megabyte in many small steps, and some owners stall on a second fetch: reading it
    // three times froze a middle-click for a minute.
    const QString text = source->text();
    if (text.size() <= pasteLimit) {
        QMimeData plain;
        plain.setText(text);
        QPlainTextEdit::insertFromMimeData(&plain);
        return;
    }
    qsizetype cut = pasteLimit;
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut; // never half a character
    }
    textCursor().insertText(text.left(cut));
    ensureCursorVisible();
    noticeCutPaste(text.size());
}

void MultiLineBox::noticeCutPaste(qsizetype offered) {
    const QLocale russian(QLocale::Russian);
    auto* notice = newMessageBox(
        QMessageBox::Information, qs(texts::pasteCutTitle),
        qs(texts::pasteCut).arg(russian.toString(pasteLimit), russian.toString(offered)), this);
    notice->setObjectName(QStringLiteral("pasteNotice"));
    notice->open(); // the box keeps its text and the user goes on at once
}

} // namespace zv::ui
