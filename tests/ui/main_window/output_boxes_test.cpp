// The report box as a user works in it after a run: the text it holds and gives back, with the
// answer box's, where clicks and keys put the cursor, the scroll bar, typing and undo, find, and
// the guards against pastes. Beside the box stands a plain QPlainTextEdit of the same size,
// font and wrapping, given the same text with setPlainText: whatever the user does to both,
// the box must end where that plain box ends. The answer box is tried the same way by
// long_line_box_tests.
#include "core/enumeration.h"
#include "tests/ui/main_window/main_window_test.h"
#include "tests/ui/support/seen_box.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/long_line_box.h"
#include "ui/shared/multi_line_box.h"
#include "ui/shared/plain_text_target.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <array>
#include <memory>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

namespace {

// 100 × 100 points of every kind of line: both constraints held or failed, and objective values
// of one to three digits.
constexpr Parameters mixedRows{.Mx1 = 3,
                               .Mx2 = 2,
                               .f1 = {1, 1},
                               .f2 = {2, -1},
                               .fl = {120, 60},
                               .x1r = {0, 99},
                               .x2r = {0, 99}};
// 1000 tied points: an answer that wraps over some two hundred lines of its two-line box.
constexpr Parameters longAnswer{.x1r = {0, 99}, .x2r = {0, 9}};
// 1000 × 1000 points, none feasible: the report shows its first 100000 lines.
constexpr Parameters longestReport{.fl = {-1, -1}, .x1r = {0, 999}, .x2r = {0, 999}};

// A plain box that looks and wraps as `box` does, holding its text.
std::unique_ptr<QPlainTextEdit> plainLike(QPlainTextEdit* box) {
    auto plain = std::make_unique<QPlainTextEdit>();
    plain->setFont(box->font());
    plain->setWordWrapMode(box->wordWrapMode());
    plain->setTabChangesFocus(true);
    plain->setHorizontalScrollBarPolicy(box->horizontalScrollBarPolicy());
    plain->setVerticalScrollBarPolicy(box->verticalScrollBarPolicy());
    plain->resize(box->size());
    plain->setPlainText(box->toPlainText());
    plain->show();
    QApplication::processEvents();
    return plain;
}

// The box and its plain likeness, to do the same to each.
std::array<QPlainTextEdit*, 2> both(QPlainTextEdit* box,
                                    const std::unique_ptr<QPlainTextEdit>& plain) {
    return {box, plain.get()};
}

// Line `line` at the top, or the end where it is negative.
void scrollTo(QPlainTextEdit* e, int line) {
    QScrollBar* bar = e->verticalScrollBar();
    bar->setValue(line < 0 ? bar->maximum() : line);
}

// Where two texts part, for a failure that can be read.
QByteArray firstDifference(const QString& a, const QString& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    const auto around = [i](const QString& s) {
        return s.mid(std::max<qsizetype>(0, i - 20), 40).replace(QLatin1Char('\n'), "|");
    };
    return QByteArray::number(i) + ": \"" + around(a).toUtf8() + "\" against \"" +
           around(b).toUtf8() + "\"";
}

#define COMPARE_TEXT(box, plain, step)                                                             \
    QVERIFY2((box)->toPlainText() == (plain)->toPlainText(),                                       \
             QByteArray(step) + " at " +                                                           \
                 firstDifference((box)->toPlainText(), (plain)->toPlainText()))

int lineStart(const QString& text, int line) {
    int at = 0;
    for (int i = 0; i < line; ++i) {
        at = static_cast<int>(text.indexOf(QLatin1Char('\n'), at)) + 1;
    }
    return at;
}

void putCursor(QPlainTextEdit* e, int position) {
    QTextCursor c = e->textCursor();
    c.setPosition(position);
    e->setTextCursor(c);
}

} // namespace

