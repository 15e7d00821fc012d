// «Варианты для группы…» on the page: the set is drawn a piece at a time between the page's
// events (the page has no second thread), keyed, and handed out as the desktop writes it: the
// problem file and the table of answers as bytes, the tasks and the answers as print pages.
#include "analysis/branch_bound.h"
#include "analysis/picture_style.h"
#include "analysis/variant_texts.h"
#include "analysis/variants.h"
#include "core/texts.h"
#include "screens/problem_text.h"
#include "screens/variant_set.h"
#include "screens/variant_texts.h"
#include "web/variant_pages.h"

#include <chrono>
#include <cmath>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::web {
namespace {

using emscripten::val;
namespace t = screens::variant_texts;

// The highest number the desktop's box for Gomory's cuts takes.
constexpr int gomoryBoxMax = 200;

struct SetInMaking {
    analysis::VariantSettings settings;
    std::optional<analysis::VariantSearch> search;
    std::vector<screens::KeyedVariant> keyed;
    bool cancelled = false;
};

SetInMaking& making() {
    static SetInMaking m;
    return m;
}

// The finished set's files, kept while the page reads them.
std::string& fileBytes() {
    static std::string bytes;
    return bytes;
}

val rangeOf(analysis::NumberRange r) {
    val v = val::array();
    v.call<void>("push", r.low);
    v.call<void>("push", r.high);
    return v;
}

analysis::NumberRange readRange(const val& v) {
    return {v[0].as<int>(), v[1].as<int>()};
}

val linesOf(const std::vector<std::string>& lines) {
    val list = val::array();
    for (const std::string& line : lines) {
        list.call<void>("push", line);
    }
    return list;
}

// The dialog's words, as the desktop's dialog says them, and the ranges of its boxes.
val variantWords() {
    val w = val::object();
    for (const auto& [key, text] : {std::pair{"menuItem", t::menuItem},
                                    {"dialogTitle", t::dialogTitle},
                                    {"countLabel", t::countLabel},
                                    {"seedLabel", t::seedLabel},
                                    {"seedTip", t::seedTip},
                                    {"newSeedButton", t::newSeedButton},
                                    {"objectiveLabel", t::objectiveLabel},
                                    {"coefficientsLabel", t::coefficientsLabel},
                                    {"rightHandLabel", t::rightHandLabel},
                                    {"x1Label", t::x1Label},
                                    {"x2Label", t::x2Label},
                                    {"fromTo", t::fromTo},
                                    {"propertiesHeading", t::propertiesHeading},
                                    {"roundingBox", t::roundingBox},
                                    {"optimumBox", t::optimumBox},
                                    {"uniqueChoice", t::uniqueChoice},
                                    {"severalChoice", t::severalChoice},
                                    {"fractionalBox", t::fractionalBox},
                                    {"branchBox", t::branchBox},
                                    {"gomoryBox", t::gomoryBox},
                                    {"distinctBox", t::distinctBox},
                                    {"writeButton", t::writeButton},
                                    {"closeButton", t::closeButton},
                                    {"progressText", t::progressText},
                                    {"writingText", t::writingText},
                                    {"cancelButton", t::cancelButton},
                                    {"problemsFile", t::problemsFile},
                                    {"tableFile", t::tableFile},
                                    {"tasksTitle", t::tasksTitle},
                                    {"answersTitle", t::answersTitle},
                                    {"setMade", t::pageSetMade},
                                    {"printNote", t::pagePrintNote},
                                    {"printTasksButton", t::printTasksButton},
                                    {"printAnswersButton", t::printAnswersButton}}) {
        w.set(key, std::string(text));
    }
    val limits = val::object();
    limits.set("count", analysis::maxVariants);
    limits.set("coefficient", analysis::maxCoefficient);
    limits.set("rightHandSide", analysis::maxRightHandSide);
    limits.set("rangeEnd", analysis::maxRangeEnd);
    limits.set("subproblems", analysis::subproblemCap);
    limits.set("cuts", gomoryBoxMax);
    w.set("limits", limits);
    return w;
}

// The settings a fresh dialog shows, but its seed, which the page draws.
val variantDefaults() {
    const analysis::VariantSettings s;
    val v = val::object();
    v.set("count", s.count);
    v.set("seed", s.seed);
    v.set("objective", rangeOf(s.objective));
    v.set("coefficients", rangeOf(s.coefficients));
    v.set("rightHandSides", rangeOf(s.rightHandSides));
    v.set("x1", rangeOf(s.x1));
    v.set("x2", rangeOf(s.x2));
    v.set("roundingMisses", s.roundingMisses);
    v.set("optimumCount",
          std::string(s.optimumCount == analysis::OptimumCount::any      ? "any"
                      : s.optimumCount == analysis::OptimumCount::unique ? "unique"
                                                                         : "several"));
    v.set("fractional", s.fractional);
    v.set("branchLimits", s.branchLimits);
    v.set("branchMin", s.branchMin);
    v.set("branchMax", s.branchMax);
    v.set("gomoryLimit", s.gomoryLimit);
    v.set("gomoryMax", s.gomoryMax);
    v.set("distinct", s.distinct);
    return v;
}

analysis::VariantSettings readSettings(const val& v) {
    analysis::VariantSettings s;
    s.count = v["count"].as<int>();
    s.seed = static_cast<std::uint32_t>(v["seed"].as<double>());
    s.objective = readRange(v["objective"]);
    s.coefficients = readRange(v["coefficients"]);
    s.rightHandSides = readRange(v["rightHandSides"]);
    s.x1 = readRange(v["x1"]);
    s.x2 = readRange(v["x2"]);
    s.roundingMisses = v["roundingMisses"].as<bool>();
    const std::string optimum = v["optimumCount"].as<std::string>();
    s.optimumCount = optimum == "unique"    ? analysis::OptimumCount::unique
                     : optimum == "several" ? analysis::OptimumCount::several
                                            : analysis::OptimumCount::any;
    s.fractional = v["fractional"].as<bool>();
    s.branchLimits = v["branchLimits"].as<bool>();
    s.branchMin = v["branchMin"].as<int>();
    s.branchMax = v["branchMax"].as<int>();
    s.gomoryLimit = v["gomoryLimit"].as<bool>();
    s.gomoryMax = v["gomoryMax"].as<int>();
    s.distinct = v["distinct"].as<bool>();
    return s;
}

const char* statusName(analysis::GenerationStatus status) {
    switch (status) {
    case analysis::GenerationStatus::done:
        return "done";
    case analysis::GenerationStatus::cancelled:
        return "cancelled";
    case analysis::GenerationStatus::impossible:
        return "impossible";
    case analysis::GenerationStatus::badSettings:
        break;
    }
    return "badSettings";
}

// Where the set stands: {stage ("search", "keys", "done" or a failure's status), found,
// keyed, total, message (the failure's, in Russian)}.
val variantState() {
    const SetInMaking& m = making();
    val state = val::object();
    state.set("total", m.settings.count);
    state.set("keyed", static_cast<int>(m.keyed.size()));
    if (m.cancelled || !m.search) {
        state.set("stage", std::string("cancelled"));
        state.set("found", 0);
        state.set("message", std::string(analysis::variant_texts::cancelled));
        return state;
    }
    const analysis::Generation& g = m.search->result();
    state.set("found", static_cast<int>(g.variants.size()));
    if (!m.search->ended()) {
        state.set("stage", std::string("search"));
    } else if (g.status != analysis::GenerationStatus::done) {
        state.set("stage", std::string(statusName(g.status)));
        state.set("message", g.message);
        if (g.failing) {
            state.set("failing", analysis::propertyName(*g.failing, m.settings));
        }
    } else {
        state.set("stage", std::string(m.keyed.size() < g.variants.size() ? "keys" : "done"));
    }
    return state;
}

// Begins a set with these settings, dropping any other.
val startVariants(const val& settings) {
    SetInMaking& m = making();
    m = SetInMaking{};
    m.settings = readSettings(settings);
    m.search.emplace(m.settings);
    return variantState();
}

// Works on the set for about `millis` milliseconds: candidates first, then the answer key a
// variant at a time.
val stepVariants(double millis) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::microseconds(static_cast<std::int64_t>(millis * 1000));
    SetInMaking& m = making();
    if (!m.search || m.cancelled) {
        return variantState();
    }
    // 64 candidates of a course's ranges take well under a millisecond; on ranges of ±50 a
    // piece, or one variant's answer key, can take some tens of milliseconds.
    while (m.search->advance(64) && Clock::now() < until) {
    }
    const analysis::Generation& g = m.search->result();
    if (m.search->ended() && g.status == analysis::GenerationStatus::done) {
        while (m.keyed.size() < g.variants.size() && Clock::now() < until) {
            const std::vector<screens::KeyedVariant> one =
                screens::keyed({g.variants[m.keyed.size()]});
            m.keyed.push_back(one.front());
        }
    }
    return variantState();
}

