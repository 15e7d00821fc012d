// The page's calls into the program. Each returns plain values (strings, numbers, arrays of
// them) so that page.js needs nothing of C++; one Session stands for the main window.
#include "core/app_info.h"
#include "core/runtime.h"
#include "ui/main_window/control_tables.h"
#include "web/session.h"

#include <chrono>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace zv::web {
namespace {

using emscripten::val;

Session& session() {
    static Session s;
    return s;
}

Field fieldAt(int index) {
    return static_cast<Field>(index);
}

const char* kindName(ui::Kind kind) {
    switch (kind) {
    case ui::Kind::Frame:
        return "frame";
    case ui::Kind::TextBox:
        return "box";
    case ui::Kind::Report:
        return "report";
    case ui::Kind::Answer:
        return "answer";
    case ui::Kind::Label:
        return "label";
    case ui::Kind::Button:
        return "button";
    case ui::Kind::Picture:
        break;
    }
    return "picture";
}

val rowsOf(std::span<const ui::Rows> window) {
    val list = val::array();
    for (const ui::Rows rows : window) {
        for (const ui::ControlRow& row : rows) {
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
    return rowsOf(ui::mainWindowRows);
}

val aboutControls() {
    return rowsOf(ui::aboutWindowRows);
}

val clearOrder() {
    val list = val::array();
    for (const std::string_view name : ui::mainClearOrder) {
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
    session().setFieldText(fieldAt(field), text);
}

std::string fieldText(int field) {
    return session().fieldText(fieldAt(field));
}

std::string look(int field) {
    switch (session().look(fieldAt(field))) {
    case Look::Plain:
        break;
    case Look::Hint:
        return "hint";
    case Look::OutOfRange:
        return "range";
    }
    return "plain";
}

std::string tip(int field) {
    return session().tip(fieldAt(field));
}

// The run alone, and how long the core took, in milliseconds.
double run() {
    const auto start = std::chrono::steady_clock::now();
    session().run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void clearAll() {
    session().clearAll();
}

val textbookPrompt() {
    const Session::Prompt prompt = session().textbookPrompt();
    val p = val::object();
    p.set("text", prompt.text);
    p.set("title", prompt.title);
    return p;
}

void loadTextbook(const std::string& answer) {
    session().loadTextbook(answer);
}

void loadRandom() {
    session().loadRandom();
}

std::string report() {
    return session().report();
}

std::string answer() {
    return session().answer();
}

std::string takeWarning() {
    return session().takeWarning();
}

bool canSave() {
    return session().canSave();
}

// The file's bytes, exactly as the desktop writes them; the view is good until the next call.
val reportFile() {
    static std::string file;
    file = session().reportFile();
    return val(emscripten::typed_memory_view(file.size(),
                                             reinterpret_cast<const unsigned char*>(file.data())));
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
    emscripten::function("run", &run);
    emscripten::function("clearAll", &clearAll);
    emscripten::function("textbookPrompt", &textbookPrompt);
    emscripten::function("loadTextbook", &loadTextbook);
    emscripten::function("loadRandom", &loadRandom);
    emscripten::function("report", &report);
    emscripten::function("answer", &answer);
    emscripten::function("takeWarning", &takeWarning);
    emscripten::function("canSave", &canSave);
    emscripten::function("reportFile", &reportFile);
}