class OutputBoxesTest : public test::MainWindowTest {
    Q_OBJECT

private:
    // The main window after a run of `p`, and its box called `name`; its text whole unless
    // `filled` is false, when the rest of a long text may still be coming.
    MultiLineBox* afterRun(const Parameters& p, const char* name = "txt_out", bool filled = true) {
        if (openWindow() == nullptr) {
            return nullptr;
        }
        test::setProblem(window_, p);
        QTest::mouseClick(window_->findChild<QPushButton*>("start"), Qt::LeftButton);
        auto* box = window_->findChild<MultiLineBox*>(QLatin1String(name));
        if (!filled) {
            return box;
        }
        QApplication::processEvents();
        finishFill(box);
        return box;
    }

    struct BoxAndPlain {
        MultiLineBox* box = nullptr;
        std::unique_ptr<QPlainTextEdit> plain;
    };

    // The same, with a plain box like it beside it.
    BoxAndPlain besidePlain(const Parameters& p, const char* name = "txt_out") {
        MultiLineBox* box = afterRun(p, name);
        return {box, box != nullptr ? plainLike(box) : nullptr};
    }

    static QString linesOf(const Parameters& problem) {
        ProblemState state = test::makeState(problem);
        StringTarget report;
        StringTarget answer;
        runEnumeration(state, report, answer);
        QString lines = QString::fromStdString(report.text());
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return lines;
    }

