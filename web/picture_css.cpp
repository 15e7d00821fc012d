/*
 * Turns the look held in analysis::pictureStyle into one table of selectors and properties, and
 * gives that table out in two forms. pictureCss() writes it as a style sheet, leaving the matching
 * to the browser; presentation() does the matching here and writes the winning values as
 * attributes of a single SVG element, which then needs no sheet. Both read the table that rules()
 * builds on its first call and never changes afterwards, so an edit there reaches both. The order
 * of the rules is part of their meaning, since a later one can replace an earlier one's values.
 */
#include "analysis/picture_style.h"
#include "web/svg_picture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zv::web {
namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

// The selector is kept without its leading ".picture ", which pictureCss() adds; in a list, the
// selectors after the first must carry it themselves.
struct Rule {
    std::string selector;
    Properties properties;
};

// Drops the alpha, which paint() writes as a property of its own: red 255, green 128, blue 0 gives
// "#ff8000".
std::string hex(analysis::Colour c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

// %g drops trailing zeros and keeps six significant digits, so 1.0 becomes "1" and 1.5 stays
// "1.5".
std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// Scales an alpha of 0 to 255 down to 0 to 1 with three significant digits: 128 gives "0.502".
std::string opacity(analysis::Colour c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.3g", c.alpha / 255.0);
    return buffer;
}

// A translucent colour as a hex colour and its opacity: viewers other than browsers read
// rgba() as black.
Properties paint(std::string_view what, analysis::Colour c) {
    Properties out{{std::string(what), hex(c)}};
    if (c.alpha != 255) {
        out.emplace_back(std::string(what) + "-opacity", opacity(c));
    }
    return out;
}

Properties fill(analysis::Colour c) {
    return paint("fill", c);
}

Properties stroke(analysis::Colour c, double width) {
    Properties out = paint("stroke", c);
    out.emplace_back("stroke-width", number(width));
    return out;
}

// Only the first `count` lengths are used; lengths 4 and 3 give "4 3".
Properties dashes(const analysis::Dashes& d) {
    std::string out;
    for (std::size_t i = 0; i < d.count; ++i) {
        out += (i > 0 ? " " : "") + number(d.lengths[i]);
    }
    return {{"stroke-dasharray", out}};
}

// Joins without merging: a name on both sides stays twice, and the right-hand value wins both in
// the sheet and in presentation().
Properties operator+(Properties a, const Properties& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// rules() copies these globals on its first call, so that call must not come from another file's
// static initialiser, which may run before they are built. SVG shapes are filled black by default,
// which is why outlines need noFill.
const Properties noFill{{"fill", "none"}};
const Properties noStroke{{"stroke", "none"}};
const Properties roundCap{{"stroke-linecap", "round"}};
const Properties crisp{{"shape-rendering", "crispEdges"}};

// The page's font as its size in pixels and its families.
Properties font(std::string_view shorthand) {
    // The shorthand must be a size, a space, then the families, with no weight or style in front:
    // "14px Arial, sans-serif" splits into "14px" and "Arial, sans-serif".
    const std::size_t space = shorthand.find(' ');
    std::string size(shorthand.substr(0, space));
    return {{"font-family", std::string(shorthand.substr(space + 1))}, {"font-size", size}};
}

// The picture's look, rule by rule, each later rule over the earlier ones as in the style sheet.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = [] {
        const analysis::PictureStyle& s = analysis::pictureStyle;
        const analysis::Colour one = analysis::over(s.tint[0], s.background);
        const analysis::Colour two = analysis::over(s.tint[1], s.background);
        // presentation() goes by order alone and does not weigh specificity as a browser does, so
        // a selector with more classes must stand after the plainer one it refines, as
        // .ring.integer does after .ring, or the two outputs would differ. In .side12 the second
        // tint is laid over `one`, not over the background, so the first tint lies beneath it.
        std::vector<Rule> r{
            {".background", fill(s.background)},
            {".side1", fill(one)},
            {".side2", fill(two)},
            {".side12", fill(analysis::over(s.tint[1], one))},
            {".region", fill(s.regionFill) + noStroke},
            {".region.point", fill(s.regionEdge)},
            {".region.segment", stroke(s.regionEdge, s.regionSegment) + roundCap},
            {".hatch", noFill + stroke(s.hatch, s.hatchWidth)},
            {".grid line", stroke(s.grid, 1) + crisp},
            {".axis line", stroke(s.axis, 1) + crisp},
            {".axisend", fill(s.axis)},
            {".axisgap", fill(s.background) + noStroke},
            {".range", noFill + stroke(s.range, s.lineWidth) + dashes(s.rangeDashes)},
            {".c1", stroke(s.line[0], s.lineWidth)},
            {".c2", stroke(s.line[1], s.lineWidth)},
            {".binding", {{"stroke-width", number(s.bindingWidth)}}},
            {".hull",
             noFill + stroke(s.hull, s.hullWidth) + Properties{{"stroke-linejoin", "round"}}},
            {".extremelevel", stroke(s.extremeLevel, s.thinWidth) + dashes(s.extremeDashes)},
            {".overlayline", stroke(s.overlayLine, s.lineWidth) + dashes(s.overlayDashes)},
            {".feasible", fill(s.point) + noStroke},
            {".infeasible", fill(s.background) + stroke(s.hollowEdge, s.hollowWidth)},
            {".faint", fill(s.faintPoint) + noStroke},
            {".level", stroke(s.level, s.thinWidth) + dashes(s.levelDashes)},
            {".gradient", stroke(s.level, s.lineWidth)},
            {".gradienthead", fill(s.level)},
            {".ring", noFill + stroke(s.cut, s.thinWidth) + dashes(s.ringDots)},
            {".ring.integer", {{"stroke-dasharray", "none"}}},
            {".ringdot", fill(s.cut)},
            {".ringdot.integer", fill(s.point)},
            {".continuous", noFill + stroke(s.continuous, s.lineWidth)},
            {".optimaledge", stroke(s.continuous, s.optimalEdgeWidth) + roundCap},
            {".optimum", fill(s.point)},
            {".optimumring", noFill + stroke(s.point, s.thinWidth)},
            {".dot", fill(s.point)},
            {".marked rect, .picture .marked line", noFill + stroke(s.point, s.lineWidth)},
            {".halo", fill(s.halo)},
            {".numberring", fill(s.background) + Properties{{"stroke-width", number(s.lineWidth)}}},
            {"text", font(s.pageFont) + Properties{{"text-anchor", "middle"}}},
            {"text.bold", {{"font-weight", "bold"}}},
        };
        using K = analysis::LabelKind;
        // A label class absent from this list gets only the font and anchor of the common "text"
        // rule, and no colour.
        const std::pair<const char*, K> kinds[] = {{"t-tick", K::tick},
                                                   {"t-note", K::note},
                                                   {"t-optimum", K::optimum},
                                                   {"t-continuous", K::continuous},
                                                   {"t-ring", K::ring},
                                                   {"t-level", K::level},
                                                   {"t-overlay", K::overlay},
                                                   {"t-overlaycorner", K::overlayCorner},
                                                   {"t-line1", K::line1},
                                                   {"t-line2", K::line2},
                                                   {"t-overlayline", K::overlayLine}};
        for (const auto& [name, kind] : kinds) {
            const analysis::Colour colour = analysis::colourOf(kind, s);
            r.push_back({"text." + std::string(name), fill(colour)});
            // The plain .numberring rule sets a fill and a stroke width but no stroke colour;
            // these three kinds supply it, so the ring matches its label's text.
            if (kind == K::line1 || kind == K::line2 || kind == K::overlayLine) {
                r.push_back({".numberring." + std::string(name), paint("stroke", colour)});
            }
        }
        return r;
    }();
    return table;
}

