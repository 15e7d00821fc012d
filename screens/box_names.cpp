/*
 * Builds a box's name and its multi-line tooltip from the core's words for the field, raising the
 * first letter by editing its UTF-8 bytes.
 */
#include "screens/box_names.h"

#include "core/texts.h"
#include "screens/main_window_texts.h"

namespace zv::screens {
namespace {

// The first letter in capitals: the words are Russian or Latin, in UTF-8.
std::string capitalised(std::string_view words) {
    std::string s(words);
    // Unsigned, because a plain char may be negative and would then never equal 0xD0 or 0xD1.
    const auto byte = [&s](std::size_t i) {
        return static_cast<unsigned char>(s[i]);
    };
    if (!s.empty() && byte(0) >= 'a' && byte(0) <= 'z') {
        s[0] = static_cast<char>(byte(0) - 'a' + 'A');
    } else if (s.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        s[1] = static_cast<char>(byte(1) - 0x20); // а…п
    } else if (s.size() >= 2 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        // These capitals sit under the other lead byte, so both bytes change: р, 0xD1 0x80,
        // becomes Р, 0xD0 0xA0.
        s[0] = static_cast<char>(0xD0); // р…я
        s[1] = static_cast<char>(byte(1) + 0x20);
    }
    return s;
}

} // namespace

std::string boxName(Field field) {
    return capitalised(zv::texts::fieldWords.at(static_cast<std::size_t>(field)));
}

std::string boxTip(Field field, std::string_view text, const FieldReading& reading) {
    std::string tip = boxName(field);
    const std::string read = fieldTip(reading);
    if (!read.empty()) {
        tip += '\n';
        tip += read;
    }
    // Tested apart from the reading, so an empty box can get both lines.
    if (text.empty()) {
        tip += '\n';
        tip += texts::emptyReadsAsZero;
    }
    return tip;
}

} // namespace zv::screens
