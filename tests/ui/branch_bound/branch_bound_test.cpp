// The branch-and-bound window beside the main window, offscreen: its menu item, following runs,
// presets and Clear, the step controls and clicks on the tree, the rules, copy and both saves.
#include "ui/app/app_setup.h"
#ifndef Q_MOC_RUN // moc cannot parse the analysis headers behind it
#include "analysis/branch_bound.h"
#include "analysis/picture.h"
#endif
#include "tests/analysis/problems.h"
#include "tests/ui/support/label_contrast.h"
#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "tests/ui/support/saved_files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/branch_bound/branch_tree.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

namespace {

// Rounding (3; 3/2) down gives 19, the optimum is 20 at (4; 0); five subproblems with the
// default rules.
const Parameters& rounding = analysis::problems::roundingMistake;
// 200 · 200 leaves 16 bits at the first point; the method answers exactly.
const Parameters overflow{
    .Mx1 = 200, .Mx2 = 1, .f1 = {1, 0}, .fl = {300, 0}, .x1r = {200, 200}, .x2r = {0, 3}};
// A path of 500 levels.
const Parameters deepPath = test::thinPath(250);

} // namespace

// Drives the branch-and-bound window through a real main window and reads back what it shows. Most
// tests enter a problem with stepsOf(), act on the buttons, the tree, the rule boxes or the
// keyboard, and then check the current step, the protocol's paragraphs or the method's result. The
// main window is the shared state: a run there replaces the result here, and a step selected here
// draws an overlay in the graph window. The remaining tests cover painting a large tree and the
// three ways out: clipboard, text file and PDF.
class BranchBoundTest : public test::WindowTest {
    Q_OBJECT

private:
    // Goes through the menu item, as a user does, and not through a constructor, so the main
    // window knows the window and can pass its runs on to it.
    BranchBoundWindow* openSteps() {
        return openFromMenu("mbranchbound", &MainWindow::branchBoundWindow);
    }
    // The usual start of a test: problem p is entered in the main window and the steps are opened
    // for it.
    BranchBoundWindow* stepsOf(const Parameters& p) {
        return openForProblem(p, "mbranchbound", &MainWindow::branchBoundWindow);
    }

private slots:
    void menuItemAfterTheGraphWithCtrlB() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QCOMPARE(test::menuCaptions(w),
                 QStringList({"Файл", "Примеры", "График", "Решение", "О программе"}));
        auto* msolve = w->menuBar()->findChild<QMenu*>("msolve");
        QVERIFY(msolve);
        QAction* item = w->findChild<QAction*>("mbranchbound");
        QVERIFY(item);
        // The method must stay the first item of its menu; an item added above it fails here.
        QCOMPARE(msolve->actions().constFirst(), item);
        QCOMPARE(item->text(), QStringLiteral("Метод ветвей и границ"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));

