/*
 * Checks the text format that keeps problems in a file, and the link that carries one problem, in
 * both directions. What is written must read back equal, files laid out by hand must be accepted,
 * and a broken input must give one fault with its line and exact words. A reading holds either the
 * problems or a fault; problemsOf and faultOf unwrap the side a test expects and fail the test on
 * the other. Most broken inputs are a valid text with one edit, so the expected line numbers
 * depend on that text's layout. The last tests read files from disk through the same reader.
 */
#include "presets/presets.h"
#include "screens/problem_file.h"
#include "test_support/row_name.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zv::screens {
namespace {

// The field lines alone, with no heading or section, so that rows can put their own lines before
// them. The text ends with a line end, so a row can also append a line directly. The values are
// those of the first handbook problem.
constexpr std::string_view fields = "x1st = 0\nx1end = 5\nx2st = 0\nx2end = 4\nMx1 = 3\nMx2 = 3\n"
                                    "f1x1 = 4\nf1x2 = 5\nf1l = 20\nf2x1 = 1\nf2x2 = 6\nf2l = 12\n";

// Builds handbook problem k, counted from 0, so k = 3 is the menu's problem 4. Without a title the
// problem has an empty one, which the writer leaves out.
FileProblem textbook(std::size_t k, std::string title = {}) {
    FileProblem p;
    p.title = std::move(title);
    for (int f = 0; f < fieldCount; ++f) {
        p.fields[static_cast<std::size_t>(f)] =
            std::string(textbookProblems[k][static_cast<std::size_t>(f)]);
    }
    return p;
}

// ADD_FAILURE marks the test failed but lets it go on, so the caller gets an empty list. A test
// that indexes the result must assert its size first.
std::vector<FileProblem> problemsOf(std::string_view bytes) {
    const FileReading reading = readProblemFile(bytes);
    if (const auto* fault = std::get_if<FileFault>(&reading)) {
        ADD_FAILURE() << "line " << fault->line << ": " << fault->what;
        return {};
    }
    return std::get<std::vector<FileProblem>>(reading);
}

// The mirror of problemsOf: here a successful reading is the failure, reported with the number of
// problems read.
FileFault faultOf(std::string_view bytes) {
    const FileReading reading = readProblemFile(bytes);
    if (const auto* fault = std::get_if<FileFault>(&reading)) {
        return *fault;
    }
    ADD_FAILURE() << "read as " << std::get<0>(reading).size() << " problems";
    return {};
}

// Every box text a user can leave in a box comes back exactly, quoting or not.
struct RoundTrip {
    // Names the row in the test's name, through RowName.
    std::string name;
    std::string text;
    // A page's text is always UTF-8; its link refuses what is not.
    bool inLink = true;
};

class BoxTexts : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(BoxTexts, ComeBackExactly) {
    FileProblem p = textbook(0);
    // The same text goes into a box, the title and the comment, since each of the three can hold
    // free text and must survive it.
    p.text(Field::f1l) = GetParam().text;
    p.title = GetParam().text;
    p.comment = GetParam().text;
    const std::string file = writeProblemFile(std::span(&p, 1));
    const std::vector<FileProblem> back = problemsOf(file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text(Field::f1l), GetParam().text);
    // Title and comment are left out when empty, and read back empty.
    EXPECT_EQ(back[0], p);
    // The page's link holds the same texts.
    if (!GetParam().inLink) {
        return;
    }
    // problemLink gives the text without the leading \"#\", so the test adds it as an address
    // would. The reader takes links with it and without it.
    const FileReading link = readProblemLink("#" + problemLink(p));
    // The fault is fetched only when the assertion fails, so std::get does not throw on a good
    // reading.
    ASSERT_EQ(link.index(), 0u) << std::get<FileFault>(link).what;
    EXPECT_EQ(std::get<0>(link), std::vector<FileProblem>{p});
}

// Control bytes are built with an explicit length, since a plain literal would end at the zero
// byte. The \"nul\" literal is split because \"\\06\" would be read as one octal escape; it holds
// three bytes: 5, zero, 6. Blanks at the ends and line breaks are here because an unquoted value
// is trimmed and ends with its line.
INSTANTIATE_TEST_SUITE_P(
    ProblemFile, BoxTexts,
    ::testing::Values(RoundTrip{"empty", ""}, RoundTrip{"plain", "20"},
                      RoundTrip{"amber_comma", "2,5"}, RoundTrip{"signed_blank", " 7"},
                      RoundTrip{"trailing_blank", "7 "}, RoundTrip{"blanks_only", "   "},
                      RoundTrip{"tab_inside", "1\t2"}, RoundTrip{"quote_first", "\"5\""},
                      RoundTrip{"backslash", "5\\n"}, RoundTrip{"hash", "# 5"},
                      RoundTrip{"equals", "=5=="}, RoundTrip{"bracket", "[problem]"},
                      RoundTrip{"cyrillic", "пять"}, RoundTrip{"line_break", "5\r\n6\n"},
                      RoundTrip{"control", std::string("5\x01\x7f", 3)},
                      RoundTrip{"nul", std::string("5\0"
                                                   "6",
                                                   3)},
                      RoundTrip{"not_utf8", "5\xff\xc3", false},
                      RoundTrip{"long", std::string(5000, '9')},
                      RoundTrip{"emoji", "1e3 \xF0\x9F\x98\x80"}),
    test::RowName{});

// Pins the bytes written: CRLF line ends, a blank line before the section, the title ahead of the
// boxes, no quotes where a value does not need them, and no line for the empty comment.
TEST(ProblemFile, WritesTheFormatsFirstLineAndEachFieldByName) {
    const FileProblem p = textbook(0, "Задача 1");
    EXPECT_EQ(writeProblemFile(std::span(&p, 1)),
              "zentravik-problems 1\r\n\r\n[problem]\r\ntitle = Задача 1\r\nx1st = 0\r\n"
              "x1end = 5\r\nx2st = 0\r\nx2end = 4\r\nMx1 = 3\r\nMx2 = 3\r\nf1x1 = 4\r\n"
              "f1x2 = 5\r\nf1l = 20\r\nf2x1 = 1\r\nf2x2 = 6\r\nf2l = 12\r\n");
}

TEST(ProblemFile, KeepsSeveralProblemsInTheirOrder) {
    std::vector<FileProblem> problems;
    for (std::size_t k = 0; k < textbookProblems.size(); ++k) {
        // Every other problem has no title, so a title carried over from the problem before it
        // would show up as a difference.
        problems.push_back(textbook(k, k % 2 == 0 ? "Задача " + std::to_string(k + 1) : ""));
    }
    EXPECT_EQ(problemsOf(writeProblemFile(problems)), problems);
}

// What a teacher may write by hand: comments, blank lines, any line ends, a byte-order mark,
// blanks around names and values, names in another case, quotes.
struct GoodFile {
    // The title and f1l are the values expected after reading; the other boxes keep their values
    // from the shared field lines.
    std::string name;
    std::string text;
    std::string title;
    std::string f1l;
};

class GoodFiles : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GoodFiles, Read) {
    const std::vector<FileProblem> problems = problemsOf(GetParam().text);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].title, GetParam().title);
    EXPECT_EQ(problems[0].text(Field::f1l), GetParam().f1l);
    // No row edits x2end, so it shows that the fields around an unusual line are still read.
    EXPECT_EQ(problems[0].text(Field::x2end), "4");
}

