// What the desktop program shows and saves for a problem, printed for the page's tests: the same
// core calls as the main window's (each box's text read as typed, then runCommand), one JSON
// line per problem read from standard input.
//   input:  the twelve box texts in the order of Field, separated by U+001F, one problem a line;
//           or "textbook N", the handbook's problem N as the menu loads it;
//           or "picture" followed by the texts and a point: what the graph of the run must
//           show, and the verdict on the point;
//           or "bnb" followed by the texts and a step: branch and bound's protocol, and what the
//           graph of that step draws over the picture; with the two rules after the step (the
//           numbers of BranchVariable and NodeOrder), under those rules;
//           or "problems": the tests' problems whose pictures are laid out, as box texts;
//           or "filesum" followed by the texts: the saved file's length and CRC-32 alone, for
//           a file too large to pass whole;
//           or "gomory" followed by the texts: Gomory's cuts as the desktop's window shows them
//   output: {"texts", "report", "answer", "file" (empty when nothing can be saved), "looks",
//           "tips"}; for "picture", the counts of what is drawn in the
//           whole range and the panel's text; for "bnb", the paragraphs, the step line of the
//           whole solution and the counts of what the step draws, the protocol as copied and as
//           saved, and the tree's nodes (their lines and depth) in the order of their numbers,
//           with the number each step solves; for "filesum", {"bytes",
//           "crc32"}; for "gomory", the protocol copied and saved, the step titles, the step line
//           of the whole solution, each step's table heading (0: all), the last table's cells
//           and the cut lines drawn with it
#include "analysis/branch_bound.h"
#include "analysis/branch_bound_overlay.h"
#include "analysis/branch_tree_layout.h"
#include "analysis/picture.h"
#include "analysis/sensitivity_texts.h"
#include "core/field.h"
#include "core/problem_state.h"
#include "core/report_file.h"
#include "core/run_command.h"
#include "core/text_target.h"
#include "presets/presets.h"
#include "screens/box_names.h"
#include "screens/branch_bound_texts.h"
#include "screens/gomory_steps.h"
#include "screens/main_screen.h"
#include "screens/step_protocol.h"
#include "screens/step_texts.h"
#include "test_support/problems.h"
#include "tests/analysis/picture_problems.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void putJson(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

class StringSink final : public zv::ReportSink {
public:
    explicit StringSink(std::string& text) : text_(text) {}
    void write(std::string_view chunk) override { text_ += chunk; }

private:
    std::string& text_;
};

// The length and CRC-32 (zlib's) of what is written, without keeping it.
class SumSink final : public zv::ReportSink {
public:
    SumSink() {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            }
            table_[n] = c;
        }
    }
    void write(std::string_view chunk) override {
        bytes += chunk.size();
        for (const char ch : chunk) {
            crc_ = table_[(crc_ ^ static_cast<unsigned char>(ch)) & 0xFFU] ^ (crc_ >> 8U);
        }
    }
    std::uint32_t crc32() const { return crc_ ^ 0xFFFFFFFFU; }
    std::uint64_t bytes = 0;

private:
    std::array<std::uint32_t, 256> table_{};
    std::uint32_t crc_ = 0xFFFFFFFFU;
};

