#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QMimeData;

namespace zv::ui {

// A multi-line text box for text whose lines may run to hundreds of thousands of characters,
// such as an answer naming ten thousand points. It looks and behaves as a QPlainTextEdit
// wrapping at word boundaries, with the same text, cursor, selection, undo, scrolling and
// keys; but it lays out only the lines in sight. Qt's box lays a whole paragraph out again on
// every key, which took 35 to 55 ms on the longest answer; here a key costs a few lines.
//
// The text lives in a QTextDocument that is never given a layout, so that its plain text, its
// cursor positions, its undo steps and its find are Qt's own. Where each line on the screen
// starts is kept in a table, mended after each edit from the line before it until the lines
// run as before.
class LongLineBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LongLineBox(QWidget* parent = nullptr);
    ~LongLineBox() override;

    QString toPlainText() const { return doc_.toPlainText(); }
    void setPlainText(const QString& text);
    // The text a run wrote, CR LF a line end.
    void setRunText(const std::string& utf8);
    void clear() { setPlainText(QString()); }

    QTextDocument* document() { return &doc_; }
    QTextCursor textCursor() const { return cursor_; }
    void setTextCursor(const QTextCursor& cursor);
    void moveCursor(QTextCursor::MoveOperation operation,
                    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    // The cursor's place in the viewport, one pixel wide, as QPlainTextEdit gives it.
    QRect cursorRect() const;
    // Where the character at `position` is in the viewport.
    QRect characterRect(int position) const;
    QTextCursor cursorForPosition(const QPoint& point) const;
    bool find(const QString& text, QTextDocument::FindFlags options = {});
    void ensureCursorVisible();

    bool tabChangesFocus() const { return tabChangesFocus_; }
    void setTabChangesFocus(bool changes) { tabChangesFocus_ = changes; }
    QMenu* createStandardContextMenu();

    // Lines on the screen, wrapped ones counted each.
    int lineCount() const { return static_cast<int>(starts_.size()); }
    // Whether every line is laid out; lines far from an edit or past the first screen of a new
    // text are laid out from the event loop.
    bool laidOut() const { return pending_.empty(); }

public slots:
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();

signals:
    void textChanged();
    void cursorPositionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void onContentsChange(int position, int removed, int added);
    // Lays the lines out again from line `fromLine`, whose start the edit left in place, until
    // they meet the old ones past `changedTo`, which then move by `shift`; or, after `budget`
    // new lines (none: no end), stops and keeps the old lines for the rest, and returns where
    // it stopped. Returns -1 where it met them or reached the end. Lines that are guessed, or
    // all old lines where `meets` is false, are never met.
    int rewrap(int fromLine, int changedTo, int shift, int budget, bool meets = true);
    void rewrapAll();
    void wrapAnew();
    int editBudget() const;
    void notePending(int from, int to, int frontier);
    int converged(int from) const;
    void layOutRest();
    QString textBetween(int from, int to) const;
    // Finds the line starts of `block` from `offset` on, from its text `whole` where that is
    // at hand, and hands each to `lineStarts`; stops, and says so, once that returns true.
    bool wrapParagraph(const QTextBlock& block, int offset, const QString* whole,
                       const std::function<bool(int)>& lineStarts) const;
    qreal lineWidth() const;
    QTextOption textOption() const;
    void measureLines();

    int lineOf(int position) const;
    int lineEnd(int line) const; // the position after the line's last character
    bool endsParagraph(int line) const;
    QString lineText(int line) const;
    QTextLayout* layoutOf(int line) const;
    qreal yOf(int line) const;
    qreal viewTop() const;
    qreal lineTop(int top) const; // where the view's top is with `top` the top line, unscrolled
    void moveViewTo(int top);
    void setTopLine(int line);
    void adjustScrollBars();
    // The line at `y` in the viewport, and the position at `point`.
    int hitTest(const QPointF& point) const;
    qreal cursorX(int position) const;

    void setPosition(int position, QTextCursor::MoveMode mode);
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The kinds of edit Qt's undo joins to one before them.
    enum class Step { None, Insert, Remove, Other };
    void edit(Step step, int at, int length, const std::function<void()>& change);
    Step removes(int at) const;
    void afterCursorMove(bool keepX);
    bool moveByKey(QKeyEvent* event);
    bool moveVertically(bool down, QTextCursor::MoveMode mode);
    void pageUpDown(bool down, QTextCursor::MoveMode mode);
    int nextGrapheme(int position) const;
    int previousGrapheme(int position) const;
    void insertFromMimeData(const QMimeData* source);
    void setClipboardSelection();
    void startBlink();
    void repaintCursor();
    void autoScroll();
    void startDrag();

    QTextDocument doc_;
    QTextCursor cursor_;
    struct LastStep {
        Step step = Step::None;
        int at = 0;
        int length = 0;
    };
    LastStep last_;              // the edit before, while the next may join it
    std::vector<int> starts_{0}; // each line's first position, the first line's 0
    int topLine_ = 0;
    qreal offset_ = -4; // the view's top edge in the text, as Qt's box has scrolled it
    qreal lineHeight_ = 1;
    qreal desiredX_ = -1; // where Up and Down keep the cursor, once one of them moved it
    bool tabChangesFocus_ = false;
    bool cursorOn_ = false;
    QBasicTimer blink_;
    QBasicTimer autoScroll_;
    QBasicTimer layOutRest_;
    // Starts of lines after which the old lines stand in for lines not yet laid out again.
    std::vector<int> pending_;
    bool ensureWhenLaidOut_ = false; // the cursor to be brought into sight once all is laid out
    int guessedFrom_ = -1; // lines past this start are guessed from the length of those before
    QPoint lastMouse_;
    qreal pageY_ = 0;
    bool pageYValid_ = false;
    int lastPosition_ = 0;
    mutable std::map<int, std::unique_ptr<QTextLayout>> layouts_; // lines in sight
    qreal laidOutWidth_ = -1;

    enum class Unit { Character, Word, Paragraph };
    Unit selecting_ = Unit::Character;
    bool pressed_ = false;
    bool mightDrag_ = false; // pressed on the selection, which a drag would take along
    QPoint dragFrom_;
    QTextCursor unitSelection_; // the word or paragraph a double or triple click took
    QElapsedTimer doubleClicked_;
    QPoint doubleClickedAt_;
};

} // namespace zv::ui
