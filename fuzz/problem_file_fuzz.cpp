// Any bytes opened as a problem file: no crash, and a file that reads is written so that it reads
// back as the same problems, and the written text is written again unchanged.
#include "screens/problem_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zv::screens;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