// Changes the first match only. The text sought must be present: otherwise find gives npos and
// replace throws std::out_of_range.
std::string replaced(std::string_view in, std::string_view what, std::string_view by) {
    std::string s(in);
    s.replace(s.find(what), what.size(), by);
    return s;
}

// Repeats a string, not a char, because a Cyrillic letter takes two bytes in UTF-8.
std::string repeated(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// The input must use bare \"\\n\" line ends; one that already had \"\\r\\n\" would get its \"\\r\"
// doubled.
std::string withLineEnds(std::string text, std::string_view end) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

const std::string plainFile = "zentravik-problems 1\n[problem]\n" + std::string(fields);

// Unquoted values lose the blanks around them, quoted ones keep them: the file's \"  a \\\"b\\\"
// \\x41\" reads as two blanks, a, \"b\" in quotes and A, as 41 is the hex code of A. An empty
// value after \"=\" is a box left empty, not a missing field.
INSTANTIATE_TEST_SUITE_P(
    ProblemFile, GoodFiles,
    ::testing::Values(
        GoodFile{"lf", plainFile, "", "20"},
        GoodFile{"crlf", withLineEnds(plainFile, "\r\n"), "", "20"},
        GoodFile{"lone_cr", withLineEnds(plainFile, "\r"), "", "20"},
        GoodFile{"no_last_line_end", plainFile.substr(0, plainFile.size() - 1), "", "20"},
        GoodFile{"byte_order_mark", "\xEF\xBB\xBF" + plainFile, "", "20"},
        GoodFile{"comments_and_blanks",
                 "zentravik-problems 1\n\n# урок 3\n  # отступ\n\n[problem]\n\n# поле ниже\n"
                 "title = Вторник\n" +
                     std::string(fields) + "\n\n# конец\n",
                 "Вторник", "20"},
        GoodFile{"blanks_around",
                 "zentravik-problems 1  \n  [ problem ]\n\ttitle\t=\t Урок \t\n" +
                     std::string(fields),
                 "Урок", "20"},
        GoodFile{"any_case",
                 "zentravik-problems 1\n[Problem]\nTITLE = т\n" + replaced(fields, "Mx1", "MX1"),
                 "т", "20"},
        GoodFile{"quoted_and_amber",
                 "zentravik-problems 1\n[problem]\ntitle = \"  a \\\"b\\\" \\x41\"\n" +
                     replaced(fields, "f1l = 20", "f1l = 2,5"),
                 "  a \"b\" A", "2,5"},
        GoodFile{"empty_value",
                 "zentravik-problems 1\n[problem]\n" + replaced(fields, "f1l = 20", "f1l ="), "",
                 ""}),
    test::RowName{});

// Each thing that can be wrong, with its line and its words.
struct BadFile {
    // Lines count from 1, and 0 means that the fault belongs to the file as a whole, as for an
    // empty one.
    std::string name;
    std::string text;
    int line;
    std::string what;
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// Compares the whole fault, so a change of wording in the reader must be made in the table as
// well.
TEST_P(BadFiles, SayWhereAndWhat) {
    EXPECT_EQ(faultOf(GetParam().text), (FileFault{GetParam().line, GetParam().what}));
}

INSTANTIATE_TEST_SUITE_P(
    ProblemFile, BadFiles,
    ::testing::Values(
        BadFile{"empty", "", 0, "файл пуст"},
        BadFile{"blank_lines_only", "\xEF\xBB\xBF\n \r\n", 0, "файл пуст"},
        BadFile{"heading_only", "zentravik-problems 1\n# ничего\n", 0,
                "в файле нет ни одной задачи"},
        BadFile{"no_heading", "[problem]\n" + std::string(fields), 1,
                "это не файл задач: первая строка должна быть «zentravik-problems 1»"},
        BadFile{"newer_version", "zentravik-problems 2\n", 1,
                "файл задач версии 2, а программа читает только версию 1"},
        BadFile{"unknown_field", replaced(plainFile, "f2l = 12", "f3l = 12"), 14,
                "неизвестное поле «f3l»"},
        BadFile{"field_twice", replaced(plainFile, "f2l = 12", "x1st = 1"), 14,
                "поле «x1st» задано второй раз (первый — в строке 3)"},
        BadFile{"title_twice", "zentravik-problems 1\n[problem]\ntitle = a\n\ntitle = b\n", 5,
                "поле «title» задано второй раз (первый — в строке 3)"},
        BadFile{"missing_field", replaced(plainFile, "x2st = 0\n", ""), 2,
                "в задаче 1 нет поля «x2st»"},
        BadFile{"missing_fields_of_the_second", plainFile + "\n[problem]\nx1st = 1\n", 16,
                "в задаче 2 нет полей: «x1end», «x2st», «x2end», «Mx1», «Mx2», «f1x1», «f1x2», "
                "«f1l», «f2x1», «f2x2», «f2l»"},
        BadFile{"not_a_field", replaced(plainFile, "Mx1 = 3", "Mx1 3"), 7,
                "строка «Mx1 3» — не поле: поле пишется как «имя = значение»"},
        BadFile{"no_name", replaced(plainFile, "Mx1 = 3", "= 3"), 7,
                "строка «= 3» — не поле: поле пишется как «имя = значение»"},
        BadFile{"long_line_quoted_short", replaced(plainFile, "Mx1 = 3", repeated("ж", 60)), 7,
                "строка «" + repeated("ж", 40) + "…» — не поле: поле пишется как «имя = значение»"},
        BadFile{"field_before_problem", "zentravik-problems 1\nx1st = 0\n", 2,
                "поле «x1st» стоит до первой строки «[problem]», вне задачи"},
        BadFile{"unknown_section", "zentravik-problems 1\n[задача]\n", 2,
                "неизвестный раздел «[задача]»: задача начинается строкой «[problem]»"},
        BadFile{"open_quote", replaced(plainFile, "f1l = 20", "f1l = \"20"), 11,
                "у значения поля «f1l» нет закрывающей кавычки"},
        BadFile{"text_after_quote", replaced(plainFile, "f1l = 20", "f1l = \"20\" 5"), 11,
                "после закрывающей кавычки значения поля «f1l» лишний текст"},
        BadFile{"bad_escape", replaced(plainFile, "f1l = 20", "f1l = \"2\\q\""), 11,
                "в значении поля «f1l» неизвестное сочетание «\\q» (в кавычках пишут \\\\, \\\", "
                "\\t, \\n, \\r или \\xHH)"},
        BadFile{"binary", replaced(plainFile, "Mx2 = 3", std::string("Mx2 = \0", 7)), 8,
                "в файле двоичные данные (знак с кодом 0), а не текст"},
        BadFile{"binary_after_crlf", withLineEnds(replaced(plainFile, "Mx2", "\x01"), "\r\n"), 8,
                "в файле двоичные данные (знак с кодом 1), а не текст"},
        BadFile{"windows_1251", replaced(plainFile, "f2l = 12", "title = \xC7\xE0\xE4\xE0\xF7\xE0"),
                14, "текст не в кодировке UTF-8 (сохраните файл в редакторе как UTF-8)"},
        BadFile{"utf8_cut_short", plainFile + "title = \xD0", 15,
                "текст не в кодировке UTF-8 (сохраните файл в редакторе как UTF-8)"},
        BadFile{"utf8_overlong_slash", plainFile + "\xC0\xAF", 15,
                "текст не в кодировке UTF-8 (сохраните файл в редакторе как UTF-8)"},
        BadFile{"utf8_surrogate", plainFile + "\xED\xA0\x80", 15,
                "текст не в кодировке UTF-8 (сохраните файл в редакторе как UTF-8)"},
        BadFile{"utf16", std::string("\xFF\xFEz\0e\0", 6), 1,
                "файл в кодировке UTF-16, а нужна UTF-8 (сохраните его в редакторе как UTF-8)"},
        BadFile{"over_a_megabyte", plainFile + std::string(problemFileLimit, '#'), 0,
                "файл больше 1 МБ (" + std::to_string(plainFile.size() + problemFileLimit) +
                    " байт), а файл задач — короткий текст"}),
    test::RowName{});

// Letters outside ASCII go as the percent codes of their UTF-8 bytes, so У becomes %D0%A3, and a
// blank becomes %20. Names, digits and the minus sign stay readable, and the order is that of the
// file.
TEST(ProblemLink, IsReadableInTheAddressBar) {
    const FileProblem p = textbook(3, "Урок 2");
    EXPECT_EQ(problemLink(p),
              "title=%D0%A3%D1%80%D0%BE%D0%BA%202&x1st=0&x1end=2&x2st=0&x2end=3&Mx1=4&Mx2=1&"
              "f1x1=2&f1x2=-3&f1l=6&f2x1=4&f2x2=9&f2l=18");
}

// A link has no lines, so a row expects the words alone, without the opening phrase and the final
// full stop that the message adds.
struct BadLink {
    std::string name;
    std::string link;
    std::string what;
};

class BadLinks : public ::testing::TestWithParam<BadLink> {};

TEST_P(BadLinks, SayWhat) {
    const FileReading reading = readProblemLink(GetParam().link);
    // Stops the test before std::get below, which would throw if the link had been read as a
    // problem.
    ASSERT_EQ(reading.index(), 1u);
    EXPECT_EQ(linkNotOpenedMessage(std::get<FileFault>(reading)),
              "Задача из ссылки не открыта: " + GetParam().what + ".");
}

// The same problem as in the file's field lines. It ends without \"&\", so rows that append a part
// bring their own.
const std::string goodLink = "x1st=0&x1end=5&x2st=0&x2end=4&Mx1=3&Mx2=3&f1x1=4&f1x2=5&f1l=20&"
                             "f2x1=1&f2x2=6&f2l=12";

// \"%G0\" fails while the percent code is decoded, as G is no hex digit. \"%FF\" decodes well but
// gives a byte that UTF-8 never uses, so it fails at the later check. A lone \"#\" counts as a
// link with no fields, and all twelve are listed.
INSTANTIATE_TEST_SUITE_P(
    ProblemLink, BadLinks,
    ::testing::Values(BadLink{"unknown_field", goodLink + "&f3l=1", "неизвестное поле «f3l»"},
                      BadLink{"field_twice", goodLink + "&x1st=1", "поле «x1st» задано дважды"},
                      BadLink{"missing_field", replaced(goodLink, "&f2l=12", ""), "нет поля «f2l»"},
                      BadLink{"empty", "#",
                              "нет полей: «x1st», «x1end», «x2st», «x2end», «Mx1», «Mx2», "
                              "«f1x1», «f1x2», «f1l», «f2x1», «f2x2», «f2l»"},
                      BadLink{"not_a_field", goodLink + "&f3l",
                              "часть «f3l» — не поле: поле пишется как "
                              "«имя=значение»"},
                      BadLink{"bad_escape", replaced(goodLink, "f1l=20", "f1l=2%G0"),
                              "в значении поля «f1l» после «%» нет двух шестнадцатеричных цифр"},
                      BadLink{"not_utf8", replaced(goodLink, "f1l=20", "f1l=%FF"),
                              "значение поля «f1l» не в кодировке UTF-8"}),
    test::RowName{});

TEST(ProblemFile, MessageNamesTheFileAndTheLine) {
    EXPECT_EQ(notOpenedMessage("урок.ztv", {7, "неизвестное поле «x3»"}),
              "Задача не открыта: файл «урок.ztv», строка 7: неизвестное поле «x3».");
    EXPECT_EQ(notOpenedMessage("урок.ztv", {0, "файл пуст"}),
              "Задача не открыта: файл «урок.ztv»: файл пуст.");
}

TEST(ProblemFile, ChooserListsTitlesOrNumbers) {
    EXPECT_EQ(chooserLine(textbook(0, "Вторник"), 1), "1. Вторник");
    // The number comes from the caller, not from the problem: without a title it appears twice, as
    // the list number and in the name put in the title's place.
    EXPECT_EQ(chooserLine(textbook(0), 12), "12. Задача 12");
}

// The handbook's problems ship as a file too; it must say what the menu loads.
TEST(ProblemFile, ShippedHandbookFileHoldsTheMenusProblems) {
    // Opened as binary, so the reader gets the file's own line ends and not ones translated by the
    // platform.
    std::ifstream in(ZENTRAVIK_TEXTBOOK_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZENTRAVIK_TEXTBOOK_FILE;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<FileProblem> problems = problemsOf(bytes.str());
    // Asserted first, because the loop indexes both lists by the same k.
    ASSERT_EQ(problems.size(), textbookProblems.size());
    for (std::size_t k = 0; k < problems.size(); ++k) {
        // Compares whole problems, so the title must match too; it counts from 1 while k counts
        // from 0.
        EXPECT_EQ(problems[k], textbook(k, "Задача " + std::to_string(k + 1) + " из методички"));
    }
}

// The documentation's example is a file the program reads.
TEST(ProblemFile, DocumentedExampleReads) {
    std::ifstream in(ZENTRAVIK_EXAMPLE_FILE, std::ios::binary);
    ASSERT_TRUE(in) << ZENTRAVIK_EXAMPLE_FILE;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<FileProblem> problems = problemsOf(bytes.str());
    ASSERT_EQ(problems.size(), 2u);
    // The comma value stays as it was typed: reading a file keeps box texts and does not turn them
    // into numbers.
    EXPECT_EQ(problems[1].text(Field::f1l), "2,5");
}

} // namespace
} // namespace zv::screens
