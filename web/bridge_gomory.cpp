// The page's calls for Gomory's cuts step by step: the protocol, each table as a grid and the
// protocol's text and file, from the same code as the desktop's window (screens/gomory_steps.h).
// The graph draws a table's cuts through graphSvg's method "gomory".
#include "core/app_info.h"
#include "screens/gomory_steps.h"
#include "screens/gomory_texts.h"
#include "screens/shared_texts.h"
#include "screens/step_protocol.h"
#include "screens/step_texts.h"
#include "web/bridge_screen.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

namespace zv::web {
namespace {

using emscripten::val;

val strings(const std::vector<std::string>& list) {
    val out = val::array();
    for (const std::string& s : list) {
        out.call<void>("push", s);
    }
    return out;
}

// The protocol's paragraphs as the window shows them: while there is no problem, the one
// sentence that says why.
std::vector<screens::StepParagraph> paragraphsNow(std::vector<std::string>* titles = nullptr) {
    const analysis::GomoryRun* run = screen().gomory();
    if (run == nullptr) {
        return {screens::StepParagraph{{screen().withoutProblem()}}};
    }
    screens::GomorySteps steps = screens::gomorySteps(*run);
    if (titles != nullptr) {
        *titles = std::move(steps.titles);
    }
    return std::move(steps.paragraphs);
}

// {paragraphs: [{lines, step, keptFrom, keptTo}], titles, whole (the step line of the whole
// solution), told (whether there is a protocol to copy and save)}.
val gomorySteps() {
    std::vector<std::string> titles;
    const std::vector<screens::StepParagraph> paragraphs = paragraphsNow(&titles);
    val list = val::array();
    for (const screens::StepParagraph& p : paragraphs) {
        val v = val::object();
        v.set("lines", strings(p.lines));
        v.set("step", p.step);
        v.set("keptFrom", static_cast<int>(p.keptFrom));
        v.set("keptTo", static_cast<int>(p.keptTo));
        list.call<void>("push", v);
    }
    val steps = val::object();
    steps.set("paragraphs", list);
    steps.set("titles", strings(titles));
    const int count = static_cast<int>(titles.size());
    steps.set("whole", count > 0 ? screens::step_texts::allStepsText(count)
                                 : std::string(screens::step_texts::noSolution));
    // A lone paragraph without steps only says why there is no problem to solve.
    steps.set("told", count > 0 || paragraphs.size() > 1);
    return steps;
}

// The table of step `step` (0: all, the last table): {heading, table}, table being null when there
// is none, else {head, rows (the estimates last), widths, pivotRow, pivotColumn, cutRow} with -1
// for none. A row is its cells joined by tabs, which no cell holds: a table of 40 thousand cells
// crosses into the page as 200 strings, and the page splits the rows it shows. widths[j] is the
// most characters of column j, head included.
val gomoryTable(int step) {
    val out = val::object();
    const analysis::GomoryRun* run = screen().gomory();
    if (run == nullptr) {
        out.set("heading", screen().withoutProblem());
        out.set("table", val::null());
        return out;
    }
    out.set("heading", screens::gomoryTableHeading(*run, step));
    const int shown = screens::gomoryTableOf(*run, step);
    if (shown < 0) {
        out.set("table", val::null());
        return out;
    }
    const screens::GomoryGrid grid = screens::gomoryGrid(*run, shown);
    val table = val::object();
    table.set("head", strings(grid.head));
    std::vector<int> widths(grid.head.size(), 0);
    const auto widen = [&widths](std::size_t j, const std::string& text) {
        int n = 0;
        for (const char ch : text) {
            n += (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U ? 1 : 0;
        }
        widths[j] = std::max(widths[j], n);
    };
    for (std::size_t j = 0; j < grid.head.size(); ++j) {
        widen(j, grid.head[j]);
    }
    val rows = val::array();
    for (const std::vector<std::string>& row : grid.rows) {
        std::string joined;
        for (std::size_t j = 0; j < row.size(); ++j) {
            joined += j == 0 ? "" : "\t";
            joined += row[j];
            widen(j, row[j]);
        }
        rows.call<void>("push", joined);
    }
    table.set("rows", rows);
    val w = val::array();
    for (const int n : widths) {
        w.call<void>("push", n);
    }
    table.set("widths", w);
    table.set("pivotRow", grid.pivotRow.value_or(-1));
    table.set("pivotColumn", grid.pivotColumn.value_or(-1));
    table.set("cutRow", grid.cutRow.value_or(-1));
    out.set("table", table);
    return out;
}

std::vector<std::string> paragraphTextsNow() {
    std::vector<std::string> texts;
    for (const screens::StepParagraph& p : paragraphsNow()) {
        texts.push_back(screens::paragraphText(p));
    }
    return texts;
}

// The protocol as copied.
std::string gomoryProtocolText() {
    return screens::protocolText(paragraphTextsNow());
}

// The protocol's text file, the bytes the desktop's «Сохранить…» writes; the view is good until
// the next call.
val gomoryProtocolFile() {
    static std::string file;
    file = screens::protocolFile(paragraphTextsNow());
    return val(emscripten::typed_memory_view(file.size(),
                                             reinterpret_cast<const unsigned char*>(file.data())));
}

// The window's words and tints.
val gomoryTexts() {
    namespace gt = screens::gomory_texts;
    namespace st = screens::step_texts;
    val t = val::object();
    for (const auto& [key, text] : {std::pair{"methodName", gt::methodName},
                                    {"pivotTip", gt::pivotTip},
                                    {"cutRowTip", gt::cutRowTip},
                                    {"pivotTintWord", gt::pivotTintWord},
                                    {"pivotLegend", gt::pivotLegend},
                                    {"cutRowTintWord", gt::cutRowTintWord},
                                    {"cutRowLegend", gt::cutRowLegend},
                                    {"graphLegend", gt::graphLegend},
                                    {"pdfGraphCaption", gt::pdfGraphCaption},
                                    {"copyButton", st::copyButton},
                                    {"copyTip", st::copyTip},
                                    {"saveButton", st::saveButton},
                                    {"saveTip", st::pageSaveTip},
                                    {"printButton", st::printButton},
                                    {"printTip", st::printTip}}) {
        t.set(key, std::string(text));
    }
    t.set("pivotTint", screens::tintName(screens::pivotTint));
    t.set("cutRowTint", screens::tintName(screens::cutRowTint));
    t.set("estimateTint", screens::tintName(screens::estimateTint));
    // The desktop window's caption, which heads its PDF.
    t.set("caption", std::string(gt::methodName) + std::string(screens::texts::captionDash) +
                         std::string(appTitle));
    // As the desktop's save dialog first offers it.
    t.set("fileName", std::string("zentravik-gomory.txt"));
    return t;
}

} // namespace
} // namespace zv::web

EMSCRIPTEN_BINDINGS(gomory) {
    using namespace zv::web;
    emscripten::function("gomorySteps", &gomorySteps);
    emscripten::function("gomoryTable", &gomoryTable);
    emscripten::function("gomoryProtocolText", &gomoryProtocolText);
    emscripten::function("gomoryProtocolFile", &gomoryProtocolFile);
    emscripten::function("gomoryTexts", &gomoryTexts);
}
