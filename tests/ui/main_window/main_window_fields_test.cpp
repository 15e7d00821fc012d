// The main window's boxes as a user types into them: focus order, what each box feeds, how a
// box says it reads its text and when it refuses a run.
#include "screens/control_tables.h"
#include "tests/ui/main_window/main_window_test.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

namespace {

// The twelve parameters read straight from the record, not through the program's own field
// mapping, and the box that must feed each, by the name the user knows it by.
std::array<int, 12> parameters(const ProblemState& s) {
    // The order must match `boxOfParameter` index by index: place 2 is `fl.first` and goes with
    // "txt_f1l", place 5 is `fl.second` and goes with "txt_f2l". Swapping entries in one list
    // alone makes the per-box test fail.
    return {s.f1.first, s.f1.second, s.fl.first,  s.f2.first,   s.f2.second, s.fl.second,
            s.Mx1,      s.Mx2,       s.x1r.first, s.x1r.second, s.x2r.first, s.x2r.second};
}
const std::array<const char*, 12> boxOfParameter{"txt_f1x1", "txt_f1x2",  "txt_f1l",  "txt_f2x1",
                                                 "txt_f2x2", "txt_f2l",   "txt_Mx1",  "txt_Mx2",
                                                 "txt_x1st", "txt_x1end", "txt_x2st", "txt_x2end"};

} // namespace

