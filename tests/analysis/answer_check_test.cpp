// «Проверить мой ответ»: each verdict from a problem and what a student typed into the two boxes.
#include "analysis/answer_check.h"
#include "tests/analysis/problems.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::analysis {
namespace {

// max x1 + x2, 2x1 + 2x2 <= 7, x1 <= 5 over 0..5: 3 at four points, 7/2 along a whole edge.
const Parameters fourOptima{
    .Mx1 = 1, .Mx2 = 1, .f1 = {2, 2}, .f2 = {1, 0}, .fl = {7, 5}, .x1r = {0, 5}, .x2r = {0, 5}};

// Parses both boxes and judges them, so each row below covers the two readers as well as
// checkAnswer. The readers return a variant whose index 0 holds the parsed value. The checks here
// are EXPECT because an ASSERT macro does a bare return, which compiles only in a void function.
AnswerCheck check(const Parameters& p, const std::string& value, const std::string& points) {
    const auto v = readTypedValue(value);
    const auto q = readTypedPoints(points);
    EXPECT_EQ(v.index(), 0U) << value;
    EXPECT_EQ(q.index(), 0U) << points;
    // Unreadable text has already been reported above. Leaving here keeps std::get<0> from
    // throwing, and the caller then compares a default AnswerCheck.
    if (v.index() != 0 || q.index() != 0) {
        return {};
    }
    return checkAnswer(p, {std::get<0>(v), std::get<0>(q)});
}

TEST(AnswerCheck, EachVerdictFromATypedAnswer) {
    struct Case {
        // A reference, so the problem must outlive the row. Each row binds to an object at
        // namespace scope, never to a temporary.
        const Parameters& problem;
        const char* value;
        const char* points;
        AnswerVerdict verdict;
        const char* text; // the whole text, or empty to check the verdict alone
    };
    const Parameters& r = problems::roundingMistake; // 20 at (4; 0); 21 at (3; 3/2)
    // Many rows meet several conditions at once and so fix which verdict wins. (7; 0) also breaks
    // 6x1 + 4x2 <= 24, yet the range is reported. (4; 1) with 24 has the right value for its
    // point, but the constraint comes first. (2; 2) with 20 names the true maximum and is still a
    // mismatch, because ЦФ there is 18. (1/2; 1/3) is rejected as not integer before its value 5
    // is compared.
    const Case cases[] = {
        {r, "20", "(4; 0)", AnswerVerdict::right, "Верно: максимум ЦФ = 20 при (4; 0)."},
        {r, " 20 ", "4, 0", AnswerVerdict::right, ""},
        {r, "", "", AnswerVerdict::nothingTyped, ""},
        {r, "21", "(3; 3/2)", AnswerVerdict::continuousGiven,
         "Точка (3; 3/2) — оптимум задачи без условия целочисленности. Нужен целочисленный "
         "оптимум: x1 и x2 — целые числа, и максимум может оказаться в другой точке."},
        {r, "21", "(3; 1,5)", AnswerVerdict::continuousGiven, ""},
        {r, "21", "", AnswerVerdict::continuousGiven, ""},
        {r, "19", "(3; 1)", AnswerVerdict::roundedContinuous,
         "Точка (3; 1) — округление оптимума задачи без условия целочисленности (3; 3/2), но "
         "округление не даёт целочисленного оптимума: ЦФ = 19, на 1 меньше максимума. Ошибка — "
         "в округлении."},
        {r, "18", "(2; 2)", AnswerVerdict::notOptimal,
         "Точка (2; 2) допустима, но не оптимальна: ЦФ = 18, на 2 меньше максимума. Оптимум — в "
         "другой точке."},
        {r, "20", "(2; 2)", AnswerVerdict::valueMismatch,
         "В точке (2; 2) ЦФ = 18, а не 20. Точка (2; 2) допустима, но не оптимальна: ЦФ = 18, "
         "на 2 меньше максимума. Оптимум — в другой точке."},
        {r, "21", "(4; 0)", AnswerVerdict::valueMismatch, "В точке (4; 0) ЦФ = 20, а не 21."},
        {r, "35", "(7; 0)", AnswerVerdict::outOfRange,
         "Точка (7; 0) вне диапазона: x1 должно быть от 0 до 6."},
        {r, "5", "(1; -1)", AnswerVerdict::outOfRange, ""},
        {r, "24", "(4; 1)", AnswerVerdict::breaksConstraint,
         "Точка (4; 1) нарушает ограничение 1: 6·4 + 4·1 = 28 > 24, на 4 больше правой части."},
        {r, "4", "(0; 4)", AnswerVerdict::breaksConstraint,
         "Точка (0; 4) нарушает ограничение 2: 1·0 + 2·4 = 8 > 6, на 2 больше правой части."},
        {r, "23", "(3; 2)", AnswerVerdict::breaksConstraint,
         "Точка (3; 2) нарушает оба ограничения: первое на 2, второе на 1."},
        {r, "", "(4; 0)", AnswerVerdict::missingValue, ""},
        {r, "20", "", AnswerVerdict::valueRight, ""},
        {r, "25", "", AnswerVerdict::valueTooLarge, ""},
        {r, "10", "", AnswerVerdict::valueTooSmall, ""},
        {r, "5", "(1/2; 1/3)", AnswerVerdict::notInteger, ""},
        {fourOptima, "3", "(1; 2)", AnswerVerdict::severalOptima,
         "Верно, но не все точки: есть ещё точки с тем же значением: 3."},
        {fourOptima, "3", "(1; 2) (1; 2)", AnswerVerdict::severalOptima, ""},
        {fourOptima, "3", "(0; 3), (1; 2), (2; 1), (3; 0)", AnswerVerdict::right, ""},
        {fourOptima, "7/2", "(7/4; 7/4)", AnswerVerdict::continuousGiven, ""},
        {fourOptima, "3,5", "", AnswerVerdict::continuousGiven, ""},
        {problems::roundingReversed, "20", "(4; 0)", AnswerVerdict::noSolution, ""},
    };
    for (const Case& c : cases) {
        // Names the two typed strings in each failure of this pass, including those raised inside
        // check().
        SCOPED_TRACE(std::string(c.value) + " | " + c.points);
        const AnswerCheck a = check(c.problem, c.value, c.points);
        EXPECT_EQ(a.verdict, c.verdict) << a.text;
        if (*c.text != '\0') {
            EXPECT_EQ(a.text, c.text);
        }
    }
}

// A comma can separate coordinates or mark decimals: "(4, 0)" is the pair 4 and 0, while "(1,5;
// 2)" starts with 3/2 because the semicolon does the separating. Brackets may be left out for a
// single point. Blank text is an empty list, not an error.
TEST(AnswerCheck, PointsAreReadInTheWaysStudentsWriteThem) {
    struct Case {
        const char* text;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"(4; 0)", {{4, 0}}},
        {"(4, 0), (3, 1)", {{4, 0}, {3, 1}}},
        {"(4;0)(3;1)", {{4, 0}, {3, 1}}},
        {"4 0", {{4, 0}}},
        {"-1; 2", {{-1, 2}}},
        {"(1,5; 2)", {{Rational(3, 2), 2}}},
        {"(1.5, 2)", {{Rational(3, 2), 2}}},
        {"  ", {}},
    };
    for (const Case& c : cases) {
        const auto read = readTypedPoints(c.text);
        // ASSERT, since std::get<0> on the next line would throw if the text had not been read.
        ASSERT_EQ(read.index(), 0U) << c.text;
        EXPECT_EQ(std::get<0>(read), c.points) << c.text;
    }
    // An unclosed bracket, letters, three coordinates, one coordinate and a zero denominator must
    // each give the error alternative, index 1.
    for (const char* bad : {"(4; 0", "abc", "(1; 2; 3)", "4", "(1/0; 2)"}) {
        const auto read = readTypedPoints(bad);
        ASSERT_EQ(read.index(), 1U) << bad;
        // Matches a fragment of the message, so the rest of its wording can change without
        // touching this test.
        EXPECT_NE(std::get<1>(read).find("не прочитаны"), std::string::npos);
    }
    EXPECT_EQ(readTypedValue("x").index(), 1U);
    // Sixteen nines would fit in a 64-bit integer, yet must be refused: the reader accepts a
    // narrower range than that type.
    EXPECT_EQ(readTypedValue("9999999999999999").index(), 1U);
}

TEST(AnswerCheck, ShowAnswerGivesBothOptima) {
    EXPECT_EQ(answerText(problems::roundingMistake),
              "Ответ: максимум ЦФ = 20 при (4; 0). Без условия целочисленности: максимум 21 при "
              "(3; 3/2).");
    EXPECT_EQ(answerText(fourOptima),
              "Ответ: максимум ЦФ = 3 при (0; 3), (1; 2), (2; 1), (3; 0). Без условия "
              "целочисленности: максимум 7/2 при всех точках отрезка от (7/2; 0) до (0; 7/2).");
    // With no feasible whole point the text is this one sentence, and the continuous optimum is
    // not mentioned.
    EXPECT_EQ(answerText(problems::roundingReversed),
              "Ответ: допустимых целых точек нет, у задачи нет решения.");
}

} // namespace
} // namespace zv::analysis
