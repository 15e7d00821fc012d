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
        if (next != values.end()) {
            out += *next++;
        }
        at = mark + 2;
    }
    out += pattern.substr(at);
    return out;
}

std::string counted(std::int64_t count, const CountedWord& word) {
    const std::int64_t last = (count < 0 ? -count : count) % 100;
    const std::string_view form = last / 10 == 1                     ? word.many
                                  : last % 10 == 1                   ? word.one
                                  : last % 10 >= 2 && last % 10 <= 4 ? word.few
                                                                     : word.many;
    return std::to_string(count) + " " + std::string(form);
}

} // namespace zv::texts