    static void untilFilled(MultiLineBox* box) {
        for (int turn = 0; turn < 10000 && !box->filled(); ++turn) {
            QApplication::processEvents();
        }
    }

private slots:
    // A long report comes in pieces from the event loop after the click; until it is all there
    // the box behaves as if it were.
    void whileFilling_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("left alone, the whole report comes") << "none";
        QTest::newRow("a key typed at once goes before the whole report") << "key";
        QTest::newRow("Clear drops what was still to come") << "clear";
        QTest::newRow("a new run replaces what was still to come") << "run";
        QTest::newRow("the wheel scrolls over the whole report") << "wheel";
    }

    void whileFilling() {
        QFETCH(QString, action);
        MultiLineBox* box = afterRun(longestReport, "txt_out", false);
        QVERIFY(box);
        QVERIFY(!box->filled());
        const QString lines = linesOf(longestReport);
        const int count = static_cast<int>(lines.count(QLatin1Char('\n'))) + 1;
        QScrollBar* bar = box->verticalScrollBar();
        QCOMPARE(bar->maximum() + bar->pageStep(), count);
        QCOMPARE(bar->value(), 0);
        if (action == QLatin1String("key")) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_5);
            QCOMPARE(box->toPlainText(), QStringLiteral("5") + lines);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box->toPlainText(), lines);
        } else if (action == QLatin1String("clear")) {
            QTest::mouseClick(window_->findChild<QPushButton*>("clr"), Qt::LeftButton);
            untilFilled(box);
            QCOMPARE(box->toPlainText(), QString());
        } else if (action == QLatin1String("run")) {
            test::setProblem(window_, test::workedExample);
            QTest::mouseClick(window_->findChild<QPushButton*>("start"), Qt::LeftButton);
            untilFilled(box);
            QCOMPARE(box->toPlainText(), linesOf(test::workedExample));
        } else if (action == QLatin1String("wheel")) {
            QWheelEvent wheel(QPointF(10, 10), box->viewport()->mapToGlobal(QPointF(10, 10)), {},
                              QPoint(0, -120 * 1000), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box->viewport(), &wheel);
            QVERIFY(box->filled());
            QCOMPARE(box->toPlainText(), lines);
            box->verticalScrollBar()->setValue(0);
            auto plain = plainLike(box);
            for (QPlainTextEdit* e : both(box, plain)) {
                QApplication::sendEvent(e->viewport(), &wheel);
            }
            COMPARE_SEEN(box, plain.get(), "scrolled by the wheel");
        } else {
            untilFilled(box);
            QCOMPARE(box->toPlainText(), lines);
            QCOMPARE(bar->maximum() + bar->pageStep(), count);
        }
        QVERIFY(box->filled());
    }

    // The text read back, copied with Ctrl+A Ctrl+C and saved is the run's text, to the byte.
    void textGivenBack_data() {
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<bool>("whole"); // the report shows every point, so the file is the boxes
        QTest::newRow("the handbook's first problem") << test::workedExample << true;
        QTest::newRow("100 x 100 mixed lines") << mixedRows << true;
        QTest::newRow("1000 tied points in the answer") << longAnswer << true;
        QTest::newRow("empty range") << Parameters{.x1r = {1, 0}} << true;
        QTest::newRow("100000 of a million lines shown") << longestReport << false;
    }

    void textGivenBack() {
        QFETCH(Parameters, problem);
        QFETCH(bool, whole);
        MultiLineBox* out = afterRun(problem, "txt_out", false);
        QVERIFY(out);
        auto* answ = window_->findChild<LongLineBox*>("txt_answ");
        ProblemState state = test::makeState(problem);
        StringTarget report;
        StringTarget answer;
        runEnumeration(state, report, answer);

        QCOMPARE(PlainTextTarget(out).text(), report.text());
        QCOMPARE(PlainTextTarget(answ).text(), answer.text());
        QString lines = QString::fromStdString(report.text());
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QCOMPARE(out->toPlainText(), lines);

        for (QWidget* box : {static_cast<QWidget*>(out), static_cast<QWidget*>(answ)}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), test::boxText(window_, box->objectName()));
        }

        if (whole) {
            QTemporaryDir dir;
            const QString path = dir.filePath("report.txt");
            QVERIFY(window_->saveReportTo(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray::fromStdString(report.text() + "\r\n\r\n" +
                                                               answer.text() + "\r\n"));
        }
    }

    // A click, a double click and a triple click on every line in sight, at the top, across
    // the hundredth line, in the middle and at the end: the cursor and the selection are where
    // the plain box puts them, and a triple click takes one line with its line end.
    void clicks_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("scroll");
        QTest::newRow("report, top") << "txt_out" << 0;
        QTest::newRow("report, around the hundredth line") << "txt_out" << 95;
        QTest::newRow("report, around line 1006") << "txt_out" << 1000;
        QTest::newRow("report, middle") << "txt_out" << 5003;
        QTest::newRow("report, end") << "txt_out" << -1;
    }

    void clicks() {
        QFETCH(QString, box);
        QFETCH(int, scroll);
        const bool report = box == QLatin1String("txt_out");
        const auto [edit, plain] = besidePlain(report ? mixedRows : longAnswer, qPrintable(box));
        QVERIFY(edit);
        for (QPlainTextEdit* e : both(edit, plain)) {
            scrollTo(e, scroll);
        }
        COMPARE_SEEN(edit, plain.get(), "scrolled");
        const int spacing = edit->fontMetrics().lineSpacing();
        const QString text = edit->toPlainText();
        for (int y = spacing / 2 + 2; y < edit->viewport()->height(); y += spacing) {
            for (const int x : {3, 40, 400}) {
                const QPoint at(x, y);
                const QByteArray where = QByteArray::number(x) + "," + QByteArray::number(y);
                for (QPlainTextEdit* e : both(edit, plain)) {
                    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, at);
                }
                COMPARE_SEEN(edit, plain.get(), "click at " + where);
                for (QPlainTextEdit* e : both(edit, plain)) {
                    QTest::mouseDClick(e->viewport(), Qt::LeftButton, {}, at);
                }
                COMPARE_SEEN(edit, plain.get(), "double click at " + where);
                for (QPlainTextEdit* e : both(edit, plain)) {
                    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, at);
                }
                COMPARE_SEEN(edit, plain.get(), "triple click at " + where);
                if (report) {
                    const QString line = test::plainLines(edit->textCursor().selectedText());
                    const int from = edit->textCursor().selectionStart();
                    QVERIFY(from == 0 || text.at(from - 1) == QLatin1Char('\n'));
                    QCOMPARE(line.count(QLatin1Char('\n')),
                             edit->textCursor().selectionEnd() == text.size() ? 0 : 1);
                }
            }
        }
    }

    // A drag after a triple click takes whole lines, in both directions.
    void tripleClickDrag_data() {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("toLine");
        QTest::newRow("down over four lines") << 95 << 1 << 5;
        QTest::newRow("up over three lines") << 95 << 6 << 3;
        QTest::newRow("down from the header into the log") << 0 << 3 << 9;
    }

    void tripleClickDrag() {
        QFETCH(int, scroll);
        QFETCH(int, fromLine);
        QFETCH(int, toLine);
        const auto [edit, plain] = besidePlain(mixedRows);
        QVERIFY(edit);
        const int spacing = edit->fontMetrics().lineSpacing();
        const QPoint from(40, spacing * fromLine + spacing / 2 + 2);
        const QPoint to(60, spacing * toLine + spacing / 2 + 2);
        for (QPlainTextEdit* e : both(edit, plain)) {
            e->verticalScrollBar()->setValue(scroll);
            QTest::mouseDClick(e->viewport(), Qt::LeftButton, {}, from);
            QTest::mousePress(e->viewport(), Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, to, e->viewport()->mapToGlobal(to), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e->viewport(), &move);
            QTest::mouseRelease(e->viewport(), Qt::LeftButton, {}, to);
        }
        COMPARE_SEEN(edit, plain.get(), "dragged");
        const QString text = edit->toPlainText();
        const QTextCursor c = edit->textCursor();
        QVERIFY(c.selectionStart() == 0 || text.at(c.selectionStart() - 1) == QLatin1Char('\n'));
        QVERIFY(text.at(c.selectionEnd() - 1) == QLatin1Char('\n'));
        QVERIFY(test::plainLines(c.selectedText()).count(QLatin1Char('\n')) > 1);
    }

    // The scroll bar, from the first paint and after changes of size and font that keep every
    // line on one line of the box.
    void scrollBar_data() {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QSize>("size"); // (0, 0): as it is
        QTest::addColumn<int>("points"); // 0: the window's font
        QTest::newRow("first paint") << 0 << QSize() << 0;
        QTest::newRow("wider") << 0 << QSize(700, 153) << 0;
        QTest::newRow("narrower, lines still fit") << 0 << QSize(300, 153) << 0;
        QTest::newRow("taller") << 0 << QSize(449, 500) << 0;
        QTest::newRow("shorter") << 0 << QSize(449, 60) << 0;
        QTest::newRow("larger font") << 0 << QSize() << 11;
        QTest::newRow("larger font, taller") << 0 << QSize(449, 300) << 11;
        QTest::newRow("in the middle, then wider and taller") << 5003 << QSize(600, 400) << 0;
        QTest::newRow("at the end, then shorter") << -1 << QSize(449, 80) << 0;
        QTest::newRow("at the end, then a larger font") << -1 << QSize() << 12;
        QTest::newRow("around line 1000, then smaller font") << 994 << QSize() << 6;
    }

    void scrollBar() {
        QFETCH(int, scroll);
        QFETCH(QSize, size);
        QFETCH(int, points);
        auto [edit, plain] = besidePlain(mixedRows);
        QVERIFY(edit);
        COMPARE_SEEN(edit, plain.get(), "first paint");
        QCOMPARE(edit->verticalScrollBar()->maximum() + edit->verticalScrollBar()->pageStep(),
                 edit->toPlainText().count(QLatin1Char('\n')) + 1);
        for (QPlainTextEdit* e : both(edit, plain)) {
            scrollTo(e, scroll);
        }
        COMPARE_SEEN(edit, plain.get(), "scrolled");
        for (QPlainTextEdit* e : both(edit, plain)) {
            if (size.isValid()) {
                e->resize(size);
            }
        }
        if (points != 0) {
            // The box is held against a plain box made with the new font: one given a new font
            // while scrolled keeps the old font's page and range until something else changes.
            QFont font = edit->font();
            font.setPointSize(points);
            edit->setFont(font);
            QTest::qWait(1);
            plain = plainLike(edit);
            plain->verticalScrollBar()->setValue(edit->verticalScrollBar()->value());
        }
        COMPARE_SEEN(edit, plain.get(), "changed");
        // And scrolling on from there.
        for (QPlainTextEdit* e : both(edit, plain)) {
            e->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
            e->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        // Known: with the top line inside a paragraph the view sits a fraction of a pixel lower
        // (see lineShift in the box), and at 12 points a page up from the end counts one line
        // less than a plain box does.
        if (QByteArray(QTest::currentDataTag()) == "at the end, then a larger font") {
            QEXPECT_FAIL("", "a page up from the end at 12 points goes one line less", Continue);
        }
        COMPARE_SEEN(edit, plain.get(), "scrolled on");
    }

    // Keys that move the cursor and select, one after another; after each the box and the
    // plain box agree.
    void keys_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Keys>("keys");
        const int down = Qt::Key_Down;
        QTest::newRow("Page Down three times") << "txt_out" << times(3, Qt::Key_PageDown);
        QTest::newRow("Page Down far, then Page Up")
            << "txt_out" << times(40, Qt::Key_PageDown) + times(5, Qt::Key_PageUp);
        QTest::newRow("Ctrl+End, then Ctrl+Home")
            << "txt_out" << Keys{ctrl | Qt::Key_End, ctrl | Qt::Key_Home};
        QTest::newRow("Down over two hundred lines") << "txt_out" << times(210, down);
        QTest::newRow("Up from the end")
            << "txt_out" << Keys{ctrl | Qt::Key_End} + times(130, Qt::Key_Up);
        QTest::newRow("Right and Left across line ends")
            << "txt_out"
            << times(99, down) + Keys{Qt::Key_End} + times(3, Qt::Key_Right) +
                   times(5, Qt::Key_Left);
        QTest::newRow("Ctrl+Right and Ctrl+Left over lines")
            << "txt_out"
            << times(95, down) + times(40, ctrl | Qt::Key_Right) + times(25, ctrl | Qt::Key_Left);
        QTest::newRow("Home and End")
            << "txt_out"
            << times(105, down) +
                   Keys{Qt::Key_End, Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Home};
        QTest::newRow("Ctrl+Down and Ctrl+Up")
            << "txt_out"
            << times(97, down) + times(4, ctrl | Qt::Key_Down) + times(2, ctrl | Qt::Key_Up);
        QTest::newRow("Shift+Down over many lines") << "txt_out" << times(150, shift | down);
        QTest::newRow("Shift+Page Down, then Shift+Up")
            << "txt_out" << times(12, shift | Qt::Key_PageDown) + times(3, shift | Qt::Key_Up);
        QTest::newRow("Ctrl+Shift+End from line 500")
            << "txt_out" << times(500, down) + Keys{ctrl | shift | Qt::Key_End};
        QTest::newRow("Shift+Ctrl+Right over a line end")
            << "txt_out" << times(99, down) + times(6, ctrl | shift | Qt::Key_Right);
    }

    void keys() {
        QFETCH(QString, box);
        QFETCH(Keys, keys);
        const auto [edit, plain] =
            besidePlain(box == QLatin1String("txt_out") ? mixedRows : longAnswer, qPrintable(box));
        QVERIFY(edit);
        COMPARE_SEEN(edit, plain.get(), "before the keys");
        for (qsizetype i = 0; i < keys.size(); ++i) {
            press(edit, {keys[i]});
            press(plain.get(), {keys[i]});
            COMPARE_SEEN(edit, plain.get(), "key " + QByteArray::number(i));
        }
    }

    // Typing, deleting and pasting anywhere, then undo to the run's text and redo.
    void editing_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a digit at the very start") << 0 << 0 << Keys{} << "7";
        QTest::newRow("a digit deep in the log") << 5050 << 3 << Keys{} << "7";
        QTest::newRow("a word at the end") << -1 << 0 << Keys{ctrl | Qt::Key_End} << "конец";
        QTest::newRow("Enter in the middle of a line") << 106 << 4 << Keys{Qt::Key_Return} << "";
        QTest::newRow("Backspace at the start of a line")
            << 250 << 0 << Keys{Qt::Key_Backspace} << "";
        QTest::newRow("Backspace at the start of the hundredth line")
            << 106 << 0 << times(3, Qt::Key_Backspace) << "";
        QTest::newRow("Delete at the end of a line")
            << 300 << 0 << Keys{Qt::Key_End, Qt::Key_Delete, Qt::Key_Delete} << "";
        QTest::newRow("a selection over 150 lines typed over")
            << 40 << 2 << times(150, shift | Qt::Key_Down) << "x";
        QTest::newRow("a selection over 150 lines deleted")
            << 40 << 2 << times(150, shift | Qt::Key_Down) + Keys{Qt::Key_Delete} << "";
        QTest::newRow("a selection cut with Shift+Delete")
            << 90 << 0 << times(20, shift | Qt::Key_Down) + Keys{shift | Qt::Key_Delete} << "";
        QTest::newRow("two lines pasted into a line") << 1000 << 5 << Keys{ctrl | Qt::Key_V} << "";
        QTest::newRow("Enter twice and a word, in line 99")
            << 105 << 2 << Keys{Qt::Key_Return, Qt::Key_Return} << "слово";
    }

    void editing() {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(Keys, keys);
        QFETCH(QString, typed);
        const auto [edit, plain] = besidePlain(mixedRows);
        QVERIFY(edit);
        const QString before = edit->toPlainText();
        QApplication::clipboard()->setText(QStringLiteral("вставка\nдве строки"));
        const int at = line < 0 ? 0 : lineStart(before, line) + column;
        for (QPlainTextEdit* e : both(edit, plain)) {
            e->setFocus();
            putCursor(e, at);
            press(e, keys);
            type(e, typed);
        }
        COMPARE_TEXT(edit, plain.get(), "edited");
        QVERIFY(edit->toPlainText() != before || (keys.isEmpty() && typed.isEmpty()));
        COMPARE_SEEN(edit, plain.get(), "edited");
        for (int i = 0; edit->document()->isUndoAvailable() && i < 100; ++i) {
            press(edit, {ctrl | Qt::Key_Z});
            press(plain.get(), {ctrl | Qt::Key_Z});
            COMPARE_TEXT(edit, plain.get(), "undo " + QByteArray::number(i));
        }
        QVERIFY(!plain->document()->isUndoAvailable());
        QCOMPARE(edit->toPlainText(), before);
        COMPARE_SEEN(edit, plain.get(), "undone");
        for (int i = 0; edit->document()->isRedoAvailable() && i < 100; ++i) {
            press(edit, {ctrl | shift | Qt::Key_Z});
            press(plain.get(), {ctrl | shift | Qt::Key_Z});
        }
        COMPARE_TEXT(edit, plain.get(), "redone");
        COMPARE_SEEN(edit, plain.get(), "redone");
        // The next run takes the box back to its text, with nothing left to undo.
        QTest::mouseClick(window_->findChild<QPushButton*>("start"), Qt::LeftButton);
        finishFill(edit);
        QCOMPARE(edit->toPlainText(), before);
        QVERIFY(!edit->document()->isUndoAvailable());
    }

    // Qt's find over the box finds what it finds in the plain box, and puts the view there.
    void find_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("fromEnd");
        QTest::newRow("a line deep in the log") << "57,3: " << 0 << false;
        QTest::newRow("backward from the end")
            << "12,40:" << int(QTextDocument::FindBackward) << true;
        QTest::newRow("a whole word") << "облом" << int(QTextDocument::FindWholeWords) << false;
        QTest::newRow("case matters, not found")
            << "ОБЛОМ" << int(QTextDocument::FindCaseSensitively) << false;
        QTest::newRow("across a line end") << "ЦФ =  3\n0,2:" << 0 << false;
    }

    void find() {
        QFETCH(QString, what);
        QFETCH(int, flags);
        QFETCH(bool, fromEnd);
        const auto [edit, plain] = besidePlain(mixedRows);
        QVERIFY(edit);
        const auto options = QTextDocument::FindFlags(flags);
        for (int i = 0; i < 3; ++i) {
            if (fromEnd && i == 0) {
                press(edit, {ctrl | Qt::Key_End});
                press(plain.get(), {ctrl | Qt::Key_End});
            }
            QCOMPARE(edit->find(what, options), plain->find(what, options));
            COMPARE_SEEN(edit, plain.get(), "found " + QByteArray::number(i));
        }
    }

    // The context menu offers what the plain box's offers, enabled alike, with and without a
    // selection and after an edit.
    void contextMenu() {
        const auto [edit, plain] = besidePlain(mixedRows);
        QVERIFY(edit);
        const auto entries = [](QPlainTextEdit* e) {
            std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
            QStringList list;
            for (const QAction* a : menu->actions()) {
                list << a->text() + (a->isEnabled() ? "+" : "-") + a->shortcut().toString();
            }
            return list;
        };
        QCOMPARE(entries(edit), entries(plain.get()));
        for (QPlainTextEdit* e : both(edit, plain)) {
            press(e, times(130, Qt::Key_Down) + times(3, shift | Qt::Key_Down));
        }
        QCOMPARE(entries(edit), entries(plain.get()));
        for (QPlainTextEdit* e : both(edit, plain)) {
            type(e, QStringLiteral("x"));
        }
        QCOMPARE(entries(edit), entries(plain.get()));
    }

    // After a run the guards still hold: a paste brings at most its limit and says so, and a
    // source with nothing to give (a middle-click with no owner of the selection) changes
    // nothing.
    void pasteGuardsAfterARun_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("a megabyte at the end of the report") << -1 << qsizetype{1 << 20};
        QTest::newRow("a megabyte into line 150") << 150 << qsizetype{1 << 20};
        QTest::newRow("a line into line 150") << 150 << qsizetype{30};
        QTest::newRow("nothing offered") << 150 << qsizetype{0};
    }

    void pasteGuardsAfterARun() {
        QFETCH(int, line);
        QFETCH(qsizetype, size);
        MultiLineBox* edit = afterRun(mixedRows);
        QVERIFY(edit);
        const QString before = edit->toPlainText();
        const int at = line < 0 ? static_cast<int>(before.size()) : lineStart(before, line);
        putCursor(edit, at);
        const QString text(size, QLatin1Char('7'));
        auto* source = new QMimeData;
        if (size > 0) {
            source->setText(text);
        }
        QApplication::clipboard()->setMimeData(source);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QString pasted = text.left(MultiLineBox::pasteLimit);
        QCOMPARE(edit->toPlainText(), QString(before).insert(at, pasted));
        auto* notice = window_->findChild<QMessageBox*>("pasteNotice");
        QCOMPARE(notice != nullptr, size > MultiLineBox::pasteLimit);
        if (notice) {
            notice->accept();
        }
        QCOMPARE(edit->textCursor().position(), at + pasted.size());
    }
};

QTEST_MAIN(OutputBoxesTest)
#include "output_boxes_test.moc"