// The graph's description of the run, as the desktop's graph window is given it, counted.
std::string pictureFacts(const zv::ProblemState& state, zv::RunEnd end, const std::string& answer,
                         zv::analysis::LatticePoint checked) {
    using Outcome = zv::analysis::RunFacts::Outcome;
    zv::analysis::RunFacts facts;
    facts.outcome = end == zv::RunEnd::Solved    ? Outcome::solved
                    : end == zv::RunEnd::Stopped ? Outcome::stopped
                                                 : Outcome::refused;
    if (end != zv::RunEnd::Refused) {
        facts.parameters = state;
    } else {
        facts.error = answer;
    }
    if (end == zv::RunEnd::Stopped) {
        facts.error = answer;
    }
    if (end == zv::RunEnd::Solved && !state.feasible.empty()) {
        facts.maximum = state.maximum;
        for (const zv::FeasiblePoint& f : state.feasible) {
            if (f.value == state.maximum) {
                facts.optimum.push_back(f.point);
            }
        }
    }
    const zv::analysis::Picture pic = zv::analysis::describe(facts);
    long feasible = 0;
    long infeasible = 0;
    if (pic.hasGeometry()) {
        for (auto i = pic.range.x1min; i <= pic.range.x1max; ++i) {
            for (auto j = pic.range.x2min; j <= pic.range.x2max; ++j) {
                ++(pic.status(i, j) == zv::analysis::PointStatus::feasible ? feasible : infeasible);
            }
        }
    }
    std::string out = "{\"hasGeometry\":" + std::string(pic.hasGeometry() ? "true" : "false");
    out += ",\"region\":" + std::to_string(pic.hasGeometry() ? pic.region().vertices.size() : 0);
    // Each drawn where the description has it, as the window does.
    out += ",\"continuous\":" + std::to_string(pic.continuous.size());
    out += ",\"optimum\":" + std::to_string(pic.optimum.size());
    // A ring is in sight at home when its point lies in the part of the plane the view opens on
    // (a stopped run's ring may lie far outside).
    const auto atHome = [&pic](const zv::analysis::CutRing& r) {
        const double x1 = r.at.x1.toDouble();
        const double x2 = r.at.x2.toDouble();
        return x1 >= pic.home.x1 && x1 <= pic.home.x1 + pic.home.width && x2 >= pic.home.x2 &&
               x2 <= pic.home.x2 + pic.home.height;
    };
    out +=
        ",\"rings\":" + std::to_string(std::count_if(pic.rings.begin(), pic.rings.end(), atHome));
    out += ",\"level\":" + std::string(pic.level ? "true" : "false");
    out += ",\"feasible\":" + std::to_string(feasible);
    out += ",\"infeasible\":" + std::to_string(infeasible);
    out += ",\"hull\":" + std::to_string(pic.stability.hull.vertices.size());
    out += ",\"extremeLevels\":" +
           std::to_string(pic.showsOptimum() ? pic.stability.extremeLevels.size() : 0);
    out += ",\"binding\":" + std::to_string(std::count(pic.stability.binding.begin(),
                                                       pic.stability.binding.end(), true));
    out += ",\"sensitivity\":";
    putJson(out, zv::analysis::sensitivity_texts::forRun(facts));
    out += ",\"summary\":";
    putJson(out, pic.summary);
    out += ",\"message\":";
    putJson(out, pic.message);
    out += ",\"verdict\":";
    const auto check = pic.check(checked.first, checked.second);
    putJson(out, check ? check->verdict : std::string());
    out += "}";
    return out;
}

// Branch and bound on a solved run's problem, as the desktop's step window shows it.
std::string branchAndBoundFacts(const zv::ProblemState& state, zv::RunEnd end,
                                const std::string& answer, int step,
                                zv::analysis::BranchRules rules) {
    const zv::analysis::BranchAndBound b = zv::analysis::branchAndBound(state, rules);
    zv::analysis::EnumerationSummary run;
    if (end == zv::RunEnd::Solved) {
        run.outcome = zv::analysis::EnumerationSummary::Outcome::solved;
        if (!state.feasible.empty()) {
            run.maximum = state.maximum;
        }
        for (const zv::FeasiblePoint& f : state.feasible) {
            if (f.value == state.maximum) {
                run.optimum.emplace_back(f.point.first, f.point.second);
            }
        }
    } else if (end == zv::RunEnd::Stopped) {
        // The window's answer names the limit the run stopped at.
        run.outcome = zv::analysis::EnumerationSummary::Outcome::stopped;
        run.error = answer;
    }
    std::string out = "{\"paragraphs\":[";
    const zv::analysis::Protocol protocol = zv::analysis::protocolOf(b, run);
    for (std::size_t i = 0; i < protocol.paragraphs.size(); ++i) {
        out += i == 0 ? "" : ",";
        putJson(out, protocol.paragraphs[i]);
    }
    int regions = 0;
    int hatched = 0;
    int points = 0;
    for (const zv::analysis::Overlay& o : zv::analysis::overlayOfStep(b, step)) {
        for (const zv::analysis::OverlayArea& area : o.areas) {
            if (area.fill == zv::analysis::OverlayArea::Fill::hatched) {
                hatched += area.polygon.vertices.size() >= 3 ? 1 : 0;
            } else {
                regions += area.polygon.shape() != zv::analysis::Shape::Empty ? 1 : 0;
            }
        }
        points += static_cast<int>(o.points.size());
    }
    out += "],\"copied\":";
    putJson(out, zv::screens::protocolText(protocol.paragraphs));
    out += ",\"file\":";
    putJson(out, zv::screens::protocolFile(protocol.paragraphs));
    // The tree as the window lays it out; the lines do not depend on the face.
    const auto width = [](std::string_view text) {
        return static_cast<double>(text.size());
    };
    const zv::analysis::TreeLayout layout(
        b, {width, width},
        {zv::screens::branch_bound_texts::waiting, zv::screens::branch_bound_texts::valueLine});
    out += ",\"nodes\":[";
    for (const zv::analysis::Subproblem& s : b.nodes) {
        out += s.number == 1 ? "{\"fate\":" : ",{\"fate\":";
        putJson(out, layout.fateLine(s.number, 0));
        out += ",\"value\":";
        putJson(out, layout.valueLine(s.number, 0));
        out += ",\"depth\":" + std::to_string(s.depth) + "}";
    }
    out += "],\"order\":[";
    for (std::size_t i = 0; i < b.order.size(); ++i) {
        out += (i == 0 ? "" : ",") + std::to_string(b.order[i]);
    }
    out += "],\"allSteps\":";
    putJson(out, zv::screens::step_texts::allStepsText(static_cast<int>(b.order.size())));
    out += ",\"regions\":" + std::to_string(regions) + ",\"hatched\":" + std::to_string(hatched) +
           ",\"points\":" + std::to_string(points) + "}";
    return out;
}

