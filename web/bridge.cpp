// The page's calls into the program. Each returns plain values (strings, numbers, arrays of
// them) so that page.js needs nothing of C++; one MainScreen stands for the main window.

#include "analysis/answer_check.h"
#include "analysis/picture_style.h"
#include "analysis/sensitivity_texts.h"
#include "core/app_info.h"
#include "core/field.h"
#include "core/report_file.h"
#include "core/run_log.h"
#include "core/runtime.h"
#include "screens/box_names.h"
#include "screens/branch_bound_texts.h"
#include "screens/control_tables.h"
#include "screens/gomory_texts.h"
#include "screens/graph_texts.h"
#include "screens/main_screen.h"
#include "screens/main_window_texts.h"
#include "screens/problem_file.h"
#include "screens/problem_file_texts.h"
#include "screens/shared_texts.h"
#include "screens/stability_texts.h"
#include "screens/step_texts.h"
#include "screens/variant_set.h"
#include "screens/variant_texts.h"
#include "web/bridge_graph_save.h"
#include "web/bridge_screen.h"
#include "web/svg_picture.h"

#include <chrono>
#include <cmath>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace zv::web {

screens::MainScreen& screen() {
    static screens::MainScreen s;
    return s;
}

namespace {

using emscripten::val;

Field fieldAt(int index) {
    return static_cast<Field>(index);
}

const char* kindName(screens::Kind kind) {
    switch (kind) {
    case screens::Kind::Frame:
        return "frame";
    case screens::Kind::TextBox:
        return "box";
    case screens::Kind::Report:
        return "report";
    case screens::Kind::Answer:
        return "answer";
    case screens::Kind::Label:
        return "label";
    case screens::Kind::Button:
        return "button";
    case screens::Kind::Picture:
        break;
    }
    return "picture";
}

val rowsOf(std::span<const screens::Rows> window) {
    val list = val::array();
    for (const screens::Rows rows : window) {
        for (const screens::ControlRow& row : rows) {
            val control = val::object();
            control.set("name", std::string(row.name));
            control.set("kind", std::string(kindName(row.kind)));
            control.set("text", std::string(row.text));
            control.set("tabIndex", row.tabIndex);
            control.set("field", row.extras.field ? static_cast<int>(*row.extras.field) : -1);
            list.call<void>("push", control);
        }
    }
    return list;
}

// The main window's controls, one object each: name, kind, text, tab index, parameter.
val mainControls() {
    return rowsOf(screens::mainWindowRows);
}

val aboutControls() {
    return rowsOf(screens::aboutWindowRows);
}

val clearOrder() {
    val list = val::array();
    for (const std::string_view name : screens::mainClearOrder) {
        list.call<void>("push", std::string(name));
    }
    return list;
}

val application() {
    val app = val::object();
    app.set("title", std::string(appTitle));
    app.set("version", appVersionText());
    return app;
}

void setField(int field, const std::string& text) {
    screen().setFieldText(fieldAt(field), text);
}

std::string fieldText(int field) {
    return screen().fieldText(fieldAt(field));
}

std::string look(int field) {
    switch (screen().look(fieldAt(field))) {
    case screens::Look::Plain:
        break;
    case screens::Look::Hint:
        return "hint";
    case screens::Look::OutOfRange:
        return "range";
    }
    return "plain";
}

std::string tip(int field) {
    return screen().tip(fieldAt(field));
}

// What a screen reader calls the box: "Коэффициент при x2 в ограничении 1".
std::string boxName(int field) {
    return screens::boxName(fieldAt(field));
}

// The box's tooltip and hint, as the desktop's box has it: its name, how it reads, and that an
// empty box reads as 0.
std::string boxTip(int field) {
    const Field f = fieldAt(field);
    return screens::boxTip(f, screen().fieldText(f), screen().state().reading(f));
}

// The run alone, and how long the core took, in milliseconds.
double run() {
    const auto start = std::chrono::steady_clock::now();
    screen().run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void clearAll() {
    screen().clearAll();
}

val textbookPrompt() {
    const screens::MainScreen::Prompt prompt = screen().textbookPrompt();
    val p = val::object();
    p.set("text", prompt.text);
    p.set("title", prompt.title);
    return p;
}

void loadTextbook(const std::string& answer) {
    screen().loadTextbook(answer);
}

void loadRandom() {
    screen().loadRandom();
}

std::string report() {
    return screen().report();
}

std::string answer() {
    return screen().answer();
}

std::string takeWarning() {
    return screen().takeWarning();
}

bool canSave() {
    return screen().canSave();
}

// Hands the pieces of a file to the page as they fill: few calls into the page, each copying a
// piece of at most 4 MiB.
class PieceSink final : public BufferedSink {
public:
    explicit PieceSink(const val& take) : BufferedSink(std::size_t{4} << 20), take_(take) {}

private:
    void put(std::string_view piece) override {
        take_(val(emscripten::typed_memory_view(
            piece.size(), reinterpret_cast<const unsigned char*>(piece.data()))));
    }

    const val& take_;
};

// The file's bytes, exactly as the desktop writes them, handed to `take(bytes)` in pieces as
// they are written, the view good only during the call: a large run's file (813 MB at
// 5000 × 5000) never stands whole in the WebAssembly memory, which could not hold it.
// False when there is nothing to save.
bool writeReportFile(const val& take) {
    const FinishedRun* run = screen().lastRun();
    if (run == nullptr) {
        return false;
    }
    PieceSink sink(take);
    writeRunFile(*run, sink);
    sink.flush();
    return true;
}

// ---- problem files and links, read and written by the desktop's own code ----

// The problems of the file opened last, and the one loaded from it, whose title and comment a
// save keeps.
std::vector<screens::FileProblem>& openedProblems() {
    static std::vector<screens::FileProblem> problems;
    return problems;
}
screens::FileProblem& shownProblem() {
    static screens::FileProblem problem;
    return problem;
}

// A file the user chose or dropped, `size` bytes long (its bytes are not read past the limit):
// {message} when it cannot be opened, else {titles}, one line of the chooser each.
val openProblemFile(const std::string& name, double size, const val& bytes) {
    val result = val::object();
    screens::FileReading reading = screens::tooLargeFault(static_cast<std::size_t>(size));
    if (!screens::tooLargeToRead(static_cast<std::size_t>(size))) {
        const std::vector<unsigned char> data =
            emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
        reading = screens::readProblemFile(
            std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    if (const auto* fault = std::get_if<screens::FileFault>(&reading)) {
        result.set("message", screens::notOpenedMessage(name, *fault));
        return result;
    }
    openedProblems() = std::get<std::vector<screens::FileProblem>>(std::move(reading));
    val titles = val::array();
    int number = 0;
    for (const screens::FileProblem& problem : openedProblems()) {
        titles.call<void>("push", screens::chooserLine(problem, ++number));
    }
    result.set("titles", titles);
    return result;
}

// Loads problem `index` (from 0) of the file opened last and runs it, as a handbook problem is.
double loadFileProblem(int index) {
    const auto start = std::chrono::steady_clock::now();
    if (index >= 0 && static_cast<std::size_t>(index) < openedProblems().size()) {
        shownProblem() = openedProblems()[static_cast<std::size_t>(index)];
        loadProblem(screen(), screens::boxTexts(shownProblem()));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Clear and the presets put another problem in the boxes: a save no longer keeps the file's title.
void forgetFileProblem() {
    shownProblem() = {};
}

screens::FileProblem boxesAsProblem() {
    screens::FileProblem problem = shownProblem();
    for (int f = 0; f < fieldCount; ++f) {
        problem.fields[static_cast<std::size_t>(f)] = screen().fieldText(fieldAt(f));
    }
    return problem;
}

// The boxes as a problem file, as the desktop's «Сохранить задачу…» writes it.
val problemFile() {
    static std::string file;
    const screens::FileProblem problem = boxesAsProblem();
    file = screens::writeProblemFile(std::span(&problem, 1));
    return val(emscripten::typed_memory_view(file.size(),
                                             reinterpret_cast<const unsigned char*>(file.data())));
}

// The boxes as the fragment of the page's address.
std::string problemLink() {
    return screens::problemLink(boxesAsProblem());
}

// Opens the problem of a link's fragment and runs it; the message when it cannot, else empty.
std::string openProblemLink(const std::string& fragment) {
    screens::FileReading reading = screens::readProblemLink(fragment);
    if (const auto* fault = std::get_if<screens::FileFault>(&reading)) {
        return screens::linkNotOpenedMessage(*fault);
    }
    openedProblems() = std::get<std::vector<screens::FileProblem>>(std::move(reading));
    loadFileProblem(0);
    return {};
}

// The menus', dialogs' and step controls' words, as the desktop's windows say them.
val texts() {
    val t = val::object();
    namespace tx = screens::texts;
    namespace st = screens::step_texts;
    for (const auto& [key, text] : {std::pair{"fileMenu", tx::fileMenu},
                                    {"saveReportItem", tx::saveReportItem},
                                    {"examplesMenu", tx::examplesMenu},
                                    {"handbookItem", tx::handbookItem},
                                    {"randomItem", tx::randomItem},
                                    {"aboutItem", tx::aboutItem},
                                    {"graphMenu", tx::graphMenu},
                                    {"solveMenu", tx::solveMenu},
                                    {"gomoryItem", screens::gomory_texts::methodName},
                                    {"showGraphItem", tx::showGraphItem},
                                    {"aboutCaption", tx::aboutCaption},
                                    {"versionLine", tx::versionLine},
                                    {"ok", tx::ok},
                                    {"cancel", tx::cancel},
                                    {"notSavedInto", tx::notSavedInto},
                                    {"reportNotSaved", tx::reportNotSaved},
                                    {"browserNoRoom", tx::browserNoRoom},
                                    {"firstButton", st::firstButton},
                                    {"firstTip", st::firstTip},
                                    {"previousButton", st::previousButton},
                                    {"previousTip", st::previousTip},
                                    {"nextButton", st::nextButton},
                                    {"nextTip", st::nextTip},
                                    {"lastButton", st::lastButton},
                                    {"lastTip", st::lastTip},
                                    {"allButton", st::allButton},
                                    {"allTip", st::allTip},
                                    {"stepLine", st::stepLine},
                                    {"openProblemItem", screens::file_texts::openProblemItem},
                                    {"saveProblemItem", screens::file_texts::saveProblemItem},
                                    {"linkItem", screens::file_texts::linkItem},
                                    {"linkShown", screens::file_texts::linkShown},
                                    {"chooserTitle", screens::file_texts::chooserTitle},
                                    {"chooserPrompt", screens::file_texts::chooserPrompt},
                                    {"problemFileName", screens::file_texts::problemFileName},

                                    {"checkHeading", screens::variant_texts::checkHeading},
                                    {"checkValueLabel", screens::variant_texts::checkValueLabel},
                                    {"checkPointsLabel", screens::variant_texts::checkPointsLabel},
                                    {"checkPointsHint", screens::variant_texts::checkPointsHint},
                                    {"checkButton", screens::variant_texts::checkButton},
                                    {"showAnswerButton", screens::variant_texts::showAnswerButton},
                                    {"copyButton", st::copyButton},
                                    {"stabilityName", screens::stability_texts::windowName},
                                    {"showHull", screens::stability_texts::showHull},
                                    {"showLimits", screens::stability_texts::showLimits},
                                    {"showLimitsTip", screens::stability_texts::showLimitsTip},
                                    {"stabilityCopyTip", screens::stability_texts::copyTip}}) {
        t.set(key, std::string(text));
    }
    // What the graph's window says when «Проверить точку» is given a number out of range.
    t.set("pointOutOfRange",
          std::string(screens::graph_texts::typeWholeNumbers) + std::string(int16RangeWords) + ".");
    addGraphSaveTexts(t);
    return t;
}

// ---- the graph: the view lives in the page (zoom and pan are its own), the picture here ----

val frameObject(const PlotFrame& f) {
    val v = val::object();
    v.set("cx", f.cx);
    v.set("cy", f.cy);
    v.set("sx", f.sx);
    v.set("sy", f.sy);
    return v;
}

// The view the graph opens on, for a plot of this size, on squared paper if `equal` asks.
val graphHome(double width, double height, bool equal) {
    return frameObject(analysis::homeFrame(screen().picture().home, width, height, equal));
}

PlotFrame frameOf(double width, double height, const val& view) {
    PlotFrame f;
    f.width = width;
    f.height = height;
    f.cx = view["cx"].as<double>();
    f.cy = view["cy"].as<double>();
    f.sx = view["sx"].as<double>();
    f.sy = view["sy"].as<double>();
    return f;
}

std::optional<analysis::LatticePoint> pointOf(const val& point) {
    if (point.isNull() || point.isUndefined()) {
        return std::nullopt;
    }
    return analysis::LatticePoint{static_cast<std::int16_t>(point[0].as<int>()),
                                  static_cast<std::int16_t>(point[1].as<int>())};
}

// The picture in the given view, with the checked point marked (or null), and the overlays of
// a method's step ("bnb", step from 1; "" or step 0 for the plain picture).
// `measure(text, bold)` is the page's width of a text in the picture's font, which only the
// browser knows: the font is the system's, and an estimate per letter ran labels into each other.
// The graph's two tick boxes of the stability analysis, as the page's panel holds them.
bool showHull = false;
bool showLimits = false;

void setStability(bool hull, bool limits) {
    showHull = hull;
    showLimits = limits;
}

std::string graphSvg(double width, double height, const val& view, const val& marked,
                     const std::string& method, int step, const val& measure) {
    const PlotFrame frame = frameOf(width, height, view);
    analysis::TextMeasure m;
    m.width = [&measure](std::string_view text, bool bold) {
        return measure(std::string(text), bold).as<double>();
    };
    // The height of a line of the page's font, as the browser lays out SVG text.
    m.height = m.lineSpacing = std::ceil(analysis::pictureStyle.pageFontPixels * 1.2);
    m.ascent = analysis::pictureStyle.pageFontPixels;
    if (method.empty() || step <= 0) {
        if (!showHull && !showLimits) {
            return pictureSvg(screen().picture(), frame, pointOf(marked), m);
        }
    }
    analysis::Picture pic =
        method.empty() || step <= 0 ? screen().picture() : screen().pictureOfStep(method, step);
    pic.stability.showHull = showHull;
    pic.stability.showLimits = showLimits;
    return pictureSvg(pic, frame, pointOf(marked), m);
}

// The font the picture's texts are written in, for the page to measure them with.
std::string pictureFont() {
    return std::string(analysis::pictureStyle.pageFont);
}

// A method's worked solution ("bnb"): its paragraphs, the first on the problem and the rules,
// paragraph s telling step s, the last the answer, and each step's title; while there is no
// problem, one paragraph that says why and no steps.
val stepsOf(const std::string& method) {
    val steps = val::object();
    val paragraphs = val::array();
    val titles = val::array();
    steps.set("paragraphs", paragraphs);
    steps.set("titles", titles);
    // The line above the protocol for the whole solution, its count of steps in words.
    steps.set("whole", std::string(screens::step_texts::noSolution));
    const analysis::Protocol* protocol =
        method == "bnb" ? screen().branchAndBoundProtocol() : nullptr;
    if (protocol == nullptr) {
        paragraphs.call<void>("push", screen().withoutProblem());
        return steps;
    }
    for (const std::string& p : protocol->paragraphs) {
        paragraphs.call<void>("push", p);
    }
    const analysis::BranchAndBound& solved = *screen().branchAndBound();
    for (const int n : solved.order) {
        const analysis::Subproblem& s = solved.node(n);
        const std::string bound = s.bound ? " (" + s.bound->text() + ")" : std::string();
        std::string title(screens::branch_bound_texts::stepTitle);
        title.replace(title.find("%2"), 2, bound);
        title.replace(title.find("%1"), 2, std::to_string(n));
        titles.call<void>("push", title);
    }
    steps.set("whole", screens::step_texts::allStepsText(static_cast<int>(solved.order.size())));
    return steps;
}

val graphTexts() {
    const analysis::Picture& pic = screen().picture();
    val t = val::object();
    t.set("message", pic.message);
    t.set("summary", pic.summary);
    t.set("hasGeometry", pic.hasGeometry());
    t.set("sensitivity", analysis::sensitivity_texts::forRun(screen().runFacts()));
    return t;
}

// "Check my point": the verdict, or empty when there is no problem to check against.
std::string checkPoint(int x1, int x2) {
    const auto check =
        screen().picture().check(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2));
    return check ? check->verdict : std::string();
}

// A number box of the graph's panel read by the rule of every box: its value, or null when out
// of range.
val readBox(const std::string& text) {
    const FieldReading reading = readField(text);
    return reading.value ? val(static_cast<int>(*reading.value)) : val::null();
}

// «Проверить мой ответ»: the verdict on a typed value and points, or why they cannot be read;
// empty when there is no problem to check against.
std::string checkAnswer(const std::string& value, const std::string& points) {
    const auto problem = screens::checkedProblem(screen().runFacts());
    if (!problem) {
        return std::string(screens::variant_texts::checkNoProblem);
    }
    const auto v = analysis::readTypedValue(value);
    if (const auto* why = std::get_if<std::string>(&v)) {
        return *why;
    }
    const auto q = analysis::readTypedPoints(points);
    if (const auto* why = std::get_if<std::string>(&q)) {
        return *why;
    }
    return analysis::checkAnswer(*problem, {std::get<0>(v), std::get<0>(q)}).text;
}

// «Показать ответ».
std::string showAnswer() {
    const auto problem = screens::checkedProblem(screen().runFacts());
    return problem ? analysis::answerText(*problem)
                   : std::string(screens::variant_texts::checkNoProblem);
}

std::string pointTip(int x1, int x2) {
    return screen().picture().tooltip(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2));
}

} // namespace
} // namespace zv::web

EMSCRIPTEN_BINDINGS(zentravik) {
    using namespace zv::web;
    emscripten::function("mainControls", &mainControls);
    emscripten::function("aboutControls", &aboutControls);
    emscripten::function("clearOrder", &clearOrder);
    emscripten::function("application", &application);
    emscripten::function("setField", &setField);
    emscripten::function("fieldText", &fieldText);
    emscripten::function("look", &look);
    emscripten::function("tip", &tip);
    emscripten::function("boxName", &boxName);
    emscripten::function("boxTip", &boxTip);
    emscripten::function("run", &run);
    emscripten::function("clearAll", &clearAll);
    emscripten::function("textbookPrompt", &textbookPrompt);
    emscripten::function("loadTextbook", &loadTextbook);
    emscripten::function("loadRandom", &loadRandom);
    emscripten::function("report", &report);
    emscripten::function("answer", &answer);
    emscripten::function("takeWarning", &takeWarning);
    emscripten::function("canSave", &canSave);
    emscripten::function("writeReportFile", &writeReportFile);
    emscripten::function("openProblemFile", &openProblemFile);
    emscripten::function("loadFileProblem", &loadFileProblem);
    emscripten::function("problemFile", &problemFile);
    emscripten::function("forgetFileProblem", &forgetFileProblem);
    emscripten::function("problemLink", &problemLink);
    emscripten::function("openProblemLink", &openProblemLink);
    emscripten::function("texts", &texts);
    emscripten::function("graphHome", &graphHome);
    emscripten::function("graphSvg", &graphSvg);
    emscripten::function("setStability", &setStability);
    emscripten::function("pictureFont", &pictureFont);
    emscripten::function("graphTexts", &graphTexts);
    emscripten::function("stepsOf", &stepsOf);
    emscripten::function("checkPoint", &checkPoint);
    emscripten::function("pointTip", &pointTip);
    emscripten::function("readBox", &readBox);
    emscripten::function("checkAnswer", &checkAnswer);
    emscripten::function("showAnswer", &showAnswer);
}
