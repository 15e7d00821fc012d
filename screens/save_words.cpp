/*
 * Turns raw numbers into the short Russian phrases a long save shows, choosing a unit or word form
 * by the size of the number. The functions are pure and independent of one another: a caller
 * places a grouped count and its word side by side itself. Except in groupedCount, the wording
 * comes from shared_texts.h.
 */
#include "screens/save_words.h"

#include "core/texts.h"
#include "screens/shared_texts.h"

#include <array>
#include <cmath>
#include <string_view>

namespace zv::screens {

std::string readableSize(std::int64_t bytes) {
    if (bytes < 1000) {
        // The full zv::texts is needed: inside zv::screens a bare texts means the shared texts,
        // which hide the core's namespace.
        return zv::texts::fill(texts::sizeBytes, {std::to_string(bytes)});
    }
    constexpr std::array<std::string_view, 4> units{texts::sizeKilobytes, texts::sizeMegabytes,
                                                    texts::sizeGigabytes, texts::sizeTerabytes};
    // Tenths, hundredths or whole units, by how many digits stand before the comma.
    std::size_t unit = 0;
    std::int64_t scale = 1000;
    while (unit + 1 < units.size() && bytes >= scale * 1000 - scale / 2) { // 999,5 КБ is said 1 МБ
        scale *= 1000;
        ++unit;
    }
    const double value = static_cast<double>(bytes) / static_cast<double>(scale);
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    const double factor = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    // Rounding may add a digit: 9996 bytes give 9.996, then 1000 hundredths, "10,00" and at last
    // "10".
    const std::int64_t scaled = std::llround(value * factor);
    std::string digits = std::to_string(scaled);
    if (decimals > 0) {
        while (digits.size() <= static_cast<std::size_t>(decimals)) {
            digits.insert(digits.begin(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ",");
        // "1,20 МБ" is said "1,2 МБ", "2,00 МБ" is "2 МБ".
        while (digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.back() == ',') {
            digits.pop_back();
        }
    }
    return zv::texts::fill(units[unit], {digits});
}

std::string groupedCount(std::int64_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    const std::size_t lead = digits.front() == '-' ? 1 : 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        // left counts the digits from this one to the end, so 1234567 breaks before 2 and 5; lead
        // keeps a blank from following a minus sign.
        if (i > lead && left % 3 == 0) {
            grouped += "\u00a0";
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string_view linesWord(std::int64_t count) {
    const std::int64_t last = count % 10;
    const std::int64_t lastTwo = count % 100;
    // The last two digits rule out the teens: 21 takes "строка" but 11 takes "строк", 22 takes
    // "строки" but 112 takes "строк".
    if (last == 1 && lastTwo != 11) {
        return texts::lineOne;
    }
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return texts::linesFew;
    }
    return texts::linesMany;
}

std::string readableTime(std::int64_t seconds) {
    if (seconds < 60) {
        return zv::texts::fill(texts::timeSeconds, {std::to_string(seconds)});
    }
    if (seconds < 3600) {
        return zv::texts::fill(texts::timeMinutes,
                               {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    }
    // Whole divisions drop the remainder: 12059 seconds are still "3 ч 20 мин".
    return zv::texts::fill(texts::timeHours,
                           {std::to_string(seconds / 3600), std::to_string(seconds % 3600 / 60)});
}

} // namespace zv::screens