// Stops the set at once; nothing of it is kept.
void cancelVariants() {
    SetInMaking& m = making();
    m.search.reset();
    m.keyed.clear();
    m.cancelled = true;
}

bool setDone() {
    const SetInMaking& m = making();
    return m.search && !m.cancelled && m.search->ended() &&
           m.search->result().status == analysis::GenerationStatus::done &&
           m.keyed.size() == m.search->result().variants.size();
}

// A file of the finished set, "problems" or "table", as the desktop writes it; the view is good
// until the next call.
val variantFile(const std::string& which) {
    std::string& bytes = fileBytes();
    bytes.clear();
    if (setDone()) {
        const SetInMaking& m = making();
        bytes = which == "problems"
                    ? screens::variantProblemFile(m.search->result().variants, m.settings.seed)
                    : screens::answerTable(m.keyed);
    }
    return val(emscripten::typed_memory_view(bytes.size(),
                                             reinterpret_cast<const unsigned char*>(bytes.data())));
}

val pageTop(val page, int number) {
    page.set("heading", zv::texts::fill(t::pageHeading, {std::to_string(number)}));
    page.set("seed", zv::texts::fill(t::pageSeed, {std::to_string(making().settings.seed)}));
    return page;
}

// A task's page a variant: {heading, seed, taskHeading, problem (lines), gridHeading, grid}; the
// grid fits `widthMm` × `heightMm`.
val variantTaskPages(double widthMm, double heightMm) {
    val pages = val::array();
    if (!setDone()) {
        return pages;
    }
    int number = 0;
    for (const screens::KeyedVariant& v : making().keyed) {
        val page = pageTop(val::object(), ++number);
        page.set("taskHeading", std::string(t::taskHeading));
        page.set("problem", linesOf(screens::problemLines(v.problem)));
        page.set("gridHeading", std::string(t::gridHeading));
        page.set("grid", taskGridSvg(v.problem, widthMm, heightMm));
        pages.call<void>("push", page);
    }
    return pages;
}

