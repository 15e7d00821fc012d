// Every window of the program on the screen it opens on, at the scale and on the screen ctest
// gives it (QT_SCALE_FACTOR, and the offscreen platform's screen from a config file): the
// window, frame and all, lies on the free area, and its controls can be brought into sight.
#include "tests/analysis/problems.h"
#include "tests/ui/support/problem_entry.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/branch_bound/branch_tree.h"
#include "ui/gomory/gomory_window.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/fit_on_screen.h"
#include "ui/shared/window_arrangement.h"
#include "ui/steps/step_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QtTest>
#include <functional>
#include <vector>

using namespace zv;
using namespace zv::ui;

namespace {

using Opener = std::function<QWidget*(MainWindow*)>;

// The window's frame as the window manager will draw it: the title bar the fitting allows for
// until the real frame is known.
QRect frameOf(const QWidget* w) {
    const QRect outer = w->frameGeometry();
    if (outer != w->geometry()) {
        return outer;
    }
    const int border = 4;
    return w->geometry().adjusted(-border, -(2 * w->fontMetrics().height() + border), border,
                                  border);
}

// Scrolls every scroll area around `widget` so that it is in sight.
void bringIntoSight(QWidget* widget) {
    // The scroll bars take their ranges from the layouts, which settle in posted events.
    QApplication::processEvents();
    for (QWidget* w = widget->parentWidget(); w != nullptr && !w->isWindow();
         w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(widget, 0, 0);
        }
    }
}

// The part of `widget` that no scroll area around it hides, on screen.
QRect inSight(const QWidget* widget) {
    QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        shown &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return shown;
}

QString placeOn(const QRect& place, const QRect& free) {
    return QStringLiteral("%1x%2 at (%3, %4) on %5x%6")
        .arg(place.width())
        .arg(place.height())
        .arg(place.x())
        .arg(place.y())
        .arg(free.width())
        .arg(free.height());
}

// What a student reads in a method's window: the protocol's lines hold at least this many
// characters, no table row is wrapped, and every node of the tree shows its whole value.
QString unreadable(const StepWindow* steps) {
    const QPlainTextEdit* box = steps->protocolBox();
    const int characters = box->viewport()->width() / box->fontMetrics().averageCharWidth();
    if (characters < StepWindow::protocolCharacters) {
        return QStringLiteral("the protocol holds %1 characters a line").arg(characters);
    }
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        box->document()->documentLayout()->blockBoundingRect(b); // lays the block out
        if (b.text().contains(QChar::Nbsp) && b.layout()->lineCount() != 1) {
            return QStringLiteral("a table row wraps: ") + b.text();
        }
    }
    if (const auto* tree = steps->findChild<BranchTree*>()) {
        const TreeScene& scene = tree->scene();
        const QFontMetricsF fate(tree->font());
        const QFontMetricsF value(TreeScene::valueFont(tree->font()));
        for (int n = 1; !scene.empty() && n <= static_cast<int>(scene.tree().nodes.size()); ++n) {
            const double room = scene.nodeRect(n).width() - 12;
            if (fate.horizontalAdvance(scene.fateLine(n, 0)) > room ||
                value.horizontalAdvance(scene.valueLine(n, 0)) > room) {
                return QStringLiteral("node %1 cuts its text: ").arg(n) + scene.valueLine(n, 0);
            }
        }
    }
    return {};
}

// The least frame the windows are arranged at.
QSize leastFrame(const QWidget* w) {
    return arrangedLeast(w) + frameOf(w).size() - w->size();
}

} // namespace

