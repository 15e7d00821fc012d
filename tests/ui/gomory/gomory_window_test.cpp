// The window of Gomory's cuts beside the main window, offscreen: its menu item and key, following
// runs and Clear, each step's table with its pivot and the cut's row, the graph following the
// step, copy and both saves.
#include "ui/app/app_setup.h"
#ifndef Q_MOC_RUN // moc cannot parse the analysis headers behind it
#include "analysis/gomory.h"
#include "analysis/picture.h"
#include "screens/gomory_steps.h"
#include "screens/step_protocol.h"
#endif
#include "test_support/problems.h"
#include "tests/analysis/problems.h"
#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "tests/ui/support/saved_files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/gomory/gomory_window.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

namespace {

// The textbook's example: two cuts, x2 <= 3 and x1 + x2 <= 7, the optimum 58 at (4; 3).
const Parameters& textbook = test::gomoryTextbook;

// A role the model leaves unset comes back as an invalid QVariant and so as an empty string, which
// then fails the comparison with the expected text. Row and column count from 0, with the basis
// names in column 0 and the estimates in the last row.
QString cell(QTableView* t, int row, int column, int role = Qt::DisplayRole) {
    return t->model()->data(t->model()->index(row, column), role).toString();
}

} // namespace

class GomoryWindowTest : public test::WindowTest {
    Q_OBJECT

private:
    GomoryWindow* openSteps() { return openFromMenu("mgomory", &MainWindow::gomoryWindow); }
    GomoryWindow* stepsOf(const Parameters& p) {
        return openForProblem(p, "mgomory", &MainWindow::gomoryWindow);
    }

private slots:
    void menuItemAfterBranchAndBoundWithCtrlShiftG() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        auto* msolve = w->menuBar()->findChild<QMenu*>("msolve");
        QVERIFY(msolve);
        QAction* item = w->findChild<QAction*>("mgomory");
        QVERIFY(item);
        QCOMPARE(msolve->actions().indexOf(item),
                 msolve->actions().indexOf(w->findChild<QAction*>("mbranchbound")) + 1);
        QCOMPARE(item->text(), QStringLiteral("Метод Гомори"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
        // Ctrl+G stays the graph's.
        QCOMPARE(w->findChild<QAction*>("mshowgraph")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_G));

        GomoryWindow* opened =
            openByKey(Qt::CTRL | Qt::SHIFT | Qt::Key_G, "mgomory", &MainWindow::gomoryWindow);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Метод Гомори — Зентравик"));
    }

