// The box for very long lines beside a plain QPlainTextEdit of the same size and font, given the
// same text: whatever a user does to both with the mouse and the keys, the box must end where
// the plain box ends, its text, cursor, selection, scroll bar and view alike. The texts are an
// answer naming many points, which wraps over hundreds of lines, and a text of paragraphs of
// every length.
#include "core/enumeration.h"
#include "test_support/problems.h"
#include "tests/ui/support/seen_box.h"
#include "ui/app/app_setup.h"
#include "ui/shared/long_line_box.h"
#include "ui/shared/multi_line_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <memory>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

namespace {

// 1000 tied points: the answer wraps over some two hundred lines of its two-line box.
QString longAnswer() {
    // 100 values of x1 times 10 values of x2 make the 1000 points.
    ProblemState state = test::makeState(Parameters{.x1r = {0, 99}, .x2r = {0, 9}});
    StringTarget report;
    StringTarget answer;
    // The run fills both targets; the report is dropped and only the answer serves as test text.
    runEnumeration(state, report, answer);
    return QString::fromStdString(answer.text());
}

// Paragraphs long and short, empty ones, one word wider than the box, and a line separator.
QString paragraphs() {
    QString text;
    // The word count i * 7 % 23 jumps about: 0, 7, 14, 21, then 5 for i = 4. As 7 and 23 share no
    // factor, the first 23 paragraphs take each length from 0 to 22 words once.
    for (int i = 0; i < 40; ++i) {
        text += QStringLiteral("Строка %1: ").arg(i) +
                QStringLiteral("слово ").repeated(i * 7 % 23) + QLatin1Char('\n');
        // True for i = 4, 13, 22 and 31, which puts four empty paragraphs between the others.
        if (i % 9 == 4) {
            text += QLatin1Char('\n');
        }
        // 300 digits with no space among them give the wrapping no word boundary to use, so the
        // line has to break inside the word.
        if (i == 17) {
            text += QString(300, QLatin1Char('7')) + QLatin1Char('\n');
        }
    }
    // The line separator starts a new line without starting a new paragraph, so the last paragraph
    // has two lines however wide the box is. No newline follows it, so the text does not end in an
    // empty paragraph.
    text += QStringLiteral("конец") + QChar(QChar::LineSeparator) + QStringLiteral("и ещё");
    return text;
}

// The first argument is the box under test and the second the plain box it is measured by; the
// step's name tells which comparison failed.
#define SEEN_ALIKE(step) COMPARE_SEEN_EXACTLY(box_.get(), plain_.get(), step)

// Compares the texts alone, which needs no finished layout, so it can stand right after an edit
// and before layOutWhole(). It is a macro because QVERIFY2 returns from the function it stands in:
// here that ends the test itself, where in a helper it would end only the helper.
#define COMPARE_TEXT(step) QVERIFY2(box_->toPlainText() == plain_->toPlainText(), QByteArray(step))

// The answer box's size on the main window, and a taller one.
const QSize answerSize(449, 33);
// The width is that of answerSize, so a text wraps into the same lines in both sizes and only the
// number of lines in sight differs.
const QSize tallSize(449, 153);

} // namespace

// Each test opens a fresh pair of boxes with open(), does the same to the two through both(), and
// compares them with SEEN_ALIKE or COMPARE_TEXT. Where an action changes the text, width or font,
// layOutWhole() has to run on the plain box before views or line counts are compared, and the test
// has to wait for the box under test to finish its own layout.
class LongLineBoxTest : public QObject {
    Q_OBJECT

private:
    // Neither box has a parent, so these pointers are their only owners; they are empty between
    // tests.
    std::unique_ptr<LongLineBox> box_;
    std::unique_ptr<QPlainTextEdit> plain_;

