#include "ui/shared/long_line_box.h"

#include "ui/shared/multi_line_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace zv::ui {
namespace {

// Qt's text boxes keep this much room around their text.
constexpr qreal margin = 4;

// A line is found by laying out a piece of its paragraph this long at first; a piece too
// short to hold one whole line is taken twice as long.
constexpr int firstPiece = 512;

// After an edit the lines past the view are laid out from the event loop, this many at a time
// and for at most this long a turn, so that keys never wait on a long paragraph.
constexpr int restLines = 200;
constexpr qint64 restNanoseconds = 2'000'000;

// Text around a position, enough to hold any cluster of characters shown as one.
constexpr int clusterReach = 32;

bool isCommonTextEditShortcut(const QKeyEvent* ke) {
    const Qt::KeyboardModifiers m = ke->modifiers();
    if (m == Qt::NoModifier || m == Qt::ShiftModifier || m == Qt::KeypadModifier) {
        if (ke->key() < Qt::Key_Escape) {
            return true;
        }
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return true;
        default:
            return false;
        }
    }
    for (const auto key : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut,
                           QKeySequence::Redo, QKeySequence::Undo, QKeySequence::MoveToNextWord,
                           QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument,
                           QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord,
                           QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
                           QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
                           QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument,
                           QKeySequence::SelectEndOfDocument, QKeySequence::SelectAll}) {
        if (ke->matches(key)) {
            return true;
        }
    }
    return false;
}

bool isAcceptableInput(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    if (event->modifiers() == Qt::ControlModifier ||
        event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) ||
           c == QLatin1Char('\t');
}

QString shortcutText(QKeySequence::StandardKey key) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        return {};
    }
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

// The document's layout lays nothing out: it passes each change on to the box, which lays out
// only what it shows. A document tells of its changes only to a layout.
class ChangeListener final : public QAbstractTextDocumentLayout {
public:
    ChangeListener(QTextDocument* document, std::function<void(int, int, int)> changed)
        : QAbstractTextDocumentLayout(document), changed_(std::move(changed)) {}
    void draw(QPainter* /*painter*/, const PaintContext& /*context*/) override {}
    int hitTest(const QPointF& /*point*/, Qt::HitTestAccuracy /*accuracy*/) const override {
        return -1;
    }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame* /*frame*/) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock& /*block*/) const override { return {}; }

protected:
    void documentChanged(int from, int removed, int added) override {
        changed_(from, removed, added);
    }

private:
    std::function<void(int, int, int)> changed_;
};

// What a screen reader reads of the box: its text, cursor and selection, and where each character
// is, as Qt's own text boxes tell them.
class LongLineBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LongLineBoxAccessible(LongLineBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText), box_(box) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box_->toPlainText() : QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = box_->textCursor();
        *start = index == 0 && c.hasSelection() ? c.selectionStart() : 0;
        *end = index == 0 && c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return box_->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override { setCursorPosition(cursorPosition()); }
    void setSelection(int /*index*/, int start, int end) override {
        QTextCursor c = box_->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        box_->setTextCursor(c);
    }
    int cursorPosition() const override { return box_->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = box_->textCursor();
        c.setPosition(position);
        box_->setTextCursor(c);
    }
    QString text(int start, int end) const override {
        return box_->toPlainText().mid(start, end - start);
    }
    int characterCount() const override { return box_->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        const QRect r = box_->characterRect(offset);
        return QRect(box_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box_->cursorForPosition(box_->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int /*end*/) override { setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    LongLineBox* box_;
};

QAccessibleInterface* accessibleBox(const QString& className, QObject* object) {
    if (className == QLatin1String(LongLineBox::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new LongLineBoxAccessible(static_cast<LongLineBox*>(object));
    }
    return nullptr;
}

} // namespace

LongLineBox::LongLineBox(QWidget* parent) : QAbstractScrollArea(parent), cursor_(&doc_) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    viewport()->setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleBox);
        return true;
    }();
    (void)accessible;
    doc_.setDefaultFont(font());
    doc_.setDocumentLayout(new ChangeListener(&doc_, [this](int position, int removed, int added) {
        onContentsChange(position, removed, added);
    }));
    connect(&doc_, &QTextDocument::contentsChanged, this, &LongLineBox::textChanged);
    measureLines();
    adjustScrollBars();
}

LongLineBox::~LongLineBox() = default;

void LongLineBox::setPlainText(const QString& text) {
    doc_.setUndoRedoEnabled(false);
    doc_.setPlainText(text);
    doc_.setUndoRedoEnabled(true);
    doc_.setModified(false);
    cursor_ = QTextCursor(&doc_);
    last_ = {};
    desiredX_ = -1;
    topLine_ = 0;
    offset_ = -margin;
    adjustScrollBars();
    viewport()->update();
    emit cursorPositionChanged();
}

void LongLineBox::setRunText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(text);
}

qreal LongLineBox::lineWidth() const {
    qreal width = viewport()->width();
    if (width <= 0) {
        width = qreal(INT_MAX);
    }
    width -= 2 * margin;
    if (doc_.defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators) {
        width -= QFontMetrics(font()).horizontalAdvance(QChar(0x21B5));
    }
    return width;
}

QTextOption LongLineBox::textOption() const {
    return doc_.defaultTextOption();
}

// Every line of the box is as high as a line of its font, its leading included, as Qt's plain
// text box lays its lines.
void LongLineBox::measureLines() {
    QTextLayout probe(QStringLiteral("x"), font());
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLeadingIncluded(true);
    probe.endLayout();
    lineHeight_ = line.height();
    if (line.leading() < 0) {
        lineHeight_ += std::ceil(line.leading());
    }
    if (lineHeight_ <= 0) {
        lineHeight_ = 1;
    }
}

QString LongLineBox::textBetween(int from, int to) const {
    QString text;
    text.reserve(std::max(0, to - from));
    for (int i = from; i < to; ++i) {
        text += doc_.characterAt(i);
    }
    return text;
}

