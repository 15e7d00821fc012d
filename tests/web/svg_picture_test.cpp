// The page's picture as the SVG writer makes it: every text where the shared layout put it, none
// over another or out of the plot at the widths of a desktop and of a phone; a struck-out
// strip's strokes cut at its edges; and the page's style sheet holds the picture's rules exactly
// as the style table writes them.
#include "analysis/branch_bound.h"
#include "analysis/branch_bound_overlay.h"
#include "screens/graph_texts.h"
#include "test_support/problems.h"
#include "tests/analysis/picture_problems.h"
#include "web/svg_picture.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

using namespace zv;

namespace {

// About the page's font at 12 px: a letter, a digit or a sign 7.5 px wide, bold 8.5; the
// browser measures the real widths, this only has to be a font the layout can be checked with.
std::size_t letters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

analysis::TextMeasure pageMeasure() {
    analysis::TextMeasure m;
    m.width = [](std::string_view text, bool bold) {
        return static_cast<double>(letters(text)) * (bold ? 8.5 : 7.5);
    };
    m.height = m.lineSpacing = 15;
    m.ascent = 12;
    return m;
}

std::string unescaped(std::string text) {
    for (const auto& [from, to] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, std::string_view(from).size(), to);
            at += std::string_view(to).size();
        }
    }
    return text;
}

struct Drawn {
    std::string text;
    analysis::PixelRect box;
};

// Each text of the SVG, a <text> or a group of them a line each, with the box its lines take:
// each line centred on its x, its baseline at its y and the ascent above it.
std::vector<Drawn> textsOf(const std::string& svg, const analysis::TextMeasure& m) {
    std::vector<Drawn> out;
    const std::regex item(R"re(<g class="lines">(.*?)</g>|<text [^>]*>.*?</text>)re");
    const std::regex line(
        R"re(<text class="([^"]*)" x="([-\d.]+)" y="([-\d.]+)"[^>]*>(.*?)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), item); it != std::sregex_iterator();
         ++it) {
        const std::string lines = (*it)[1].matched ? (*it)[1].str() : (*it)[0].str();
        Drawn drawn{"", {1e300, 1e300, -1e300, -1e300}};
        for (auto l = std::sregex_iterator(lines.begin(), lines.end(), line);
             l != std::sregex_iterator(); ++l) {
            const bool bold = (*l)[1].str().find("bold") != std::string::npos;
            const double x = std::stod((*l)[2]);
            const double top = std::stod((*l)[3]) - m.ascent;
            const std::string text = unescaped((*l)[4]);
            const double width = m.width(text, bold);
            drawn.text += (drawn.text.empty() ? "" : "\n") + text;
            drawn.box = {std::min(drawn.box.left, x - width / 2), std::min(drawn.box.top, top),
                         std::max(drawn.box.right, x + width / 2),
                         std::max(drawn.box.bottom, top + m.height)};
        }
        out.push_back(drawn);
    }
    return out;
}

// Over the tests' problems at home, at the width of a desktop's page and of a phone's, on
// squared paper and stretched.
TEST(SvgPicture, textsNeitherOverlapNorLeaveThePlot) {
    const analysis::TextMeasure m = pageMeasure();
    for (const Parameters& p : analysis::problems::pictureProblems()) {
        const analysis::Picture picture = analysis::describe(analysis::problems::solvedRun(p));
        for (const auto& [width, height, equal] : {std::tuple{1280.0, 720.0, false},
                                                   {360.0, 300.0, false},
                                                   {1280.0, 720.0, true},
                                                   {360.0, 300.0, true}}) {
            const web::PlotFrame frame = analysis::homeFrame(picture.home, width, height, equal);
            const std::string svg = web::pictureSvg(picture, frame, std::nullopt, m);
            const std::vector<Drawn> texts = textsOf(svg, m);
            const std::string where = test::describe(p) + " at " + std::to_string(int(width)) +
                                      " px" + (equal ? ", squared" : "") + ": ";
            // Each text the layout placed is drawn once.
            ASSERT_EQ(texts.size(), analysis::placeLabels(picture, frame, analysis::pictureStyle, m,
                                                          screens::graph_texts::scalesDiffer)
                                        .size())
                << where;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(analysis::inside(texts[i].box, frame.rect()))
                    << where << texts[i].text << " leaves the plot";
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(analysis::overlap(texts[i].box, texts[j].box))
                        << where << texts[i].text << " overlaps " << texts[j].text;
                }
            }
        }
    }
}

