// Any bytes opened as a problem file or as a page's link: no crash, a file that reads is written
// so that it reads back as the same problems and is written again unchanged, and a link that
// reads is made again into one that reads as the same problem.
#include "screens/problem_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zv::screens;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const FileReading link = readProblemLink(bytes);
    if (const auto* linked = std::get_if<std::vector<FileProblem>>(&link)) {
        const FileReading again = readProblemLink(problemLink(linked->front()));
        const auto* back = std::get_if<std::vector<FileProblem>>(&again);
        if (back == nullptr || *back != *linked) {
            std::abort();
        }
    }
    const FileReading reading = readProblemFile(bytes);
    const auto* problems = std::get_if<std::vector<FileProblem>>(&reading);
    if (problems == nullptr) {
        if (std::get<FileFault>(reading).what.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string written = writeProblemFile(*problems);
    const FileReading again = readProblemFile(written);
    const auto* back = std::get_if<std::vector<FileProblem>>(&again);
    if (back == nullptr || *back != *problems || writeProblemFile(*back) != written) {
        std::abort();
    }
    return 0;
}