    // Both boxes, shown with `text` at `size`.
    void open(const QString& text, QSize size) {
        // Assigning here also destroys a pair opened earlier, so pointers taken from the old boxes
        // do not outlive a second call.
        box_ = std::make_unique<LongLineBox>();
        plain_ = std::make_unique<QPlainTextEdit>();
        for (QWidget* w :
             {static_cast<QWidget*>(box_.get()), static_cast<QWidget*>(plain_.get())}) {
            w->resize(size);
        }
        box_->setTabChangesFocus(true);
        plain_->setTabChangesFocus(true);
        // With the bars hidden, the text has the same width in both boxes whatever its length, and
        // a bar that appears cannot change the wrapping. A hidden bar still keeps its range and
        // value, which the tests set and read.
        box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->setPlainText(text);
        plain_->setPlainText(text);
        box_->show();
        plain_->show();
        // The two get ready in different ways: the plain box is laid out by force, while the box
        // under test finishes from the event loop and has to be waited for.
        layOutWhole(plain_.get());
        QTRY_VERIFY(box_->laidOut());
    }

    // Qt's box counts a paragraph it has not laid out yet as one line; the box counts every
    // line at once, so the plain box is laid out whole before the two are compared.
    static void layOutWhole(QPlainTextEdit* plain) {
        // The rectangle is thrown away: asking for it is what makes Qt lay the paragraph out. The
        // events processed afterwards let the scroll bar take up the new line count.
        QAbstractTextDocumentLayout* layout = plain->document()->documentLayout();
        for (QTextBlock b = plain->document()->begin(); b.isValid(); b = b.next()) {
            layout->blockBoundingRect(b);
        }
        QApplication::processEvents();
    }

    // The whole action runs on the box under test first, then on the plain box. They share one
    // clipboard, so an action that cuts and pastes must do both within one call; then each box
    // pastes what it cut itself. Actions get a QWidget and cast it to QAbstractScrollArea where
    // they need the viewport or the scroll bar.
    void both(const std::function<void(QWidget*)>& action) {
        action(box_.get());
        action(plain_.get());
    }

    // Data rows carry a short name in place of the long text; a name other than "answer" gives the
    // paragraphs.
    static QString textOf(const QString& name) {
        return name == QLatin1String("answer") ? longAnswer() : paragraphs();
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    // Qt Test calls this after each test and each data row, failed ones too, so no window of one
    // row is left on screen for the next.
    void cleanup() {
        box_.reset();
        plain_.reset();
    }

    // The answer wraps into as many lines as in the plain box.
    void countsItsLinesAsQtDoes() {
        open(longAnswer(), answerSize);
        // The floor shows that the answer really wraps; without it, two boxes that both counted a
        // single line would pass.
        QVERIFY(box_->lineCount() > 150);
        QCOMPARE(box_->lineCount(), plain_->document()->lineCount());
    }

    // A new text shows its first lines at once and lays out the rest from the event loop; keys
    // typed meanwhile, at the top and far down, end as in the plain box.
    void keysWhileTheRestIsLaidOut() {
        // Opened empty, because open() waits until the layout is finished, and this test needs a
        // text whose layout is not.
        open(QString(), tallSize);
        box_->setFocus();
        // Two answers in a row make the text long enough to leave work for later.
        const QString text = longAnswer() + longAnswer();
        box_->setPlainText(text);
        plain_->setPlainText(text);
        // Checked before any event is processed. If the whole text were laid out at once, the test
        // would no longer cover typing into an unfinished layout, and this line would say so.
        QVERIFY(!box_->laidOut());
        layOutWhole(plain_.get());
        SEEN_ALIKE("a new text");
        // From a text T the keys give "abT", then "abT конец", and at last "bT конец", since
        // Delete at the top takes the "a". So there are edits at both ends, the far one in lines
        // that were last in the queue.
        both([](QWidget* w) {
            type(w, QStringLiteral("ab"));
            press(w, {ctrl | Qt::Key_End});
            type(w, QStringLiteral(" конец"));
            press(w, {ctrl | Qt::Key_Home});
            press(w, {Qt::Key_Delete});
        });
        QTRY_VERIFY(box_->laidOut());
        layOutWhole(plain_.get());
        COMPARE_TEXT("typed");
        SEEN_ALIKE("typed");
        QCOMPARE(box_->lineCount(), plain_->document()->lineCount());
    }

    void clicks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scroll");
        QTest::newRow("answer, top") << "answer" << answerSize << 0;
        QTest::newRow("answer, middle") << "answer" << answerSize << 100;
        QTest::newRow("answer, end") << "answer" << answerSize << -1;
        QTest::newRow("answer in a tall box, end") << "answer" << tallSize << -1;
        QTest::newRow("paragraphs, top") << "paragraphs" << tallSize << 0;
        QTest::newRow("paragraphs, middle") << "paragraphs" << tallSize << 30;
        QTest::newRow("paragraphs, end") << "paragraphs" << tallSize << -1;
    }

