// The output boxes as a user works in them after a run: the long report coming in from the event
// loop and what the user may do meanwhile, the texts they hold and give back, a triple click on a
// report line, the scroll bar, the context menu beside the window's Ctrl+X, and the guards
// against pastes. Cursor moves, selection, undo and layout are Qt's own and are not tried here.
#include "core/enumeration.h"
#include "tests/ui/main_window/main_window_test.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/multi_line_box.h"
#include "ui/shared/plain_text_target.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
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

int linesCounted(const QPlainTextEdit* e) {
    const QScrollBar* bar = e->verticalScrollBar();
    return bar->maximum() + bar->pageStep();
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

    static QString linesOf(const Parameters& problem) {
        ProblemState state = test::makeState(problem);
        StringTarget report;
        StringTarget answer;
        runEnumeration(state, report, answer);
        QString lines = QString::fromStdString(report.view());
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
    // the box behaves as if it were, its scroll bar counting every line from the first paint.
    void whileFilling_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("left alone, the whole report comes") << "none";
        QTest::newRow("a key typed at once goes before the whole report") << "key";
        QTest::newRow("a click at once keeps the whole report") << "click";
        QTest::newRow("Clear drops what was still to come") << "clear";
        QTest::newRow("a new run replaces what was still to come") << "run";
        QTest::newRow("the wheel scrolls over the whole report") << "wheel";
        QTest::newRow("the scroll bar goes to the end of the whole report") << "bar";
    }

    void whileFilling() {
        QFETCH(QString, action);
        MultiLineBox* box = afterRun(longestReport, "txt_out", false);
        QVERIFY(box);
        QVERIFY(!box->filled());
        const QString lines = linesOf(longestReport);
        const int count = static_cast<int>(lines.count(QLatin1Char('\n'))) + 1;
        QScrollBar* bar = box->verticalScrollBar();
        QCOMPARE(linesCounted(box), count);
        QCOMPARE(bar->value(), 0);
        QApplication::processEvents(); // a piece or two more, the last line's count moved on
        QCOMPARE(linesCounted(box), count);
        if (action == QLatin1String("key")) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_5);
            QCOMPARE(box->toPlainText(), QStringLiteral("5") + lines);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box->toPlainText(), lines);
            QVERIFY(!box->document()->isUndoAvailable()); // the run's text is not undone
        } else if (action == QLatin1String("click")) {
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(40, 20));
            QVERIFY(box->filled());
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
            QVERIFY(bar->value() > 0);
        } else if (action == QLatin1String("bar")) {
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            QVERIFY(box->filled());
            QCOMPARE(bar->value(), bar->maximum());
            const QTextCursor last = box->cursorForPosition(
                QPoint(3, box->viewport()->height() - box->fontMetrics().height()));
            QCOMPARE(last.blockNumber(), count - 1);
        } else {
            untilFilled(box);
            QCOMPARE(box->toPlainText(), lines);
        }
        QVERIFY(box->filled());
        QCOMPARE(linesCounted(box), std::max(box->document()->blockCount(), 1));
    }

    // The text read back, copied with Ctrl+A Ctrl+C and saved is the run's text, to the byte; a
    // copy offers nothing but that plain text.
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
        auto* answ = window_->findChild<MultiLineBox*>("txt_answ");
        ProblemState state = test::makeState(problem);
        StringTarget report;
        StringTarget answer;
        runEnumeration(state, report, answer);

        QCOMPARE(targetText(window_, "txt_out"), report.view());
        QCOMPARE(targetText(window_, "txt_answ"), answer.view());
        QString lines = QString::fromStdString(report.view());
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QCOMPARE(out->toPlainText(), lines);
        QCOMPARE(out->document()->blockCount(), lines.count(QLatin1Char('\n')) + 1);

        for (MultiLineBox* box : {out, answ}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            const QMimeData* copied = QApplication::clipboard()->mimeData();
            QCOMPARE(copied->formats(), QStringList{"text/plain"});
            QCOMPARE(copied->text(), test::boxText(window_, box->objectName()));
        }

        if (whole) {
            QTemporaryDir dir;
            const QString path = dir.filePath("report.txt");
            QVERIFY(window_->saveReportTo(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray::fromStdString(report.view() + "\r\n\r\n" +
                                                               answer.view() + "\r\n"));
        }
    }

    // A triple click on any report line in sight, at the top, in the middle and at the end,
    // selects that line with its line end, and the copy is the line.
    void tripleClickTakesALine_data() {
        QTest::addColumn<int>("scroll");
        QTest::newRow("top") << 0;
        QTest::newRow("around line 1000") << 1000;
        QTest::newRow("middle") << 5003;
        QTest::newRow("end") << -1;
    }

    void tripleClickTakesALine() {
        QFETCH(int, scroll);
        MultiLineBox* box = afterRun(mixedRows);
        QVERIFY(box);
        QScrollBar* bar = box->verticalScrollBar();
        bar->setValue(scroll < 0 ? bar->maximum() : scroll);
        const QString text = box->toPlainText();
        const int spacing = box->fontMetrics().lineSpacing();
        for (int y = spacing / 2 + 2; y < box->viewport()->height(); y += spacing) {
            const QPoint at(40, y);
            const int line = box->cursorForPosition(at).blockNumber();
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
            const QTextCursor c = box->textCursor();
            const int from = lineStart(text, line);
            const bool last = line == box->document()->blockCount() - 1;
            QCOMPARE(c.selectionStart(), from);
            QCOMPARE(c.selectionEnd(),
                     last ? static_cast<int>(text.size()) : lineStart(text, line + 1));
            box->copy();
            QCOMPARE(QApplication::clipboard()->text(), text.mid(from, c.selectionEnd() - from));
        }
    }

    // The scroll bar counts every line after the fill, and again after the box changes size or
    // font where every line still fits on one line of the box; at its end the last line shows.
    void scrollBar_data() {
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<QSize>("size"); // (0, 0): as it is
        QTest::addColumn<int>("points"); // 0: the window's font
        QTest::newRow("100 x 100") << mixedRows << QSize() << 0;
        QTest::newRow("100000 lines") << longestReport << QSize() << 0;
        QTest::newRow("100000 lines, wider") << longestReport << QSize(700, 153) << 0;
        QTest::newRow("100000 lines, taller") << longestReport << QSize(449, 500) << 0;
        QTest::newRow("100000 lines, shorter") << longestReport << QSize(449, 60) << 0;
        QTest::newRow("100000 lines, larger font") << longestReport << QSize() << 11;
    }

    void scrollBar() {
        QFETCH(Parameters, problem);
        QFETCH(QSize, size);
        QFETCH(int, points);
        MultiLineBox* box = afterRun(problem, "txt_out", false);
        QVERIFY(box);
        untilFilled(box);
        const int lines = box->document()->blockCount();
        QCOMPARE(linesCounted(box), lines);
        if (size.isValid()) {
            box->resize(size);
        }
        if (points != 0) {
            QFont font = box->font();
            font.setPointSize(points);
            box->setFont(font);
        }
        QTest::qWait(1);
        QCOMPARE(linesCounted(box), lines);
        QScrollBar* bar = box->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTest::qWait(1);
        const QTextCursor last = box->cursorForPosition(
            QPoint(3, box->viewport()->height() - box->fontMetrics().height()));
        QCOMPARE(last.blockNumber(), lines - 1);
    }

    // Ctrl+X is the window's «Выход»: the boxes' context menus offer «Вырезать» without it, as Qt
    // leaves out a key another command holds, and show the keys of the other commands.
    void contextMenuLeavesCtrlXToExit_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("report") << "txt_out";
        QTest::newRow("answer") << "txt_answ";
    }

    void contextMenuLeavesCtrlXToExit() {
        QFETCH(QString, box);
        MultiLineBox* edit = afterRun(test::workedExample, qPrintable(box));
        QVERIFY(edit);
        edit->selectAll();
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        const auto item = [&menu](const char* name) {
            return menu->findChild<QAction*>(QLatin1String(name));
        };
        QVERIFY(item("edit-cut") && item("edit-copy"));
        QVERIFY(item("edit-cut")->isEnabled());
        const QString ctrlX = QKeySequence(Qt::CTRL | Qt::Key_X).toString(QKeySequence::NativeText);
        const QString ctrlC = QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText);
        QVERIFY2(!item("edit-cut")->text().contains(ctrlX), qPrintable(item("edit-cut")->text()));
        QVERIFY2(item("edit-copy")->text().contains(ctrlC), qPrintable(item("edit-copy")->text()));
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