bool LongLineBox::wrapParagraph(const QTextBlock& block, int offset, const QString* whole,
                                const std::function<bool(int)>& lineStarts) const {
    const qreal width = lineWidth();
    const QTextOption option = textOption();
    const int base = block.position();
    const int size = block.length() - 1;
    int piece = firstPiece;
    while (offset < size) {
        const int length = std::min(piece, size - offset);
        const bool toEnd = offset + length == size;
        QTextLayout layout(whole != nullptr ? whole->mid(offset, length)
                                            : textBetween(base + offset, base + offset + length),
                           font());
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<int> ends;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) {
                break;
            }
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            ends.push_back(line.textStart() + line.textLength());
        }
        layout.endLayout();
        // The last line of a piece that stops short of the paragraph's end may be cut by it.
        if (!toEnd) {
            ends.pop_back();
        }
        if (ends.empty() || ends.front() == 0) {
            piece *= 2;
            continue;
        }
        for (const int end : ends) {
            if (offset + end >= size) {
                // The paragraph's end, not a line's start; but after a line separator there is
                // one more line, empty.
                return offset + end == size &&
                       doc_.characterAt(base + size - 1) == QChar::LineSeparator &&
                       lineStarts(base + size);
            }
            if (lineStarts(base + offset + end)) {
                return true;
            }
        }
        offset += ends.back();
        piece = firstPiece;
    }
    return false;
}

int LongLineBox::rewrap(int fromLine, int changedTo, int shift, int budget, bool meets) {
    const std::vector<int> old = std::move(starts_);
    starts_.assign(old.begin(), old.begin() + fromLine + 1);
    // Past the edit the lines run as before from the first start they share with the old ones.
    const auto oldAfter = std::upper_bound(old.begin(), old.end(), changedTo - shift);
    int made = 0;
    int frontier = -1;
    const auto keepOld = [&](std::vector<int>::const_iterator from) {
        for (auto k = from; k != old.end(); ++k) {
            starts_.push_back(*k + shift);
        }
    };
    // Guessed lines are no lines to meet.
    const int guessed = guessedFrom_ < 0 ? INT_MAX : guessedFrom_;
    const auto lineStarts = [&](int start) {
        if (start > changedTo) {
            const auto same = std::lower_bound(oldAfter, old.end(), start - shift);
            if (meets && changedTo >= 0 && same != old.end() && *same == start - shift &&
                *same < guessed) {
                keepOld(same);
                return true;
            }
            if (budget > 0 && ++made > budget) {
                // Enough for the view: the old lines stand in for the rest until it is laid out
                // from here, soon after.
                frontier = starts_.back();
                keepOld(std::upper_bound(oldAfter, old.end(), frontier - shift));
                return true;
            }
        }
        starts_.push_back(start);
        return false;
    };
    const int end = doc_.characterCount() - 1;
    for (int at = starts_.back();;) {
        const QTextBlock block = doc_.findBlock(at);
        const QString whole = changedTo < 0 ? block.text() : QString();
        if (wrapParagraph(block, at - block.position(), changedTo < 0 ? &whole : nullptr,
                          lineStarts)) {
            return frontier;
        }
        at = block.position() + block.length();
        if (at > end || lineStarts(at)) {
            return frontier;
        }
    }
}

// A whole new text, or a new width: the lines in sight are laid out at once, and the rest are
// guessed from their length until they are laid out from the event loop.
void LongLineBox::wrapAnew() {
    starts_ = {0};
    pending_.clear();
    guessedFrom_ = -1;
    const int frontier = rewrap(0, -1, 0, editBudget() + topLine_);
    if (frontier >= 0) {
        const int end = doc_.characterCount() - 1;
        const int lines = lineCount();
        const int step = std::max(1, frontier / std::max(1, lines - 1));
        for (int at = frontier + step; at < end; at += step) {
            starts_.push_back(at);
        }
        guessedFrom_ = frontier;
        notePending(0, 0, frontier);
    }
}

void LongLineBox::rewrapAll() {
    wrapAnew();
    laidOutWidth_ = lineWidth();
    layouts_.clear();
    topLine_ = std::clamp(topLine_, 0, lineCount() - 1);
    adjustScrollBars();
    viewport()->update();
}

// Lines laid out after an edit before the old ones stand in for the rest: enough to fill the
// view below the edit.
int LongLineBox::editBudget() const {
    return 64 + static_cast<int>(viewport()->height() / lineHeight_);
}

// Marks where the lines are laid out again from `from` to `to` (or on to the end where `to`
// is negative), and where laying out stopped short, at `frontier`.
void LongLineBox::notePending(int from, int to, int frontier) {
    std::erase_if(pending_, [&](int p) { return p >= from && (to < 0 || p < to); });
    if (frontier >= 0) {
        pending_.insert(std::upper_bound(pending_.begin(), pending_.end(), frontier), frontier);
    }
    if (!pending_.empty()) {
        layOutRest_.start(0, this);
    }
}

void LongLineBox::onContentsChange(int position, int removed, int added) {
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, position, QString(removed, QChar::Space),
                                           textBetween(position, position + added));
        QAccessible::updateAccessibility(&changed);
    }
    layouts_.clear();
    if (position == 0 && added >= doc_.characterCount() - 1) {
        wrapAnew();
    } else {
        const int shift = added - removed;
        const auto moved = [&](int p) {
            return p >= position + removed ? p + shift : std::min(p, position);
        };
        for (int& p : pending_) {
            p = moved(p);
        }
        // A shorter word may now fit on the line above: the line before the edit's is laid
        // out again too.
        const int line = std::max(0, lineOf(position) - 1);
        const int from = starts_[line];
        const int frontier = rewrap(line, position + added, shift, editBudget());
        if (guessedFrom_ >= 0) {
            guessedFrom_ = moved(guessedFrom_);
        }
        notePending(from, frontier >= 0 ? frontier : converged(from), frontier);
    }
    topLine_ = std::clamp(topLine_, 0, lineCount() - 1);
    adjustScrollBars();
    viewport()->update();
}

// Where lines laid out from `from` met the old ones: the first pending mark past it stands, as
// the lines up to it are right.
int LongLineBox::converged(int from) const {
    const auto next = std::upper_bound(pending_.begin(), pending_.end(), from);
    return next == pending_.end() ? -1 : *next;
}

void LongLineBox::layOutRest() {
    QElapsedTimer turn;
    turn.start();
    // The view stays on the text it shows while lines above it are counted anew.
    const int topCharacter = starts_[topLine_];
    while (!pending_.empty() && turn.nsecsElapsed() < restNanoseconds) {
        // A mark an edit has since moved into a line is laid out past, then dropped.
        const int at = pending_.front();
        pending_.erase(pending_.begin());
        const int line = lineOf(at);
        const int from = starts_[line];
        // Through guessed lines there is nothing to meet until the end.
        const bool guessing = guessedFrom_ >= 0 && from >= guessedFrom_;
        const int frontier = rewrap(line, at, 0, restLines, !guessing);
        if (guessing) {
            guessedFrom_ = frontier;
        }
        notePending(from, frontier >= 0 ? frontier : converged(from), frontier);
    }
    if (pending_.empty()) {
        layOutRest_.stop();
    }
    const bool ensure = pending_.empty() && ensureWhenLaidOut_;
    layouts_.clear();
    const int top = lineOf(topCharacter);
    offset_ += (top - topLine_) * lineHeight_;
    topLine_ = top;
    if (ensure) {
        adjustScrollBars();
        ensureCursorVisible();
    }
    adjustScrollBars();
    viewport()->update();
}

