#include "web/png_text.h"

#include <array>
#include <cstdint>

namespace zv::web {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
// The signature, then the header chunk: its length, its type, 13 bytes and its CRC.
constexpr std::size_t headerEnd = 8 + 4 + 4 + 13 + 4;

// CRC-32 as PNG takes it over a chunk's type and data (ISO 3309, the one zlib computes).
std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xedb88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffU;
    for (const char byte : bytes) {
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xffU] ^ (c >> 8);
    }
    return c ^ 0xffffffffU;
}

void bigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xffU);
    }
}

} // namespace

std::string pngWithTexts(std::string_view png,
                         const std::vector<std::pair<std::string, std::string>>& texts) {
    if (png.size() < headerEnd || !png.starts_with(signature) || png.substr(12, 4) != "IHDR") {
        return {};
    }
    std::string out(png.substr(0, headerEnd));
    for (const auto& [keyword, text] : texts) {
        // Keyword, NUL, not compressed, method 0, no language tag, no translated keyword.
        std::string chunk = "iTXt" + keyword;
        chunk.append("\0\0\0\0\0", 5);
        chunk += text;
        bigEndian(out, static_cast<std::uint32_t>(chunk.size() - 4));
        out += chunk;
        bigEndian(out, crc32(chunk));
    }
    out += png.substr(headerEnd);
    return out;
}

} // namespace zv::web
