/*
 * Converts between a list of problems and the text of a problem file, and words what is wrong with
 * a file. Reading checks the bytes as a whole, then the heading, then goes line by line and
 * gathers fields into one open block. The next section or the end of the file closes that block,
 * which joins the result if it has its fields. The first fault ends the reading and is returned as
 * a value, so the problems read before it are dropped. Writing quotes and escapes a value wherever
 * the reader would otherwise change or refuse it.
 */
#include "screens/problem_file.h"

#include "core/texts.h"
#include "screens/file_words.h"
#include "screens/problem_file_texts.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zv::screens {
namespace {

namespace t = file_texts;

using namespace file_words;

constexpr std::string_view problemSection = "[problem]";
// This name and the version below must together spell problemFileHeading, which is a constant of
// its own. If the heading moved to version 2 alone, headingFault would still tell users that
// version 1 is the one read.
constexpr std::string_view formatName = "zentravik-problems";
constexpr int formatVersion = 1;

// The text is a view into the bytes being read, so a Line must not outlive them. Numbers start at
// 1 and count blank lines too, as an editor does.
struct Line {
    int number;
    std::string_view text;
};

// The file's lines: a line ends at LF, CR LF or a lone CR.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back({number++, text.substr(start, i - start)});
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // A last line without a line end still counts. When the text ends with one, start equals the
    // size and no empty line is added.
    if (start < text.size()) {
        lines.push_back({number, text.substr(start)});
    }
    return lines;
}

// A value as written after "=": plain, or in quotes with escapes. The error is a clause.
std::variant<std::string, std::string> valueOf(std::string_view written, std::string_view key) {
    using Result = std::variant<std::string, std::string>;
    // Value and error are both strings, so the variant's index is what tells them apart: 0 for a
    // value, 1 for an error. That is why results are built with in_place_index.
    const auto fault = [](std::string what) {
        return Result(std::in_place_index<1>, what);
    };
    written = trimmed(written);
    // An unquoted value is taken literally: backslashes and later quotes stay as they are, and
    // nothing after "=" gives an empty string.
    if (written.empty() || written.front() != '"') {
        return Result(std::in_place_index<0>, std::string(written));
    }
    std::string value;
    for (std::size_t i = 1; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '"') {
            // Blanks may follow the closing quote, but other text is a fault rather than being
            // dropped.
            if (!trimmed(written.substr(i + 1)).empty()) {
                return fault(zv::texts::fill(t::afterQuote, {quoted(key)}));
            }
            return Result(std::in_place_index<0>, value);
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        // A backslash at the very end of the line has no next character; the zero sends it to the
        // default case and so to the fault below.
        const char e = i + 1 < written.size() ? written[i + 1] : '\0';
        switch (e) {
        case '\\':
        case '"':
            value += e;
            ++i;
            continue;
        case 't':
            value += '\t';
            ++i;
            continue;
        case 'n':
            value += '\n';
            ++i;
            continue;
        case 'r':
            value += '\r';
            ++i;
            continue;
        // Takes exactly two hex digits: for \x41 the digits 4 and 1 give 4 * 16 + 1 = 65, the
        // letter A. Adding 3 here and 1 in the loop passes the four characters. The byte is not
        // checked as UTF-8, so bytes that writeValue escaped one by one come back unchanged.
        case 'x': {
            const std::optional<int> high =
                i + 2 < written.size() ? hexDigit(written[i + 2]) : std::nullopt;
            const std::optional<int> low =
                i + 3 < written.size() ? hexDigit(written[i + 3]) : std::nullopt;
            if (high && low) {
                value += static_cast<char>(*high * 16 + *low);
                i += 3;
                continue;
            }
            break;
        }
        default:
            break;
        }
        // Shows the backslash with the whole character after it, so the message does not cut a
        // character in half: 2 bytes for \q, 3 when a two-byte Cyrillic letter follows. A lone
        // backslash at the end is shown by itself.
        const std::size_t shown =
            e == '\0' ? 1 : 1 + std::max<std::size_t>(1, utf8Length(written, i + 1));
        return fault(zv::texts::fill(t::badEscape, {quoted(key), written.substr(i, shown)}));
    }
    return fault(zv::texts::fill(t::noClosingQuote, {quoted(key)}));
}

