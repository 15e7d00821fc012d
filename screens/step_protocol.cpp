/*
 * Joins a protocol's paragraphs into plain text for copying, and builds the saved file from that
 * same text by changing only its line ends.
 */
#include "screens/step_protocol.h"

#include <string_view>

namespace zv::screens {

std::string protocolText(const std::vector<std::string>& paragraphs) {
    constexpr std::string_view nbsp = "\xC2\xA0";
    std::string text;
    for (const std::string& p : paragraphs) {
        // Compared by address, not content, so a repeat of the first paragraph still gets its
        // separator.
        if (&p != &paragraphs.front()) {
            text += "\n\n";
        }
        for (std::size_t at = 0; at < p.size();) {
            const std::size_t next = p.find(nbsp, at);
            text.append(p, at, next == std::string::npos ? std::string::npos : next - at);
            if (next == std::string::npos) {
                break;
            }
            text += ' ';
            at = next + nbsp.size();
        }
    }
    return text;
}

std::string protocolFile(const std::vector<std::string>& paragraphs) {
    const std::string text = protocolText(paragraphs);
    std::string file;
    file.reserve(text.size() + text.size() / 16 + 2);
    for (const char c : text) {
        if (c == '\n') {
            // Expects bare LF: a CR already in a paragraph would be doubled.
            file += '\r';
        }
        file += c;
    }
    return file + "\r\n";
}

} // namespace zv::screens
