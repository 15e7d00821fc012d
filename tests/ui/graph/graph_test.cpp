// The graph window beside the main window, offscreen: it follows runs, Clear and presets, shows
// a point's report line on hover, checks a clicked or typed point, and saves what it shows.
#include "ui/app/app_setup.h"
// moc stops with "Parse error at "std"" in libstdc++'s <concepts>, which the analysis headers
// behind this one bring in through <compare>.
#ifndef Q_MOC_RUN
#include "analysis/integer_optimum.h"
#include "tests/analysis/picture_problems.h"
#include "ui/graph/graph_picture.h"
#endif
#include "tests/analysis/problems.h"
#include "tests/ui/support/label_contrast.h"
#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "tests/ui/support/saved_files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/graph/graph_export.h"
#include "ui/graph/graph_plot.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/fit_on_screen.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStorageInfo>
#if ZENTRAVIK_HAS_SVG
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

namespace {

const Parameters& rounding = analysis::problems::roundingMistake;
const Parameters& tooSmallRange = analysis::problems::smallRangeMistake;
// 200 · 200 leaves 16 bits at the first point.
const Parameters overflow{.Mx1 = 1, .Mx2 = 1, .f1 = {200, 0}, .x1r = {200, 200}};
// x1 + x2 <= -1 holds nowhere in the range 0..3 of both.
const Parameters infeasible{
    .Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .f2 = {1, 1}, .fl = {-1, 6}, .x1r = {0, 3}, .x2r = {0, 3}};

// The smallest window and the default size, in the column "size".
void windowSizeRows() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the smallest window") << QSize(1, 1);
    QTest::newRow("the default size") << QSize(1000, 640);
}

// A row for each picture format the graph saves, its file named in the column "name".
void pictureRows() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "график.png";
#if ZENTRAVIK_HAS_SVG
    QTest::newRow("SVG") << "график.svg";
#endif
}

QPoint pixelOf(GraphWindow* g, int x1, int x2) {
    return g->plot()->view().toScreen(x1, x2).toPoint();
}

} // namespace

