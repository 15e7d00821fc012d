#include "screens/problem_file.h"

#include "core/texts.h"
#include "screens/problem_file_texts.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zv::screens {
namespace {

namespace t = file_texts;

constexpr std::string_view problemSection = "[problem]";
constexpr std::string_view titleKey = "title";
constexpr std::string_view commentKey = "comment";
constexpr std::string_view formatName = "zentravik-problems";
constexpr int formatVersion = 1;
// How much of a line or a name a message quotes.
constexpr std::size_t quotedLength = 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// A control character a text file never holds: anything below a blank but tab and the line ends.
bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

// The length of the UTF-8 sequence at s[at], or 0 when it is not a valid one.
std::size_t utf8Length(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    const unsigned char c = byte(at);
    if (c < 0x80) {
        return 1;
    }
    std::size_t n = 0;
    std::uint32_t code = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        code = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        code = c & 0x0fu;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        code = c & 0x07u;
    } else {
        return 0;
    }
    if (at + n > s.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xc0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3fu);
    }
    const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return overlong || surrogate || code > 0x10ffff ? 0 : n;
}

// A part of the file quoted in a message: at most quotedLength characters, whole ones.
std::string quoted(std::string_view s) {
    std::size_t at = 0;
    std::size_t chars = 0;
    while (at < s.size() && chars < quotedLength) {
        at += std::max<std::size_t>(1, utf8Length(s, at));
        ++chars;
    }
    std::string out(s.substr(0, std::min(at, s.size())));
    if (at < s.size()) {
        out += "…";
    }
    return out;
}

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
    if (start < text.size()) {
        lines.push_back({number, text.substr(start)});
    }
    return lines;
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// A value as written after "=": plain, or in quotes with escapes. The error is a clause.
std::variant<std::string, std::string> valueOf(std::string_view written, std::string_view key) {
    using Result = std::variant<std::string, std::string>;
    const auto fault = [](std::string what) {
        return Result(std::in_place_index<1>, what);
    };
    written = trimmed(written);
    if (written.empty() || written.front() != '"') {
        return Result(std::in_place_index<0>, std::string(written));
    }
    std::string value;
    for (std::size_t i = 1; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '"') {
            if (!trimmed(written.substr(i + 1)).empty()) {
                return fault(zv::texts::fill(t::afterQuote, {quoted(key)}));
            }
            return Result(std::in_place_index<0>, value);
        }
        if (c != '\\') {
            value += c;
            continue;
        }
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
        const std::size_t shown =
            e == '\0' ? 1 : 1 + std::max<std::size_t>(1, utf8Length(written, i + 1));
        return fault(zv::texts::fill(t::badEscape, {quoted(key), written.substr(i, shown)}));
    }
    return fault(zv::texts::fill(t::noClosingQuote, {quoted(key)}));
}

bool writesPlain(std::string_view value) {
    if (value.empty() || isBlank(value.front()) || isBlank(value.back()) || value.front() == '"') {
        return false;
    }
    for (std::size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        const std::size_t n = utf8Length(value, i);
        if (n == 0 || c < 0x20 || c == 0x7f) {
            return false;
        }
        i += n;
    }
    return true;
}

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
    int sectionLine = 0;
    FileProblem problem;
    std::array<int, fieldCount> fieldLines{};
    int titleLine = 0;
    int commentLine = 0;
};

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

std::optional<FileFault> headingFault(std::string_view line) {
    const std::string_view heading = trimmed(line);
    if (heading == problemFileHeading) {
        return std::nullopt;
    }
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

ProblemTexts boxTexts(const FileProblem& problem) {
    ProblemTexts texts;
    for (std::size_t f = 0; f < texts.size(); ++f) {
        texts[f] = problem.fields[f];
    }
    return texts;
}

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
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return FileFault{1, std::string(t::utf16)};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return FileFault{0, std::string(t::emptyFile)};
    }
    // The text as a whole first: a binary file or another encoding is said to be one, not
    // taken for a line that is not a field.
    int lineNumber = 1;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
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
        if (text.empty() || text.front() == '#') {
            continue;
        }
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
            if (std::optional<FileFault> fault = close()) {
                return *fault;
            }
            block.emplace();
            block->sectionLine = line.number;
            continue;
        }
        const std::size_t equals = text.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : trimmed(text.substr(0, equals));
        if (key.empty()) {
            return FileFault{line.number, zv::texts::fill(t::notAField, {quoted(text)})};
        }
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