// An answer's page a variant: {heading, seed, problem (lines), answers (lines), graph}; the graph
// is `width` × `height` pixels, its texts placed by the page's `measure(text, bold)`.
val variantAnswerPages(double width, double height, const val& measure) {
    val pages = val::array();
    if (!setDone()) {
        return pages;
    }
    analysis::TextMeasure m;
    m.width = [&measure](std::string_view text, bool bold) {
        return measure(std::string(text), bold).as<double>();
    };
    m.height = m.lineSpacing = std::ceil(analysis::pictureStyle.pageFontPixels * 1.2);
    m.ascent = analysis::pictureStyle.pageFontPixels;
    int number = 0;
    for (const screens::KeyedVariant& v : making().keyed) {
        val page = pageTop(val::object(), ++number);
        page.set("problem", linesOf(screens::problemLines(v.problem)));
        page.set("answers", linesOf(screens::answerLines(v)));
        page.set("graph", variantGraphSvg(v.problem, width, height, m));
        pages.call<void>("push", page);
    }
    return pages;
}

} // namespace
} // namespace zv::web

EMSCRIPTEN_BINDINGS(variants) {
    using namespace zv::web;
    emscripten::function("variantWords", &variantWords);
    emscripten::function("variantDefaults", &variantDefaults);
    emscripten::function("startVariants", &startVariants);
    emscripten::function("stepVariants", &stepVariants);
    emscripten::function("variantState", &variantState);
    emscripten::function("cancelVariants", &cancelVariants);
    emscripten::function("variantFile", &variantFile);
    emscripten::function("variantTaskPages", &variantTaskPages);
    emscripten::function("variantAnswerPages", &variantAnswerPages);
}