class GraphTest : public test::WindowTest {
    Q_OBJECT

private:
    GraphWindow* openGraph() { return openFromMenu("mshowgraph", &MainWindow::graphWindow); }
    // The graph of a problem run in a new main window; null when a window does not open.
    GraphWindow* graphOf(const Parameters& p) {
        return openForProblem(p, "mshowgraph", &MainWindow::graphWindow);
    }
    // The graph of the handbook's row `row`, loaded from the menu in a new main window.
    GraphWindow* graphOfTextbookRow(const QString& row) {
        ui::MainWindow* w = openWindow();
        if (w == nullptr) {
            return nullptr;
        }
        test::loadTextbookRow(w, row);
        return openGraph();
    }

private slots:
    void menuBeforeAboutWithItsShortcut() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QCOMPARE(test::menuCaptions(w),
                 QStringList({"Файл", "Примеры", "График", "Решение", "О программе"}));
        QCOMPARE(w->findChild<QAction*>("mshowgraph")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_G));
        GraphWindow* opened =
            openByKey(Qt::CTRL | Qt::Key_G, "mshowgraph", &MainWindow::graphWindow);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("График — Зентравик"));
        QCOMPARE(test::topLevelCount<GraphWindow>(), 1);
    }

    // Each row: what the main window does, whether the graph is open before it, then what the
    // panel must say and what the picture shows.
    void followsTheMainWindow_data() {
        using enum test::InMainWindow;
        QTest::addColumn<test::InMainWindow>("what");
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<bool>("openFirst");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("geometry");
        QTest::addColumn<bool>("optimum");
        QTest::newRow("before any run")
            << nothing << Parameters{} << true << "Перебора ещё не было." << false << false;
        QTest::newRow("run by the button")
            << runByTheButton << rounding << false
            << "Перебор (целые точки):\nМаксимум ЦФ = 20 в точке (4; 0).\n\nБез "
               "целочисленности (непрерывная задача):\nМаксимум ЦФ = 21 в точке (3; 3/2).\n\n"
               "Диапазон:\nГраницы диапазона не отсекают лучших точек."
            << true << true;
        QTest::newRow("Clear after the run")
            << clearAfterARun << rounding << true << "Поля очищены: задачи нет." << false << false;
        QTest::newRow("textbook row 10, four tied points")
            << textbookRow10 << Parameters{} << false
            << "Максимум ЦФ = 9 в 4 точках: (3; 3), (5; 2), (7; 1), (9; 0)." << true << true;
        QTest::newRow("a range edge cuts the optimum off")
            << run << tooSmallRange << true
            << "Граница x1 <= 3 отсекает лучшие точки: без неё максимум больше. Расширьте "
               "диапазон."
            << true << true;
        QTest::newRow("run stopped at a limit")
            << run << overflow << false
            << "Перебор (целые точки):\nПеребор остановлен, целочисленного ответа нет:\nОшибка: "
               "Переполнение в ограничении 1 при x1 = 200, x2 = 0: значение вне диапазона от "
               "-32768 до 32767. Перебор остановлен.\n\nБез целочисленности (непрерывная "
               "задача):\nОбласть пуста"
            << true << false;
        QTest::newRow("field out of range, nothing ran")
            << fieldOutOfRange << rounding << true
            << "Ошибка: правая часть ограничения 1 — число вне диапазона от -32768 до 32767."
            << false << false;
        QTest::newRow("random problem")
            << randomProblem << Parameters{} << false << "Перебор (целые точки):" << true << true;
        QTest::newRow("no feasible point, as the main window answers")
            << run << infeasible << true
            << "Перебор (целые точки):\nДопустимых целых точек нет.\n\n"
            << true << true;
    }

    void followsTheMainWindow() {
        QFETCH(test::InMainWindow, what);
        QFETCH(Parameters, problem);
        QFETCH(bool, openFirst);
        QFETCH(QString, summary);
        QFETCH(bool, geometry);
        QFETCH(bool, optimum);
        MainWindow* w = openWindow();
        QVERIFY(w);
        // Opened first for some rows, after the run for others: both show the last run.
        GraphWindow* g = openFirst ? openGraph() : nullptr;
        test::doInMainWindow(w, what, problem);
        if (problem == infeasible) {
            QCOMPARE(w->findChild<QPlainTextEdit*>("txt_answ")->toPlainText(),
                     QStringLiteral("Допустимых решений нет."));
        }
        if (!openFirst) {
            g = openGraph();
        }
        QVERIFY(g);
        QVERIFY2(g->summaryText().contains(summary), qPrintable(g->summaryText()));
        QCOMPARE(g->picture().hasGeometry(), geometry);
        QCOMPARE(g->picture().showsOptimum(), optimum);
    }

    void tooltipIsTheReportLine_data() {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<QPoint>("nudge");
        QTest::addColumn<QString>("tip");
        QTest::newRow("optimal point") << 4 << 0 << QPoint() << "4,0: 1 ок,2 ок, ЦФ =  20";
        QTest::newRow("rounded-down point, near it")
            << 3 << 1 << QPoint(2, -2) << "3,1: 1 ок,2 ок, ЦФ =  19";
        QTest::newRow("infeasible point") << 5 << 2 << QPoint() << "5,2: 1 облом,2 облом,";
        QTest::newRow("between points") << 2 << 2 << QPoint(30, 30) << "";
        QTest::newRow("outside the range") << 7 << 0 << QPoint() << "";
    }

    void tooltipIsTheReportLine() {
        QFETCH(int, x1);
        QFETCH(int, x2);
        QFETCH(QPoint, nudge);
        QFETCH(QString, tip);
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        g->plot()->goHome();
        QToolTip::hideText();
        const QPoint at = pixelOf(g, x1, x2) + nudge;
        QHelpEvent help(QEvent::ToolTip, at, g->plot()->mapToGlobal(at));
        QApplication::sendEvent(g->plot(), &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
        QToolTip::hideText();
    }

    void clickedPointGetsTheVerdict_data() {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("integer optimum")
            << 4 << 0 << "Точка (4; 0) допустима. ЦФ = 20: это максимум.";
        QTest::newRow("the continuous optimum rounded down")
            << 3 << 1 << "Точка (3; 1) допустима. ЦФ = 19, на 1 меньше максимума 20.";
        QTest::newRow("infeasible, constraint 1 fails")
            << 4 << 1
            << "Точка (4; 1) недопустима: ограничение 1 нарушено на 4 (28 > 24). ЦФ = 24, на 4 "
               "больше максимума 20.";
    }

    void clickedPointGetsTheVerdict() {
        QFETCH(int, x1);
        QFETCH(int, x2);
        QFETCH(QString, verdict);
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        QTest::mouseClick(g->plot(), Qt::LeftButton, {}, pixelOf(g, x1, x2) + QPoint(1, 1));
        QCOMPARE(g->verdictText(), verdict);
        QCOMPARE(g->plot()->marked(), std::optional<LatticePoint>(LatticePoint(x1, x2)));
        QCOMPARE(g->findChild<QLineEdit*>("checkX1")->text(), QString::number(x1));
        QCOMPARE(g->findChild<QLineEdit*>("checkX2")->text(), QString::number(x2));
    }

    void typedPointGetsTheVerdict_data() {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("x2");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("optimum outside the range")
            << "4"
            << "0"
            << "Точка (4; 0) вне диапазона перебора (x1 от 0 до 3, x2 от 0 до 3), ограничения "
               "выполнены. ЦФ = 12, на 1 больше максимума 11.";
        QTest::newRow("blanks and a fraction, read as the main window reads them")
            << " 1 "
            << "1.4"
            << "Точка (1; 1) допустима. ЦФ = 5, на 6 меньше максимума 11.";
        QTest::newRow("beyond 16 bits") << "1"
                                        << "40000"
                                        << "Введите x1 и x2 — целые числа от -32768 до 32767.";
    }

    void typedPointGetsTheVerdict() {
        QFETCH(QString, x1);
        QFETCH(QString, x2);
        QFETCH(QString, verdict);
        GraphWindow* g = graphOf(tooSmallRange);
        QVERIFY(g);
        g->findChild<QLineEdit*>("checkX1")->setText(x1);
        QLineEdit* box = g->findChild<QLineEdit*>("checkX2");
        box->setText(x2);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(g->verdictText(), verdict);
    }

    // Every text the window shows and the plot draws stands out from its background by at least
    // 4.5 : 1, the hint under the buttons too.
    void everyTextHasContrast() {
        GraphWindow* g = graphOf(tooSmallRange);
        QVERIFY(g);
        const QStringList faint = test::faintLabels(g);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
        for (const analysis::TextColours& c : analysis::textColours(analysis::pictureStyle)) {
            QVERIFY2(
                analysis::contrastRatio(c.text, c.background) >= 4.5,
                qPrintable(QStringLiteral("%1: %2 on %3")
                               .arg(c.what, qColour(c.text).name(), qColour(c.background).name())));
        }
    }

    // Over the problems of the tests' tables, in the smallest, the default and a large plot, at
    // home, zoomed in and panned: no two texts overlap and none leaves the plot, and wherever the
    // axes' scales differ one of the texts says so (in a narrow plot it was left out).
    void labelsNeitherOverlapNorLeaveThePlot() {
        for (const Parameters& p : analysis::problems::pictureProblems()) {
            const analysis::Picture picture = analysis::describe(analysis::problems::solvedRun(p));
            for (const QSize size : {QSize(240, 200), QSize(360, 300), QSize(660, 600),
                                     QSize(1280, 900), QSize(1400, 900)}) {
                for (int step = 0; step < 3; ++step) {
                    PlotView view;
                    view.setSize(size);
                    view.fit(QRectF(picture.home.x1, picture.home.x2, picture.home.width,
                                    picture.home.height));
                    if (step == 1) {
                        view.zoomAt(QPointF(size.width() * 0.3, size.height() * 0.6), 2);
                    } else if (step == 2) {
                        view.panBy(QPointF(size.width() * 0.45, -size.height() * 0.4));
                    }
                    const auto labels = placeLabels(picture, view, QApplication::font());
                    const analysis::PixelRect plot{0, 0, view.size().width(), view.size().height()};
                    const QString where = QString::fromStdString(test::describe(p)) +
                                          QStringLiteral(" at %1×%2, view %3: ")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(step);
                    if (std::abs(view.scaleY() / view.scaleX() - 1) > 0.005) {
                        QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                             [](const analysis::PlacedLabel& l) {
                                                 return qs(l.text).startsWith(
                                                     "Масштабы осей разные");
                                             }),
                                 qPrintable(where + "the scales differ unsaid"));
                    }
                    for (std::size_t i = 0; i < labels.size(); ++i) {
                        QVERIFY2(analysis::inside(labels[i].rect, plot),
                                 qPrintable(where + qs(labels[i].text) + " leaves the plot"));
                        for (std::size_t j = i + 1; j < labels.size(); ++j) {
                            QVERIFY2(!analysis::overlap(labels[i].rect, labels[j].rect),
                                     qPrintable(where + qs(labels[i].text) + " overlaps " +
                                                qs(labels[j].text)));
                        }
                    }
                }
            }
        }
    }

    // A label of a point out of view is left out, not pinned at the edge without its point.
    void labelsOfPointsOutOfViewAreLeftOut() {
        const analysis::Picture picture = analysis::describe(
            {analysis::RunFacts::Outcome::solved, tooSmallRange, {}, 11, {{3, 1}}});
        PlotView view;
        view.setSize(QSizeF(400, 300));
        view.fit(QRectF(picture.home.x1, picture.home.x2, picture.home.width, picture.home.height));
        const auto has = [&](const QString& text) {
            const auto labels = placeLabels(picture, view, QApplication::font());
            return std::any_of(labels.begin(), labels.end(),
                               [&](const analysis::PlacedLabel& l) { return qs(l.text) == text; });
        };
        QVERIFY(has("(3; 1)"));
        view.panBy(QPointF(-1000, 0)); // the point is now far to the left
        QVERIFY(!has("(3; 1)"));
    }

    // Each lattice point of the range is drawn: a feasible one a dark dot, any other a ring round
    // a white middle. (A picture without them passed every other test.)
    void latticePointsAreDrawn() {
        const analysis::Picture picture =
            analysis::describe(analysis::problems::solvedRun(rounding));
        PlotView view;
        view.setSize(QSizeF(660, 600));
        view.fit(QRectF(picture.home.x1, picture.home.x2, picture.home.width, picture.home.height));
        QImage image(660, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintPicture(painter, picture, view, QApplication::font(), std::nullopt);
        }
        const double radius = analysis::latticeRadius(frameOf(view), analysis::pictureStyle);
        QVERIFY(radius > 3);
        const auto grey = [&image](QPointF at) {
            return qGray(image.pixel(at.toPoint()));
        };
        int feasible = 0, dots = 0, infeasible = 0, rings = 0;
        for (int x1 = rounding.x1r.first; x1 <= rounding.x1r.second; ++x1) {
            for (int x2 = rounding.x2r.first; x2 <= rounding.x2r.second; ++x2) {
                const QPointF at = view.toScreen(x1, x2);
                if (picture.status(x1, x2) == analysis::PointStatus::feasible) {
                    ++feasible;
                    dots += grey(at) < 60 ? 1 : 0;
                } else {
                    ++infeasible;
                    int edge = 255;
                    for (const double d : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                        edge = std::min(edge, grey(at + QPointF(radius + d, 0)));
                    }
                    rings += grey(at) > 200 && edge < 160 ? 1 : 0;
                }
            }
        }
        // Nearly all: a text may stand over one or two.
        QVERIFY2(feasible > 10 && dots >= feasible * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 dots").arg(dots).arg(feasible)));
        QVERIFY2(infeasible > 10 && rings >= infeasible * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 rings").arg(rings).arg(infeasible)));
    }

    // Squared paper where the range's aspect allows it; a long thin range is stretched as far as
    // it needs to fill the plot, and the plot says by how much. Squared paper is not offered
    // where it would leave the range a strip a few pixels high.
    void equalScalesWhereTheAspectAllows_data() {
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<bool>("squaredAtFirst");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a square range") << rounding << true << true;
        const Parameters fiveTimesAsWide{
            .Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {10, 0}, .x1r = {0, 20}, .x2r = {0, 4}};
        QTest::newRow("x1 from 0 to 20, x2 from 0 to 4") << fiveTimesAsWide << false << true;
        QTest::newRow("x1 from 0 to 1000, x2 from 0 to 3")
            << analysis::problems::longFlatRange << false << false;
    }

    void equalScalesWhereTheAspectAllows() {
        QFETCH(Parameters, problem);
        QFETCH(bool, squaredAtFirst);
        QFETCH(bool, offered);
        GraphWindow* g = graphOf(problem);
        QVERIFY(g);
        auto* equal = g->findChild<QCheckBox*>("equalScales");
        QVERIFY(equal);
        QCOMPARE(equal->isChecked(), squaredAtFirst);
        const PlotView& view = g->plot()->view();
        QCOMPARE(equal->isEnabled(), offered);
        QCOMPARE(view.scaleX() == view.scaleY(), squaredAtFirst);
        if (!squaredAtFirst) {
            // The range's rows span most of the plot's height.
            const analysis::Box& range = g->picture().range();
            const double rows =
                view.toScreen(0, range.x2min).y() - view.toScreen(0, range.x2max).y();
            QVERIFY2(rows >= 0.8 * (view.size().height() - 2 * PlotView::margin),
                     qPrintable(QString::number(rows)));
            const QString times =
                QString::number(view.scaleY() / view.scaleX(), 'f', 1).replace('.', ',');
            const auto labels = placeLabels(g->picture().description(), view, g->plot()->font());
            QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                 [&](const analysis::PlacedLabel& l) {
                                     return qs(l.text) == "Масштабы осей разные: единица x2 в " +
                                                              times + " раза длиннее";
                                 }),
                     qPrintable(times));
        }
        equal->setChecked(true);
        QCOMPARE(view.scaleX() == view.scaleY(), offered);
    }

    // The stability analysis' tick boxes draw the hull, the extreme level lines and the binding
    // constraints, and stay ticked for the next run.
    void stabilityTickBoxesDrawAndStay() {
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        auto* hull = g->findChild<QCheckBox*>("showHull");
        auto* limits = g->findChild<QCheckBox*>("showLimits");
        QVERIFY(hull && limits);
        QCOMPARE(hull->text(), QStringLiteral("Показать выпуклую оболочку целых точек"));
        const auto picture = [&] {
            return g->plot()->grab().toImage();
        };
        const QImage plain = picture();
        hull->setChecked(true);
        const QImage withHull = picture();
        QVERIFY(withHull != plain);
        limits->setChecked(true);
        QVERIFY(picture() != withHull);
        QVERIFY(g->picture().description().stability.showLimits);
        window_->run();
        QVERIFY(g->picture().description().stability.showHull);
        QVERIFY(g->picture().description().stability.showLimits);
        QCOMPARE(g->picture().description().stability.hull.vertices.size(), 4U);
    }

    // A range squared paper suits opens on it whatever the window went through since: in a
    // narrow graph (as a step window places it), Clear or a long flat range left the box
    // unticked, and the next such range opened stretched.
    void squaredPaperComesBackInANarrowWindow_data() {
        QTest::addColumn<test::InMainWindow>("between");
        QTest::addColumn<Parameters>("problem");
        QTest::newRow("Clear") << test::InMainWindow::clearAfterARun << rounding;
        QTest::newRow("a long flat range")
            << test::InMainWindow::run << analysis::problems::longFlatRange;
    }

    void squaredPaperComesBackInANarrowWindow() {
        QFETCH(test::InMainWindow, between);
        QFETCH(Parameters, problem);
        // Half as wide again as it is tall: on the offscreen screen the narrow plot stretches it
        // as far as a step window's narrow graph stretches a square range on a real one.
        Parameters wider = rounding;
        wider.x2r = {0, 4};
        GraphWindow* g = graphOf(wider);
        QVERIFY(g);
        auto* equal = g->findChild<QCheckBox*>("equalScales");
        g->resize(546, 640);
        QCoreApplication::sendPostedEvents();
        QVERIFY(equal->isChecked());
        test::doInMainWindow(window_, between, problem);
        test::doInMainWindow(window_, test::InMainWindow::run, wider);
        QCoreApplication::sendPostedEvents();
        QVERIFY(equal->isChecked());
        QCOMPARE(g->plot()->view().scaleX(), g->plot()->view().scaleY());
        g->close(); // the next tests open at the usual size
        QSettings(QStringLiteral("zentravik"), QStringLiteral("zentravik")).remove("graph");
    }

    // The verdicts (both optima and the range check) are read whole at every size the window
    // allows; only the legend scrolls.
    void verdictsStayInSightAtEverySize_data() { windowSizeRows(); }

    void verdictsStayInSightAtEverySize() {
        QFETCH(QSize, size);
        GraphWindow* g = graphOf(analysis::problems::textbookRow(4));
        QVERIFY(g);
        g->resize(size);
        QCoreApplication::sendPostedEvents();
        auto* verdicts = g->findChild<QLabel*>("verdicts");
        QVERIFY(verdicts);
        QVERIFY(verdicts->text().contains("Целочисленный ответ без неё"));
        QVERIFY2(verdicts->height() >= verdicts->heightForWidth(verdicts->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(verdicts->height())
                                .arg(verdicts->heightForWidth(verdicts->width()))));
        const QRect shown(verdicts->mapTo(g, QPoint()), verdicts->size());
        QVERIFY(g->rect().contains(shown));
        // Nothing covers their ends, the panel's scroll bars no more than the window's edge.
        QCOMPARE(verdicts->visibleRegion().boundingRect(), verdicts->rect());
    }

    // In the narrow graph a step window places, the panel neither scrolls nor widens after a run
    // with longer verdicts, and shrinks back for a shorter one: a long verdict kept the panel
    // tall, and its scroll bar then took the width of the lines, cut at the right.
    void panelKeepsItsWidthInANarrowWindow_data() {
        QTest::addColumn<test::InMainWindow>("between");
        QTest::addColumn<Parameters>("problem");
        const Parameters& reversed = analysis::problems::roundingReversed;
        const Parameters tall{.Mx1 = 2,
                              .Mx2 = 3,
                              .f1 = {100, 1},
                              .f2 = {1, 2},
                              .fl = {900, 1500},
                              .x1r = {0, 3},
                              .x2r = {0, 1000}};
        QTest::newRow("reversed ranges") << test::InMainWindow::run << reversed;
        QTest::newRow("a tall range") << test::InMainWindow::run << tall;
        QTest::newRow("Clear") << test::InMainWindow::clearAfterARun << rounding;
    }

    void panelKeepsItsWidthInANarrowWindow() {
        QFETCH(test::InMainWindow, between);
        QFETCH(Parameters, problem);
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        g->resize(546, 640);
        const auto settle = [] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        };
        settle();
        auto* panel = g->findChild<FitScrollArea*>("panelScroll");
        QVERIFY(panel);
        const QSize least = panel->minimumSizeHint();
        const auto scrolls = [panel] {
            return panel->horizontalScrollBar()->isVisible() ||
                   panel->verticalScrollBar()->isVisible();
        };
        QVERIFY(!scrolls());
        test::doInMainWindow(window_, between, problem);
        settle();
        QVERIFY(!scrolls());
        QCOMPARE(panel->minimumSizeHint().width(), least.width());
        test::doInMainWindow(window_, test::InMainWindow::run, rounding);
        settle();
        QVERIFY(!scrolls());
        QCOMPARE(panel->minimumSizeHint(), least);
        g->close(); // the next tests open at the usual size
        QSettings(QStringLiteral("zentravik"), QStringLiteral("zentravik")).remove("graph");
    }

    // With no remembered place, the graph opens beside the main window where the screen has room.
    void opensBesideTheMainWindow() {
        QSettings(QStringLiteral("zentravik"), QStringLiteral("zentravik")).remove("graph");
        MainWindow* w = openWindow();
        QVERIFY(w);
        const QRect available = w->screen()->availableGeometry();
        w->move(available.topLeft());
        GraphWindow* g = openGraph();
        QVERIFY(g);
        const QRect main = w->frameGeometry();
        if (available.right() - main.right() < g->minimumSizeHint().width() + 8) {
            QSKIP("the screen has no room beside the main window");
        }
        QVERIFY2(g->frameGeometry().left() > main.right(),
                 qPrintable(QStringLiteral("graph at %1, main window to %2")
                                .arg(g->frameGeometry().left())
                                .arg(main.right())));
        QVERIFY(available.contains(g->geometry()));
    }

    // The boxes say how they read as the main window's boxes do: amber with the reading as the
    // tip, pink with the range when out of it.
    void checkBoxesShowTheirReading() {
        GraphWindow* g = graphOf(tooSmallRange);
        QVERIFY(g);
        auto* box = g->findChild<QLineEdit*>("checkX1");
        const QColor plain = box->palette().color(QPalette::Base);
        box->setText("2.5");
        QVERIFY(box->palette().color(QPalette::Base) != plain);
        QVERIFY2(box->toolTip().startsWith("Читается как"), qPrintable(box->toolTip()));
        box->setText("40000");
        QVERIFY(box->toolTip().contains("от -32768 до 32767"));
        box->setText("2");
        QCOMPARE(box->palette().color(QPalette::Base), plain);
        QVERIFY(box->toolTip().isEmpty());
    }

    // Each row: the window's size; at each the verdict goes from one line to four and back.
    void checkGroupKeepsItsShape_data() { windowSizeRows(); }

    void checkGroupKeepsItsShape() {
        QFETCH(QSize, size);
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        g->resize(size);
        QCoreApplication::sendPostedEvents();
        auto* x1 = g->findChild<QLineEdit*>("checkX1");
        auto* verdict = g->findChild<QLabel*>("verdict");
        QVERIFY(x1->width() >= x1->fontMetrics().horizontalAdvance("-32768"));
        QVERIFY(x1->height() >= x1->minimumSizeHint().height());
        QVERIFY(verdict->height() >= 3 * verdict->fontMetrics().lineSpacing());
        const QPoint at = x1->mapTo(g, QPoint());
        const QRect shown = verdict->geometry();
        // Feasible and optimal; feasible and below the maximum; infeasible with both excesses.
        for (const auto& [px1, px2] :
             {std::pair(4, 0), std::pair(3, 1), std::pair(5, 2), std::pair(4, 0)}) {
            g->checkPoint(static_cast<std::int16_t>(px1), static_cast<std::int16_t>(px2));
            QCoreApplication::sendPostedEvents();
            QCOMPARE(x1->mapTo(g, QPoint()), at);
            QCOMPARE(verdict->geometry(), shown);
            QVERIFY2(verdict->heightForWidth(verdict->width()) <= verdict->height(),
                     qPrintable(verdict->text()));
        }
    }

    // A range one point wide still opens on whole units, not on hundredths of one.
    void narrowRangeOpensOnWholeUnits_data() {
        QTest::addColumn<Parameters>("problem");
        QTest::newRow("a single point") << Parameters{};
        QTest::newRow("one column") << Parameters{.x1r = {3, 3}, .x2r = {0, 5}};
        QTest::newRow("one row") << Parameters{.x1r = {-4, 4}, .x2r = {-7, -7}};
    }

    void narrowRangeOpensOnWholeUnits() {
        QFETCH(Parameters, problem);
        GraphWindow* g = graphOf(problem);
        QVERIFY(g);
        const PlotView& view = g->plot()->view();
        QVERIFY2(view.right() - view.left() >= 2, qPrintable(QString::number(view.left())));
        QVERIFY2(view.top() - view.bottom() >= 2 || view.bottom() - view.top() >= 2,
                 qPrintable(QString::number(view.top())));
    }

    // Each row: the part of the plane shown. The plot is painted with a margin to its left, so
    // that whatever is drawn beyond its left edge, as a minus sign cut off there would be,
    // shows in the margin.
    void tickLabelsWhole_data() {
        QTest::addColumn<QRectF>("world");
        QTest::newRow("x1 = -1 at the left edge") << QRectF(-1.02, -2, 12, 12);
        QTest::newRow("x2 axis pinned left, long negative labels")
            << QRectF(20000, -12500, 1000, 1000);
    }

    void tickLabelsWhole() {
        QFETCH(QRectF, world);
        const GraphPicture picture;
        PlotView view;
        view.setSize(QSizeF(400, 300));
        view.fit(world);
        const int margin = 100;
        QImage image(margin + 400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(margin, 0);
            paintGraph(painter, picture, view, QApplication::font(), std::nullopt);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < margin; ++x) {
                // The x1 axis and grid lines may run on; a label's letters may not.
                const bool line = image.pixel(x, y) == image.pixel(margin - 1, y) &&
                                  image.pixel(x, y) == image.pixel(margin + 200, y);
                QVERIFY2(line || image.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    // With every point of a 100 × 100 range tied at the maximum, their marks shrink to keep the
    // points apart: at full size the rings ran together into one black square.
    void manyTiedPointsLeaveTheRegionInSight() {
        GraphRun run{GraphRun::Outcome::solved, {.x1r = {0, 99}, .x2r = {0, 99}}, {}, 0, {}};
        for (std::int16_t x1 = 0; x1 < 100; ++x1) {
            for (std::int16_t x2 = 0; x2 < 100; ++x2) {
                run.optimum.push_back({x1, x2});
            }
        }
        const GraphPicture picture(run);
        PlotView view;
        view.setSize(QSizeF(560, 560));
        view.fit(picture.home());
        QImage image(560, 560, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintGraph(painter, picture, view, QApplication::font(), std::nullopt);
        }
        const QRect region =
            QRectF(view.toScreen(0, 99), view.toScreen(99, 0)).toRect().adjusted(4, 4, -4, -4);
        int dark = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        const double share = double(dark) / (region.width() * region.height());
        QVERIFY2(share < 0.5, qPrintable(QString::number(share)));
    }

    void zoomPanAndHome() {
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        GraphPlot* plot = g->plot();
        const double home = plot->view().scaleX();
        const QPointF origin = plot->view().toScreen(0, 0);
        QTest::keyClick(plot, Qt::Key_Plus);
        QVERIFY(plot->view().scaleX() > home);
        QTest::keyClick(plot, Qt::Key_Minus);
        QTest::keyClick(plot, Qt::Key_Minus);
        QVERIFY(plot->view().scaleX() < home);
        const QPoint from = plot->rect().center();
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, from + QPoint(40, 25), plot->mapToGlobal(from),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(plot, &move);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, from + QPoint(40, 25));
        QVERIFY(!g->plot()->marked()); // a drag checks no point
        QTest::keyClick(plot, Qt::Key_Home);
        QCOMPARE(plot->view().scaleX(), home);
        QCOMPARE(plot->view().toScreen(0, 0), origin);
    }

    // Frames of a gesture are drawn plainly; the full picture must come back once the view
    // stands still, but not while a drag is held.
    void fullPictureReturnsAfterAGesture() {
        GraphWindow* g = graphOf(rounding);
        QVERIFY(g);
        GraphPlot* plot = g->plot();
        QVERIFY(!plot->moving());
        QTest::keyClick(plot, Qt::Key_Plus);
        QVERIFY(plot->moving());
        QTRY_VERIFY(!plot->moving());

        const QPoint from = plot->rect().center();
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, from + QPoint(30, 10), plot->mapToGlobal(from),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(plot, &move);
        QTest::qWait(400);
        QVERIFY(plot->moving());
        QTest::mouseRelease(plot, Qt::LeftButton, {}, from + QPoint(30, 10));
        QTRY_VERIFY(!plot->moving());

        QTest::keyClick(plot, Qt::Key_Minus);
        QTest::keyClick(plot, Qt::Key_Home);
        QVERIFY(!plot->moving()); // a jump is painted in full at once
    }

    // A picture of its own size, whatever the window's: a graph squeezed beside a method's
    // window saved a strip of 295 × 640 pixels.
    void savedPictureLoadsBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("windowWidth");
        for (const int width : {0, 295}) {
            const char* how = width == 0 ? "as the window opens" : "from a window 295 px wide";
            QTest::addRow("PNG %s", how) << "график.png" << width;
#if ZENTRAVIK_HAS_SVG
            QTest::addRow("SVG %s", how) << "график.svg" << width;
#endif
        }
    }

    void savedPictureLoadsBack() {
        QFETCH(QString, name);
        QFETCH(int, windowWidth);
        GraphWindow* g = graphOfTextbookRow("10");
        QVERIFY(g);
        if (windowWidth > 0) {
            g->resize(windowWidth, g->height());
            QApplication::processEvents();
            QVERIFY(g->plot()->width() <= windowWidth);
        }
        g->checkPoint(5, 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(g->saveTo(path));
        const QSize size = savedPictureSize;
        QImage image;
        if (name.endsWith(".png")) {
            image.load(path);
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), size);
        } else {
#if ZENTRAVIK_HAS_SVG
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
            QVERIFY(qAbs(svg.defaultSize().width() - size.width()) <= 1);
            image = QImage(size, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            svg.render(&painter);
#endif
        }
        // Not a blank page: the feasible region's fill is in it.
        int filled = 0;
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                filled += image.pixelColor(x, y) == QColor(196, 232, 190) ? 1 : 0;
            }
        }
        QVERIFY(filled > 100);
        QString failure;
        QVERIFY(!g->saveTo(dir.filePath("no such folder/график.png"), &failure));
        QVERIFY2(
            failure.contains(QStringLiteral("папки «%1» нет")
                                 .arg(QDir::toNativeSeparators(dir.filePath("no such folder")))),
            qPrintable(failure));
        // A save that fails leaves what was there before.
        const QString taken = dir.filePath("занято");
        QVERIFY(QDir(dir.path()).mkdir("занято"));
        QVERIFY(!g->saveTo(taken, &failure));
        QVERIFY(QFileInfo(taken).isDir());
        QVERIFY(QFileInfo::exists(path));
    }

    // "Сохранить как…" offers the formats this build writes, opens in the documents folder,
    // writes the format the typed name asks for, comes back to that file, and says why a save
    // failed in a box with a Russian OK.
    void saveAsThroughTheDialog() {
        GraphWindow* g = graphOf(test::workedExample);
        QVERIFY(g);
        QTemporaryDir dir;
        const QString jpeg = dir.filePath("график.jpg");
        QStringList filters;
        QString offered;
        const auto answer = [](std::function<void(QFileDialog*)> action) {
            QTimer::singleShot(0, qApp, [action = std::move(action)] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                action(dialog);
            });
        };
        answer([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            offered = dialog->selectedFiles().value(0);
            dialog->selectFile(jpeg);
            static_cast<QDialog*>(dialog)->accept();
        });
        g->findChild<QPushButton*>("saveAs")->click();
        QCOMPARE(filters, pictureFilters());
        QCOMPARE(QFileInfo(offered).absolutePath(),
                 QFileInfo(documentsFolder()).absoluteFilePath());
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("график.png"));
        QVERIFY(test::fileBytes(jpeg).startsWith("\xFF\xD8\xFF"));

        QString filter;
        QString message;
        QString ok;
        answer([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles().value(0);
            filter = dialog->selectedNameFilter();
            dialog->selectFile(dir.filePath("нет/график.png"));
            // The save runs its own event loop before the warning comes up.
            auto* poll = new QTimer(qApp);
            connect(poll, &QTimer::timeout, poll, [&, poll] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return;
                }
                message = box->text();
                ok = box->button(QMessageBox::Ok)->text();
                box->accept();
                poll->deleteLater();
            });
            poll->start(5);
            static_cast<QDialog*>(dialog)->accept();
        });
        g->findChild<QPushButton*>("saveAs")->click();
        QCOMPARE(offered, jpeg);
        QCOMPARE(filter, QStringLiteral("Рисунок JPEG (*.jpg *.jpeg)"));
        QCOMPARE(message, "Рисунок не сохранён в файл «" + dir.filePath("нет/график.png") +
                              "»: папки «" + dir.filePath("нет") + "» нет.");
        QCOMPARE(ok, QStringLiteral("ОК"));
    }

    // Run on a small file system of its own (tests/ui/support/on_small_disk.sh); skipped where
    // there is none. A picture that does not fit leaves the old one whole and says why.
    void pictureOnAFullDiskKeepsTheOldOne_data() {
        pictureRows();
    }

    void pictureOnAFullDiskKeepsTheOldOne() {
        QFETCH(QString, name);
        const QString folder = qEnvironmentVariable("ZENTRAVIK_SMALL_DISK");
        if (folder.isEmpty()) {
            QSKIP("no small file system to fill");
        }
        GraphWindow* g = graphOfTextbookRow("3");
        QVERIFY(g);
        const QString path = QDir(folder).filePath(name);
        QVERIFY(g->saveTo(path));
        const QByteArray old = test::fileBytes(path);
        QVERIFY(old.size() > 16384);
        g->resize(g->width() + 40, g->height()); // a new picture, not the same bytes
        // The new picture's size, from a save elsewhere: the disk is left with room for all of
        // it but its last page, so that only the last write fails, the one a buffered file makes
        // when it is closed.
        QTemporaryDir elsewhere;
        QVERIFY(g->saveTo(elsewhere.filePath(name)));
        const qint64 size = QFileInfo(elsewhere.filePath(name)).size();
        QVERIFY(size > 16384);
        const qint64 page = 4096; // what tmpfs counts in
        const qint64 room = ((size + page - 1) / page - 1) * page;
        const QString filler = QDir(folder).filePath("filler");
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const qint64 free = QStorageInfo(folder).bytesAvailable();
            QVERIFY(free > room);
            QCOMPARE(fill.write(QByteArray(free - room, 'f')), free - room);
        }
        QString failure;
        const bool written = g->saveTo(path, &failure);
        QFile::remove(filler);
        QVERIFY(!written);
        QCOMPARE(failure, "Рисунок не сохранён в файл «" + path +
                              "»: недостаточно места на диске. Прежний файл не изменён.");
        QCOMPARE(test::fileBytes(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QFile::remove(path);
    }

    void sizeAndPlaceRemembered() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        GraphWindow* g = openGraph();
        QVERIFY(g);
        g->resize(720, 480);
        g->close();
        delete window_;
        QVERIFY(window_.isNull());

        w = openWindow();
        QVERIFY(w);
        g = openGraph();
        QVERIFY(g);
        QCOMPARE(g->size(), QSize(720, 480));
    }

    // Each row: the size and place the window had when last closed (none: fresh settings).
    void opensWhollyOnItsScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("fresh settings, screen smaller than the default size")
            << QSize() << QPoint();
        QTest::newRow("a huge size remembered") << QSize(5000, 4000) << QPoint(0, 0);
        QTest::newRow("remembered hanging off the bottom right")
            << QSize(600, 400) << QPoint(700, 500);
        QTest::newRow("remembered above and left of the screen")
            << QSize(600, 400) << QPoint(-300, -200);
    }

    void opensWhollyOnItsScreen() {
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        QSettings("zentravik", "zentravik").remove("graph");
        MainWindow* w = openWindow();
        QVERIFY(w);
        if (size.isValid()) {
            GraphWindow* before = openGraph();
            QVERIFY(before);
            before->resize(size);
            before->move(place);
            before->close();
            delete window_;
            w = openWindow();
            QVERIFY(w);
        }
        GraphWindow* g = openGraph();
        QVERIFY(g);
        const QRect available = g->screen()->availableGeometry();
        const QRect frame = g->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1×%2 at (%3, %4)")
                                                           .arg(frame.width())
                                                           .arg(frame.height())
                                                           .arg(frame.x())
                                                           .arg(frame.y())));
    }
};

QTEST_MAIN(GraphTest)
#include "graph_test.moc"