// True when valueOf would give the text back unchanged without quotes. Blanks at the ends would be
// trimmed and a leading quote would start a quoted value, so those need quoting. A quote or
// backslash further in does not: a\b is written plain. An empty value is quoted as well.
bool writesPlain(std::string_view value) {
    if (value.empty() || isBlank(value.front()) || isBlank(value.back()) || value.front() == '"') {
        return false;
    }
    for (std::size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        const std::size_t n = utf8Length(value, i);
        // Line breaks would split the value over several lines, and invalid UTF-8 would make the
        // reader refuse the file. Returning on a length of 0 also keeps the loop from standing
        // still.
        if (n == 0 || c < 0x20 || c == 0x7f) {
            return false;
        }
        i += n;
    }
    return true;
}

// The counterpart of valueOf: each escape written here must be one that valueOf knows. Inside
// quotes, a quote and a backslash must be escaped, or the reader would end the value early or see
// an escape.
void writeValue(std::string& out, std::string_view value) {
    if (writesPlain(value)) {
        out += value;
        return;
    }
    out += '"';
    for (std::size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        const std::size_t n = utf8Length(value, i);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (n == 0 || c < 0x20 || c == 0x7f) {
            constexpr std::string_view digits = "0123456789ABCDEF";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 0xfu];
            i += 1;
            continue;
        } else {
            out += value.substr(i, n);
            i += n;
            continue;
        }
        i += 1;
    }
    out += '"';
}

// The problem being read, with the line each of its fields came from.
struct Block {
    // In these line numbers 0 means "not seen yet", which works because real lines start at 1.
    int sectionLine = 0;
    FileProblem problem;
    std::array<int, fieldCount> fieldLines{};
    int titleLine = 0;
    int commentLine = 0;
};

// Checks that a block has its fields before it is accepted. A field counts as present once its
// line is recorded, so an empty value is enough; title and comment are optional and not looked at.
// The missing names go into one fault, in file order, such as «f1l», «f2l», placed at the line of
// the block's section.
std::optional<FileFault> finished(const Block& block, int number) {
    std::vector<std::string> missing;
    for (const Field field : fileFieldOrder) {
        if (block.fieldLines[static_cast<std::size_t>(field)] == 0) {
            missing.push_back("«" + std::string(fieldKey(field)) + "»");
        }
    }
    if (missing.empty()) {
        return std::nullopt;
    }
    std::string list;
    for (const std::string& name : missing) {
        list += (list.empty() ? "" : ", ") + name;
    }
    const std::string n = std::to_string(number);
    return FileFault{
        block.sectionLine,
        zv::texts::fill(missing.size() == 1 ? t::missingField : t::missingFields, {n, list})};
}

// Compares the trimmed first line exactly with the heading. A line such as "zentravik-problems 2"
// gets the fault about versions, with 2 and 1 filled in; "zentravik-problems2", with no blank, is
// said not to be a problem file.
std::optional<FileFault> headingFault(std::string_view line) {
    const std::string_view heading = trimmed(line);
    if (heading == problemFileHeading) {
        return std::nullopt;
    }
    // The size must be tested first: it makes the index just after the name valid.
    if (heading.size() > formatName.size() && heading.substr(0, formatName.size()) == formatName &&
        isBlank(heading[formatName.size()])) {
        const std::string_view version = trimmed(heading.substr(formatName.size()));
        if (!version.empty() && std::all_of(version.begin(), version.end(),
                                            [](char c) { return c >= '0' && c <= '9'; })) {
            return FileFault{1, zv::texts::fill(t::newerVersion,
                                                {quoted(version), std::to_string(formatVersion)})};
        }
    }
    return FileFault{1, zv::texts::fill(t::notProblemFile, {problemFileHeading})};
}

} // namespace

// Copies by position, so the result keeps the order of Field, not the order in which a file lists
// the fields.
ProblemTexts boxTexts(const FileProblem& problem) {
    ProblemTexts texts;
    for (std::size_t f = 0; f < texts.size(); ++f) {
        texts[f] = problem.fields[f];
    }
    return texts;
}

