/*
 * Writes numbers and texts in the form SVG markup takes: coordinates short, and characters with a
 * meaning in XML replaced.
 */
#include "web/svg_text.h"

#include <cmath>
#include <cstdio>

namespace zv::web {

std::string svgNumber(double v) {
    char buffer[32];
    // Values that would round to zero become plain 0, since -0.001 would otherwise come out as -0.
    std::snprintf(buffer, sizeof buffer, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    // 100 is first written as 100.00; the point stops the loop, so the number's own zeros stay.
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

std::string xmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace zv::web
