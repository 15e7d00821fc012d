#include "ui/shared/multi_line_box.h"

#include "ui/shared/message_box.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/shared_texts.h"

#include <QLocale>
#include <QMimeData>
#include <QTextBlock>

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
}

// Word-boundary wrapping looks for a boundary over the whole rest of a word for every line it
// breaks, which takes minutes on a long word; breaking anywhere is linear. So a box breaks
// anywhere once it holds a word wider than itself, and goes back to word boundaries when its
// whole text is replaced by one without.
void MultiLineBox::onContentsChange(int position, int /*removed*/, int added) {
    const bool whole = position == 0 && added >= document()->characterCount() - 1;
    if (whole) {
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