// These names are written to files and links and matched when reading, so changing one makes
// existing files and links unreadable. A value outside the enumerators gives an empty name.
std::string_view fieldKey(Field field) {
    switch (field) {
    case Field::f1x1:
        return "f1x1";
    case Field::f1x2:
        return "f1x2";
    case Field::f1l:
        return "f1l";
    case Field::f2x1:
        return "f2x1";
    case Field::f2x2:
        return "f2x2";
    case Field::f2l:
        return "f2l";
    case Field::Mx1:
        return "Mx1";
    case Field::Mx2:
        return "Mx2";
    case Field::x1st:
        return "x1st";
    case Field::x1end:
        return "x1end";
    case Field::x2st:
        return "x2st";
    case Field::x2end:
        return "x2end";
    }
    return {};
}

// Starts each problem with a blank line and its section. An empty title or comment is left out, as
// it reads back as empty anyway, but an empty box is still written, as x1st = "", because the
// reader refuses a problem with a missing field. With no problems the result is the heading alone,
// which readProblemFile refuses.
std::string writeProblemFile(std::span<const FileProblem> problems) {
    std::string out(problemFileHeading);
    out += "\r\n";
    const auto line = [&out](std::string_view key, std::string_view value) {
        out += key;
        out += " = ";
        writeValue(out, value);
        out += "\r\n";
    };
    for (const FileProblem& problem : problems) {
        out += "\r\n";
        out += problemSection;
        out += "\r\n";
        if (!problem.title.empty()) {
            line(titleKey, problem.title);
        }
        if (!problem.comment.empty()) {
            line(commentKey, problem.comment);
        }
        for (const Field field : fileFieldOrder) {
            line(fieldKey(field), problem.text(field));
        }
    }
    return out;
}

// A file of exactly the limit, 1048576 bytes, is still read; one byte more is refused.
bool tooLargeToRead(std::size_t size) {
    return size > problemFileLimit;
}

FileFault tooLargeFault(std::size_t size) {
    return {0, zv::texts::fill(t::tooLarge, {std::to_string(size)})};
}