class ScreenFitTest : public test::WindowTest {
    Q_OBJECT

private slots:
    void windowFitsTheFreeArea_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("controls");
        const auto fromMenu = [](const char* action, auto get) {
            return Opener([action, get](MainWindow* w) -> QWidget* {
                w->findChild<QAction*>(action)->trigger();
                return (w->*get)();
            });
        };
        QTest::newRow("main window")
            << Opener([](MainWindow* w) -> QWidget* { return w; }) << QStringList{"txt_answ"};
        QTest::newRow("graph") << fromMenu("mshowgraph", &MainWindow::graphWindow)
                               << QStringList{"verdicts", "saveAs"};
        QTest::newRow("branch and bound")
            << fromMenu("mbranchbound", &MainWindow::branchBoundWindow)
            << QStringList{"variableRule", "save"};
        QTest::newRow("Gomory") << fromMenu("mgomory", &MainWindow::gomoryWindow)
                                << QStringList{"table", "save"};
    }

    void windowFitsTheFreeArea() {
        QFETCH(Opener, open);
        QFETCH(QStringList, controls);
        MainWindow* main = openWindow();
        QVERIFY(main);
        test::setProblem(main, analysis::problems::textbookRow(7));
        main->run();
        QWidget* w = open(main);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect free = w->screen()->availableGeometry();
        const QRect outer = frameOf(w);
        QVERIFY2(free.contains(outer), qPrintable(placeOn(outer, free)));
        for (const QString& name : controls) {
            auto* control = w->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            bringIntoSight(control);
            const QRect shown = inSight(control);
            QVERIFY2(!shown.isEmpty() && free.contains(shown),
                     qPrintable(name + ' ' + placeOn(shown, free)));
        }
    }

    // A step shown on the graph opens it beside the steps where the screen has room for both
    // at their smallest; where it has not, the graph stands whole at the right edge, the
    // steps' left part (their view and step buttons) in sight beside it. A graph the main
    // window opened before the steps is moved so as the steps open.
    void graphOpensBesideTheSteps_data() {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<bool>("graphFirst");
        QTest::newRow("branch and bound") << QByteArray("mbranchbound") << false;
        QTest::newRow("Gomory") << QByteArray("mgomory") << false;
        QTest::newRow("branch and bound after the graph") << QByteArray("mbranchbound") << true;
        QTest::newRow("Gomory after the graph") << QByteArray("mgomory") << true;
    }

    void graphOpensBesideTheSteps() {
        QFETCH(QByteArray, action);
        QFETCH(bool, graphFirst);
        MainWindow* main = openWindow();
        QVERIFY(main);
        test::setProblem(main, analysis::problems::textbookRow(7));
        main->run();
        if (graphFirst) {
            main->findChild<QAction*>("mshowgraph")->trigger();
            QVERIFY(main->graphWindow());
            QVERIFY(QTest::qWaitForWindowExposed(main->graphWindow()));
        }
        main->findChild<QAction*>(action.constData())->trigger();
        StepWindow* steps = action == "mgomory" ? static_cast<StepWindow*>(main->gomoryWindow())
                                                : main->branchBoundWindow();
        QVERIFY(steps);
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        if (!graphFirst) {
            steps->nextStep();
        }
        GraphWindow* graph = main->graphWindow();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QApplication::processEvents();
        const QRect free = steps->screen()->availableGeometry();
        const QRect picture = graph->frameGeometry();
        const QRect mine = steps->frameGeometry();
        QVERIFY2(free.contains(picture), qPrintable(placeOn(picture, free)));
        QVERIFY2(free.contains(mine), qPrintable(placeOn(mine, free)));
        // Narrowed beside the steps, the graph still has its verdicts and buttons in reach.
        for (const char* name : {"verdicts", "saveAs"}) {
            auto* control = graph->findChild<QWidget*>(name);
            QVERIFY2(control, name);
            bringIntoSight(control);
            const QRect shown = inSight(control);
            QVERIFY2(!shown.isEmpty() && free.contains(shown), qPrintable(placeOn(shown, free)));
        }
        // At a fractional scale the frames' edges are rounded: a pixel or two either way.
        const int rounding = 2;
        if (steps->minimumWidth() + mine.width() - steps->width() + graph->minimumWidth() +
                picture.width() - graph->width() <=
            free.width()) {
            QVERIFY2(!picture.adjusted(rounding, 0, 0, 0).intersects(mine),
                     qPrintable(placeOn(mine, free) + " / " + placeOn(picture, free)));
        } else {
            QVERIFY2(mine.left() == free.left() && picture.right() >= free.right() - rounding,
                     qPrintable(placeOn(mine, free) + " / " + placeOn(picture, free)));
        }
    }

    // A student's walk through each method beside the graph: the method's window and the graph
    // lie on the screen, stand clear of each other where the screen has room for both side by
    // side or in a column, and the protocol, its tables and the tree's values read whole.
    void methodsReadBesideTheGraph_data() {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<Parameters>("problem");
        QTest::newRow("branch and bound, handbook 7")
            << QByteArray("mbranchbound") << analysis::problems::textbookRow(7);
        QTest::newRow("Gomory, handbook 7")
            << QByteArray("mgomory") << analysis::problems::textbookRow(7);
        // Values of twenty characters and more in the tree's nodes and the tables.
        const Parameters wide{.Mx1 = 31325,
                              .Mx2 = -12583,
                              .f1 = {2522, -15475},
                              .f2 = {73, -27084},
                              .fl = {-28047, -5285},
                              .x1r = {-32768, 32767},
                              .x2r = {-32768, 32767}};
        QTest::newRow("branch and bound, 16-bit values") << QByteArray("mbranchbound") << wide;
        QTest::newRow("Gomory, 16-bit values") << QByteArray("mgomory") << wide;
    }

    void methodsReadBesideTheGraph() {
        QFETCH(QByteArray, action);
        QFETCH(Parameters, problem);
        MainWindow* main = openWindow();
        QVERIFY(main);
        test::setProblem(main, problem);
        main->run();
        main->findChild<QAction*>("mshowgraph")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(main->graphWindow()));
        main->findChild<QAction*>(action.constData())->trigger();
        StepWindow* steps = action == "mgomory" ? static_cast<StepWindow*>(main->gomoryWindow())
                                                : main->branchBoundWindow();
        QVERIFY(steps);
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        steps->firstStep();
        steps->nextStep();
        GraphWindow* graph = main->graphWindow();
        QVERIFY(graph->isVisible());
        QApplication::processEvents();
        const QRect free = steps->screen()->availableGeometry();
        const QRect mine = frameOf(steps);
        const QRect picture = frameOf(graph);
        QVERIFY2(free.contains(mine), qPrintable(placeOn(mine, free)));
        QVERIFY2(free.contains(picture), qPrintable(placeOn(picture, free)));
        const QSize a = leastFrame(steps);
        const QSize b = leastFrame(graph);
        if (a.width() + b.width() <= free.width() || a.height() + b.height() <= free.height()) {
            // At a fractional scale the frames' edges are rounded: a pixel or two either way.
            QVERIFY2(!mine.adjusted(2, 2, -2, -2).intersects(picture),
                     qPrintable(placeOn(mine, free) + " / " + placeOn(picture, free)));
        }
        const QString why = unreadable(steps);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Quitting with every window open keeps each window's size and place for the next start.
    void everyWindowKeptAfterAQuit() {
        MainWindow* main = openWindow();
        QVERIFY(main);
        const QRect free = main->screen()->availableGeometry();
        if (free.width() < 1920 || free.height() < 1000 || main->devicePixelRatioF() != 1) {
            QSKIP("the four windows need a large screen at scale 1 to stand apart");
        }
        test::setProblem(main, analysis::problems::textbookRow(7));
        main->run();
        for (const char* action : {"mshowgraph", "mbranchbound", "mgomory", "msensitivity"}) {
            main->findChild<QAction*>(action)->trigger();
        }
        QApplication::processEvents();
        const std::vector<QWidget*> windows{main->graphWindow(), main->branchBoundWindow(),
                                            main->gomoryWindow(), main->sensitivityWindow()};
        // Places clear of each other and of the main window at the top left.
        const std::vector<QRect> places{
            {1200, 60, 700, 600}, {500, 60, 680, 460}, {500, 560, 690, 440}, {1200, 680, 700, 340}};
        for (std::size_t i = 0; i < windows.size(); ++i) {
            QVERIFY(QTest::qWaitForWindowExposed(windows[i]));
            windows[i]->setGeometry(places[i]);
        }
        QApplication::processEvents();
        delete window_; // as Ctrl+X does: the main window goes, and the others with it
        QVERIFY(window_.isNull());

        main = openWindow();
        QVERIFY(main);
        for (const char* action : {"mshowgraph", "mbranchbound", "mgomory", "msensitivity"}) {
            main->findChild<QAction*>(action)->trigger();
        }
        QApplication::processEvents();
        const std::vector<QWidget*> again{main->graphWindow(), main->branchBoundWindow(),
                                          main->gomoryWindow(), main->sensitivityWindow()};
        for (std::size_t i = 0; i < again.size(); ++i) {
            QCOMPARE(again[i]->geometry(), places[i]);
        }
    }

    // Where the screen has room for a window as it is, none of its parts scrolls: it looks as
    // it always did.
    void nothingScrollsWhereTheScreenHasRoom() {
        MainWindow* main = openWindow();
        QVERIFY(main);
        const QSize free = main->screen()->availableGeometry().size();
        if (free.width() < 1280 || free.height() < 1000) {
            QSKIP("the screen is small: the windows may scroll");
        }
        test::setProblem(main, analysis::problems::textbookRow(7));
        main->run();
        for (const char* action : {"mshowgraph", "mbranchbound", "mgomory"}) {
            main->findChild<QAction*>(action)->trigger();
        }
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (const FitScrollArea* area : top->findChildren<FitScrollArea*>()) {
                QCOMPARE(area->shortfall(), QSize(0, 0));
                QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(top->objectName()));
                QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(top->objectName()));
            }
        }
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
