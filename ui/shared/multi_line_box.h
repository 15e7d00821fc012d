#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <optional>
#include <string>
#include <utility>

namespace zv::ui {

// The program's multi-line text box. Every multi-line box of the program is one of these, so
// that a paste or a drop that Qt cannot read is turned away before Qt reads it, and so that a
// long line without blanks does not freeze the window.
//
// A run's text is shown with its lines fifty to a paragraph, joined by line separators:
// Qt spends about 2 µs on every paragraph it builds, so a paragraph per line kept a report of
// 100000 lines waiting a quarter of a second. Everything a user sees and does stays as with a
// paragraph per line: the plain text and a copy give each separator back as a line end, the
// scroll bar counts a paragraph's lines before it is laid out, and a triple click selects one
// line.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    // Qt lays out a whole paragraph again on every key, in time that grows with its length: one
    // paste brings at most this many characters, and keys stay quick whatever is pasted.
    static constexpr qsizetype pasteLimit = 50000;
    // Lines a paragraph of a run's text holds: a key lays the paragraph out again, which takes
    // about 10 µs a line.
    static constexpr int linesPerParagraph = 50;

    explicit MultiLineBox(QWidget* parent = nullptr);

    // Replaces the whole text as setPlainText does, every CR LF, LF or CR a line end. A text of
    // many lines is there as far as a screen and more when this returns, and the rest follows
    // from the event loop in pieces too short to be felt; anything the user does with the box
    // brings the rest at once, and a new text or a clear drops it.
    void setRunText(std::string utf8);
    // Puts the rest of a run's text into the box now.
    void finishFill();
    bool filled() const { return fill_.empty(); }

protected:
    // A copy, and on X11 a selection, offers the selected text as plain text alone. Qt's own copy
    // first builds a rich-text fragment of the selection, a second document as large as the
    // box's, and keeps it on the clipboard: for a whole report, seconds and tens of megabytes.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void fillStep(bool whole);
    void cancelFill();
    void countFilled(const QTextBlock& from);
    void onContentsChange(int position, int removed, int added);
    // Gives every paragraph Qt has not laid out the number of lines it holds: Qt counts such a
    // paragraph as one line, and its scroll bar would end short.
    void countLines();
    // The line around `position`, from its first character to the start of the next line (or
    // the end of the text).
    std::pair<int, int> lineAround(int position) const;
    // Selects from `anchor` to `position` as Qt's own mouse selection does, leaving the view
    // where it is.
    void selectInPlace(int anchor, int position);
    // With the top line inside a paragraph Qt places the view by the ink of the line above it
    // rather than by its whole height, a fraction of a pixel lower than with a paragraph per
    // line; a mouse position is taken by this much lower, where the line would be.
    qreal lineShift() const;

    bool filling_ = false; // the box is putting a run's text in
    std::string fill_;     // a run's text while its rest is still to come
    std::size_t fillAt_ = 0;
    int fillLines_ = 1; // lines of it in the box
    int fillRest_ = 0;  // line ends still to come
    bool undoWas_ = true;
    QTimer fillSoon_;
    bool fillHasWideWord_ = false;
    bool severalLines_ = false; // a run's text of several lines, some paragraphs of many
    QTimer countSoon_; // paragraphs split or joined by an edit are counted after Qt counts them
    int blocks_ = 1;
    QElapsedTimer doubleClicked_;
    QPoint doubleClickedAt_;
    bool selectingLines_ = false; // a drag after a triple click: it takes whole lines
    std::pair<int, int> firstLine_;
};

// What a paste or a drop brings into a box: the offered text cut to MultiLineBox::pasteLimit,
// or nothing where the source has no text to give.
struct PastedText {
    std::optional<QString> text;
    qsizetype offered = 0;
};
PastedText pastedText(const QMimeData* source);
// Tells the user a paste was cut, without waiting for them.
void noticePasteCut(QWidget* box, qsizetype offered);
// A copy of `selected` as plain text alone, each paragraph's or line's separator a line end and
// a no-break blank a plain one, as Qt's own plain text gives them.
QMimeData* plainTextMime(QString selected);

// Whether Qt's cursor takes `c`, a blank aside, as the end of a word.
bool isWordSeparator(QChar c);

// Brings the whole text into `edit` if it is a box still filling; nothing on any other box.
// For code that reads a box right after a run.
void finishFill(QPlainTextEdit* edit);

} // namespace zv::ui