struct At {
    double x, y;
};

// The numbers of an SVG list of points or of a path of moves and lines, two by two.
std::vector<At> pointsOf(const std::string& list) {
    std::vector<At> out;
    const std::regex number(R"re([-\d.]+)re");
    std::vector<double> values;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
         it != std::sregex_iterator(); ++it) {
        values.push_back(std::stod((*it)[0]));
    }
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        out.push_back({values[i], values[i + 1]});
    }
    return out;
}

// How far a point lies outside a convex polygon's edge, the most over its edges (negative
// inside), and how far from the nearest edge's line.
std::pair<double, double> outsideAndEdge(At p, const std::vector<At>& corners) {
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const At& a = corners[i];
        const At& b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    double outside = -1e300, edge = 1e300;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const At& a = corners[i];
        const At& b = corners[(i + 1) % corners.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length < 1e-9) {
            continue;
        }
        const double d = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
        const double out = area < 0 ? d : -d;
        outside = std::max(outside, out);
        edge = std::min(edge, std::abs(d));
    }
    return {outside, edge};
}

// Every step of branch and bound over the tests' problems: each stroke of a strip's hatching
// runs from one edge of the strip to another and never out of it (a viewer that ignores clip
// paths draws exactly these).
TEST(SvgPicture, hatchingStaysInItsStrip) {
    const analysis::TextMeasure m = pageMeasure();
    int strips = 0;
    for (const Parameters& p : analysis::problems::pictureProblems()) {
        analysis::Picture picture = analysis::describe(analysis::problems::solvedRun(p));
        const web::PlotFrame frame = analysis::homeFrame(picture.home, 640, 480, false);
        const analysis::BranchAndBound b = analysis::branchAndBound(p);
        for (int step = 1; step <= static_cast<int>(b.order.size()); ++step) {
            picture.overlays = analysis::overlayOfStep(b, step);
            const std::string svg = web::pictureSvg(picture, frame, std::nullopt, m);
            const std::regex strip(
                R"re(<path class="hatch hatched"[^>]* d="([^"]*)"/><polygon class="hatch"[^>]* points="([^"]*)"/>)re");
            for (auto it = std::sregex_iterator(svg.begin(), svg.end(), strip);
                 it != std::sregex_iterator(); ++it) {
                ++strips;
                const std::vector<At> corners = pointsOf((*it)[2]);
                const std::vector<At> ends = pointsOf((*it)[1]);
                const std::string where = test::describe(p) + ", step " + std::to_string(step);
                for (const At& end : ends) {
                    const auto [outside, edge] = outsideAndEdge(end, corners);
                    EXPECT_LT(outside, 0.02)
                        << where << ": a stroke leaves its strip at " << end.x << "," << end.y;
                    EXPECT_LT(edge, 0.02) << where << ": a stroke stops short of the edge at "
                                          << end.x << "," << end.y;
                }
            }
        }
    }
    EXPECT_GT(strips, 0) << "no step struck a strip out";
}

// The page's style sheet holds the rules the style table makes, between its two marks: a
// colour changed in one place and not the other fails here, with the block to paste.
TEST(SvgPicture, styleSheetHoldsTheTablesRules) {
    std::ifstream file(ZENTRAVIK_PICTURE_CSS);
    ASSERT_TRUE(file) << ZENTRAVIK_PICTURE_CSS;
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string css = whole.str();
    const std::string begin =
        "/* The picture's rules, made by pictureCss() from the style table: */\n";
    const std::string end = "/* (end of the picture's rules) */";
    const std::size_t from = css.find(begin);
    const std::size_t to = css.find(end);
    ASSERT_NE(from, std::string::npos) << "no mark: " << begin;
    ASSERT_NE(to, std::string::npos) << "no mark: " << end;
    EXPECT_EQ(css.substr(from + begin.size(), to - from - begin.size()), web::pictureCss())
        << "paste between the marks of web/picture.css:\n"
        << web::pictureCss();
}

} // namespace
