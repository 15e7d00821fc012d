/*
 * Puts values into a message pattern in one left-to-right pass, so a "{}" inside a value is copied
 * as it stands.
 */
#include "core/texts.h"

namespace zv::texts {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size() + 32);
    const std::string_view* next = values.begin();
    std::size_t at = 0;
    for (std::size_t mark = pattern.find("{}"); mark != std::string_view::npos;
         mark = pattern.find("{}", at)) {
        out += pattern.substr(at, mark - at);
        // Once the values run out, remaining marks become empty; surplus values are ignored.
        if (next != values.end()) {
            out += *next++;
        }
        at = mark + 2;
    }
    out += pattern.substr(at);
    return out;
}

} // namespace zv::texts
