// The graph's squared paper and its saved pictures, for the page: the same frames and words as
// the desktop's graph window, the SVG the page draws made a file of its own.
#include "web/bridge_graph_save.h"

#include "analysis/picture_layout.h"
#include "core/app_info.h"
#include "screens/graph_texts.h"
#include "screens/problem_text.h"
#include "screens/shared_texts.h"
#include "web/bridge_screen.h"
#include "web/png_text.h"
#include "web/svg_picture.h"

#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>
#include <string_view>
#include <vector>

namespace zv::web {

void addGraphSaveTexts(emscripten::val& texts) {
    namespace gt = screens::graph_texts;
    for (const auto& [key, text] : {std::pair{"equalScales", gt::equalScales},
                                    {"equalScalesTip", gt::equalScalesTip},
                                    {"graphSaveButton", gt::saveButton},
                                    {"pngFilter", gt::pngFilter},
                                    {"svgFilter", gt::svgFilter},
                                    {"pictureNotSaved", gt::pictureNotSaved},
                                    {"cannotMake", gt::cannotMake}}) {
        texts.set(key, std::string(text));
    }
}

namespace {

using emscripten::val;

const analysis::Area& home() {
    return screen().picture().home;
}

bool graphOpensOnEqualScales(double width, double height) {
    return analysis::opensOnEqualScales(home(), width, height);
}

bool graphOffersEqualScales(double width, double height) {
    return analysis::offersEqualScales(home(), width, height);
}

// The view of a saved picture, for the plot's view of this size (cx, cy, sx, sy as the page
// keeps them): its size in pixels, the plane's point at its centre and the scales.
val graphSavedFrame(const val& view, double width, double height, bool atHome, bool equal) {
    analysis::PlotFrame shown;
    shown.width = std::max(width, 1.0);
    shown.height = std::max(height, 1.0);
    shown.cx = view["cx"].as<double>();
    shown.cy = view["cy"].as<double>();
    shown.sx = view["sx"].as<double>();
    shown.sy = view["sy"].as<double>();
    const analysis::PlotFrame f = analysis::savedFrame(
        shown, atHome, home(), equal, analysis::savedPictureWidth, analysis::savedPictureHeight);
    val out = val::object();
    out.set("width", f.width);
    out.set("height", f.height);
    out.set("cx", f.cx);
    out.set("cy", f.cy);
    out.set("sx", f.sx);
    out.set("sy", f.sy);
    return out;
}

// What a saved picture carries as text, as the desktop's do: the graph window's caption for
// its title, the problem and the panel's verdicts for its description.
std::string pictureTitle() {
    return std::string(screens::graph_texts::windowName) +
           std::string(screens::texts::captionDash) + std::string(appTitle);
}

std::string pictureDescription() {
    const analysis::Picture& picture = screen().picture();
    return screens::pictureDescription(screens::problemOf(picture.run), picture.verdicts);
}

// The picture the page drew for the saved frame, as a file of its own.
std::string savedPictureSvg(const std::string& svg) {
    return standaloneSvg(svg, pictureTitle(), pictureDescription());
}

// The canvas's PNG of that picture with the title and the description inside, as bytes for the
// page to copy out before the next call.
val savedPicturePng(const val& canvasPng) {
    const std::vector<std::uint8_t> bytes =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(canvasPng);
    static std::string png;
    png = pngWithTexts(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       {{"Title", pictureTitle()}, {"Description", pictureDescription()}});
    return val(emscripten::typed_memory_view(png.size(),
                                             reinterpret_cast<const std::uint8_t*>(png.data())));
}

// The name the desktop proposes for a picture of the graph, with the suffix of its format.
std::string savedPictureName(const std::string& suffix) {
    std::string name(screens::graph_texts::saveDefaultName);
    return name.substr(0, name.rfind('.') + 1) + suffix;
}

} // namespace
} // namespace zv::web

EMSCRIPTEN_BINDINGS(graph_save) {
    using namespace zv::web;
    emscripten::function("graphOpensOnEqualScales", &graphOpensOnEqualScales);
    emscripten::function("graphOffersEqualScales", &graphOffersEqualScales);
    emscripten::function("graphSavedFrame", &graphSavedFrame);
    emscripten::function("savedPictureSvg", &savedPictureSvg);
    emscripten::function("savedPicturePng", &savedPicturePng);
    emscripten::function("savedPictureName", &savedPictureName);
}