FileReading readProblemFile(std::string_view bytes) {
    if (tooLargeToRead(bytes.size())) {
        return tooLargeFault(bytes.size());
    }
    // These are the byte order marks of UTF-16. Checked before the general pass, they get advice
    // about the encoding instead of a less exact fault.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return FileFault{1, std::string(t::utf16)};
    }
    // A UTF-8 byte order mark is allowed, but left in place it would make the heading differ.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    // Past this point there is some text, so linesOf returns at least one line and taking
    // lines.front() below is valid.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return FileFault{0, std::string(t::emptyFile)};
    }
    // The text as a whole first: a binary file or another encoding is said to be one, not
    // taken for a line that is not a field.
    int lineNumber = 1;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Counts line ends as linesOf does: a CR followed by LF is passed over and the LF counts,
        // so the pair adds one. Both passes then report the same line for the same place.
        if (c == '\n' || (c == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n'))) {
            ++lineNumber;
        }
        if (isControl(c)) {
            return FileFault{lineNumber, zv::texts::fill(t::binary, {std::to_string(c)})};
        }
        const std::size_t n = utf8Length(bytes, i);
        if (n == 0) {
            return FileFault{lineNumber, std::string(t::notUtf8)};
        }
        i += n;
    }

    const std::vector<Line> lines = linesOf(bytes);
    if (const std::optional<FileFault> fault = headingFault(lines.front().text)) {
        return *fault;
    }
    std::vector<FileProblem> problems;
    std::optional<Block> block;
    // Ends the open block, if there is one: it either returns the fault of missing fields or moves
    // the problem into the result. The number passed is that of the block itself, so with two
    // problems stored it is 3.
    const auto close = [&]() -> std::optional<FileFault> {
        if (!block) {
            return std::nullopt;
        }
        if (std::optional<FileFault> fault =
                finished(*block, static_cast<int>(problems.size()) + 1)) {
            return fault;
        }
        problems.push_back(std::move(block->problem));
        block.reset();
        return std::nullopt;
    };
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const Line& line = lines[k];
        const std::string_view text = trimmed(line.text);
        // A # starts a comment at the beginning of a line only. After a value it belongs to the
        // value: x1st = 5 # five reads as the text "5 # five".
        if (text.empty() || text.front() == '#') {
            continue;
        }
        // Blanks inside the brackets are allowed, as in "[ problem ]". Without the closing bracket
        // the name is left empty and the line is reported as an unknown section.
        if (text.front() == '[') {
            std::string_view inside = text.substr(1);
            if (!inside.empty() && inside.back() == ']') {
                inside = trimmed(inside.substr(0, inside.size() - 1));
            } else {
                inside = {};
            }
            if (!sameWord(inside, problemSection.substr(1, problemSection.size() - 2))) {
                return FileFault{line.number, zv::texts::fill(t::unknownSection, {quoted(text)})};
            }
            // The block before must be closed first, since emplace below would overwrite it.
            if (std::optional<FileFault> fault = close()) {
                return *fault;
            }
            block.emplace();
            block->sectionLine = line.number;
            continue;
        }
        // The first "=" ends the key, so a value may contain more of them: title = a=b gives
        // "a=b".
        const std::size_t equals = text.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : trimmed(text.substr(0, equals));
        if (key.empty()) {
            return FileFault{line.number, zv::texts::fill(t::notAField, {quoted(text)})};
        }
        // For a field these are set when a block is open, for a title or comment after the block
        // check below. An unknown key is thus reported as unknown even before the first section.
        int* seenAt = nullptr;
        std::string* into = nullptr;
        std::string_view name;
        if (sameWord(key, titleKey) || sameWord(key, commentKey)) {
            name = sameWord(key, titleKey) ? titleKey : commentKey;
        } else {
            for (const Field field : fileFieldOrder) {
                if (sameWord(key, fieldKey(field))) {
                    name = fieldKey(field);
                    if (block) {
                        seenAt = &block->fieldLines[static_cast<std::size_t>(field)];
                        into = &block->problem.text(field);
                    }
                }
            }
            if (name.empty()) {
                return FileFault{line.number, zv::texts::fill(t::unknownField, {quoted(key)})};
            }
        }
        // Must come before the pointers are used: without a block they are still null.
        if (!block) {
            return FileFault{line.number, zv::texts::fill(t::outsideProblem, {name})};
        }
        if (name == titleKey) {
            seenAt = &block->titleLine;
            into = &block->problem.title;
        } else if (name == commentKey) {
            seenAt = &block->commentLine;
            into = &block->problem.comment;
        }
        // A repeated key is refused rather than letting the later value win, and the message names
        // the line of the first.
        if (*seenAt != 0) {
            return FileFault{line.number,
                             zv::texts::fill(t::fieldTwice, {name, std::to_string(*seenAt)})};
        }
        auto value = valueOf(text.substr(equals + 1), name);
        if (value.index() == 1) {
            return FileFault{line.number, std::get<1>(std::move(value))};
        }
        *seenAt = line.number;
        *into = std::get<0>(std::move(value));
    }
    // No section follows the last block, so it is closed here; without this the last problem would
    // be lost.
    if (std::optional<FileFault> fault = close()) {
        return *fault;
    }
    if (problems.empty()) {
        return FileFault{0, std::string(t::noProblems)};
    }
    return problems;
}

std::string notOpenedMessage(std::string_view fileName, const FileFault& fault) {
    if (fault.line == 0) {
        return zv::texts::fill(t::notOpened, {fileName, fault.what});
    }
    return zv::texts::fill(t::notOpenedAtLine, {fileName, std::to_string(fault.line), fault.what});
}

// A problem without a title is named by its number, so the third one reads "3. Задача 3".
std::string chooserLine(const FileProblem& problem, int number) {
    const std::string n = std::to_string(number);
    const std::string title =
        problem.title.empty() ? zv::texts::fill(t::untitled, {n}) : quoted(problem.title);
    return zv::texts::fill(t::chooserLine, {n, title});
}

} // namespace zv::screens
