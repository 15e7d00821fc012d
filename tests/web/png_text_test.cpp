// Texts put into a PNG file for the page's saved pictures: chunks a reader accepts, the
// picture's own chunks kept as they were.
#include "web/png_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace zv {
namespace {

// A 1 × 1 red picture as an encoder writes it: header, data, end.
const std::string onePixel(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
    "\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);
constexpr std::size_t headerEnd = 33;

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Each text goes in as an uncompressed iTXt chunk after the header, in UTF-8; the lengths and
// CRCs expected are zlib's for the same bytes.
TEST(PngText, ChunksFollowTheHeaderAndKeepThePicture) {
    const std::string title = "График — Зентравик";
    const std::string description = "Задача:\nЦФ = 1·x1 + 2·x2 → max";
    const std::string png =
        web::pngWithTexts(onePixel, {{"Title", title}, {"Description", description}});
    ASSERT_EQ(png.size(), onePixel.size() + 57 + 70);
    EXPECT_EQ(png.substr(0, headerEnd), onePixel.substr(0, headerEnd));
    EXPECT_EQ(png.substr(headerEnd + 57 + 70), onePixel.substr(headerEnd));

    struct Chunk {
        std::size_t at;
        std::string keyword, text;
        std::uint32_t crc;
    };
    for (const Chunk& c : {Chunk{headerEnd, "Title", title, 0xc826278aU},
                           Chunk{headerEnd + 57, "Description", description, 0x845656f2U}}) {
        const std::uint32_t length = bigEndianAt(png, c.at);
        EXPECT_EQ(png.substr(c.at + 4, 4), "iTXt");
        EXPECT_EQ(png.substr(c.at + 8, length), c.keyword + std::string("\0\0\0\0\0", 5) + c.text);
        EXPECT_EQ(bigEndianAt(png, c.at + 8 + length), c.crc) << c.keyword;
    }
}

TEST(PngText, WhatIsNoPngGetsNothing) {
    for (const std::string& bytes : {std::string(), onePixel.substr(0, 20),
                                     "GIF89a" + onePixel.substr(6), std::string(40, '\0')}) {
        EXPECT_EQ(web::pngWithTexts(bytes, {{"Title", "x"}}), "");
    }
    // Nothing to add: the file as it was.
    EXPECT_EQ(web::pngWithTexts(onePixel, {}), onePixel);
}

} // namespace
} // namespace zv
