/*
 * Builds message text by filling numbered marks in a pattern and by joining a count to its word
 * form; neither function keeps state between calls.
 */
#include "core/texts.h"

namespace zv::texts {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size() + 32);
    // Start of the pattern text not yet copied; it moves only when a mark is replaced, so a
    // skipped mark goes out with the next piece.
    std::size_t at = 0;
    for (std::size_t mark = pattern.find('%'); mark != std::string_view::npos;
         mark = pattern.find('%', mark + 1)) {
        if (mark + 1 == pattern.size()) {
            break;
        }
        const char digit = pattern[mark + 1];
        const auto k = static_cast<std::size_t>(digit - '1');
        if (digit < '1' || digit > '9' || k >= values.size()) {
            continue; // a plain per cent sign, or a mark with no value: kept as written
        }
        out += pattern.substr(at, mark - at);
        out += *(values.begin() + k);
        at = mark + 2;
        // With the loop's own + 1, the search resumes just past the digit.
        ++mark;
    }
    out += pattern.substr(at);
    return out;
}

std::string counted(std::int64_t count, const CountedWord& word) {
    const std::int64_t last = (count < 0 ? -count : count) % 100;
    // The tens digit is tested first: 112 leaves 12 and takes many, while 22 reaches few.
    const std::string_view form = last / 10 == 1                     ? word.many
                                  : last % 10 == 1                   ? word.one
                                  : last % 10 >= 2 && last % 10 <= 4 ? word.few
                                                                     : word.many;
    return std::to_string(count) + " " + std::string(form);
}

} // namespace zv::texts
