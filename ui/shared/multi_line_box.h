#pragma once

#include <QPlainTextEdit>

namespace zv::ui {

// The program's multi-line text box. Every multi-line box of the program is one of these, so
// that a paste or a drop that Qt cannot read is turned away before Qt reads it, and so that a
// long line without blanks does not freeze the window.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    // Qt lays out a whole paragraph again on every key, in time that grows with its length: one
    // paste brings at most this many characters, and keys stay quick whatever is pasted.
    static constexpr qsizetype pasteLimit = 50000;

    explicit MultiLineBox(QWidget* parent = nullptr);

protected:
    // A copy, and on X11 a selection, offers the selected text as plain text alone. Qt's own copy
    // first builds a rich-text fragment of the selection, a second document as large as the
    // box's, and keeps it on the clipboard: for a whole report, seconds and tens of megabytes.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void onContentsChange(int position, int removed, int added);
    void noticeCutPaste(qsizetype offered);
};

} // namespace zv::ui