        // A QPointer turns null when its object is deleted. The checks after close() thus prove
        // that closing only hides the window and that the menu item shows the same one again.
        QPointer<BranchBoundWindow> first =
            openByKey(Qt::CTRL | Qt::Key_B, "mbranchbound", &MainWindow::branchBoundWindow);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Метод ветвей и границ — Зентравик"));
        first->close();
        item->trigger();
        QCOMPARE(w->branchBoundWindow(), first.data());
        QVERIFY(first->isVisible());
    }

    // Each row: what the main window does, whether the window is open before it, then how the
    // protocol ends and whether the method has a result.
    void followsTheMainWindow_data() {
        using enum test::InMainWindow;
        // "what" names an action of the main window, and "problem" is the data for it; actions
        // that bring their own problem get an empty one.
        QTest::addColumn<test::InMainWindow>("what");
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<bool>("openFirst");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("solved");
        QTest::newRow("before any run")
            << nothing << Parameters{} << true << "Задачи ещё нет" << false;
        QTest::newRow("run by the button")
            << runByTheButton << rounding << false
            << "Ответ: максимум ЦФ = 20 в точке (4; 0) (задача 5). По перебору максимум 20 "
               "достигается только в этой точке: (4; 0)."
            << true;
        QTest::newRow("Clear after the run")
            << clearAfterARun << rounding << true << "Поля очищены: задачи нет." << false;
        QTest::newRow("textbook row 10, four tied points")
            << textbookRow10 << Parameters{} << false
            << "По перебору максимум 9 достигается в 4 точках: (3; 3), (5; 2), (7; 1), (9; 0)."
            << true;
        // 200 · 200 = 40000 is already above 32767, so the enumeration stops at its first point.
        // The method still finds 40000 + 3 = 40003 and must say that the enumeration cannot
        // confirm it.
        QTest::newRow("run stopped at a limit, the method answers")
            << run << overflow << true
            << "Ответ: максимум ЦФ = 40003 в точке (200; 3) (задача 1). Проверить ответ "
               "перебором нельзя. Переполнение в целевой функции при x1 = 200, x2 = 0: значение "
               "вне диапазона от -32768 до 32767. Перебор остановлен. Метод ветвей и границ "
               "считает точно, без 16-битного предела."
            << true;
        // A problem that could not be read leaves no result, and the protocol ends with the reason
        // instead of an answer.
        QTest::newRow("field out of range, nothing ran")
            << fieldOutOfRange << rounding << false
            << "Задача не прочитана: правая часть ограничения 1 — число вне диапазона от -32768 до "
               "32767."
            << false;
        // The numbers are not known beforehand, so only the start of the answer is looked for.
        QTest::newRow("random problem")
            << randomProblem << Parameters{} << true << "Ответ:" << true;
    }
    void followsTheMainWindow() {
        QFETCH(test::InMainWindow, what);
        QFETCH(Parameters, problem);
        QFETCH(bool, openFirst);
        QFETCH(QString, last);
        QFETCH(bool, solved);
        MainWindow* w = openWindow();
        QVERIFY(w);
        // The window is opened before or after the action, as the row says. This covers both ways
        // it learns of a run: being told while open, and catching up when it is opened later.
        BranchBoundWindow* b = openFirst ? openSteps() : nullptr;
        test::doInMainWindow(w, what, problem);
        if (!openFirst) {
            b = openSteps();
        }
        QVERIFY(b);
        const QString text = b->paragraphs().constLast();
        // A row may give just a part of the paragraph, so this asks for containment and not
        // equality.
        QVERIFY2(text.contains(last), qPrintable(text));
        QCOMPARE(b->currentStep(), int(StepWindow::allSteps));
        // result() is null when there is nothing solved. Code that reads nodes or rules through it
        // has to know that a run succeeded.
        QCOMPARE(b->result() != nullptr, solved);
    }

    void stepsWalkTheTree() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        // Steps follow the order of solving and not the numbers of the subproblems: 1, 2 (x2 ≤ 1),
        // 4 (x1 ≤ 3), 5 and last 3 (x2 ≥ 2). That is why step 5 shows subproblem 3 below.
        QCOMPARE(b->stepCount(), 5);
        QTest::mouseClick(b->button("next"), Qt::LeftButton);
        QCOMPARE(b->currentStep(), 1);
        QCOMPARE(b->stepLabel()->text(), QStringLiteral("Шаг 1 из 5: задача 1"));
        QTest::mouseClick(b->button("next"), Qt::LeftButton);
        QCOMPARE(b->stepLabel()->text(), QStringLiteral("Шаг 2 из 5: задача 2 (x2 ≤ 1)"));
        QTest::mouseClick(b->button("last"), Qt::LeftButton);
        QCOMPARE(b->stepLabel()->text(), QStringLiteral("Шаг 5 из 5: задача 3 (x2 ≥ 2)"));
        // The paragraph of the step is the one marked.
        const auto marks = b->protocolBox()->extraSelections();
        // Exactly one mark: the one from the previous step has to go when the step changes.
        QCOMPARE(marks.size(), 1);
        QVERIFY(marks.front().cursor.block().text().startsWith(QStringLiteral("Задача 3:")));

        // A click on node 4 (solved third) selects its step.
        BranchTree* tree = b->tree();
        tree->setZoom(1);
        // The click below is sent at a point of the viewport, so the tree is first put at zoom 1
        // and asked to show subproblem 4.
        tree->showStep(b->currentStep(), 4);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->nodePoint(4));
        // Subproblem 4 is solved third, so the click must give step 3; a mix-up of the two
        // numberings would give 4.
        QCOMPARE(b->currentStep(), 3);
        QCOMPARE(b->stepLabel()->text(), QStringLiteral("Шаг 3 из 5: задача 4 (x1 ≤ 3)"));
        QTest::mouseClick(b->button("all"), Qt::LeftButton);
        // Step 0 stands for all steps shown together.
        QCOMPARE(b->currentStep(), 0);
    }

    void graphFollowsTheSelectedStep() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        // Opening the steps alone does not open the graph; the first selected step does.
        QVERIFY(window_->graphWindow() == nullptr);
        b->selectStep(3); // subproblem 4: x2 <= 1, then x1 <= 3
        GraphWindow* g = window_->graphWindow();
        QVERIFY(g);
        QVERIFY(g->isVisible());
        const auto& overlays = g->picture().description().overlays;
        // The region, the strips, the points and their labels all belong to one overlay.
        QCOMPARE(overlays.size(), 1U);
        const analysis::Overlay& o = overlays.front();
        QVERIFY(o.hidesRegion);
        // node() takes the number of a subproblem, here 4, not the step 3 that was selected.
        const analysis::Subproblem& s = b->result()->node(4);
        QCOMPARE(o.areas.front().polygon, s.region);
        QCOMPARE(o.areas.front().fill, analysis::OverlayArea::Fill::region);
        // The strips 1 < x2 < 2 and 3 < x1 < 4 that led here are hatched.
        int hatched = 0;
        for (const analysis::OverlayArea& a : o.areas) {
            hatched += a.fill == analysis::OverlayArea::Fill::hatched ? 1 : 0;
        }
        QCOMPARE(hatched, 2);
        QStringList marks;
        for (const analysis::OverlayPoint& p : o.points) {
            marks << qs(p.at.text() + " " + p.label);
        }
        // At (3; 1) the objective is 5 · 3 + 4 · 1 = 19. The point is whole and the first one
        // found, so it is marked twice: as the solution of subproblem 4 and as the record.
        QCOMPARE(marks, QStringList({"(3; 1) задача 4: ЦФ = 19", "(3; 1) рекорд ЦФ = 19"}));

        // The steps keep the window: the graph only follows.
        b->selectStep(4);
        // Step 4 solves subproblem 5 at (4; 0), where 5 · 4 = 20 beats 19. The record is the last
        // point of the overlay, behind those of the step itself.
        QCOMPARE(g->picture().description().overlays.front().points.back().label,
                 std::string("рекорд ЦФ = 20"));
        QTest::mouseClick(b->button("all"), Qt::LeftButton);
        QVERIFY(g->picture().description().overlays.empty());

        // A step is selected again so that there is an overlay for close() to take away; without
        // it the last check would pass for nothing.
        b->selectStep(2);
        QVERIFY(!g->picture().description().overlays.empty());
        b->close();
        QVERIFY(g->picture().description().overlays.empty());
    }

    void aNewRunGivesTheFullPictureBack() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        // Leaves the window in the middle of a walk, so the checks below see a real reset and not
        // the state it opened with.
        b->selectStep(2);
        GraphWindow* g = window_->graphWindow();
        QVERIFY(g);
        test::loadTextbookRow(window_, "7");
        QCOMPARE(b->currentStep(), int(StepWindow::allSteps));
        QVERIFY(g->picture().description().overlays.empty());
        // Nine subproblems instead of five show that the tree belongs to the new problem and not
        // to the old one.
        QCOMPARE(b->stepCount(), 9);
    }

    void zeroFitsADeepTree() {
        BranchBoundWindow* b = stepsOf(deepPath);
        QVERIFY(b);
        BranchTree* tree = b->tree();
        const int last = static_cast<int>(b->result()->nodes.size());
        // Guards the test's own premise: 500 branchings, each adding two subproblems to the root,
        // would give 1001. A smaller tree might fit the view without any zooming out.
        QVERIFY(last > 1000);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_0);
        const QRect seen = tree->viewport()->rect();
        // nodePoint() answers in viewport coordinates, so the first and the last subproblem lying
        // inside the same rectangle means that both ends are visible together.
        QVERIFY(seen.contains(tree->nodePoint(1)));
        QVERIFY(seen.contains(tree->nodePoint(last)));
        QTest::keyClick(tree, Qt::Key_Plus);
        // The fitted zoom of so deep a tree is very small; a step up from it must still give a
        // usable positive scale and not zero.
        QVERIFY(tree->zoom() > 0);
    }

    // A tree of a thousand subproblems painted into a file asks `stopped` between batches and
    // paints no more once it says so (a save's «Отмена»); else it paints all of the tree.
    void paintingATreeStopsWhenAsked_data() {
        QTest::addColumn<int>("stopAtLook"); // 0: never stopped
        QTest::addColumn<bool>("whole");
        QTest::newRow("never stopped") << 0 << true;
        QTest::newRow("stopped at the first look") << 1 << false;
        QTest::newRow("stopped at the third look") << 3 << false;
    }
    // The same scene is painted twice, once in full as a measure and once under the row's rule for
    // stopping. The scene only borrows the window's result, through a shared_ptr that owns
    // nothing, so nothing here may start a new run or change a rule while the scene is in use.
    void paintingATreeStopsWhenAsked() {
        QFETCH(int, stopAtLook);
        QFETCH(bool, whole);
        BranchBoundWindow* b = stepsOf(deepPath);
        QVERIFY(b);
        // Not owned: the window keeps its result while the test paints it.
        const TreeScene scene(
            std::shared_ptr<const analysis::BranchAndBound>(std::shared_ptr<void>(), b->result()),
            QFont());
        // Records the painting into a QPicture and returns the size of the recording in bytes,
        // which serves as the amount painted. Whether the painting was completed comes back
        // through done.
        const auto paint = [&scene](const std::function<bool()>& stopped, bool& done) {
            QPicture picture;
            QPainter painter(&picture);
            done = scene.paint(painter, scene.bounds(), 0, 0, stopped);
            // The recording is complete only once the painter has ended, so this must come before
            // size().
            painter.end();
            return picture.size();
        };
        bool done = false;
        // An empty function is allowed and means that nobody asks to stop.
        const uint all = paint({}, done);
        QVERIFY(done);
        int looks = 0;
        // With stopAtLook 0 the first condition is false and looks is not even counted. With 3 the
        // answers are no, no, yes.
        const uint painted = paint([&] { return stopAtLook > 0 && ++looks >= stopAtLook; }, done);
        QCOMPARE(done, whole);
        if (whole) {
            QCOMPARE(painted, all);
        } else {
            // Equality also shows that the painting does not ask again after it was told to stop.
            QCOMPARE(looks, stopAtLook);
            // Even the stop at the third look must leave less than a quarter painted, so the looks
            // have to come often enough for a cancel to take effect early.
            QVERIFY2(painted < all / 4,
                     qPrintable(QStringLiteral("%1 of %2").arg(painted).arg(all)));
        }
    }

    void aNewTreeOpensAtItsOwnSize() {
        BranchBoundWindow* b = stepsOf(deepPath);
        QVERIFY(b);
        b->tree()->setFocus();
        QTest::keyClick(b->tree(), Qt::Key_0);
        // Makes sure that the deep tree really was zoomed out; otherwise the 1.0 checked after the
        // new run would prove nothing.
        QVERIFY(b->tree()->zoom() < 0.5);
        test::setProblem(window_, rounding);
        window_->run();
        QCOMPARE(b->tree()->zoom(), 1.0);
        // The scroll position starts afresh as well: the root of the new tree is in view.
        QVERIFY(b->tree()->viewport()->rect().contains(b->tree()->nodePoint(1)));
    }

    // Each choice of a rule box in its words, and the rule it gives the method.
    void rulesAreOfferedInWords_data() {
        // The box is given by its object name and the rule as an int, because the two boxes set
        // values of two different enums.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("rule");
        using analysis::BranchVariable;
        using analysis::NodeOrder;
        QTest::newRow("variable with the larger fraction")
            << "variableRule" << 0 << "с большей дробной частью"
            << static_cast<int>(BranchVariable::largerFraction);
        QTest::newRow("x1 first") << "variableRule" << 1 << "x1, если он дробный"
                                  << static_cast<int>(BranchVariable::x1First);
        QTest::newRow("x2 first") << "variableRule" << 2 << "x2, если он дробный"
                                  << static_cast<int>(BranchVariable::x2First);
        QTest::newRow("depth first, lower branch first")
            << "orderRule" << 0 << "в глубину, сначала «≤»"
            << static_cast<int>(NodeOrder::depthLowerFirst);
        QTest::newRow("depth first, upper branch first")
            << "orderRule" << 1 << "в глубину, сначала «≥»"
            << static_cast<int>(NodeOrder::depthUpperFirst);
        QTest::newRow("best bound first")
            << "orderRule" << 2 << "с наибольшей оценкой" << static_cast<int>(NodeOrder::bestBound);
    }
    void rulesAreOfferedInWords() {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(QString, words);
        QFETCH(int, rule);
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        auto* choices = b->findChild<QComboBox*>(box);
        QVERIFY(choices);
        QCOMPARE(choices->itemText(index), words);
        // Choosing a rule solves the problem anew at once, with no run in the main window. Qt
        // sends no signal when the index is already the current one, so a row that picks the
        // present choice checks the rule already in force.
        choices->setCurrentIndex(index);
        // Taken only after the choice, because a change of rule replaces the result, and a
        // reference from before it would be to the old one.
        const analysis::BranchRules& rules = b->result()->rules;
        QCOMPARE(box == "variableRule" ? static_cast<int>(rules.variable)
                                       : static_cast<int>(rules.order),
                 rule);
        // The label before the box names it and leads the keyboard to it.
        QLabel* label = nullptr;
        for (QLabel* l : b->findChildren<QLabel*>()) {
            // Qt links a label to its control and not the other way round, so the labels are
            // searched for the one whose buddy is this box.
            if (l->buddy() == choices) {
                label = l;
            }
        }
        QVERIFY(label);
        QCOMPARE(label->text(), box == "variableRule" ? QStringLiteral("Ветвить по:")
                                                      : QStringLiteral("Порядок:"));
    }

    // The hint under the tree is the only mention of the zoom keys and the click on a
    // subproblem: it, like every text of the window, stands out by at least 4.5 : 1.
    void everyTextHasContrast() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        // The helper returns the labels that are too faint, so a failure lists them all and not
        // just the first.
        const QStringList faint = test::faintLabels(b);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    void rulesChangeTheTree() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        // A copy and not a reference: the next line replaces the result that holds this order.
        const std::vector<int> lowerFirst = b->result()->order;
        b->orderBox()->setCurrentIndex(1); // depth first, ">=" first
        QCOMPARE(b->result()->rules.order, analysis::NodeOrder::depthUpperFirst);
        // With "≥" first the method goes into x2 ≥ 2 before x2 ≤ 1, so the order differs from the
        // second subproblem on.
        QVERIFY(b->result()->order != lowerFirst);
        QVERIFY(b->paragraphs().constFirst().contains(QStringLiteral("сначала ветвь «≥»")));
        // The rules hold for the next run too.
        window_->run();
        QCOMPARE(b->result()->rules.order, analysis::NodeOrder::depthUpperFirst);
    }

    void keyboardReachesEveryControl() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        // Step 2 of 5 has steps on both sides. A button disabled at either end of the walk would
        // be left out of the Tab order and be missed below.
        b->selectStep(2);
        b->activateWindow();
        // Keyboard focus belongs to the active window, so the Tab presses must wait until this one
        // is it.
        QVERIFY(QTest::qWaitForWindowActive(b));
        b->variableBox()->setFocus();
        QStringList reached;
        // Fourteen presses are more than the ten names looked for, so the loop may pass other
        // controls too. The test asks that each name is reached, not in which order.
        for (int i = 0; i < 14; ++i) {
            // Each press goes to the control that has the focus now. A protocol box that took Tab
            // as text would hold the focus, and the controls behind it would not be reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        for (const char* name : {"orderRule", "tree", "protocol", "first", "previous", "next",
                                 "last", "all", "copy", "save"}) {
            QVERIFY2(reached.contains(QString::fromLatin1(name)), name);
        }
        QTest::keyClick(b, Qt::Key_Right, Qt::AltModifier);
        // Alt+Right moves one step on from the step 2 selected above, wherever in the window the
        // focus has ended up.
        QCOMPARE(b->currentStep(), 3);
    }

    void copyTakesTheProtocol() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        QTest::mouseClick(b->button("copy"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Задача: max ЦФ = 5x1 + 4x2 при 6x1 + 4x2 ≤ 24")));
        // The clipboard gets plain LF with an empty line between paragraphs; the CR LF form is for
        // the saved file.
        QVERIFY(copied.contains(QStringLiteral("\n\nЗадача 4: задача 2 и x1 ≤ 3")));
        // The copied text has no line end after its last paragraph.
        QVERIFY(copied.endsWith(QStringLiteral("(4; 0).")));
    }

    // A PDF drawn with the windows' own font engine left that engine's new glyphs a quarter of
    // their size in every window, menus and lists included, until the program ended.
    void savingPdfLeavesTheWindowsTextItsSize() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        QTemporaryDir dir;
        // An empty string means that the save succeeded; otherwise the text is the reason for the
        // failure.
        QCOMPARE(b->savePdfTo(dir.filePath("bb.pdf")), QString());
        // A list not shown before, so none of its glyphs was drawn before the PDF.
        auto* choices = b->findChild<QComboBox*>("orderRule");
        QVERIFY(choices);
        choices->showPopup();
        QAbstractItemView* list = choices->view();
        // The list is a window of its own, and it has to be on the screen before its picture is
        // taken.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect row = list->visualRect(list->model()->index(1, 0));
        const QImage image = list->grab(row).toImage();
        choices->hidePopup();
        // The two start crossed over, so a picture with no dark pixel gives a height below zero
        // and fails the check instead of passing it.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel darker than the middle grey counts as part of a letter, which finds the
                // top and bottom rows of the text.
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Letters of normal size fill at least two thirds of the font's ascent, while letters at a
        // quarter of their size stay far below that.
        QVERIFY(bottom - top + 1 >= QFontMetrics(list->font()).ascent() * 2 / 3);
    }

    void savesTextAndPdf() {
        BranchBoundWindow* b = stepsOf(rounding);
        QVERIFY(b);
        QTemporaryDir dir;
        QCOMPARE(b->saveTextTo(dir.filePath("bb.txt")), QString());
        const QByteArray bytes = test::fileBytes(dir.filePath("bb.txt"));
        QVERIFY(bytes.startsWith(QStringLiteral("Задача: max ЦФ = 5x1 + 4x2").toUtf8()));
        // An empty line between paragraphs in a file is two CR LF pairs.
        QVERIFY(bytes.contains("\r\n\r\n"));
        // Unlike the copied text, the file has a line end after its last line too.
        QVERIFY(bytes.endsWith(QStringLiteral("(4; 0).\r\n").toUtf8()));

        QCOMPARE(b->savePdfTo(dir.filePath("bb.pdf")), QString());
        const QByteArray data = test::fileBytes(dir.filePath("bb.pdf"));
        QVERIFY(data.startsWith("%PDF-"));
        // The problem with the tree, the graph after the last step, the protocol.
        QCOMPARE(test::pdfPageCount(data), 3);
    }
};

// Creates a full QApplication, which widgets, the clipboard and the focus checks need.
QTEST_MAIN(BranchBoundTest)
#include "branch_bound_test.moc"
