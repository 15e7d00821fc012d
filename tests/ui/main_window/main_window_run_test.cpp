// Runs from the main window: the button, F5, Clear, the limits shown in the answer, and the
// buttons' faces.
#include "core/enumeration.h"
#include "tests/ui/main_window/main_window_test.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

// Drives the main window as a user would and compares the text of its report and answer boxes with
// a run of the enumeration made outside the window, with fixed strings, or with an earlier run in
// the window. MainWindowTest supplies the window and deletes it after a test, so the slots share
// no results. The output boxes may still be filling when a run returns; targetText finishes the
// fill before it reads, which boxText does not do.
class MFRunTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void workedExampleThroughTheButton() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);

        // The expected text comes from runEnumeration itself, fed the same numbers without a
        // window; the fixed strings below then pin the wording, which that comparison alone would
        // let drift.
        ProblemState expected = zv::test::makeState(zv::test::workedExample);
        StringTarget report;
        StringTarget answer;
        runEnumeration(expected, report, answer);

        QCOMPARE(targetText(w, "txt_out"), report.view());
        QCOMPARE(targetText(w, "txt_answ"), std::string("Максимум ЦФ = 15 при ( 5, 0),."));
        QVERIFY(report.view().starts_with("Исходные даные:\r\nЦелевая функция: max( 3x1 +  3x2);"));
        QVERIFY(report.view().ends_with("\r\n5,4: 1 облом,2 облом,"));
        // The constraints are 4x1 + 5x2 ≤ 20 and x1 + 6x2 ≤ 12: six points hold with x2 = 0, four
        // with x2 = 1 and one with x2 = 2, which makes 11.
        QCOMPARE(w->state().feasible.size(), std::size_t{11});
    }

    void clearAfterARunTwice() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        w->run();
        QVERIFY(!boxText(w, "txt_out").isEmpty());
        // The second pass presses Clear on a window that is already empty.
        for (int pass = 0; pass < 2; ++pass) {
            QTest::mouseClick(w->findChild<QPushButton*>("clr"), Qt::LeftButton);
            for (const QString& name : fourteenBoxes) {
                QVERIFY2(boxText(w, name).isEmpty(), qPrintable(name));
            }
            for (int f = 0; f < fieldCount; ++f) {
                QCOMPARE(w->state().parameter(static_cast<Field>(f)), 0);
            }
            QVERIFY(w->state().feasible.empty());
        }
    }

    void amberBoxesRunAsTheirValues() {
        // The worked example written in ways that read the same.
        const std::pair<Field, const char*> texts[] = {
            {Field::Mx1, "3.0"}, {Field::Mx2, "3x"},   {Field::f1x1, " 4 "}, {Field::f1x2, "5,9"},
            {Field::f1l, "2 0"}, {Field::f2x1, "1e9"}, {Field::f2x2, "6.4"}, {Field::f2l, "+12abc"},
            {Field::x1st, "-"},  {Field::x1end, "5."}, {Field::x2st, "abc"}, {Field::x2end, "4.5"}};
        MainWindow* plain = openWindow();
        QVERIFY(plain);
        typeWorkedExample(plain);
        plain->run();
        const std::string report = targetText(plain, "txt_out");
        const std::string answer = targetText(plain, "txt_answ");
        QTemporaryDir dir;
        QVERIFY(plain->saveReportTo(dir.filePath("plain.txt")));
        // openWindow overwrites window_, and cleanup deletes only the main window held there, so
        // the first one has to go here, once its texts and file have been taken.
        delete plain;

        MainWindow* w = openWindow();
        QVERIFY(w);
        int amber = 0;
        for (const auto& [field, text] : texts) {
            QTest::keyClicks(w->fieldBox(field), QString::fromLatin1(text));
            amber +=
                w->fieldBox(field)->toolTip().contains('\n') ? 1 : 0; // a reading below the name
        }
        QCOMPARE(amber, 11); // all but " 4 "
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);
        QCOMPARE(targetText(w, "txt_out"), report);
        QCOMPARE(targetText(w, "txt_answ"), answer);
        QVERIFY(w->saveReportTo(dir.filePath("amber.txt")));
        QCOMPARE(fileBytes(dir.filePath("amber.txt")), fileBytes(dir.filePath("plain.txt")));
    }

    void buttonFacesAreFlatAndStartIsBold() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        for (const char* name : {"start", "clr"}) {
            auto* button = w->findChild<QPushButton*>(name);
            const QImage face = button->grab().toImage();
            // Near the top and the bottom of the face, clear of the bevel and the text: the
            // style's gradient would differ there.
            for (const int y : {4, face.height() - 5}) {
                QCOMPARE(face.pixelColor(face.width() / 8, y), QColor(192, 192, 192));
            }
        }
        // Bold must show: the stand-in script face has no bold of its own.
        auto* start = w->findChild<QPushButton*>("start");
        QVERIFY(start->font().bold());
        // The two pictures differ in the font's weight alone, so unequal images mean that bold
        // changes what is drawn.
        const QImage bold = start->grab().toImage();
        QFont regular = start->font();
        regular.setBold(false);
        start->setFont(regular);
        QVERIFY(start->grab().toImage() != bold);
    }

    void runLimitShownInTheAnswer() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        // 200 × 200 = 40000 is past 32767, so the run stops at its first point. The boxes left
        // empty read as 0, which gives x2 the single value 0.
        w->setFieldText(Field::f1x1, "200");
        w->setFieldText(Field::x1st, "200");
        w->setFieldText(Field::x1end, "200");
        w->run();
        QCOMPARE(boxText(w, "txt_answ"),
                 QStringLiteral("Ошибка: Переполнение в ограничении 1 при x1 = 200, x2 = 0: "
                                "значение вне диапазона от -32768 до 32767. Перебор остановлен."));
        // The stop comes before the first point's line is written, so the report ends with its
        // head.
        QVERIFY(targetText(w, "txt_out").ends_with("x2=( 0, 0);\r\n"));
    }

    void f5RunsAsTheButtonDoes() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        // The key goes to an input box, not to the window, so F5 has to work while the user is
        // still typing there.
        QTest::keyClick(w->fieldBox(Field::x2end), Qt::Key_F5);
        const QString report = boxText(w, "txt_out");
        const QString answer = boxText(w, "txt_answ");
        QCOMPARE(answer, QStringLiteral("Максимум ЦФ = 15 при ( 5, 0),."));
        // Emptied so that a click which did nothing could not pass on the text left by F5.
        w->findChild<QPlainTextEdit*>("txt_out")->clear();
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);
        QCOMPARE(boxText(w, "txt_out"), report);
        QCOMPARE(boxText(w, "txt_answ"), answer);
    }
};

QTEST_MAIN(MFRunTest)
#include "main_window_run_test.moc"
