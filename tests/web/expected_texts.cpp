// What the desktop program shows and saves for a problem, printed for the page's tests: the same
// core calls as the main window's (each box's text read as typed, then runCommand), one JSON
// line per problem read from standard input.
//   input:  the twelve box texts in the order of Field, separated by U+001F, one problem a line;
//           or "textbook N", the handbook's problem N as the menu loads it;
//           or "time" followed by the texts: one run of them timed, for the benchmark
//   output: {"texts", "report", "answer", "file" (empty when nothing can be saved), "looks",
//           "tips"}; for "time", {"millis"}
#include "core/field.h"
#include "core/problem_state.h"
#include "core/report_file.h"
#include "core/run_command.h"
#include "core/text_target.h"
#include "presets/presets.h"

#include <chrono>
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

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const bool timed = line.starts_with("time\x1f");
        if (timed) {
            line.erase(0, 5);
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
        if (texts.size() != zv::fieldCount) {
            std::cerr << "expected " << zv::fieldCount << " texts, got " << texts.size() << '\n';
            return 1;
        }
        zv::ProblemState state;
        for (int f = 0; f < zv::fieldCount; ++f) {
            state.applyFieldText(static_cast<zv::Field>(f), texts[static_cast<std::size_t>(f)]);
        }
        zv::StringTarget report;
        zv::StringTarget answer;
        const auto start = std::chrono::steady_clock::now();
        const zv::RunEnd end = zv::runCommand(state, report, answer);
        if (timed) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            std::cout << "{\"millis\":" << took.count() << "}" << std::endl;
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
            putJson(out, zv::fieldTip(state.reading(static_cast<zv::Field>(f))));
        }
        out += "]}\n";
        std::cout << out << std::flush;
    }
    return 0;
}