int LongLineBox::lineOf(int position) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max(0, static_cast<int>(it - starts_.begin()) - 1);
}

bool LongLineBox::endsParagraph(int line) const {
    return line + 1 >= lineCount() ||
           doc_.characterAt(starts_[line + 1] - 1) == QChar::ParagraphSeparator;
}

int LongLineBox::lineEnd(int line) const {
    if (line + 1 >= lineCount()) {
        return doc_.characterCount() - 1;
    }
    return starts_[line + 1] - (endsParagraph(line) ? 1 : 0);
}

QString LongLineBox::lineText(int line) const {
    return textBetween(starts_[line], lineEnd(line));
}

QTextLayout* LongLineBox::layoutOf(int line) const {
    auto& slot = layouts_[line];
    if (!slot) {
        slot = std::make_unique<QTextLayout>(lineText(line), font());
        // Laid out as a line of the paragraph is, the blanks it was broken at hang past its
        // width: the cursor stops at the width and a click past the last word goes to the end.
        const auto layOut = [&](QTextOption::WrapMode wrap) {
            QTextOption option = textOption();
            option.setWrapMode(wrap);
            slot->setTextOption(option);
            slot->beginLayout();
            QTextLine l = slot->createLine();
            l.setLeadingIncluded(true);
            l.setLineWidth(lineWidth());
            l.setPosition(QPointF(0, 0));
            while (slot->createLine().isValid()) {
            }
            slot->endLayout();
        };
        layOut(textOption().wrapMode());
        if (slot->lineCount() > 1) {
            layOut(QTextOption::NoWrap); // a line the paragraph's breaking left wider
        }
    }
    return slot.get();
}

// Where the view's top edge is in the text: at the top above the margin; at a paragraph's first
// line its top; inside a paragraph, as Qt's box places it, the bottom of the ink of the line
// above, a fraction of a pixel above the line's top.
qreal LongLineBox::lineTop(int top) const {
    if (top == 0) {
        return -margin;
    }
    if (doc_.characterAt(starts_[top] - 1) == QChar::ParagraphSeparator) {
        return top * lineHeight_;
    }
    const qreal ink = layoutOf(top - 1)->lineAt(0).naturalTextRect().height();
    return (top - 1) * lineHeight_ + std::min(ink, lineHeight_);
}

qreal LongLineBox::viewTop() const {
    return std::clamp(offset_, lineTop(topLine_) - 1, lineTop(topLine_) + 1);
}

// Qt's box scrolls its view by whole pixels and keeps the fraction it did not scroll, so that
// where a line stands depends on how the view got there; the box moves its view alike.
void LongLineBox::moveViewTo(int top) {
    const qreal exact = lineTop(top);
    const auto moved = static_cast<int>(offset_ - exact);
    offset_ = isVisible() && moved != 0 ? offset_ - moved : exact;
    topLine_ = top;
}

qreal LongLineBox::yOf(int line) const {
    return line * lineHeight_ - viewTop();
}

qreal LongLineBox::cursorX(int position) const {
    const int line = lineOf(position);
    return layoutOf(line)->lineAt(0).cursorToX(position - starts_[line]);
}

void LongLineBox::setTopLine(int line) {
    QScrollBar* bar = verticalScrollBar();
    line = std::clamp(line, 0, bar->maximum());
    {
        const QSignalBlocker blocker(bar);
        bar->setValue(line);
    }
    if (line != topLine_) {
        moveViewTo(line);
        viewport()->update();
    }
}

void LongLineBox::scrollContentsBy(int /*dx*/, int /*dy*/) {
    ensureWhenLaidOut_ = false;
    moveViewTo(verticalScrollBar()->value());
    viewport()->update();
}

void LongLineBox::adjustScrollBars() {
    QScrollBar* bar = verticalScrollBar();
    const int lines = lineCount();
    int maximum = 0;
    int page = 0;
    if (isVisible()) {
        const qreal visible = viewport()->rect().height() - margin - 1;
        const qreal height = lines * lineHeight_ + margin;
        int fromBottom = lines;
        if (height > visible) {
            const int first = static_cast<int>(std::ceil((height - visible) / lineHeight_ - 1e-9));
            fromBottom = std::max(0, lines - std::clamp(first, 0, lines));
        }
        maximum = std::max(0, lines - fromBottom);
        page = fromBottom;
    } else {
        maximum = std::max(0, lines - 1);
        const int spacing = fontMetrics().lineSpacing();
        page = spacing != 0 ? viewport()->height() / spacing : 0;
    }
    {
        const QSignalBlocker blocker(bar);
        bar->setRange(0, maximum);
        bar->setPageStep(page);
        bar->setValue(topLine_);
    }
    horizontalScrollBar()->setRange(0, 0);
    setTopLine(bar->value());
}

int LongLineBox::hitTest(const QPointF& point) const {
    const qreal y = point.y() + viewTop();
    if (y < 0) {
        return 0;
    }
    const int line = static_cast<int>(std::floor(y / lineHeight_));
    if (line >= lineCount()) {
        return doc_.characterCount() - 1;
    }
    int at = starts_[line] + layoutOf(line)->lineAt(0).xToCursor(
                                 point.x() - margin, QTextLine::CursorBetweenCharacters);
    // Past a wrapped line's end the cursor goes before the blank the line was broken at.
    if (!endsParagraph(line) && at >= lineEnd(line)) {
        at = std::max(starts_[line], previousGrapheme(lineEnd(line)));
    }
    return at;
}

QTextCursor LongLineBox::cursorForPosition(const QPoint& point) const {
    QTextCursor c(const_cast<QTextDocument*>(&doc_));
    c.setPosition(hitTest(point));
    return c;
}

QRect LongLineBox::characterRect(int position) const {
    const int line = lineOf(position);
    const QTextLine l = layoutOf(line)->lineAt(0);
    const qreal x = l.cursorToX(position - starts_[line]);
    const qreal next =
        position + 1 <= lineEnd(line) ? l.cursorToX(position + 1 - starts_[line]) : x;
    return QRectF(margin + x, yOf(line), std::max<qreal>(1, next - x), lineHeight_).toRect();
}

