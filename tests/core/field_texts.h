// Field texts, good and bad, with what each reads as and the hint the box shows for it. The
// parameter tests and the hint tests read the same rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::test {

// One text typed into a box and what must come of it. A missing value and a value of 0 differ: the
// first refuses the text, the second takes it and overwrites the parameter.
struct FieldTextCase {
    const char* name;
    // A std::string rather than a C string, because one row has a NUL in the middle that must stay
    // part of the text.
    std::string text;
    std::optional<int> value;        // nothing: out of range, the last good value stays
    // Rows without a value carry no hint either; the parameter test compares hints only for texts
    // that were taken.
    std::optional<std::string> hint; // nothing: plain, or refused as out of range
};

// Built once, on the first call, and then shared by reference; inline lets several test sources
// include this header.
inline const std::vector<FieldTextCase>& fieldTexts() {
    // Halves go to the even neighbour: 2.5 gives 2, -32768.5 gives -32768 and still fits, but
    // 32767.5 gives 32768 and is refused. Blanks between digits are dropped before the range
    // check, so "4 0000" counts as 40000. A long read part is quoted by its end: of the 32
    // characters in LongReadPart the hint keeps the last 19. ControlFirst splits its literal
    // because "\x015" would be a single escape, and Nul passes its length because the constructor
    // would otherwise stop at the NUL.
    static const std::vector<FieldTextCase> rows{
        {"Empty", "", 0, std::nullopt},
        {"BlanksOnly", "  \t", 0, std::nullopt},
        {"SignedForm", " 57", 57, std::nullopt},
        {"Negative", "-3", -3, std::nullopt},
        {"PlusSign", "+8", 8, std::nullopt},
        {"TabsAround", "\t7\t", 7, std::nullopt},
        {"Minus", "-", 0, "Читается как 0: число не найдено"},
        {"Plus", "+", 0, "Читается как 0: число не найдено"},
        {"Point", ".", 0, "Читается как 0: число не найдено"},
        {"MinusPoint", "-.", 0, "Читается как 0: число не найдено"},
        {"OneMinusTwo", "1-2", 1, "Читается как 1: после «1» ввод не читается"},
        {"DoubleMinus", "--5", 0, "Читается как 0: число не найдено"},
        {"SpacedDigits", " 1 2 ", 12, "Читается как 12: пробелы пропущены"},
        {"BlankAfterSign", "- 5", -5, "Читается как -5: пробелы пропущены"},
        {"Exponent", "1e5", 1, "Читается как 1: после «1» ввод не читается"},
        {"Hex", "0x10", 0, "Читается как 0: после «0» ввод не читается"},
        {"DigitsThenLetters", "12abc", 12, "Читается как 12: после «12» ввод не читается"},
        {"Fraction", "2.5", 2, "Читается как 2 (дробная часть округлена)"},
        {"FractionUp", "3.7", 4, "Читается как 4 (дробная часть округлена)"},
        {"PointWithoutFraction", "7.", 7, "Читается как 7 (дробная часть округлена)"},
        {"CommaFraction", "2,5", 2,
         "Читается как 2: после «2» ввод не читается (дробную часть отделяют точкой)"},
        {"SecondPoint", "1.2.3", 1,
         "Читается как 1 (дробная часть округлена): после «1.2» ввод не читается"},
        {"BlanksAndRest", " 1 2x", 12,
         "Читается как 12: пробелы пропущены, после «1 2» ввод не читается"},
        {"LongReadPart", std::string(30, '0') + "12x", 12,
         "Читается как 12: после «…" + std::string(17, '0') + "12» ввод не читается"},
        {"HalfAboveTop", "32767.5", std::nullopt, std::nullopt},
        {"HalfBelowBottom", "-32768.5", -32768, "Читается как -32768 (дробная часть округлена)"},
        {"AboveTop", "32768", std::nullopt, std::nullopt},
        {"SpacedAboveTop", "4 0000", std::nullopt, std::nullopt},
        {"TwentyNines", "99999999999999999999", std::nullopt, std::nullopt},
        {"MegabyteOfDigits", std::string(1 << 20, '7'), std::nullopt, std::nullopt},
        {"ControlFirst",
         "\x01"
         "5",
         0, "Читается как 0: число не найдено"},
        {"ControlAfter", "5\x1b[1m", 5, "Читается как 5: после «5» ввод не читается"},
        {"Nul",
         std::string("5\0"
                     "7",
                     3),
         5, "Читается как 5: после «5» ввод не читается"},
        {"ArabicIndicDigits", "\u0663\u0664", 0, "Читается как 0: число не найдено"},
        {"FullWidthDigits", "\uff15", 0, "Читается как 0: число не найдено"},
        {"Letters", "abc", 0, "Читается как 0: число не найдено"},
        {"Cyrillic", "пять", 0, "Читается как 0: число не найдено"},
    };
    return rows;
}

} // namespace zv::test