// Each test opens its own window through the base class and then compares what a box shows with
// the values in `state()`. Tests with a `_data` partner run once per row, with a fresh window for
// every row.
class MFFieldsTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void startUpState() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("ZENTRAVIK V." ZENTRAVIK_PROJECT_VERSION));
        for (const QString& name : fourteenBoxes) {
            QVERIFY2(boxText(w, name).isEmpty(), qPrintable(name));
        }
        // The cast relies on the `Field` values running without gaps from 0 to `fieldCount` - 1.
        for (int f = 0; f < fieldCount; ++f) {
            QCOMPARE(w->state().parameter(static_cast<Field>(f)), 0);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txt_x1st"));
    }

    void tabCycle() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        // Sixteen stops, the fourteen boxes and two buttons, with the first repeated at the end to
        // prove that the cycle closes. The order is not that of the names: "txt_f2l" comes
        // straight after "txt_f1l", before the other two boxes of its row.
        const QStringList order{"txt_x1st", "txt_x1end", "txt_out",  "txt_x2st", "txt_x2end",
                                "txt_Mx1",  "txt_Mx2",   "txt_f1x1", "txt_f1x2", "txt_f1l",
                                "txt_f2l",  "txt_f2x1",  "txt_f2x2", "start",    "clr",
                                "txt_answ", "txt_x1st"};
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            // Tab is sent to the widget that has focus now, so each step starts where the last one
            // ended, and the first wrong stop ends the test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        QVERIFY(boxText(w, "txt_out").isEmpty()); // Tab moved on, it inserted nothing
        QVERIFY(boxText(w, "txt_answ").isEmpty());
    }

    // The state is compared after every key, going 1, 12 and back to 1, so a window that read its
    // boxes only on leaving them or on a run would fail.
    void typingFollowsEachKeystroke() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QTest::keyClick(w->fieldBox(Field::f1l), Qt::Key_1);
        QCOMPARE(w->state().fl.first, 1);
        QTest::keyClick(w->fieldBox(Field::f1l), Qt::Key_2);
        QCOMPARE(w->state().fl.first, 12);
        QTest::keyClick(w->fieldBox(Field::f1l), Qt::Key_Backspace);
        QCOMPARE(w->state().fl.first, 1);
    }

    void eachBoxFeedsItsOwnParameter_data() {
        QTest::addColumn<int>("parameter");
        for (std::size_t i = 0; i < boxOfParameter.size(); ++i) {
            QTest::newRow(boxOfParameter[i]) << static_cast<int>(i);
        }
    }

    void eachBoxFeedsItsOwnParameter() {
        QFETCH(int, parameter);
        MainWindow* w = openWindow();
        QVERIFY(w);
        auto* box = w->findChild<QLineEdit*>(
            QLatin1String(boxOfParameter[static_cast<std::size_t>(parameter)]));
        QVERIFY(box);
        QTest::keyClicks(box, "-123");
        const auto values = parameters(w->state());
        // All twelve values are compared, not only the one expected to change: a box that feeds
        // the wrong parameter, or two at once, shows up as a -123 where 0 belongs.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(values[static_cast<std::size_t>(i)], i == parameter ? -123 : 0);
        }
    }

    void textSetFromCode_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("signed form") << int(Field::Mx1) << " 57" << 57;
        QTest::newRow("negative") << int(Field::f2x2) << "-2" << -2;
        // 2.5 lies halfway between 2 and 3 and goes to the even one; rounding halves up would give
        // 3.
        QTest::newRow("half to even") << int(Field::x1end) << "2.5" << 2;
        QTest::newRow("empty") << int(Field::x2st) << "" << 0;
    }

    void textSetFromCode() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, value);
        MainWindow* w = openWindow();
        QVERIFY(w);
        // The "empty" row sets this same field, so its 0 must replace a 9. Without this line it
        // would pass on the starting value alone.
        w->fieldBox(Field::x2st)->setText("9");
        w->setFieldText(static_cast<Field>(field), text.toStdString());
        QCOMPARE(int(w->state().parameter(static_cast<Field>(field))), value);
        // The box keeps the text exactly as given, leading blank included: " 57" stays " 57"
        // though the state holds 57.
        QCOMPARE(w->fieldBox(static_cast<Field>(field))->text(), text);
    }

    // The worked example is loaded so that a run, if either key started one, would leave text in
    // the output boxes. The visibility check covers Esc closing the window.
    void enterAndEscRunNothing() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QTest::keyClick(w->fieldBox(Field::x2end), Qt::Key_Return);
        QTest::keyClick(w->fieldBox(Field::x2end), Qt::Key_Escape);
        QVERIFY(boxText(w, "txt_out").isEmpty());
        QVERIFY(boxText(w, "txt_answ").isEmpty());
        QVERIFY(w->isVisible());
    }

    // 40000 is above 32767, so the state keeps the example's 20 while the box shows the rejected
    // text. The run must then be refused instead of quietly computing with that 20, and a good
    // value must bring back colour, tooltip and runs.
    void outOfRangeBoxTurnsRedAndRefusesTheRun() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::f1l);
        const QColor normal = box->palette().color(QPalette::Base);
        box->setText("40000");
        QCOMPARE(w->state().fl.first, 20); // last good value kept
        QVERIFY(box->palette().color(QPalette::Base) != normal);
        QVERIFY(box->toolTip().contains("-32768"));

        // The old text makes the next check meaningful: a refused run must also clear the previous
        // report, so that it can't be taken for the answer to the new input.
        w->findChild<QPlainTextEdit*>("txt_out")->setPlainText("old");
        w->run();
        QVERIFY(boxText(w, "txt_out").isEmpty());
        QCOMPARE(boxText(w, "txt_answ"),
                 QStringLiteral("Ошибка: правая часть ограничения 1 — число вне диапазона от "
                                "-32768 до 32767."));

        box->setText("21");
        QCOMPARE(box->palette().color(QPalette::Base), normal);
        QCOMPARE(box->toolTip(), QStringLiteral("Правая часть ограничения 1"));
        w->run();
        QVERIFY(boxText(w, "txt_answ").startsWith("Максимум ЦФ ="));
    }

    // `tip` is only the line about how the text is read; the test adds the box's name and the note
    // for an empty box. An empty `tip` also means that the box keeps its normal colour.
    void boxSaysHowItReads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("fraction") << "2.5"
                                  << "Читается как 2 (дробная часть округлена)";
        // Here 2 comes from stopping at the comma, not from rounding as with "2.5", so the tip
        // names the place where reading stopped and adds the hint about the point.
        QTest::newRow("comma") << "2,5"
                               << "Читается как 2: после «2» ввод не читается (дробную часть "
                                  "отделяют точкой)";
        QTest::newRow("trailing letters") << "2x"
                                          << "Читается как 2: после «2» ввод не читается";
        QTest::newRow("no number") << "abc"
                                   << "Читается как 0: число не найдено";
        // Blanks between digits are skipped and do not end the number, so this reads as 12, not 1.
        QTest::newRow("blanks inside") << "1 2"
                                       << "Читается как 12: пробелы пропущены";
        QTest::newRow("signed form") << " 57"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    // The tooltip names the box first, then says how it reads; an empty box reads as 0 and
    // says so, and a screen reader hears the name.

    void boxSaysHowItReads() {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        MainWindow* w = openWindow();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::f2l);
        const QColor normal = box->palette().color(QPalette::Base);
        // Setting and clearing gives the box a text change even in the "empty" row, where
        // `keyClicks` types nothing; without it that row would only see the tooltip from start-up.
        box->setText("7");
        box->clear();
        QTest::keyClicks(box, text);
        QCOMPARE(box->accessibleName(), QStringLiteral("Правая часть ограничения 2"));
        // The expected tooltip grows line by line: "2x" gives the name and the tip, " 57" the name
        // alone, and empty text the name and the note about 0.
        QCOMPARE(box->toolTip(), QStringLiteral("Правая часть ограничения 2") +
                                     (tip.isEmpty() ? QString() : "\n" + tip) +
                                     (text.isEmpty() ? "\nПустое поле читается как 0." : ""));
        const QColor base = box->palette().color(QPalette::Base);
        if (tip.isEmpty()) {
            QCOMPARE(base, normal);
        } else {
            // Hue is in degrees, where 30 to 55 runs from orange to yellow, and lightness goes up
            // to 255, so above 180 is pale. The ranges let the exact shade change without breaking
            // the test.
            QVERIFY2(base.hue() >= 30 && base.hue() <= 55 && base.lightness() > 180,
                     qPrintable(base.name())); // pale amber
        }
    }

    // "4 000" reads as 4000, in range but with a skipped blank, hence amber. "4 0000" has a
    // skipped blank too but reads as 40000, out of range, so red and the range message replace the
    // amber ones. Going back through "4 000" to "4000" shows that each state is left fully.
    void redWinsOverAmber() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::f1x2);
        const QColor normal = box->palette().color(QPalette::Base);
        box->setText("4 000");
        const QColor amber = box->palette().color(QPalette::Base);
        const QString name = QStringLiteral("Коэффициент при x2 в ограничении 1\n");
        QCOMPARE(box->toolTip(), name + "Читается как 4000: пробелы пропущены");
        box->setText("4 0000"); // skipped blanks, and out of range
        const QColor red = box->palette().color(QPalette::Base);
        // Red sits where the hue circle closes, so both ends, near 0 and near 359, count.
        QVERIFY2(red.hue() <= 10 || red.hue() >= 350, qPrintable(red.name()));
        QVERIFY(red != amber);
        QCOMPARE(box->toolTip(), name + "Допустимы целые числа от -32768 до 32767.");
        // The refused 40000 leaves the last good value, the 4000 read from "4 000".
        QCOMPARE(w->state().f1.second, 4000);
        box->setText("4 000");
        QCOMPARE(box->palette().color(QPalette::Base), amber);
        box->setText("4000");
        QCOMPARE(box->palette().color(QPalette::Base), normal);
        // `trimmed` drops the line break that ends `name`: a box read without remarks shows its
        // name and no empty second line.
        QCOMPARE(box->toolTip(), name.trimmed());
    }

    // Run at scale 1 (the window fits the offscreen screen: nothing changes) and, as its own
    // test, at scale 2 (it does not: the controls scroll inside a window that fits).
    void windowFitsTheScreensFreeArea() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        auto* client = w->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        const QSize controls(screens::px(screens::mainClientWidth),
                             screens::px(screens::mainClientHeight));
        QCOMPARE(client->size(), controls); // the controls keep their size either way
        const QRect available = w->screen()->availableGeometry();
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("clientScroll"));
        // An allowance for the title bar worked out from the font: a font height of 16 gives 2 *
        // 16 + 8 = 40 pixels.
        const int titleBar = 2 * w->fontMetrics().height() + 8;
        // The test works out from the screen which layout to expect. If the controls, the menu bar
        // and the allowances for the frame fit, there must be no scroll area and `client` itself
        // is the central widget; otherwise the checks below apply.
        if (controls.width() + 8 <= available.width() &&
            controls.height() + w->menuBar()->height() + titleBar <= available.height()) {
            QVERIFY(!scroll);
            QCOMPARE(w->centralWidget(), client);
            return;
        }
        QVERIFY(scroll);
        // The window is held to the same allowances as in the condition above, so its frame and
        // title bar have room too.
        QVERIFY(w->width() + 8 <= available.width());
        QVERIFY(w->height() + titleBar <= available.height());
        // The answer box, the last control, can be scrolled into sight.
        QWidget* answer = w->findChild<QWidget*>(QStringLiteral("txt_answ"));
        QVERIFY(answer);
        // `mapTo` gives the box's place in viewport coordinates after scrolling, so it has to be
        // taken after this call. Intersecting is enough: the box need not be wholly in view.
        scroll->ensureWidgetVisible(answer, 0, 0);
        const QRect shown(answer->mapTo(scroll->viewport(), QPoint(0, 0)), answer->size());
        QVERIFY2(scroll->viewport()->rect().intersects(shown), "answer box out of reach");
    }
};

QTEST_MAIN(MFFieldsTest)
#include "main_window_fields_test.moc"
