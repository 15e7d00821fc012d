/*
 * Blends translucent colours into the ones that reach the eye, lists each kind of picture text
 * with the colour behind it, and measures the contrast of two colours. The list is built from
 * blended backgrounds because the contrast formula ignores alpha.
 */
#include "analysis/picture_style.h"

#include <algorithm>
#include <cmath>

namespace zv::analysis {

// The result keeps the alpha of `below`, so blending onto an opaque colour stays opaque: black at
// alpha 128 over white gives 127 per channel.
Colour over(Colour top, Colour below) {
    const double a = top.alpha / 255.0;
    const auto mix = [a](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround((1 - a) * b + a * t));
    };
    return {mix(top.red, below.red), mix(top.green, below.green), mix(top.blue, below.blue),
            below.alpha};
}

double contrastRatio(Colour a, Colour b) {
    const auto luminance = [](Colour c) {
        const auto channel = [](std::uint8_t byte) {
            const double v = byte / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
    };
    // The larger luminance goes on top, so argument order does not matter; the ratio runs from 1
    // for equal colours to 1.05 / 0.05 = 21 for black and white.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TextColours> textColours(const PictureStyle& s) {
    // What the plane may be under a text: white, a tint, both tints, the region.
    const Colour one = over(s.tint[0], s.background);
    const Colour two = over(s.tint[1], s.background);
    const Colour planes[] = {s.background, one, two, over(s.tint[1], one), s.regionFill};
    std::vector<TextColours> out;
    for (const Colour& plane : planes) {
        // The halo is blended anew for each plane, since a translucent one lets the plane's colour
        // through.
        const Colour halo = over(s.halo, plane);
        out.push_back({"tick label and axis name", s.text, plane});
        out.push_back({"optimum label", s.text, halo});
        out.push_back({"continuous optimum label", s.continuous, halo});
        out.push_back({"ring label", s.cutText, halo});
        out.push_back({"level line label", s.level, halo});
        out.push_back({"overlay label", s.point, halo});
    }
    for (const Colour& line : s.line) {
        out.push_back({"line number", line, s.background});
    }
    out.push_back({"overlay line number", s.overlayLine, s.background});
    out.push_back({"message", s.text, over(s.messageFill, s.background)});
    return out;
}

} // namespace zv::analysis