std::string problemLink(const FileProblem& problem) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string link;
    const auto add = [&](std::string_view key, std::string_view value) {
        link += link.empty() ? "" : "&";
        link += key;
        link += '=';
        for (const char ch : value) {
            const auto c = static_cast<unsigned char>(ch);
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~') {
                link += ch;
            } else {
                link += '%';
                link += digits[c >> 4];
                link += digits[c & 0xfu];
            }
        }
    };
    if (!problem.title.empty()) {
        add(titleKey, problem.title);
    }
    if (!problem.comment.empty()) {
        add(commentKey, problem.comment);
    }
    for (const Field field : fileFieldOrder) {
        add(fieldKey(field), problem.text(field));
    }
    return link;
}

FileReading readProblemLink(std::string_view fragment) {
    if (fragment.starts_with('#')) {
        fragment.remove_prefix(1);
    }
    FileProblem problem;
    std::array<bool, fieldCount> seen{};
    bool titleSeen = false;
    bool commentSeen = false;
    const auto fault = [](std::string what) {
        return FileFault{0, std::move(what)};
    };
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        fragment = amp == std::string_view::npos ? std::string_view{} : fragment.substr(amp + 1);
        if (part.empty()) {
            continue;
        }
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return fault(zv::texts::fill(t::linkNotAField, {quoted(part)}));
        }
        const std::string_view key = part.substr(0, equals);
        std::string* into = nullptr;
        bool* wasSeen = nullptr;
        std::string_view name;
        if (sameWord(key, titleKey)) {
            name = titleKey;
            into = &problem.title;
            wasSeen = &titleSeen;
        } else if (sameWord(key, commentKey)) {
            name = commentKey;
            into = &problem.comment;
            wasSeen = &commentSeen;
        } else {
            for (const Field field : fileFieldOrder) {
                if (sameWord(key, fieldKey(field))) {
                    name = fieldKey(field);
                    into = &problem.text(field);
                    wasSeen = &seen[static_cast<std::size_t>(field)];
                }
            }
        }
        if (into == nullptr) {
            return fault(zv::texts::fill(t::unknownField, {quoted(key)}));
        }
        if (*wasSeen) {
            return fault(zv::texts::fill(t::linkFieldTwice, {name}));
        }
        *wasSeen = true;
        const std::string_view written = part.substr(equals + 1);
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (written[i] != '%') {
                *into += written[i];
                continue;
            }
            const std::optional<int> high =
                i + 1 < written.size() ? hexDigit(written[i + 1]) : std::nullopt;
            const std::optional<int> low =
                i + 2 < written.size() ? hexDigit(written[i + 2]) : std::nullopt;
            if (!high || !low) {
                return fault(zv::texts::fill(t::linkBadEscape, {name}));
            }
            *into += static_cast<char>(*high * 16 + *low);
            i += 2;
        }
        for (std::size_t i = 0; i < into->size();) {
            const std::size_t n = utf8Length(*into, i);
            if (n == 0) {
                return fault(zv::texts::fill(t::linkNotUtf8, {name}));
            }
            i += n;
        }
    }
    std::string missing;
    int count = 0;
    for (const Field field : fileFieldOrder) {
        if (!seen[static_cast<std::size_t>(field)]) {
            missing += (missing.empty() ? "«" : ", «") + std::string(fieldKey(field)) + "»";
            ++count;
        }
    }
    if (count > 0) {
        return fault(
            zv::texts::fill(count == 1 ? t::linkMissingField : t::linkMissingFields, {missing}));
    }
    return std::vector<FileProblem>{std::move(problem)};
}

std::string linkNotOpenedMessage(const FileFault& fault) {
    return zv::texts::fill(t::linkNotOpened, {fault.what});
}

std::string chooserLine(const FileProblem& problem, int number) {
    const std::string n = std::to_string(number);
    const std::string title =
        problem.title.empty() ? zv::texts::fill(t::untitled, {n}) : quoted(problem.title);
    return zv::texts::fill(t::chooserLine, {n, title});
}

} // namespace zv::screens
