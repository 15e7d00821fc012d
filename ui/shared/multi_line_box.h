#pragma once

#include <QPlainTextEdit>
#include <QTimer>
#include <string>

namespace zv::ui {

// The program's multi-line text box: Qt's own, a paragraph per line, with three guards. A paste
// or a drop that Qt cannot read is turned away before Qt reads it; a long line without blanks
// does not freeze the window; and a copy offers plain text alone.
//
// A run's text of many lines goes in from the event loop: a paragraph costs Qt about 1.4 µs to
// build, so the 100000 lines of the longest report would hold the window still for a quarter of
// a second in one setPlainText.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    // Qt lays out a whole paragraph again on every key, in time that grows with its length: one
    // paste brings at most this many characters, and keys stay quick whatever is pasted.
    static constexpr qsizetype pasteLimit = 50000;

    explicit MultiLineBox(QWidget* parent = nullptr);

    // Replaces the whole text as setPlainText does, every CR LF, LF or CR a line end, as one
    // step that undo does not take back. A text of many lines is there as far as a screen and
    // more when this returns, and the rest follows from the event loop in pieces too short to be
    // felt, the scroll bar counting it all from the first paint; anything the user does with the
    // box brings the rest at once, and a new text or a clear drops it.
    void setRunText(std::string utf8);
    // Puts the rest of a run's text into the box now.
    void finishFill();
    bool filled() const { return fill_.empty(); }

protected:
    // Qt's own copy first builds a rich-text copy of the selection, a second document as large
    // as the box's, and keeps it on the clipboard: for a whole report, seconds and tens of
    // megabytes.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    // A key, a click, the wheel, a drop or the context menu finds the whole text there.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void fillPiece(bool whole);
    void cancelFill();
    // Has the last paragraph hold the lines still to come as well as its own: Qt counts the
    // scroll bar's range by paragraphs' lines.
    void countComing(int coming);
    void onContentsChange(int position, int removed, int added);

    bool filling_ = false; // the box is putting a run's text in
    std::string fill_;     // a run's text while its rest is still to come
    std::size_t fillAt_ = 0;
    int fillLineEnds_ = 0; // in the whole text
    bool undoWas_ = true;
    bool fillHasWideWord_ = false;
    QTimer fillSoon_;
};

// Brings the whole text into `edit` if it is a box still filling; nothing on any other box.
// For code that reads a box right after a run.
void finishFill(QPlainTextEdit* edit);

} // namespace zv::ui