void putStrings(std::string& out, const std::vector<std::string>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += i == 0 ? "" : ",";
        putJson(out, list[i]);
    }
    out += ']';
}

// Gomory's cuts on the main window's run of these texts, through the same screen model and the
// same Qt-free steps as the desktop's window.
std::string gomoryFacts(const std::vector<std::string>& texts) {
    zv::screens::MainScreen screen;
    for (int f = 0; f < zv::fieldCount; ++f) {
        screen.setFieldText(static_cast<zv::Field>(f), texts[static_cast<std::size_t>(f)]);
    }
    screen.run();
    std::vector<std::string> paragraphs;
    std::vector<std::string> titles;
    std::vector<std::string> headings;
    const zv::analysis::GomoryRun* run = screen.gomory();
    if (run == nullptr) {
        paragraphs.push_back(screen.withoutProblem());
        headings.push_back(screen.withoutProblem());
    } else {
        const zv::screens::GomorySteps steps = zv::screens::gomorySteps(*run);
        paragraphs = zv::screens::paragraphTexts(steps);
        titles = steps.titles;
        for (std::size_t s = 0; s <= titles.size(); ++s) {
            headings.push_back(zv::screens::gomoryTableHeading(*run, static_cast<int>(s)));
        }
    }
    std::string out = "{\"text\":";
    putJson(out, zv::screens::protocolText(paragraphs));
    out += ",\"file\":";
    putJson(out, zv::screens::protocolFile(paragraphs));
    out += ",\"titles\":";
    putStrings(out, titles);
    out += ",\"whole\":";
    putJson(out, titles.empty()
                     ? std::string(zv::screens::step_texts::noSolution)
                     : zv::screens::step_texts::allStepsText(static_cast<int>(titles.size())));
    out += ",\"headings\":";
    putStrings(out, headings);
    out += ",\"lastTable\":";
    const int last = run == nullptr ? -1 : zv::screens::gomoryTableOf(*run, 0);
    if (last < 0) {
        out += "null,\"cutLines\":0}";
        return out;
    }
    const zv::screens::GomoryGrid grid = zv::screens::gomoryGrid(*run, last);
    out += "[";
    putStrings(out, grid.head);
    for (const std::vector<std::string>& row : grid.rows) {
        out += ",";
        putStrings(out, row);
    }
    out += "],\"cutLines\":" + std::to_string(zv::screens::gomoryOverlay(*run, last).lines.size()) +
           "}";
    return out;
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "problems") {
            std::string out = "{\"problems\":[";
            for (const zv::Parameters& p : zv::analysis::problems::pictureProblems()) {
                out += out.back() == '[' ? "[" : ",[";
                for (int f = 0; f < zv::fieldCount; ++f) {
                    out += (f == 0 ? "\"" : ",\"") +
                           std::to_string(zv::test::valueOf(p, static_cast<zv::Field>(f))) + "\"";
                }
                out += "]";
            }
            std::cout << out << "]}" << std::endl;
            continue;
        }
        const bool picture = line.starts_with("picture\x1f");
        const bool bnb = line.starts_with("bnb\x1f");
        const bool filesum = line.starts_with("filesum\x1f");
        const bool gomory = line.starts_with("gomory\x1f");
        if (picture || bnb || filesum || gomory) {
            line.erase(0, line.find('\x1f') + 1);
        }
        std::vector<std::string> texts(1);
        if (line.starts_with("textbook ")) {
            const auto& row = zv::textbookProblems.at(std::stoul(line.substr(9)) - 1);
            texts.assign(row.begin(), row.end());
        } else {
            for (const char c : line) {
                if (c == '\x1f') {
                    texts.emplace_back();
                } else {
                    texts.back() += c;
                }
            }
        }
        // "picture" names a point to check after the texts.
        zv::analysis::LatticePoint checked{0, 0};
        int step = 0;
        zv::analysis::BranchRules rules;
        if (bnb && texts.size() == zv::fieldCount + 3) {
            rules = {static_cast<zv::analysis::BranchVariable>(std::stoi(texts[13])),
                     static_cast<zv::analysis::NodeOrder>(std::stoi(texts[14]))};
            texts.resize(zv::fieldCount + 1);
        }
        if (bnb && texts.size() == zv::fieldCount + 1) {
            step = std::stoi(texts[12]);
            texts.resize(zv::fieldCount);
        }
        if (picture && texts.size() == zv::fieldCount + 2) {
            checked = {static_cast<std::int16_t>(std::stoi(texts[12])),
                       static_cast<std::int16_t>(std::stoi(texts[13]))};
            texts.resize(zv::fieldCount);
        }
        if (texts.size() != zv::fieldCount) {
            std::cerr << "expected " << zv::fieldCount << " texts, got " << texts.size() << '\n';
            return 1;
        }
        if (gomory) {
            std::cout << gomoryFacts(texts) << std::endl;
            continue;
        }
        zv::ProblemState state;
        for (int f = 0; f < zv::fieldCount; ++f) {
            state.applyFieldText(static_cast<zv::Field>(f), texts[static_cast<std::size_t>(f)]);
        }
        zv::StringTarget report;
        zv::StringTarget answer;
        const zv::RunEnd end = zv::runCommand(state, report, answer);
        if (bnb) {
            std::cout << branchAndBoundFacts(state, end, std::string(answer.view()), step, rules)
                      << std::endl;
            continue;
        }
        if (picture) {
            std::cout << pictureFacts(state, end, answer.view(), checked) << std::endl;
            continue;
        }
        if (filesum) {
            SumSink sum;
            if (end != zv::RunEnd::Refused) {
                zv::writeRunFile(
                    zv::FinishedRun::of(state, answer.view(), end == zv::RunEnd::Stopped), sum);
            }
            std::cout << "{\"bytes\":" << sum.bytes << ",\"crc32\":" << sum.crc32() << "}"
                      << std::endl;
            continue;
        }
        std::string file;
        if (end != zv::RunEnd::Refused) {
            StringSink sink(file);
            zv::writeRunFile(zv::FinishedRun::of(state, answer.view(), end == zv::RunEnd::Stopped),
                             sink);
        }
        std::string out = "{\"texts\":[";
        for (std::size_t f = 0; f < texts.size(); ++f) {
            out += f == 0 ? "" : ",";
            putJson(out, texts[f]);
        }
        out += "],\"report\":";
        putJson(out, report.view());
        out += ",\"answer\":";
        putJson(out, answer.view());
        out += ",\"file\":";
        putJson(out, file);
        out += ",\"looks\":[";
        for (int f = 0; f < zv::fieldCount; ++f) {
            const zv::FieldReading& reading = state.reading(static_cast<zv::Field>(f));
            out += f == 0 ? "" : ",";
            putJson(out, reading.outOfRange() ? "range" : reading.hint.empty() ? "plain" : "hint");
        }
        out += "],\"tips\":[";
        for (int f = 0; f < zv::fieldCount; ++f) {
            out += f == 0 ? "" : ",";
            const auto field = static_cast<zv::Field>(f);
            putJson(out, zv::screens::boxTip(field, texts[static_cast<std::size_t>(f)],
                                             state.reading(field)));
        }
        out += "]}\n";
        std::cout << out << std::flush;
    }
    return 0;
}