    // A click, a double click and a triple click on every line in sight.
    void clicks() {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(int, scroll);
        open(textOf(text), size);
        both([&](QWidget* w) {
            QScrollBar* bar = static_cast<QAbstractScrollArea*>(w)->verticalScrollBar();
            bar->setValue(scroll < 0 ? bar->maximum() : scroll);
        });
        SEEN_ALIKE("scrolled");
        const int spacing = box_->fontMetrics().lineSpacing();
        // Starts near the middle of the first line and goes down one line at a time, so that a
        // click does not fall on the border between two lines. With a spacing of 17 the heights
        // are 10, 27, 44 and so on.
        for (int y = spacing / 2 + 2; y < box_->viewport()->height(); y += spacing) {
            // Near the left edge, inside the text, and far to the right, where a short line has
            // already ended and the click has to go to its end.
            for (const int x : {3, 40, 400}) {
                const QPoint at(x, y);
                const QByteArray where = QByteArray::number(x) + "," + QByteArray::number(y);
                both([&](QWidget* w) {
                    QTest::mouseClick(static_cast<QAbstractScrollArea*>(w)->viewport(),
                                      Qt::LeftButton, {}, at);
                });
                SEEN_ALIKE("click at " + where);
                both([&](QWidget* w) {
                    QTest::mouseDClick(static_cast<QAbstractScrollArea*>(w)->viewport(),
                                       Qt::LeftButton, {}, at);
                });
                SEEN_ALIKE("double click at " + where);
                // Qt takes a click that soon follows a double click at the same point as the third
                // click, which selects the paragraph. These three steps must therefore keep their
                // order and their point.
                both([&](QWidget* w) {
                    QTest::mouseClick(static_cast<QAbstractScrollArea*>(w)->viewport(),
                                      Qt::LeftButton, {}, at);
                });
                SEEN_ALIKE("triple click at " + where);
            }
        }
    }