QRect LongLineBox::cursorRect() const {
    const int position = cursor_.position();
    const int line = lineOf(position);
    const qreal x = margin + cursorX(position);
    // Qt's box moves the cursor's rectangle by the view's offset from the top paragraph cut to
    // whole pixels.
    const qreal paragraphTop = lineOf(doc_.findBlock(starts_[topLine_]).position()) * lineHeight_;
    const int y = static_cast<int>(line * lineHeight_ - paragraphTop) -
                  static_cast<int>(viewTop() - paragraphTop);
    QRect rect = QRectF(x, y, 1, lineHeight_).toRect();
    rect.moveTop(y);
    rect.setWidth(1);
    return rect;
}

void LongLineBox::setTextCursor(const QTextCursor& cursor) {
    cursor_ = QTextCursor(&doc_);
    setPosition(cursor.anchor(), QTextCursor::MoveAnchor);
    setPosition(cursor.position(), QTextCursor::KeepAnchor);
    afterCursorMove(false);
    ensureCursorVisible();
}

void LongLineBox::afterCursorMove(bool keepX) {
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, cursor_.position());
        QAccessible::updateAccessibility(&moved);
    }
    if (!keepX) {
        desiredX_ = -1;
    }
    if (cursor_.position() != lastPosition_) {
        pageYValid_ = false; // Qt's box keeps it while the cursor stays where it was
        lastPosition_ = cursor_.position();
    }
    cursorOn_ = hasFocus();
    if (hasFocus()) {
        startBlink();
    }
    viewport()->update();
    emit cursorPositionChanged();
}

// Qt's cursor, outside an edit, finds its place across the line by laying out the whole
// paragraph's characters, milliseconds on a long one; inside an edit that waits.
void LongLineBox::setPosition(int position, QTextCursor::MoveMode mode) {
    cursor_.beginEditBlock();
    cursor_.setPosition(std::clamp(position, 0, doc_.characterCount() - 1), mode);
    cursor_.endEditBlock();
}

// Where Qt's cursor goes for the next or the previous word, found from the characters near the
// cursor rather than from the whole paragraph.
int LongLineBox::nextWord(int position) const {
    const QTextBlock block = doc_.findBlock(position);
    const int end = block.position() + block.length() - 1;
    if (position >= end) {
        return std::min(position + 1, doc_.characterCount() - 1);
    }
    int at = position;
    if (isWordSeparator(doc_.characterAt(at))) {
        while (++at < end && isWordSeparator(doc_.characterAt(at))) {
        }
    } else {
        while (at < end && !doc_.characterAt(at).isSpace() &&
               !isWordSeparator(doc_.characterAt(at))) {
            ++at;
        }
    }
    while (at < end && doc_.characterAt(at).isSpace()) {
        ++at;
    }
    return at;
}

int LongLineBox::previousWord(int position) const {
    const QTextBlock block = doc_.findBlock(position);
    const int start = block.position();
    if (position <= start) {
        return std::max(0, position - 1);
    }
    int at = position;
    while (at > start && doc_.characterAt(at - 1).isSpace()) {
        --at;
    }
    if (at > start && isWordSeparator(doc_.characterAt(at - 1))) {
        while (--at > start && isWordSeparator(doc_.characterAt(at - 1))) {
        }
    } else {
        while (at > start && !doc_.characterAt(at - 1).isSpace() &&
               !isWordSeparator(doc_.characterAt(at - 1))) {
            --at;
        }
    }
    return at;
}

// Runs `edit` as one step of the document's undo, joined to the step before where Qt's own
// box would join them: keys typed one after another, or Backspace or Delete pressed again
// where the last one removed. Inside a step Qt's cursor does not lay the paragraph out.
// Qt removes a paragraph's end as an edit of its own, which undo never joins to another.
LongLineBox::Step LongLineBox::removes(int at) const {
    return doc_.characterAt(at) == QChar::ParagraphSeparator ? Step::Other : Step::Remove;
}

void LongLineBox::edit(Step step, int at, int length, const std::function<void()>& change) {
    const bool joins = step != Step::Other && step == last_.step &&
                       ((step == Step::Insert && at == last_.at + last_.length) ||
                        (step == Step::Remove && (at == last_.at || at + length == last_.at)));
    if (joins) {
        cursor_.joinPreviousEditBlock();
    } else {
        cursor_.beginEditBlock();
    }
    change();
    cursor_.endEditBlock();
    last_ = {step, at, length};
}

void LongLineBox::ensureCursorVisible() {
    // Against guessed lines the view may miss the cursor: it is placed again once they are laid
    // out, unless the user scrolls meanwhile.
    ensureWhenLaidOut_ = !pending_.empty();
    const qreal height = viewport()->height();
    const qreal top = viewTop();
    const int c = lineOf(cursor_.position());
    const qreal lineTop = c * lineHeight_;
    const qreal lineBottom = lineTop + lineHeight_;
    if (lineBottom >= top + height) {
        QTextBlock block = doc_.findBlock(starts_[c]);
        qreal h = (c - lineOf(block.position()) + 1) * lineHeight_;
        QTextBlock previousVisible = block;
        while (h < height && block.previous().isValid()) {
            previousVisible = block;
            block = block.previous();
            h += (lineOf(block.position() + block.length() - 1) - lineOf(block.position()) + 1) *
                 lineHeight_;
        }
        const int first = lineOf(block.position());
        const int count = lineOf(block.position() + block.length() - 1) - first + 1;
        const qreal offset = block.blockNumber() == 0 ? -margin : 0;
        int l = 0;
        while (l < count && h - offset - l * lineHeight_ > height) {
            ++l;
        }
        setTopLine(l >= count ? lineOf(previousVisible.position()) : first + l);
    } else if (lineTop < top) {
        setTopLine(c);
    }
}

bool LongLineBox::find(const QString& text, QTextDocument::FindFlags options) {
    const QTextCursor found = doc_.find(text, cursor_, options);
    if (found.isNull()) {
        return false;
    }
    setTextCursor(found);
    return true;
}

// A window of text around the position is looked at, wide enough for any common cluster, and
// widened where a cluster runs to its edge, where the window itself would seem a boundary.
int LongLineBox::nextGrapheme(int position) const {
    const QTextBlock block = doc_.findBlock(position);
    const int end = block.position() + block.length() - 1;
    if (position >= end) {
        return std::min(position + 1, doc_.characterCount() - 1);
    }
    for (int reach = clusterReach;; reach *= 2) {
        const int to = std::min(end, position + reach);
        const QString around = textBetween(position, to);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
        finder.setPosition(0);
        const qsizetype next = finder.toNextBoundary();
        if (next < around.size() || to == end) {
            return position + static_cast<int>(next > 0 ? next : 1);
        }
    }
}

