// The page's calls for branch and bound's tree: its rules, its picture as SVG from the same
// layout the desktop's window paints, and its protocol as copied and saved.
#include "analysis/branch_bound.h"
#include "analysis/branch_tree_layout.h"
#include "core/app_info.h"
#include "screens/branch_bound_texts.h"
#include "screens/shared_texts.h"
#include "screens/step_protocol.h"
#include "screens/step_texts.h"
#include "web/bridge_screen.h"
#include "web/svg_tree.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::web {
namespace {

using emscripten::val;
namespace bt = screens::branch_bound_texts;

// The layout of the last tree the page laid out, for the faces it measured.
std::optional<analysis::TreeLayout>& layout() {
    static std::optional<analysis::TreeLayout> l;
    return l;
}

val choice(std::string_view words, int rule) {
    val c = val::object();
    c.set("text", std::string(words));
    c.set("rule", rule);
    return c;
}

// The window's words: its rule boxes with their choices in the window's order, the tree's help,
// the protocol's two buttons and the names of the tree and its file.
val treeWords() {
    using analysis::BranchVariable;
    using analysis::NodeOrder;
    namespace st = screens::step_texts;
    val w = val::object();
    w.set("methodName", std::string(bt::methodName));
    w.set("variableLabel", std::string(bt::variableLabel));
    w.set("orderLabel", std::string(bt::orderLabel));
    val variables = val::array();
    variables.call<void>(
        "push", choice(bt::largerFraction, static_cast<int>(BranchVariable::largerFraction)));
    variables.call<void>("push", choice(bt::x1First, static_cast<int>(BranchVariable::x1First)));
    variables.call<void>("push", choice(bt::x2First, static_cast<int>(BranchVariable::x2First)));
    w.set("variables", variables);
    val orders = val::array();
    orders.call<void>("push",
                      choice(bt::depthLowerFirst, static_cast<int>(NodeOrder::depthLowerFirst)));
    orders.call<void>("push",
                      choice(bt::depthUpperFirst, static_cast<int>(NodeOrder::depthUpperFirst)));
    orders.call<void>("push", choice(bt::bestBound, static_cast<int>(NodeOrder::bestBound)));
    w.set("orders", orders);
    w.set("treeHelp", std::string(bt::treeHelp));
    w.set("treeCaption", std::string(bt::treeCaption));
    w.set("graphCaption", std::string(bt::graphCaption));
    w.set("copyButton", std::string(st::copyButton));
    w.set("copyTip", std::string(st::copyTip));
    w.set("saveButton", std::string(st::saveButton));
    w.set("saveTip", std::string(st::pageSaveTip));
    // The name the desktop's window offers for its protocol.
    w.set("fileName", std::string("zentravik-branch_bound.txt"));
    w.set("printButton", std::string(st::printButton));
    w.set("printTip", std::string(st::printTip));
    // The window's caption, which heads its PDF.
    w.set("caption", std::string(bt::methodName) + std::string(screens::texts::captionDash) +
                         std::string(appTitle));
    w.set("fateFont", treeFateFont());
    w.set("valueFont", treeValueFont());
    return w;
}

void setTreeRules(int variable, int order) {
    screen().setBranchRules(
        {static_cast<analysis::BranchVariable>(variable), static_cast<analysis::NodeOrder>(order)});
}

val treeRules() {
    const analysis::BranchRules r = screen().branchRules();
    val v = val::object();
    v.set("variable", static_cast<int>(r.variable));
    v.set("order", static_cast<int>(r.order));
    return v;
}

val rectObject(const analysis::PixelRect& r) {
    val v = val::object();
    v.set("left", r.left);
    v.set("top", r.top);
    v.set("right", r.right);
    v.set("bottom", r.bottom);
    return v;
}

// Lays out the last run's tree; `fate(text)` and `value(text)` are the page's widths of a text in
// the two faces. Its node count (0 without a problem) and its bounds.
val layOutTree(const val& fate, const val& value) {
    const analysis::BranchAndBound* tree = screen().branchAndBound();
    val out = val::object();
    if (tree == nullptr) {
        layout().reset();
        out.set("count", 0);
        return out;
    }
    // Copies of the page's two functions: the layout measures with them again when it draws.
    analysis::TreeMeasure measure{
        [fate](std::string_view text) { return fate(std::string(text)).as<double>(); },
        [value](std::string_view text) {
            return value(std::string(text)).as<double>();
        }};
    layout().emplace(*tree, std::move(measure), analysis::TreeWords{bt::waiting, bt::valueLine});
    out.set("count", layout()->nodeCount());
    out.set("bounds", rectObject(layout()->bounds()));
    return out;
}

std::string treeSvgOf(int step, int selected, double zoom, double left, double top, double right,
                      double bottom) {
    if (!layout()) {
        return {};
    }
    return treeSvg(*layout(), {step, selected, zoom, {left, top, right, bottom}});
}

val treeNodeRect(int number) {
    if (!layout() || number < 1 || number > layout()->nodeCount()) {
        return val::null();
    }
    return rectObject(layout()->nodeRect(number));
}

// The subproblem a step solves, 0 for none or "all"; and the step that solves a subproblem.
int treeNodeOfStep(int step) {
    const analysis::BranchAndBound* tree = screen().branchAndBound();
    if (tree == nullptr || step < 1 || step > static_cast<int>(tree->order.size())) {
        return 0;
    }
    return tree->order[static_cast<std::size_t>(step - 1)];
}

int treeStepOfNode(int number) {
    return layout() && number >= 1 && number <= layout()->nodeCount() ? layout()->stepOf(number)
                                                                      : 0;
}

// The paragraphs the window shows: the worked solution, or why there is none.
std::vector<std::string> paragraphs() {
    if (const analysis::Protocol* p = screen().branchAndBoundProtocol()) {
        return p->paragraphs;
    }
    return {screen().withoutProblem()};
}

std::string treeProtocolText() {
    return screens::protocolText(paragraphs());
}

std::string treeProtocolFile() {
    return screens::protocolFile(paragraphs());
}

// The paragraphs, for the print layout to put on its sheets.
val treeParagraphs() {
    val out = val::array();
    for (const std::string& p : paragraphs()) {
        out.call<void>("push", p);
    }
    return out;
}

} // namespace
} // namespace zv::web

EMSCRIPTEN_BINDINGS(tree) {
    using namespace zv::web;
    emscripten::function("treeWords", &treeWords);
    emscripten::function("setTreeRules", &setTreeRules);
    emscripten::function("treeRules", &treeRules);
    emscripten::function("layOutTree", &layOutTree);
    emscripten::function("treeSvg", &treeSvgOf);
    emscripten::function("treeNodeRect", &treeNodeRect);
    emscripten::function("treeNodeOfStep", &treeNodeOfStep);
    emscripten::function("treeStepOfNode", &treeStepOfNode);
    emscripten::function("treeProtocolText", &treeProtocolText);
    emscripten::function("treeProtocolFile", &treeProtocolFile);
    emscripten::function("treeParagraphs", &treeParagraphs);
}