// Runs of spaces give no empty words. The views point into `text`, which must outlive the result.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            out.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

// Matches an optional element name followed by classes. For "text.bold" the dot is at 4, so "text"
// must equal the element and "bold" must be among its classes; extra classes on the element do no
// harm. Without a name, as in ".ring", any element will do.
bool hasClasses(std::string_view compound, std::string_view element,
                const std::vector<std::string_view>& classes) {
    const std::size_t dot = std::min(compound.find('.'), compound.size());
    if (dot > 0 && compound.substr(0, dot) != element) {
        return false;
    }
    for (std::size_t start = dot; start < compound.size();) {
        const std::size_t end = std::min(compound.find('.', start + 1), compound.size());
        const std::string_view cls = compound.substr(start + 1, end - start - 1);
        if (std::find(classes.begin(), classes.end(), cls) == classes.end()) {
            return false;
        }
        start = end;
    }
    return true;
}

// Whether one selector of the table (".region.point", "text.bold", ".grid line") picks this
// element in a group of the classes `within`.
bool picks(std::string_view selector, std::string_view element,
           const std::vector<std::string_view>& classes,
           const std::vector<std::string_view>& within) {
    // Handles one level of nesting: the part before the space is tested against a "g" with the
    // classes `within`, not against further ancestors as a browser would.
    const std::size_t space = selector.find(' ');
    if (space == std::string_view::npos) {
        return hasClasses(selector, element, classes);
    }
    return hasClasses(selector.substr(0, space), "g", within) &&
           hasClasses(selector.substr(space + 1), element, classes);
}