    void followsRunsAndClear() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        GomoryWindow* g = openSteps();
        QVERIFY(g);
        QVERIFY(g->paragraphs().constLast().startsWith(QStringLiteral("Задачи ещё нет")));
        QCOMPARE(g->table()->model()->rowCount(), 0);
        test::setProblem(w, textbook);
        w->findChild<QPushButton*>("start")->click();
        QCOMPARE(g->stepCount(), 7);
        QCOMPARE(g->paragraphs().constLast(),
                 QStringLiteral("Проверка перебором: максимум ЦФ = 58 — совпадает.\n"
                                "Ответ: максимум ЦФ = 58 в точке (4; 3); сделано 2 отсечения."));
        // "All" shows the last table.
        QCOMPARE(g->shownTable(), 6);
        w->findChild<QPushButton*>("clr")->click();
        QCOMPARE(g->paragraphs(), QStringList{QStringLiteral("Поля очищены: задачи нет.")});
        QCOMPARE(g->table()->model()->rowCount(), 0);
    }

    void eachStepShowsItsTableWithPivotAndCutRow() {
        GomoryWindow* g = stepsOf(textbook);
        QVERIFY(g);
        QTableView* t = g->table();
        g->selectStep(1);
        QCOMPARE(g->stepLabel()->text(), QStringLiteral("Шаг 1 из 7: таблица 1, первая таблица"));
        QCOMPARE(t->model()->columnCount(), 9); // basis, Сб, b, x1 … x6
        QCOMPARE(t->model()->rowCount(), 5);    // four rows and the estimates
        QCOMPARE(t->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Базис"));
        QCOMPARE(t->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Сб"));
        QCOMPARE(t->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("b"));
        QCOMPARE(t->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("x1"));
        QCOMPARE(cell(t, 4, 0), QStringLiteral("Δ"));
        QCOMPARE(cell(t, 0, 0), QStringLiteral("x3"));
        QCOMPARE(cell(t, 4, 4), QStringLiteral("-10"));
        // The pivot of the first table: row x3, column x2, element 3.
        QCOMPARE(cell(t, 0, 4), QStringLiteral("3"));
        QVERIFY(t->model()->data(t->model()->index(0, 4), Qt::BackgroundRole).isValid());
        QCOMPARE(cell(t, 0, 4, Qt::ToolTipRole), QStringLiteral("Разрешающий элемент"));
        QVERIFY(!t->model()->data(t->model()->index(0, 3), Qt::BackgroundRole).isValid());

        g->selectStep(3); // the continuous optimum, the first cut from row x2
        QCOMPARE(cell(t, 0, 0), QStringLiteral("x2"));
        QCOMPARE(cell(t, 0, 2), QStringLiteral("7/2"));
        QCOMPARE(cell(t, 0, 5), QStringLiteral("7/22"));
        QVERIFY(t->model()->data(t->model()->index(0, 1), Qt::BackgroundRole).isValid());
        QVERIFY(!t->model()->data(t->model()->index(1, 1), Qt::BackgroundRole).isValid());
        QCOMPARE(cell(t, 0, 1, Qt::ToolTipRole),
                 QStringLiteral("Из этой строки строится отсечение"));
        QCOMPARE(cell(t, 4, 2), QStringLiteral("133/2"));
        QVERIFY(g->tableTitle()->text().startsWith(QStringLiteral("Таблица 3 из 7.")));

        g->selectStep(4);
        QCOMPARE(g->stepLabel()->text(), QStringLiteral("Шаг 4 из 7: таблица 4, отсечение 1"));
        QCOMPARE(t->model()->rowCount(), 6);
        QCOMPARE(cell(t, 4, 0), QStringLiteral("x7"));
        QCOMPARE(cell(t, 4, 2), QStringLiteral("-1/2"));
    }

    // A step's paragraph holds its table, a line a row: all of it is marked, and Enter on any
    // of its lines selects the step.
    void stepMarksItsWholeParagraphAndEnterOnATableLineSelectsIt() {
        GomoryWindow* g = stepsOf(textbook);
        QVERIFY(g);
        g->selectStep(3);
        const auto marks = g->protocolBox()->extraSelections();
        QCOMPARE(marks.size(), 1);
        const QString marked = marks.front().cursor.selectedText();
        QVERIFY2(marked.startsWith(QStringLiteral("Симплекс-метод: наименьшая оценка Δ = -31/3")),
                 qPrintable(marked));
        // A table's rows are kept whole in the box: their blanks do not break.
        QVERIFY(marked.contains(
            StepWindow::keptWhole(QStringLiteral("x2    10   7/2  0  1  7/22  1/22  0  0 *"))));
        QVERIFY(marked.endsWith(QStringLiteral("x6 = 13/2 ({b} = 1/2).")));
        QVERIFY(g->tableTitle()->text().contains(QStringLiteral("таблица оптимальна, ЦФ = 133/2")));

        QTextBlock row = g->protocolBox()->document()->firstBlock();
        while (row.isValid() &&
               !row.text().startsWith(StepWindow::keptWhole(QStringLiteral("x8     0 -4/7")))) {
            row = row.next();
        }
        QVERIFY(row.isValid());
        g->protocolBox()->setTextCursor(QTextCursor(row));
        QTest::keyClick(g->protocolBox(), Qt::Key_Return);
        QCOMPARE(g->currentStep(), 6);
        // The empty line between two paragraphs tells no step.
        g->protocolBox()->setTextCursor(QTextCursor(row.next().next()));
        QTest::keyClick(g->protocolBox(), Qt::Key_Return);
        QCOMPARE(g->currentStep(), 6);
    }

    void graphShowsTheCutsSoFarAndTheTablesPoint() {
        GomoryWindow* g = stepsOf(textbook);
        QVERIFY(g);
        g->selectStep(3);
        // Nothing in this test opens the graph, yet it must be there and visible once a step is
        // selected.
        GraphWindow* graph = window_->graphWindow();
        QVERIFY(graph);
        QVERIFY(graph->isVisible());
        // The return type drops the reference, so each call copies the overlays as they are at
        // that moment. Values checked after a step change are thus never left over from the step
        // before.
        auto overlays = [&] {
            return graph->picture().description().overlays;
        };
        QCOMPARE(overlays().size(), 1U);
        // Table 3 comes before any cut, so there is no line yet, only the table's point.
        QCOMPARE(overlays()[0].lines.size(), 0U);
        QCOMPARE(overlays()[0].points.at(0).label, std::string("Т3 (9/2; 7/2)"));
        g->selectStep(5);
        QCOMPARE(overlays()[0].lines.size(), 1U);
        QCOMPARE(overlays()[0].lines[0].label, std::string("О1"));
        // The three numbers are the coefficients of x1 and x2 and the right side, so {0, 1, 3} is
        // 0·x1 + 1·x2 <= 3, the first cut in the problem's own variables.
        QCOMPARE(overlays()[0].lines[0].line, (analysis::HalfPlane{0, 1, 3}));
        QVERIFY(overlays()[0].hidesRegion);
        QCOMPARE(overlays()[0].points.at(0).label, std::string("Т5 (32/7; 3)"));
        g->showAll();
        QCOMPARE(overlays()[0].lines.size(), 2U);
        QCOMPARE(overlays()[0].lines[1].line, (analysis::HalfPlane{1, 1, 7}));
        // The last point (4; 3) is whole and feasible, so it is marked as the answer. A whole
        // point outside the region gets a plain dot instead, as
        // aTablesPointOutsideTheRegionIsNotShownAsASolution checks.
        QCOMPARE(overlays()[0].points.at(0).mark, analysis::OverlayPoint::Mark::record);
        // The region the cuts leave: the range cut by both rows and both cuts.
        const std::vector<analysis::Point> corners = overlays()[0].areas.at(0).polygon.vertices;
        // The corners are kept in a named copy because begin and end must come from one vector,
        // while each call of overlays makes a new one. The optimum (4; 3) is where both cuts meet:
        // x2 = 3 and 4 + 3 = 7.
        QVERIFY(std::find(corners.begin(), corners.end(), analysis::Point{4, 3}) != corners.end());
        // The overlay belongs to the open method window: once it closes, the graph has to return
        // to the plain problem.
        g->close();
        QVERIFY(overlays().empty());
    }

    // Both method windows open at a step each: the graph shows the one moved last, and closing
    // either leaves the graph showing the step the other still shows.
    void closingOneMethodWindowLeavesTheGraphWithTheOther_data() {
        QTest::addColumn<bool>("gomoryMovesLast");
        QTest::addColumn<bool>("closeTheOneMovedLast");
        QTest::newRow("Gomory closed, branch and bound still at its step") << true << true;
        QTest::newRow("branch and bound closed, Gomory still at its table") << false << true;
        QTest::newRow("the window not shown closed, the shown one stays") << true << false;
    }
    void closingOneMethodWindowLeavesTheGraphWithTheOther() {
        QFETCH(bool, gomoryMovesLast);
        QFETCH(bool, closeTheOneMovedLast);
        GomoryWindow* gomory = stepsOf(textbook);
        QVERIFY(gomory);
        StepWindow* branchBound = openFromMenu("mbranchbound", &MainWindow::branchBoundWindow);
        QVERIFY(branchBound);
        GraphWindow* graph = window_->graphWindow();
        auto shown = [&] {
            const auto& overlays = graph->picture().description().overlays;
            return overlays.empty() || overlays[0].points.empty() ? std::string("full picture")
                                                                  : overlays[0].points.back().label;
        };
        StepWindow* first = gomoryMovesLast ? branchBound : static_cast<StepWindow*>(gomory);
        StepWindow* last = gomoryMovesLast ? static_cast<StepWindow*>(gomory) : branchBound;
        first->selectStep(2);
        QVERIFY(graph);
        const std::string ofFirst = shown();
        last->selectStep(3);
        const std::string ofLast = shown();
        QVERIFY(ofFirst != ofLast);
        (closeTheOneMovedLast ? last : first)->close();
        QCOMPARE(shown(), closeTheOneMovedLast ? ofFirst : ofLast);
    }

    // 2x1 - 2x2 <= 1 and >= 1 leave x1 - x2 = 1/2: no integer point. The last table, with a
    // negative b, has the whole basic point (3; 2), which lies outside the region.
    void aTablesPointOutsideTheRegionIsNotShownAsASolution() {
        // At (3; 2) the first row gives 2·3 - 2·2 = 2, which is more than 1. The point is whole
        // and within both ranges, so only a check against the rows can tell that it is no
        // solution.
        const Parameters halfApart{.Mx1 = 1,
                                   .Mx2 = 1,
                                   .f1 = {2, -2},
                                   .f2 = {-2, 2},
                                   .fl = {1, -1},
                                   .x1r = {0, 3},
                                   .x2r = {0, 3}};
        GomoryWindow* g = stepsOf(halfApart);
        QVERIFY(g);
        g->showAll();
        GraphWindow* graph = window_->graphWindow();
        QVERIFY(graph);
        const analysis::OverlayPoint point =
            graph->picture().description().overlays.at(0).points.at(0);
        QCOMPARE(point.mark, analysis::OverlayPoint::Mark::dot);
        QVERIFY2(point.label.ends_with(" вне области"), point.label.c_str());
    }

    void bothReversedRangesAreNamedAboveTheEmptyTable() {
        // Both ranges are reversed at once, so a check that stopped at the first of them would
        // leave out the line about x2.
        GomoryWindow* g = stepsOf({.Mx1 = 1, .x1r = {3, 1}, .x2r = {2, 0}});
        QVERIFY(g);
        QCOMPARE(g->tableTitle()->text(),
                 QStringLiteral("Начало диапазона x1 больше его конца: 3 > 1.\n"
                                "Начало диапазона x2 больше его конца: 2 > 0.\n"
                                "Допустимых точек нет, таблицы не строятся."));
        QCOMPARE(g->table()->model()->rowCount(), 0);
    }

    // Where a method has one step or none, neither window offers to walk the steps: with the
    // ranges reversed (no table; one subproblem that has no point) and where the first
    // subproblem and table are already whole.
    void aLoneStepIsNotWalked_data() {
        QTest::addColumn<bool>("gomory");
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<int>("steps");
        const Parameters& reversed = analysis::problems::roundingReversed;
        const Parameters wholeAtOnce{.x1r = {0, 3}, .x2r = {0, 3}};
        QTest::newRow("branch and bound, ranges reversed") << false << reversed << 1;
        QTest::newRow("Gomory, ranges reversed") << true << reversed << 0;
        QTest::newRow("branch and bound, whole at once") << false << wholeAtOnce << 1;
        QTest::newRow("Gomory, whole at once") << true << wholeAtOnce << 1;
    }
    void aLoneStepIsNotWalked() {
        QFETCH(bool, gomory);
        QFETCH(Parameters, problem);
        QFETCH(int, steps);
        StepWindow* w =
            gomory ? static_cast<StepWindow*>(stepsOf(problem))
                   : openForProblem(problem, "mbranchbound", &MainWindow::branchBoundWindow);
        QVERIFY(w);
        QCOMPARE(w->stepCount(), steps);
        for (const char* name : {"first", "previous", "next", "last", "all"}) {
            QVERIFY2(!w->button(QString::fromLatin1(name))->isEnabled(), name);
        }
    }

    // The table's heading on the left and the step line over the protocol share a line: a
    // gap of at least a letter keeps one from reading on into the other.
    void theHeadingsStandApart() {
        GomoryWindow* g = stepsOf(textbook);
        QVERIFY(g);
        g->selectStep(2);
        // Pending layout events are handled first, since the labels' places are read right after
        // their texts have changed.
        QApplication::processEvents();
        const QLabel* left = g->tableTitle();
        const QLabel* right = g->stepLabel();
        // The labels may have different parents, so both edges are mapped into the window's
        // coordinates before they are compared.
        const int leftEnd = left->mapTo(g, left->contentsRect().topRight()).x();
        const int rightStart = right->mapTo(g, right->contentsRect().topLeft()).x();
        const int letter = left->fontMetrics().horizontalAdvance(QLatin1Char('m'));
        // The right edge of a QRect is its last pixel inside, so the free space is one less than
        // the difference. With the edges at 199 and 210 the difference is 11 and the gap 10, which
        // a letter of 10 pixels just allows; the message prints the gap itself.
        QVERIFY2(rightStart - leftEnd > letter,
                 qPrintable(QStringLiteral("%1 px apart, a letter is %2 px")
                                .arg(rightStart - leftEnd - 1)
                                .arg(letter)));
    }

    void copyAndSaveTextAndPdf() {
        GomoryWindow* g = stepsOf(textbook);
        QVERIFY(g);
        QTest::mouseClick(g->button("copy"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Задача: max ЦФ = 7x1 + 10x2")));
        QVERIFY(copied.contains(QStringLiteral("x3     0  6 -1 [3]  1  0  0  0")));
        QVERIFY(copied.contains(QStringLiteral("В переменных задачи: x1 + x2 ≤ 7.")));
        QVERIFY(copied.endsWith(QStringLiteral("сделано 2 отсечения.")));
        // The blanks the box keeps from breaking are copied and saved as ordinary ones.
        QVERIFY(!copied.contains(QChar::Nbsp));

        QTemporaryDir dir;
        QCOMPARE(g->saveTextTo(dir.filePath("g.txt")), QString());
        const QByteArray bytes = test::fileBytes(dir.filePath("g.txt"));
        QVERIFY(bytes.startsWith(QStringLiteral("Задача: max ЦФ = 7x1 + 10x2").toUtf8()));
        QVERIFY(bytes.contains("\r\n\r\n"));
        QVERIFY(bytes.endsWith(QStringLiteral("сделано 2 отсечения.\r\n").toUtf8()));
        QVERIFY(!bytes.contains("\xc2\xa0"));
        QCOMPARE(g->savePdfTo(dir.filePath("g.pdf")), QString());
        const QByteArray data = test::fileBytes(dir.filePath("g.pdf"));
        QVERIFY(data.startsWith("%PDF-"));
        QVERIFY(data.size() > 5000);
    }

    // The page copies and saves the protocol the screen model writes from Gomory's steps; the
    // window's own, through its kept-whole rows and QString, must be the same bytes.
    void protocolIsTheScreenModels_data() {
        QTest::addColumn<Parameters>("problem");
        QTest::newRow("textbook, two cuts") << textbook;
        QTest::newRow("worked example") << Parameters(test::workedExample);
        QTest::newRow("no integer point") << Parameters(test::wholeSquareEmpty);
        QTest::newRow("reversed range, no table") << analysis::problems::roundingReversed;
        // 200 cuts over the whole square, where the enumeration stops at its limit: the tables
        // wider than the protocol writes whole.
        QTest::newRow("200 cuts, short tables, stopped enumeration")
            << Parameters{.Mx1 = 4329,
                          .Mx2 = 6234,
                          .f1 = {27654, 27222},
                          .f2 = {-10545, 22159},
                          .fl = {7822, -27404},
                          .x1r = test::wholeRange,
                          .x2r = test::wholeRange};
    }
    void protocolIsTheScreenModels() {
        QFETCH(Parameters, problem);
        GomoryWindow* g = stepsOf(problem);
        QVERIFY(g);
        QVERIFY(g->result());
        const std::vector<std::string> paragraphs =
            screens::paragraphTexts(screens::gomorySteps(*g->result()));
        QCOMPARE(g->protocolText(), QString::fromStdString(screens::protocolText(paragraphs)));
        QTemporaryDir dir;
        QCOMPARE(g->saveTextTo(dir.filePath("g.txt")), QString());
        const std::string file = screens::protocolFile(paragraphs);
        QCOMPARE(test::fileBytes(dir.filePath("g.txt")),
                 QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    }
};

// The class is declared in a .cpp file, so moc's output is included after it; without that the
// members Q_OBJECT declares would have no definitions.
QTEST_MAIN(GomoryWindowTest)
#include "gomory_window_test.moc"
