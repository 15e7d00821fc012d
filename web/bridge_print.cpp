// The graph's handout for the page's printed sheets: the desktop's PDF's texts and the rules
// that share its page between the text and the picture, the same code the desktop lays it out by.
#include "analysis/sensitivity_texts.h"
#include "core/app_info.h"
#include "screens/graph_handout.h"
#include "screens/graph_texts.h"
#include "screens/problem_text.h"
#include "screens/shared_texts.h"
#include "web/bridge_screen.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace zv::web {
namespace {

using emscripten::val;

val blockObject(const screens::HandoutBlock& block) {
    val v = val::object();
    v.set("heading", block.heading);
    v.set("text", block.text);
    return v;
}

// The handout's title (the graph window's caption, as the desktop's PDF is titled), its blocks
// (the problem above the picture, the verdicts and the legend below) and the stability page,
// whose text is empty unless `withStability` (a tick box of the graph's is on).
val graphHandout(bool withStability) {
    const analysis::Picture& picture = screen().picture();
    const screens::GraphHandout h = screens::graphHandout(
        screens::problemOf(screen().runFacts()), picture.verdicts, picture.legend,
        withStability ? analysis::sensitivity_texts::forRun(screen().runFacts()) : std::string());
    val out = val::object();
    out.set("title", std::string(screens::graph_texts::windowName) +
                         std::string(screens::texts::captionDash) + std::string(appTitle));
    val blocks = val::array();
    for (const screens::HandoutBlock& block : h.blocks) {
        blocks.call<void>("push", blockObject(block));
    }
    out.set("blocks", blocks);
    out.set("item", std::string(screens::graph_texts::pdfFilter));
    out.set("tip", std::string(screens::graph_texts::printHandoutTip));
    out.set("stability", blockObject(h.stability));
    out.set("textPoints", screens::handoutTextPoints);
    out.set("gapInches", screens::handoutGapInches);
    out.set("pictureTextWidth", screens::handoutPictureTextWidth);
    return out;
}

// The text's size and the picture's height on a page `width` × `height` CSS pixels for a picture
// of `aspect`; `blocksHeight(points)` is what the page's blocks take at a size.
val handoutFit(double width, double height, double gap, double aspect, const val& blocksHeight) {
    const screens::HandoutFit fit =
        screens::fitHandout(width, height, gap, aspect, [&blocksHeight](double points) {
            return blocksHeight(points).as<double>();
        });
    val out = val::object();
    out.set("points", fit.points);
    out.set("pictureHeight", fit.pictureHeight);
    return out;
}

// The stability page's text size: `fits(points)` says whether all of it fits the page.
double stabilityPoints(const val& fits) {
    return screens::stabilityPoints([&fits](double points) { return fits(points).as<bool>(); });
}

} // namespace
} // namespace zv::web

EMSCRIPTEN_BINDINGS(print) {
    using namespace zv::web;
    emscripten::function("graphHandout", &graphHandout);
    emscripten::function("handoutFit", &handoutFit);
    emscripten::function("stabilityPoints", &stabilityPoints);
}