    void keys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Keys>("keys");
        // A key is one int with its modifiers or-ed in, so that rows can join single keys and
        // repeated ones into one list.
        const int down = Qt::Key_Down;
        QTest::newRow("answer: Down, Page Down, End")
            << "answer" << answerSize
            << times(7, down) + times(3, Qt::Key_PageDown) + Keys{Qt::Key_End, ctrl | Qt::Key_End};
        QTest::newRow("answer: Page Down far, then Page Up")
            << "answer" << answerSize << times(40, Qt::Key_PageDown) + times(25, Qt::Key_PageUp);
        QTest::newRow("answer: Up from the end")
            << "answer" << answerSize << Keys{ctrl | Qt::Key_End} + times(30, Qt::Key_Up);
        // Three Rights pass over the end of the line and five Lefts come back over it, so the
        // cursor ends before the place where End had put it.
        QTest::newRow("answer: Right and Left over wrapped line ends")
            << "answer" << answerSize
            << Keys{Qt::Key_End} + times(3, Qt::Key_Right) + times(5, Qt::Key_Left) +
                   times(2, Qt::Key_Down) + Keys{Qt::Key_End, Qt::Key_Right, Qt::Key_Home};
        QTest::newRow("answer: Ctrl+Right and Ctrl+Left")
            << "answer" << answerSize
            << times(40, ctrl | Qt::Key_Right) + times(25, ctrl | Qt::Key_Left);
        QTest::newRow("answer: Shift+Down, Shift+Page Down, Shift+Up")
            << "answer" << answerSize
            << times(12, shift | down) + times(3, shift | Qt::Key_PageDown) +
                   times(5, shift | Qt::Key_Up);
        QTest::newRow("answer, tall: Page Down three times, Ctrl+Shift+Home")
            << "answer" << tallSize
            << times(3, Qt::Key_PageDown) + Keys{ctrl | shift | Qt::Key_Home};
        QTest::newRow("paragraphs: Down over every line, then Page Up")
            << "paragraphs" << tallSize << times(60, down) + times(4, Qt::Key_PageUp);
        QTest::newRow("paragraphs: Home and End on wrapped and empty lines")
            << "paragraphs" << tallSize
            << times(6, down) + Keys{Qt::Key_End, Qt::Key_Home, Qt::Key_End,  Qt::Key_Down,
                                     Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_End};
        QTest::newRow("paragraphs: Shift+Ctrl+Right over paragraph ends")
            << "paragraphs" << tallSize << times(30, ctrl | shift | Qt::Key_Right);
        QTest::newRow("paragraphs: Ctrl+Down and Ctrl+Up")
            << "paragraphs" << tallSize
            << times(9, down) + times(4, ctrl | Qt::Key_Down) + times(2, ctrl | Qt::Key_Up);
        QTest::newRow("paragraphs: the wide word")
            << "paragraphs" << tallSize
            << times(33, down) + Keys{Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up};
        // Neither Shift+Up nor Shift+Down has a line to go to here; what they select is whatever
        // the plain box selects.
        QTest::newRow("paragraphs: Shift+Up at the top, Shift+Down at the end")
            << "paragraphs" << tallSize
            << Keys{shift | Qt::Key_Up, ctrl | Qt::Key_End, Qt::Key_Left, shift | Qt::Key_Down};
    }

    void keys() {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(Keys, keys);
        open(textOf(text), size);
        box_->setFocus();
        SEEN_ALIKE("before the keys");
        // Compared after each key, not once at the end, so that the number in the message is that
        // of the first key on which the boxes part, and a later key cannot hide a difference.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            both([&](QWidget* w) { press(w, {keys[i]}); });
            SEEN_ALIKE("key " + QByteArray::number(i));
        }
    }

    void editing_data() {
        QTest::addColumn<QString>("text");
        // The cursor's position in characters before the first key, with -1 for the end of the
        // text. The keys are pressed next, and the typed text follows them.
        QTest::addColumn<int>("at");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits deep in the answer") << "answer" << 5000 << Keys{} << "777 77";
        QTest::newRow("a word at the end of the answer") << "answer" << -1 << Keys{} << " и конец";
        QTest::newRow("Backspace and Delete over a wrap")
            << "answer" << 700
            << Keys{Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
                    Qt::Key_Delete}
            << "x";
        QTest::newRow("Enter in the answer, then Backspace")
            << "answer" << 3000 << Keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Backspace} << "";
        QTest::newRow("a selection over many lines typed over")
            << "answer" << 100 << times(40, shift | Qt::Key_Down) << "новое";
        // Here Ctrl+V brings back the cut lines, as the cut replaces the text that editing() put
        // on the clipboard.
        QTest::newRow("a selection cut with Shift+Delete, pasted back twice")
            << "answer" << 2000
            << times(5, shift | Qt::Key_Down) +
                   Keys{shift | Qt::Key_Delete, ctrl | Qt::Key_V, ctrl | Qt::Key_V}
            << "";
        QTest::newRow("keys typed, the cursor moved away and back, more keys")
            << "answer" << 4000
            << Keys{Qt::Key_7,     Qt::Key_8, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right,
                    Qt::Key_Right, Qt::Key_9, Qt::Key_Home, Qt::Key_7}
            << "5";
        QTest::newRow("Backspace, then Delete where it removed")
            << "answer" << 900 << Keys{Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
                                       Qt::Key_Backspace, Qt::Key_Right,     Qt::Key_Delete}
            << "";
        QTest::newRow("Shift+Enter between keys, paste then keys")
            << "answer" << 1500
            << Keys{Qt::Key_7, shift | Qt::Key_Return, Qt::Key_8, ctrl | Qt::Key_V, Qt::Key_9}
            << "";
        // Shift+Enter puts in a line separator, not a new paragraph, so the last paragraph gets an
        // empty last line.
        QTest::newRow("Shift+Enter at the very end")
            << "answer" << -1 << Keys{shift | Qt::Key_Return} << "";
        QTest::newRow("Shift+Enter twice in the middle of a line")
            << "paragraphs" << 20 << Keys{shift | Qt::Key_Return, shift | Qt::Key_Return} << "";
        QTest::newRow("everything selected and typed over")
            << "answer" << 300 << Keys{ctrl | Qt::Key_A} << "xy";
        QTest::newRow("all the paragraphs selected and typed over")
            << "paragraphs" << 300 << Keys{ctrl | Qt::Key_A} << "7";
        // Ctrl+Delete at the very end removes nothing, yet it comes between two typed digits; the
        // undo steps around it must still match those of the plain box.
        QTest::newRow("a word deleted where there is none, between keys")
            << "answer" << -1 << Keys{Qt::Key_7, ctrl | Qt::Key_Delete, Qt::Key_8} << "";
        QTest::newRow("Ctrl+Backspace and Ctrl+Delete")
            << "paragraphs" << 300
            << Keys{ctrl | Qt::Key_Backspace, ctrl | Qt::Key_Backspace, ctrl | Qt::Key_Delete}
            << "";
        // Delete at the end of a paragraph joins the next one to it, Return splits it again, and
        // Shift+Enter breaks the line inside the paragraph.
        QTest::newRow("paragraphs joined and split")
            << "paragraphs" << 0
            << times(3, Qt::Key_Down) + Keys{Qt::Key_End, Qt::Key_Delete, Qt::Key_Delete,
                                             Qt::Key_Return, shift | Qt::Key_Return}
            << "а";
    }

    // Typing, deleting and pasting anywhere, then undo back to the first text and redo.
    void editing() {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(Keys, keys);
        QFETCH(QString, typed);
        open(textOf(text), tallSize);
        // Set before either box is touched, so that rows with Ctrl+V paste a known text.
        QApplication::clipboard()->setText(QStringLiteral("вставка"));
        const QString before = box_->toPlainText();
        box_->setFocus();
        both([&](QWidget* w) {
            // The two classes have no common base that offers a text cursor, so the same steps are
            // written out for each. The text has one character for each paragraph end, so its size
            // is also the last cursor position.
            if (auto* b = qobject_cast<LongLineBox*>(w)) {
                QTextCursor c = b->textCursor();
                c.setPosition(at < 0 ? static_cast<int>(before.size()) : at);
                b->setTextCursor(c);
            } else {
                auto* p = static_cast<QPlainTextEdit*>(w);
                QTextCursor c = p->textCursor();
                c.setPosition(at < 0 ? static_cast<int>(before.size()) : at);
                p->setTextCursor(c);
            }
            for (const int k : keys) {
                press(w, {k});
            }
            type(w, typed);
        });
        COMPARE_TEXT("edited");
        layOutWhole(plain_.get());
        SEEN_ALIKE("edited");
        // The box may still be counting lines beyond those in sight, so the count is waited for,
        // while the view can be compared at once.
        QTRY_COMPARE(box_->lineCount(), plain_->document()->lineCount());
        int undone = 0;
        // The box decides how many steps there are, and the text is compared after each, so keys
        // must be grouped into undo steps as Qt groups them. The limit of 100 ends the loop if
        // undo stays available.
        while (box_->document()->isUndoAvailable() && undone < 100) {
            both([](QWidget* w) { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); });
            COMPARE_TEXT("undo " + QByteArray::number(undone));
            ++undone;
        }
        // The plain box must run out of steps at the same time; one left over would mean that the
        // box had fewer steps than Qt.
        QVERIFY(!plain_->document()->isUndoAvailable());
        QCOMPARE(box_->toPlainText(), before);
        layOutWhole(plain_.get());
        QTRY_VERIFY(box_->laidOut());
        SEEN_ALIKE("undone");
        // One step is redone, not all of them, so the text here is that after the first edit.
        both([](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        });
        COMPARE_TEXT("redone");
        layOutWhole(plain_.get());
        // Lines far past an edit are laid out again from the event loop.
        QTRY_COMPARE(box_->lineCount(), plain_->document()->lineCount());
    }

    void scrollBar_data() {
        QTest::addColumn<int>("scroll");
        // An invalid QSize() leaves the size as it is, and a point size of 0 leaves the font; each
        // row changes at most one of the two.
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("first paint") << 0 << QSize() << 0;
        QTest::newRow("wider") << 0 << QSize(700, 153) << 0;
        QTest::newRow("narrower") << 0 << QSize(300, 153) << 0;
        QTest::newRow("shorter") << 0 << QSize(449, 60) << 0;
        QTest::newRow("larger font") << 0 << QSize() << 13;
        QTest::newRow("in the middle, then wider and taller") << 60 << QSize(600, 400) << 0;
        QTest::newRow("at the end, then shorter") << -1 << QSize(449, 80) << 0;
        QTest::newRow("at the end, then a smaller font") << -1 << QSize() << 7;
    }

    // The scroll bar's range and the view after every change of size and font.
    void scrollBar() {
        QFETCH(int, scroll);
        QFETCH(QSize, resized);
        QFETCH(int, pointSize);
        open(longAnswer(), tallSize);
        both([&](QWidget* w) {
            QScrollBar* bar = static_cast<QAbstractScrollArea*>(w)->verticalScrollBar();
            bar->setValue(scroll < 0 ? bar->maximum() : scroll);
        });
        SEEN_ALIKE("scrolled");
        // The change comes after scrolling, so the view has a place to keep: rows in the middle or
        // at the end show which line stays in sight when the lines wrap anew or more of them fit.
        both([&](QWidget* w) {
            if (resized.isValid()) {
                w->resize(resized);
            }
            if (pointSize > 0) {
                QFont f = w->font();
                f.setPointSize(pointSize);
                w->setFont(f);
            }
        });
        // A new width or font makes the earlier layout of the plain box out of date, so its
        // paragraphs are laid out once more before the comparison.
        layOutWhole(plain_.get());
        QTRY_VERIFY(box_->laidOut());
        SEEN_ALIKE("changed");
        QCOMPARE(box_->lineCount(), plain_->document()->lineCount());
    }

    void find() {
        open(longAnswer(), answerSize);
        // find() goes forward from the cursor and selects what it finds, so the second search
        // starts from the first match, not from the top.
        for (const QString& what : {QStringLiteral("( 57, 3)"), QStringLiteral("( 99, 9)")}) {
            QCOMPARE(box_->find(what), plain_->find(what));
            SEEN_ALIKE("found " + what.toUtf8());
        }
        QCOMPARE(box_->find(QStringLiteral("нет такого")), false);
    }

    // The context menu offers what the plain box's offers, enabled alike.
    void contextMenu() {
        open(paragraphs(), tallSize);
        QApplication::clipboard()->setText(QStringLiteral("вставка"));
        // A generic lambda, as the two classes share no base with this method. The caller owns the
        // menu, hence the unique_ptr. A disabled action with the text "Copy" and the name
        // "edit-copy" is listed as "Copy-edit-copy", so a difference in text, state, name or order
        // shows up.
        const auto entries = [](auto* e) {
            std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
            QStringList list;
            for (const QAction* a : menu->actions()) {
                list << a->text() + (a->isEnabled() ? "+" : "-") + a->objectName();
            }
            return list;
        };
        QCOMPARE(entries(box_.get()), entries(plain_.get()));
        // The menu is read in three states: untouched, with a selection, and after typing over
        // that selection, when there is something to undo and nothing selected.
        both([](QWidget* w) {
            press(w, {Qt::Key_Down});
            press(w, {shift | Qt::Key_Down});
        });
        QCOMPARE(entries(box_.get()), entries(plain_.get()));
        both([](QWidget* w) { type(w, QStringLiteral("x")); });
        QCOMPARE(entries(box_.get()), entries(plain_.get()));
    }

    // A cluster of a letter and many accents is one character for Right and Delete.
    void longClusters() {
        // The letter and its 40 combining accents are 41 QChars, so Right goes from position 0 to
        // 41 and Left back to 0. Delete then takes all 41 and leaves "b c".
        const QString text =
            QStringLiteral("a") + QString(40, QChar(0x0301)) + QStringLiteral("b c");
        open(text, answerSize);
        both([](QWidget* w) { press(w, {Qt::Key_Right}); });
        SEEN_ALIKE("right over the cluster");
        both([](QWidget* w) {
            press(w, {Qt::Key_Left});
            press(w, {Qt::Key_Delete});
        });
        COMPARE_TEXT("cluster deleted");
    }

    // Text dropped from elsewhere goes in where the plain box puts it.
    void dropInsertsWhereDropped() {
        open(longAnswer(), tallSize);
        // The events only point to this data and do not own it, so it has to live until the last
        // of them has been sent.
        QMimeData data;
        data.setText(QStringLiteral("брошено"));
        const QPoint at(120, 40);
        both([&](QWidget* w) {
            // Drag events go to the viewport, and the point is in its coordinates. They are sent
            // in the order of a real drag, entering and moving before the drop.
            QWidget* view = static_cast<QAbstractScrollArea*>(w)->viewport();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drop);
        });
        COMPARE_TEXT("dropped");
        // Two boxes that both ignored the drop would have equal texts, so the new text is looked
        // for as well.
        QVERIFY(box_->toPlainText().contains(QStringLiteral("брошено")));
    }

    // A screen reader finds the same text, cursor and selection as in the plain box, and the
    // character under a point where the box draws it.
    void readByAScreenReader() {
        open(longAnswer(), tallSize);
        both([](QWidget* w) {
            press(w, {Qt::Key_Down});
            press(w, {Qt::Key_Down});
            press(w, {shift | Qt::Key_Right});
            press(w, {shift | Qt::Key_Right});
        });
        // Qt keeps and frees the accessible interfaces itself, so they are not deleted here.
        QAccessibleTextInterface* inBox =
            QAccessible::queryAccessibleInterface(box_.get())->textInterface();
        QAccessibleTextInterface* inPlain =
            QAccessible::queryAccessibleInterface(plain_.get())->textInterface();
        QVERIFY(inBox != nullptr && inPlain != nullptr);
        QCOMPARE(inBox->characterCount(), inPlain->characterCount());
        QCOMPARE(inBox->text(0, inBox->characterCount()),
                 inPlain->text(0, inPlain->characterCount()));
        QCOMPARE(inBox->cursorPosition(), inPlain->cursorPosition());
        QCOMPARE(inBox->selectionCount(), inPlain->selectionCount());
        int boxFrom = 0, boxTo = 0, plainFrom = 0, plainTo = 0;
        inBox->selection(0, &boxFrom, &boxTo);
        inPlain->selection(0, &plainFrom, &plainTo);
        QCOMPARE(std::pair(boxFrom, boxTo), std::pair(plainFrom, plainTo));
        // There and back: the middle of a character's rectangle must lead to the same character.
        // Offsets 0 and 5 lie on the first line, and the cursor's lies further down, so the line's
        // height in the view is tested too.
        for (const int at : {0, 5, inBox->cursorPosition()}) {
            QCOMPARE(inBox->offsetAtPoint(inBox->characterRect(at).center()), at);
        }
    }

    // Ctrl+A Ctrl+C gives the text as it is; a paste brings at most the paste limit and says so.
    void copyAndPaste() {
        open(longAnswer(), answerSize);
        box_->setFocus();
        QTest::keyClick(box_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), box_->toPlainText());
        // 1 << 20 is 1048576 characters, more than the limit lets in. Everything is still selected
        // from Ctrl+A, so the paste replaces the whole answer and the result is sevens alone.
        QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
        QTest::keyClick(box_.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box_->toPlainText(), QString(MultiLineBox::pasteLimit, QLatin1Char('7')));
        auto* notice = box_->findChild<QMessageBox*>("pasteNotice");
        // The notice is found while the test goes on, so it does not hold up the paste; it is
        // closed before the next key is sent.
        QVERIFY(notice != nullptr);
        notice->accept();
        QCOMPARE(box_->lineCount() > 100, true);
        // Data with no format at all, so there is nothing to paste and the text must keep its
        // size. The clipboard takes ownership of the object, so it is not deleted here.
        auto* nothing = new QMimeData;
        QApplication::clipboard()->setMimeData(nothing);
        QTest::keyClick(box_.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box_->toPlainText().size(), MultiLineBox::pasteLimit);
    }
};

QTEST_MAIN(LongLineBoxTest)
#include "long_line_box_test.moc"