int LongLineBox::previousGrapheme(int position) const {
    const QTextBlock block = doc_.findBlock(position);
    if (position <= block.position()) {
        return std::max(0, position - 1);
    }
    for (int reach = clusterReach;; reach *= 2) {
        const int from = std::max(block.position(), position - reach);
        const QString around = textBetween(from, position);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
        finder.setPosition(around.size());
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous > 0 || from == block.position()) {
            return from + static_cast<int>(previous >= 0 ? previous : around.size() - 1);
        }
    }
}

bool LongLineBox::moveVertically(bool down, QTextCursor::MoveMode mode) {
    const int line = lineOf(cursor_.position());
    const int target = line + (down ? 1 : -1);
    if (target < 0 || target >= lineCount()) {
        return false;
    }
    if (desiredX_ < 0) {
        desiredX_ = cursorX(cursor_.position());
    }
    int at = starts_[target] +
             layoutOf(target)->lineAt(0).xToCursor(desiredX_, QTextLine::CursorBetweenCharacters);
    if (!endsParagraph(target) && at >= lineEnd(target)) {
        at = std::max(starts_[target], previousGrapheme(lineEnd(target)));
    }
    setPosition(at, mode);
    return true;
}

void LongLineBox::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode) {
    const int position = cursor_.position();
    const int line = lineOf(position);
    bool keepX = false;
    switch (operation) {
    case QTextCursor::Up:
    case QTextCursor::Down:
        moveVertically(operation == QTextCursor::Down, mode);
        keepX = true;
        break;
    case QTextCursor::StartOfLine:
        setPosition(starts_[line], mode);
        break;
    case QTextCursor::EndOfLine: {
        int at = lineEnd(line);
        if (!endsParagraph(line) && at > starts_[line] && doc_.characterAt(at - 1).isSpace()) {
            --at;
        }
        setPosition(at, mode);
        break;
    }
    case QTextCursor::Left:
    case QTextCursor::PreviousCharacter:
        if (mode == QTextCursor::MoveAnchor && cursor_.hasSelection()) {
            setPosition(cursor_.selectionStart(), mode);
        } else {
            setPosition(previousGrapheme(position), mode);
        }
        break;
    case QTextCursor::Right:
    case QTextCursor::NextCharacter:
        if (mode == QTextCursor::MoveAnchor && cursor_.hasSelection()) {
            setPosition(cursor_.selectionEnd(), mode);
        } else {
            setPosition(nextGrapheme(position), mode);
        }
        break;
    case QTextCursor::WordRight:
    case QTextCursor::NextWord:
        setPosition(nextWord(position), mode);
        break;
    case QTextCursor::WordLeft:
    case QTextCursor::PreviousWord:
        setPosition(previousWord(position), mode);
        break;
    default:
        // Paragraph and document moves need no lines: Qt's own cursor makes them.
        cursor_.beginEditBlock();
        cursor_.movePosition(operation, mode);
        cursor_.endEditBlock();
        break;
    }
    afterCursorMove(keepX);
    ensureCursorVisible();
}

bool LongLineBox::moveByKey(QKeyEvent* e) {
    using K = QKeySequence;
    using C = QTextCursor;
    struct Move {
        K::StandardKey key;
        C::MoveOperation operation;
        C::MoveMode mode;
    };
    static const Move moves[] = {
        {K::MoveToNextChar, C::Right, C::MoveAnchor},
        {K::MoveToPreviousChar, C::Left, C::MoveAnchor},
        {K::SelectNextChar, C::Right, C::KeepAnchor},
        {K::SelectPreviousChar, C::Left, C::KeepAnchor},
        {K::SelectNextWord, C::WordRight, C::KeepAnchor},
        {K::SelectPreviousWord, C::WordLeft, C::KeepAnchor},
        {K::SelectStartOfLine, C::StartOfLine, C::KeepAnchor},
        {K::SelectEndOfLine, C::EndOfLine, C::KeepAnchor},
        {K::SelectStartOfBlock, C::StartOfBlock, C::KeepAnchor},
        {K::SelectEndOfBlock, C::EndOfBlock, C::KeepAnchor},
        {K::SelectStartOfDocument, C::Start, C::KeepAnchor},
        {K::SelectEndOfDocument, C::End, C::KeepAnchor},
        {K::SelectPreviousLine, C::Up, C::KeepAnchor},
        {K::SelectNextLine, C::Down, C::KeepAnchor},
        {K::MoveToNextWord, C::WordRight, C::MoveAnchor},
        {K::MoveToPreviousWord, C::WordLeft, C::MoveAnchor},
        {K::MoveToEndOfBlock, C::EndOfBlock, C::MoveAnchor},
        {K::MoveToStartOfBlock, C::StartOfBlock, C::MoveAnchor},
        {K::MoveToNextLine, C::Down, C::MoveAnchor},
        {K::MoveToPreviousLine, C::Up, C::MoveAnchor},
        {K::MoveToStartOfLine, C::StartOfLine, C::MoveAnchor},
        {K::MoveToEndOfLine, C::EndOfLine, C::MoveAnchor},
        {K::MoveToStartOfDocument, C::Start, C::MoveAnchor},
        {K::MoveToEndOfDocument, C::End, C::MoveAnchor},
    };
    for (const Move& move : moves) {
        if (!e->matches(move.key)) {
            continue;
        }
        C::MoveOperation operation = move.operation;
        const int line = lineOf(cursor_.position());
        // Shift and Up on the first line selects to the start, and Down on the last to the end.
        if (move.key == K::SelectPreviousLine && line == 0) {
            operation = C::Start;
        } else if (move.key == K::SelectNextLine && line == lineCount() - 1) {
            operation = C::End;
        }
        const QTextCursor before = cursor_;
        moveCursor(operation, move.mode);
        if (cursor_.hasSelection() || before.hasSelection()) {
            setClipboardSelection();
        }
        return true;
    }
    return false;
}