// The value is written between double quotes, so quotes around a family name become single ones,
// which CSS reads alike. Nothing else is escaped, so the table's values must hold no "&" or "<".
std::string attribute(std::string value) {
    std::replace(value.begin(), value.end(), '"', '\'');
    return value;
}

} // namespace

std::string pictureCss() {
    std::string out;
    for (const Rule& rule : rules()) {
        // The prefix keeps the rules off the rest of the page, but it reaches only the first
        // selector of a list; hence the second ".picture" written out in the ".marked rect" rule.
        out += ".picture " + rule.selector + " {";
        for (const auto& [name, value] : rule.properties) {
            out.append(" ").append(name).append(": ").append(value).append(";");
        }
        out += " }\n";
    }
    const analysis::PictureStyle& s = analysis::pictureStyle;
    // The longest text, with three-digit channels and an opacity such as 0.00392, is 88
    // characters, so it fits with its terminator; snprintf would cut a longer one and lose the
    // closing brace. This rule is not in the table, so presentation() never applies it.
    char message[96];
    std::snprintf(message, sizeof message,
                  ".plot .message { background: rgba(%d, %d, %d, %s); border: 1px solid %s; }\n",
                  s.messageFill.red, s.messageFill.green, s.messageFill.blue,
                  opacity(s.messageFill).c_str(), hex(s.messageEdge).c_str());
    return out + message;
}

// `classes` are the element's own and `within` those of its group, both separated by spaces. The
// result begins with a space, ready to follow a tag name, and is empty when no rule applies.
std::string presentation(std::string_view element, std::string_view classes,
                         std::string_view within) {
    const std::vector<std::string_view> list = words(classes);
    const std::vector<std::string_view> group = words(within);
    Properties chosen;
    for (const Rule& rule : rules()) {
        const std::string_view selector = rule.selector;
        bool applies = false;
        for (std::size_t start = 0; start < selector.size() && !applies;) {
            // Splits a list at ", .picture ", whose 11 characters are skipped below: ".marked
            // rect" is tried first, then ".marked line". A list joined in another way would not be
            // split.
            const std::size_t comma =
                std::min(selector.find(", .picture ", start), selector.size());
            applies = picks(selector.substr(start, comma - start), element, list, group);
            start = comma == selector.size() ? comma : comma + 11;
        }
        if (!applies) {
            continue;
        }
        for (const auto& property : rule.properties) {
            // A repeated name is overwritten where it stands, because XML forbids the same
            // attribute twice on an element. For the classes "ring integer", .ring sets the dots
            // and .ring.integer then turns stroke-dasharray to "none", leaving the fill and stroke
            // as they were.
            const auto same = std::find_if(chosen.begin(), chosen.end(), [&](const auto& p) {
                return p.first == property.first;
            });
            if (same == chosen.end()) {
                chosen.push_back(property);
            } else {
                same->second = property.second;
            }
        }
    }
    std::string out;
    for (const auto& [name, value] : chosen) {
        out += " " + name + "=\"" + attribute(value) + "\"";
    }
    return out;
}

} // namespace zv::web
