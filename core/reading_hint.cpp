/*
 * Explains how an unusual text was read: the value first, then notes on what was rounded, skipped
 * or left unread. Plain, blank and out-of-range texts get no hint.
 */
#include "core/reading_hint.h"

#include "core/runtime.h"
#include "core/texts.h"

namespace zv {
namespace {

// The read part is quoted to say where reading stopped; a long one is shown by its end.
std::string quoted(std::string_view read) {
    constexpr std::size_t longest = 20;
    std::string q = "«";
    if (read.size() > longest) {
        q += "…";
        // One place goes to the ellipsis, so 19 bytes stay: a part of 25 bytes loses its first 6.
        read.remove_prefix(read.size() - (longest - 1));
    }
    q += read;
    q += "»";
    return q;
}

// True for "3,5" with `at` 1, but not for "3," or "3,x"; the length test comes first and keeps
// both indexes inside the text.
bool commaFraction(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at] == ',' && text[at + 1] >= '0' && text[at + 1] <= '9';
}

} // namespace

std::optional<std::string> readingHint(std::string_view text) {
    const NumberReading r = readNumber(text);
    const bool blanksOnly = text.find_first_not_of(" \t") == std::string_view::npos;
    if (blanksOnly || (r.found && !r.innerBlanks && !r.point && !r.rest)) {
        return std::nullopt;
    }
    const auto value = toInt16(r.value);
    if (!value) {
        return std::nullopt;
    }

    std::string hint = texts::fill(texts::readsAs, {formatPlain(*value)});
    if (!r.found) {
        return hint + ": " + std::string(texts::noNumber);
    }
    if (r.point) {
        hint += texts::fractionRounded;
    }
    std::string notes;
    if (r.innerBlanks) {
        notes += texts::blanksSkipped;
    }
    if (r.rest) {
        const auto read = text.substr(r.begin, r.end - r.begin);
        if (!notes.empty()) {
            notes += ", ";
        }
        notes += texts::fill(texts::restUnread, {quoted(read)});
        // Once a point has been read, a later comma is not taken for a decimal one.
        if (!r.point && commaFraction(text, r.end)) {
            notes += texts::decimalPoint;
        }
    }
    if (!notes.empty()) {
        hint += ": " + notes;
    }
    return hint;
}

} // namespace zv