// As Qt's plain text box turns a page: the view moves by what it shows, and the cursor moves
// by lines, keeping its place across the line, until it is as far down the view as it was.
void LongLineBox::pageUpDown(bool down, QTextCursor::MoveMode mode) {
    ensureCursorVisible();
    if (!pageYValid_) {
        pageY_ = yOf(lineOf(cursor_.position()));
    }
    qreal lastY = pageY_;
    const qreal height = viewport()->height();
    const qreal top = viewTop();
    const int lines = lineCount();
    if (down) {
        if (lines * lineHeight_ + margin <= top + height) {
            lastY = top + height; // the end is in sight: the cursor goes to the last line
        } else {
            // The first line that did not wholly fit comes to the top.
            const int first = static_cast<int>(std::floor((top + height) / lineHeight_));
            setTopLine(std::min(first, lines - 1));
        }
        while (moveVertically(true, mode) && yOf(lineOf(cursor_.position())) < lastY) {
        }
    } else {
        if (topLine_ == 0) {
            lastY = 0;
        }
        const qreal wanted = top - height;
        setTopLine(wanted <= 0 ? 0 : static_cast<int>(std::ceil(wanted / lineHeight_ - 1e-9)));
        while (moveVertically(false, mode) && yOf(lineOf(cursor_.position())) > lastY) {
        }
    }
    afterCursorMove(true);
    pageYValid_ = true;
}

bool LongLineBox::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (isCommonTextEditShortcut(ke)) {
            ke->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool LongLineBox::focusNextPrevChild(bool next) {
    if (!tabChangesFocus_) {
        return false;
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void LongLineBox::keyPressEvent(QKeyEvent* e) {
    using K = QKeySequence;
    if (e->matches(K::SelectPreviousPage) || e->matches(K::SelectNextPage)) {
        pageUpDown(e->matches(K::SelectNextPage), QTextCursor::KeepAnchor);
        e->accept();
        return;
    }
    if (e->matches(K::MoveToPreviousPage) || e->matches(K::MoveToNextPage)) {
        pageUpDown(e->matches(K::MoveToNextPage), QTextCursor::MoveAnchor);
        e->accept();
        return;
    }
    if (e->matches(K::SelectAll)) {
        selectAll();
        setClipboardSelection();
        e->accept();
        return;
    }
    if (e->matches(K::Copy)) {
        copy();
        e->accept();
        return;
    }
    if (moveByKey(e)) {
        e->accept();
        return;
    }
    const bool plainBackspace = e->key() == Qt::Key_Backspace &&
                                !(e->modifiers() & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier));
    const int at = cursor_.position();
    const bool selection = cursor_.hasSelection();
    if (e->matches(K::Undo) || e->matches(K::Redo)) {
        last_ = {};
    }
    if ((plainBackspace || e->matches(K::Backspace)) && !selection) {
        if (at > 0) {
            const int from = doc_.characterAt(at - 1).isLowSurrogate() && at > 1 ? at - 2 : at - 1;
            // Begun where the removal is, the step has no cursor move of its own to undo.
            setPosition(from, QTextCursor::MoveAnchor);
            edit(removes(from), from, at - from, [&] {
                cursor_.setPosition(at, QTextCursor::KeepAnchor);
                cursor_.removeSelectedText();
            });
        }
    } else if (plainBackspace || e->matches(K::Backspace)) {
        cursor_.deletePreviousChar();
        last_ = {};
    } else if (e->matches(K::InsertParagraphSeparator)) {
        edit(Step::Other, at, 0, [this] { cursor_.insertBlock(); });
    } else if (e->matches(K::InsertLineSeparator) && !selection) {
        edit(Step::Insert, at, 1, [this] { cursor_.insertText(QString(QChar::LineSeparator)); });
    } else if (e->matches(K::InsertLineSeparator)) {
        cursor_.insertText(QString(QChar::LineSeparator));
        last_ = {Step::Insert, cursor_.position() - 1, 1};
    } else if (e->matches(K::Undo)) {
        undo();
    } else if (e->matches(K::Redo)) {
        redo();
    } else if (e->matches(K::Cut)) {
        cut();
    } else if (e->matches(K::Paste)) {
        paste();
    } else if (e->matches(K::Delete) && !selection) {
        const int next = nextGrapheme(at);
        if (at < doc_.characterCount() - 1) {
            // Selected from the end back to the cursor, the removal keeps the cursor where it
            // is on undo, as Qt's Delete does.
            edit(removes(at), at, next - at, [&] {
                cursor_.setPosition(next);
                cursor_.setPosition(at, QTextCursor::KeepAnchor);
                cursor_.removeSelectedText();
            });
        }
    } else if (e->matches(K::Delete)) {
        cursor_.removeSelectedText();
        last_ = {};
    } else if (e->matches(K::DeleteEndOfWord) || e->matches(K::DeleteStartOfWord)) {
        if (!selection) {
            setPosition(e->matches(K::DeleteEndOfWord) ? nextWord(at) : previousWord(at),
                        QTextCursor::KeepAnchor);
        }
        // Nothing to remove, nothing done: the typing before goes on as one step.
        if (cursor_.hasSelection()) {
            cursor_.removeSelectedText();
            last_ = {};
        }
    } else if (e->matches(K::DeleteEndOfLine)) {
        const QTextBlock block = cursor_.block();
        if (cursor_.position() == block.position() + block.length() - 2) {
            setPosition(nextGrapheme(cursor_.position()), QTextCursor::KeepAnchor);
        } else {
            cursor_.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        cursor_.removeSelectedText();
        last_ = {};
    } else if (isAcceptableInput(e) && !selection) {
        const QString text = e->text();
        edit(Step::Insert, at, static_cast<int>(text.size()), [&] { cursor_.insertText(text); });
    } else if (isAcceptableInput(e)) {
        // Typed over a selection: the keys after it join its step.
        const QString text = e->text();
        cursor_.insertText(text);
        last_ = {Step::Insert, cursor_.position() - static_cast<int>(text.size()),
                 static_cast<int>(text.size())};
    } else {
        e->ignore(); // as in Qt's box, a key it has no use for does not scroll either
        return;
    }
    e->accept();
    afterCursorMove(false);
    ensureCursorVisible();
}

void LongLineBox::undo() {
    last_ = {};
    doc_.undo(&cursor_);
    afterCursorMove(false);
    ensureCursorVisible();
}

void LongLineBox::redo() {
    last_ = {};
    doc_.redo(&cursor_);
    afterCursorMove(false);
    ensureCursorVisible();
}

void LongLineBox::copy() {
    if (!cursor_.hasSelection()) {
        return;
    }
    QApplication::clipboard()->setMimeData(plainTextMime(cursor_.selectedText()));
}

void LongLineBox::cut() {
    if (!cursor_.hasSelection()) {
        return;
    }
    copy();
    cursor_.removeSelectedText();
    last_ = {};
    afterCursorMove(false);
    ensureCursorVisible();
}

void LongLineBox::paste() {
    insertFromMimeData(QApplication::clipboard()->mimeData());
}

void LongLineBox::selectAll() {
    cursor_.beginEditBlock();
    cursor_.select(QTextCursor::Document);
    cursor_.endEditBlock();
    afterCursorMove(false);
}

void LongLineBox::setClipboardSelection() {
    QClipboard* clipboard = QApplication::clipboard();
    if (!cursor_.hasSelection() || !clipboard->supportsSelection()) {
        return;
    }
    clipboard->setMimeData(plainTextMime(cursor_.selectedText()), QClipboard::Selection);
}

void LongLineBox::insertFromMimeData(const QMimeData* source) {
    const PastedText pasted = pastedText(source);
    if (!pasted.text) {
        return;
    }
    // A paste is an undo step of its own, as in Qt's boxes; keys typed right after it join it.
    const int at = cursor_.selectionStart();
    cursor_.beginEditBlock();
    cursor_.insertText(*pasted.text);
    cursor_.endEditBlock();
    last_ = {Step::Insert, at, static_cast<int>(pasted.text->size())};
    afterCursorMove(false);
    ensureCursorVisible();
    if (pasted.offered > pasted.text->size()) {
        noticePasteCut(this, pasted.offered);
    }
}

QMenu* LongLineBox::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled,
                         const char* name, auto slot) {
        QAction* a =
            menu->addAction(QCoreApplication::translate("QWidgetTextControl", text) +
                                (key == QKeySequence::UnknownKey ? QString() : shortcutText(key)),
                            this, slot);
        a->setEnabled(enabled);
        a->setObjectName(QLatin1String(name));
        a->setIcon(QIcon::fromTheme(QLatin1String(name)));
    };
    const bool selection = cursor_.hasSelection();
    add("&Undo", QKeySequence::Undo, doc_.isUndoAvailable(), "edit-undo", &LongLineBox::undo);
    add("&Redo", QKeySequence::Redo, doc_.isRedoAvailable(), "edit-redo", &LongLineBox::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selection, "edit-cut", &LongLineBox::cut);
    add("&Copy", QKeySequence::Copy, selection, "edit-copy", &LongLineBox::copy);
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    add("&Paste", QKeySequence::Paste, offered != nullptr && offered->hasText(), "edit-paste",
        &LongLineBox::paste);
    add("Delete", QKeySequence::UnknownKey, selection, "edit-delete", [this] {
        cursor_.removeSelectedText();
        last_ = {};
        afterCursorMove(false);
    });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !doc_.isEmpty(), "edit-select-all",
        &LongLineBox::selectAll);
    menu->actions().last()->setObjectName(QStringLiteral("select-all"));
    return menu;
}

void LongLineBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LongLineBox::mousePressEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    if (e->button() == Qt::LeftButton) {
        const bool triple = doubleClicked_.isValid() &&
                            !doubleClicked_.hasExpired(QApplication::doubleClickInterval()) &&
                            (pos.toPoint() - doubleClickedAt_).manhattanLength() <
                                QApplication::startDragDistance();
        doubleClicked_.invalidate();
        pressed_ = true;
        if (triple) {
            cursor_.movePosition(QTextCursor::StartOfBlock);
            cursor_.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            setPosition(nextGrapheme(cursor_.position()), QTextCursor::KeepAnchor);
            unitSelection_ = cursor_;
            selecting_ = Unit::Paragraph;
        } else {
            const int at = hitTest(pos);
            if (e->modifiers() != Qt::ShiftModifier && cursor_.hasSelection() &&
                at >= cursor_.selectionStart() && at <= cursor_.selectionEnd()) {
                // Pressed on the selection: a drag takes it along, a click places the cursor.
                mightDrag_ = true;
                dragFrom_ = pos.toPoint();
                pressed_ = false;
                e->accept();
                return;
            }
            if (e->modifiers() == Qt::ShiftModifier) {
                setPosition(at, QTextCursor::KeepAnchor);
            } else {
                selecting_ = Unit::Character;
                unitSelection_ = QTextCursor();
                setPosition(at, QTextCursor::MoveAnchor);
            }
        }
        afterCursorMove(false);
        ensureCursorVisible();
        e->accept();
        return;
    }
    e->accept();
}

void LongLineBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    setPosition(hitTest(e->position()), QTextCursor::MoveAnchor);
    const int line = lineOf(cursor_.position());
    if (lineEnd(line) > starts_[line]) {
        cursor_.select(QTextCursor::WordUnderCursor);
    }
    unitSelection_ = cursor_;
    selecting_ = Unit::Word;
    pressed_ = true;
    doubleClicked_.start();
    doubleClickedAt_ = e->position().toPoint();
    afterCursorMove(false);
    setClipboardSelection();
    e->accept();
}

void LongLineBox::mouseMoveEvent(QMouseEvent* e) {
    if (mightDrag_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - dragFrom_).manhattanLength() >=
            QApplication::startDragDistance()) {
        mightDrag_ = false;
        startDrag();
        return;
    }
    if (!(e->buttons() & Qt::LeftButton) || !pressed_) {
        return;
    }
    lastMouse_ = e->position().toPoint();
    const int at = hitTest(e->position());
    const int from = unitSelection_.selectionStart();
    const int to = unitSelection_.selectionEnd();
    if (selecting_ == Unit::Character || unitSelection_.isNull()) {
        setPosition(at, QTextCursor::KeepAnchor);
    } else if (at < from) {
        setPosition(to, QTextCursor::MoveAnchor);
        setPosition(at, QTextCursor::KeepAnchor);
        cursor_.movePosition(selecting_ == Unit::Word ? QTextCursor::StartOfWord
                                                      : QTextCursor::StartOfBlock,
                             QTextCursor::KeepAnchor);
    } else if (at > to) {
        setPosition(from, QTextCursor::MoveAnchor);
        setPosition(at, QTextCursor::KeepAnchor);
        if (selecting_ == Unit::Word) {
            cursor_.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        } else {
            cursor_.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            setPosition(nextGrapheme(cursor_.position()), QTextCursor::KeepAnchor);
        }
    } else {
        setPosition(from, QTextCursor::MoveAnchor);
        setPosition(to, QTextCursor::KeepAnchor);
    }
    afterCursorMove(false);
    if (viewport()->rect().contains(lastMouse_)) {
        autoScroll_.stop();
    } else if (!autoScroll_.isActive()) {
        autoScroll_.start(100, this);
    }
}

