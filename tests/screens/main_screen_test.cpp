/*
 * Drives the main window's model with no window: a test types texts or loads a handbook problem,
 * then reads back the answer, the report, the file to save, the branch-and-bound result or the
 * graph's message. Typed texts need a call to run(), while loadTextbook fills the boxes and solves
 * at once. Tests start from a fresh MainScreen, so nothing carries over between them. Within a
 * test the order matters, since a new run, a clear or new branch rules change what the getters
 * give.
 */
#include "presets/presets.h"
#include "screens/main_screen.h"
#include "test_support/row_name.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::screens {
namespace {

// Puts the texts into the boxes in the order of Field, which the array must share. It does not
// solve anything, so a test calls run() after it.
void type(MainScreen& s, const ProblemTexts& texts) {
    for (int f = 0; f < fieldCount; ++f) {
        s.setFieldText(static_cast<Field>(f), texts[static_cast<std::size_t>(f)]);
    }
}

TEST(MainScreen, AsksForTheHandbookNumberWithoutTouchingTheProblem) {
    MainScreen s;
    type(s, textbookProblems[0]);
    s.run();
    const std::string report = s.report();
    const MainScreen::Prompt prompt = s.textbookPrompt();
    EXPECT_EQ(prompt.text, "Введите номер задания (1 - 10)");
    EXPECT_EQ(prompt.title, "Какой вариант?");
    EXPECT_EQ(s.report(), report);
    // (5, 0) just meets the first constraint, 4·5 + 5·0 = 20, and gives 3·5 + 3·0 = 15.
    EXPECT_EQ(s.answer(), "Максимум ЦФ = 15 при ( 5, 0),.");
    EXPECT_TRUE(s.canSave());
    EXPECT_EQ(s.takeWarning(), "");
}

TEST(MainScreen, LoadsTheHandbookProblemTheUserNames) {
    MainScreen s;
    s.loadTextbook("7");
    EXPECT_EQ(s.fieldText(Field::f1l), "30");
    // Three points tie, and the answer lists them all: 2·x1 + x2 is 8 + 4, 10 + 2 and 12 + 0.
    EXPECT_EQ(s.answer(), "Максимум ЦФ = 12 при ( 4, 4), при ( 5, 2), при ( 6, 0),.");
    EXPECT_EQ(s.lastEnd(), RunEnd::Solved);
}

TEST(MainScreen, SaysOnceThatANumberNamesNoProblemAndKeepsTheProblem) {
    MainScreen s;
    s.loadTextbook("3");
    const std::string answer = s.answer();
    s.loadTextbook("11");
    EXPECT_EQ(s.takeWarning(), "Нет задания с номером «11». Введите число от 1 до 10.");
    // Taking the warning clears it, so the second call gives an empty text.
    EXPECT_EQ(s.takeWarning(), "");
    EXPECT_EQ(s.answer(), answer);
    EXPECT_EQ(s.fieldText(Field::x1end), "4");
}

TEST(MainScreen, ClearEmptiesEveryBoxAndLeavesNothingToSave) {
    MainScreen s;
    s.loadTextbook("10");
    // A number past 32767 goes in first, so the loop below also shows that Clear resets the look
    // of a box.
    s.setFieldText(Field::Mx1, "99999");
    s.clearAll();
    for (int f = 0; f < fieldCount; ++f) {
        EXPECT_EQ(s.fieldText(static_cast<Field>(f)), "");
        EXPECT_EQ(s.look(static_cast<Field>(f)), Look::Plain);
        EXPECT_EQ(s.state().parameter(static_cast<Field>(f)), 0);
    }
    EXPECT_EQ(s.report(), "");
    EXPECT_EQ(s.answer(), "");
    EXPECT_TRUE(s.state().feasible.empty());
    EXPECT_FALSE(s.canSave());
    EXPECT_EQ(s.reportFile(), "");
}

TEST(MainScreen, SavesTheWholeRunWithItsAnswerAndNothingForARefusedOne) {
    MainScreen s;
    s.loadTextbook("9");
    const std::string file = s.reportFile();
    EXPECT_TRUE(file.starts_with("Исходные даные:\r\n")) << file;
    EXPECT_TRUE(file.ends_with("3,2: 1 облом,2 облом,\r\n\r\nМаксимум ЦФ = 4 при ( 0, 2),.\r\n"))
        << file;
    // 40000 is past 32767, so the new run is refused and the solved run before it can no longer be
    // saved.
    s.setFieldText(Field::f1l, "40000");
    s.run();
    EXPECT_EQ(s.lastEnd(), RunEnd::Refused);
    EXPECT_FALSE(s.canSave());
}

TEST(MainScreen, SavesTheHeaderAndTheErrorOfARunStoppedAtALimit) {
    MainScreen s;
    // x1 starts at 199, and 200·199 = 39800 is past 32767, so the first constraint overflows
    // before any point is reported.
    type(s, {"200", "0", "0", "0", "0", "0", "0", "0", "199", "200", "0", "0"});
    s.run();
    EXPECT_EQ(s.lastEnd(), RunEnd::Stopped);
    const std::string file = s.reportFile();
    EXPECT_NE(file.find("x2=( 0, 0);\r\n\r\n\r\nОшибка: Переполнение в ограничении 1"),
              std::string::npos)
        << file;
}

TEST(MainScreen, BranchRulesSolveTheMethodAgain) {
    MainScreen s;
    s.loadTextbook("7");
    // Copied rather than kept as a pointer, so the first solution is still there to compare after
    // the rules change.
    const analysis::BranchAndBound lowerFirst = *s.branchAndBound();
    const std::vector<std::string> lowerProtocol = s.branchAndBoundProtocol()->paragraphs;
    const analysis::BranchRules upper{analysis::BranchVariable::largerFraction,
                                      analysis::NodeOrder::depthUpperFirst};
    s.setBranchRules(upper);
    EXPECT_EQ(s.branchRules(), upper);
    EXPECT_EQ(s.branchAndBound()->rules, upper);
    // No run() in between: setting the rules solves again by itself. Problem 7 suits this test
    // because the two rules visit its nodes in different orders.
    EXPECT_NE(s.branchAndBound()->order, lowerFirst.order);
    EXPECT_NE(s.branchAndBoundProtocol()->paragraphs, lowerProtocol);
    // A new run keeps the rules chosen.
    s.run();
    EXPECT_EQ(s.branchAndBound()->rules, upper);
    s.setBranchRules({});
    EXPECT_EQ(s.branchAndBound()->order, lowerFirst.order);
    EXPECT_EQ(s.branchAndBoundProtocol()->paragraphs, lowerProtocol);
}

TEST(MainScreen, GraphSaysWhatToDoBeforeARunAndAfterClear) {
    MainScreen s;
    EXPECT_EQ(s.picture().message, "Здесь будет график задачи. Нажмите «Перебрать» в главном окне "
                                   "или выберите пример в меню «Примеры».");
    s.loadTextbook("1");
    EXPECT_EQ(s.picture().message, "");
    s.clearAll();
    EXPECT_EQ(s.picture().message,
              "Поля очищены: задачи нет. Введите задачу и нажмите «Перебрать» в главном окне или "
              "выберите пример в меню «Примеры».");
}

struct LookCase {
    const char* name;
    const char* text;
    Look look;
    const char* tip;
};

class MainScreenLookTest : public testing::TestWithParam<LookCase> {};

TEST_P(MainScreenLookTest, ShowsHowTheBoxReads) {
    MainScreen s;
    s.setFieldText(Field::f2l, GetParam().text);
    EXPECT_EQ(s.look(Field::f2l), GetParam().look);
    EXPECT_EQ(s.tip(Field::f2l), GetParam().tip);
}

// 32768 is the first whole number above the range, and 2.5 reads as 2, not 3.
INSTANTIATE_TEST_SUITE_P(Table, MainScreenLookTest,
                         testing::Values(LookCase{"Plain", "12", Look::Plain, ""},
                                         LookCase{"Fraction", "2.5", Look::Hint,
                                                  "Читается как 2 (дробная часть округлена)"},
                                         LookCase{"OutOfRange", "32768", Look::OutOfRange,
                                                  "Допустимы целые числа от -32768 до 32767."}),
                         test::RowName{});

} // namespace
} // namespace zv::screens
