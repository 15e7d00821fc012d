#include "core/texts.h"
#include "screens/file_words.h"
#include "screens/problem_file.h"
#include "screens/problem_file_texts.h"

#include <array>

namespace zv::screens {

using namespace file_words;
namespace t = file_texts;

// Returns the fragment without a leading "#". Empty boxes are still written, as "x1st=", because
// readProblemLink refuses a link that lacks a field.
std::string problemLink(const FileProblem& problem) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string link;
    const auto add = [&](std::string_view key, std::string_view value) {
        link += link.empty() ? "" : "&";
        link += key;
        link += '=';
        for (const char ch : value) {
            const auto c = static_cast<unsigned char>(ch);
            // Letters, digits and these four signs may stand in an address as they are. The rest
            // is escaped, including "&", "=" and "%", on which the reader relies for splitting and
            // decoding. The letter "я", bytes D1 8F, becomes "%D1%8F". The unsigned copy keeps the
            // shifted value within 0 to 15 as an index into the digits.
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

// Parts may come in any order, and title and comment may be absent. Keys are compared as written,
// without percent-decoding.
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
        // The rest is cut off before the part is examined, so the loop moves on even when an empty
        // part, as in "a&&b", is skipped.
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
        // Separate flags are needed because an empty value is valid: the text alone cannot show
        // that a key was already given.
        if (*wasSeen) {
            return fault(zv::texts::fill(t::linkFieldTwice, {name}));
        }
        *wasSeen = true;
        const std::string_view written = part.substr(equals + 1);
        for (std::size_t i = 0; i < written.size(); ++i) {
            // Only "%" is special. A "+" stays a plus and is not read as a space, as it would be
            // in form data.
            if (written[i] != '%') {
                *into += written[i];
                continue;
            }
            // For "%41" the digits 4 and 1 give 4 * 16 + 1 = 65, the letter A. A "%" too near the
            // end for two digits is a fault.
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
        // The check waits for the whole value, since one character's bytes may be spread over
        // several escapes.
        for (std::size_t i = 0; i < into->size();) {
            const std::size_t n = utf8Length(*into, i);
            if (n == 0) {
                return fault(zv::texts::fill(t::linkNotUtf8, {name}));
            }
            i += n;
        }
    }
    // Gathers the missing names into one message, so an empty fragment is reported as lacking its
    // fields.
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
    // A list of one, so that a link gives the same kind of result as a file.
    return std::vector<FileProblem>{std::move(problem)};
}

std::string linkNotOpenedMessage(const FileFault& fault) {
    return zv::texts::fill(t::linkNotOpened, {fault.what});
}

} // namespace zv::screens