void LongLineBox::autoScroll() {
    const QRect visible = viewport()->rect();
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    if (visible.contains(pos) || !pressed_) {
        autoScroll_.stop();
        return;
    }
    setPosition(hitTest(pos), QTextCursor::KeepAnchor);
    afterCursorMove(false);
    // As in Qt's box: the further the mouse is from the view, the sooner the next line.
    const int deltaY =
        std::max(pos.y() - visible.top(), visible.bottom() - pos.y()) - visible.height();
    const int deltaX =
        std::max(pos.x() - visible.left(), visible.right() - pos.x()) - visible.width();
    const int delta = std::max({deltaX, deltaY, 7});
    autoScroll_.start(4900 / (delta * delta), this);
    if (deltaY > 0) {
        setTopLine(topLine_ + (pos.y() < visible.center().y() ? -1 : 1));
    }
}

void LongLineBox::mouseReleaseEvent(QMouseEvent* e) {
    if (mightDrag_ && e->button() == Qt::LeftButton) {
        mightDrag_ = false;
        setPosition(hitTest(e->position()), QTextCursor::MoveAnchor);
        afterCursorMove(false);
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        setClipboardSelection();
        if (autoScroll_.isActive()) {
            autoScroll_.stop();
            ensureCursorVisible();
        }
    } else if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        setPosition(hitTest(e->position()), QTextCursor::MoveAnchor);
        afterCursorMove(false);
        insertFromMimeData(QApplication::clipboard()->mimeData(QClipboard::Selection));
    }
    e->accept();
}

void LongLineBox::focusInEvent(QFocusEvent* e) {
    cursorOn_ = true;
    startBlink();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(e);
}

void LongLineBox::focusOutEvent(QFocusEvent* e) {
    blink_.stop();
    cursorOn_ = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(e);
}

void LongLineBox::startBlink() {
    const int flash = QApplication::cursorFlashTime();
    if (flash >= 2) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

void LongLineBox::timerEvent(QTimerEvent* e) {
    if (e->timerId() == blink_.timerId()) {
        cursorOn_ = !cursorOn_;
        repaintCursor();
    } else if (e->timerId() == autoScroll_.timerId()) {
        autoScroll();
    } else if (e->timerId() == layOutRest_.timerId()) {
        layOutRest();
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}

void LongLineBox::repaintCursor() {
    viewport()->update(cursorRect().adjusted(-2, 0, 2, 0));
}

void LongLineBox::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    if (lineWidth() != laidOutWidth_) {
        rewrapAll();
    } else {
        adjustScrollBars();
    }
}

void LongLineBox::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    if (lineWidth() != laidOutWidth_) {
        rewrapAll();
    }
    adjustScrollBars();
}

void LongLineBox::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        doc_.setDefaultFont(font());
        measureLines();
        rewrapAll();
    } else if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
}

void LongLineBox::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    const QRect area = e->rect();
    const int height = viewport()->height();
    const int from = cursor_.selectionStart();
    const int to = cursor_.selectionEnd();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    const int cursorLine = lineOf(cursor_.position());
    int last = topLine_;
    for (int line = topLine_; line < lineCount() && yOf(line) < height; ++line) {
        last = line;
        const qreal y = yOf(line);
        if (y + lineHeight_ < area.top() || y > area.bottom()) {
            continue;
        }
        QTextLayout* layout = layoutOf(line);
        const int start = starts_[line];
        const int end = lineEnd(line) + (endsParagraph(line) ? 1 : 0);
        QList<QTextLayout::FormatRange> selections;
        if (from < to && from < end && to > start) {
            QTextLayout::FormatRange range;
            range.start = std::max(from, start) - start;
            range.length = std::min(to, end) - start - range.start;
            range.format = selected;
            selections.append(range);
        }
        const QPointF at(margin, y);
        layout->draw(&painter, at, selections, area);
        if (line == cursorLine && cursorOn_ && hasFocus()) {
            layout->drawCursor(&painter, at, cursor_.position() - start, 1);
        }
    }
    // Lines out of sight are laid out again when they come back.
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        it = it->first < topLine_ - 4 || it->first > last + 4 ? layouts_.erase(it) : std::next(it);
    }
}

void LongLineBox::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty() || e->replacementLength() != 0) {
        if (e->replacementLength() != 0) {
            const int at = cursor_.position() + e->replacementStart();
            setPosition(at, QTextCursor::MoveAnchor);
            setPosition(at + e->replacementLength(), QTextCursor::KeepAnchor);
        }
        cursor_.insertText(e->commitString());
        last_ = {};
        afterCursorMove(false);
        ensureCursorVisible();
    }
    e->accept();
}

QVariant LongLineBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QTextBlock block = cursor_.block();
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor_.position() - block.position();
    case Qt::ImAnchorPosition:
        return std::clamp(cursor_.anchor() - block.position(), 0, block.length() - 1);
    case Qt::ImSurroundingText:
        return block.text();
    case Qt::ImCurrentSelection:
        return cursor_.selectedText();
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// The selection dragged out of the box: moved, it leaves the box unless it was dropped back in.
void LongLineBox::startDrag() {
    auto* drag = new QDrag(this);
    drag->setMimeData(plainTextMime(cursor_.selectedText()));
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    QObject* target = drag->target();
    if (done == Qt::MoveAction && target != this && target != viewport() &&
        cursor_.hasSelection()) {
        cursor_.removeSelectedText();
        last_ = {};
        afterCursorMove(false);
    }
}

// Text dropped from elsewhere goes in where it is dropped, through the paste's guards; the
// selection dropped back into the box moves there.
void LongLineBox::dragEnterEvent(QDragEnterEvent* e) {
    dragMoveEvent(e);
}

void LongLineBox::dragMoveEvent(QDragMoveEvent* e) {
    const QMimeData* data = e->mimeData();
    if (data != nullptr && !data->formats().isEmpty() && data->hasText()) {
        e->acceptProposedAction();
    } else {
        e->ignore();
    }
}

void LongLineBox::dropEvent(QDropEvent* e) {
    const int at = hitTest(e->position());
    if (e->source() == this && cursor_.hasSelection()) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
        if (at >= cursor_.selectionStart() && at <= cursor_.selectionEnd()) {
            return; // dropped onto itself
        }
        const QString moved = cursor_.selectedText();
        QTextCursor from = cursor_;
        cursor_.beginEditBlock();
        cursor_.setPosition(at);
        cursor_.insertText(moved);
        from.removeSelectedText();
        cursor_.endEditBlock();
        last_ = {};
        afterCursorMove(false);
        ensureCursorVisible();
        setFocus();
        return;
    }
    setPosition(at, QTextCursor::MoveAnchor);
    insertFromMimeData(e->mimeData());
    e->acceptProposedAction();
    setFocus();
}

} // namespace zv::ui
