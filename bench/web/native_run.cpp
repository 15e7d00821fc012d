// The page's run, natively: the same main-window model and calls as the page's bridge, for the
// page's benchmark to set against the WebAssembly. One problem a line on standard input, the
// twelve box texts in the order of Field and then a count, separated by U+001F; for each line,
// the boxes are set and the model runs that many times in a row, and {"millis"} is printed: the
// time of one run, averaged over them. The model lives as long as the program, as the page's
// does, so the runs after the first are warm on both sides.
#include "core/field.h"
#include "screens/main_screen.h"

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

int main() {
    zv::screens::MainScreen screen;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> parts(1);
        for (const char c : line) {
            if (c == '\x1f') {
                parts.emplace_back();
            } else {
                parts.back() += c;
            }
        }
        if (parts.size() != zv::fieldCount + 1) {
            std::cerr << "expected " << zv::fieldCount << " texts and a count, got " << parts.size()
                      << " parts\n";
            return 1;
        }
        for (int f = 0; f < zv::fieldCount; ++f) {
            screen.setFieldText(static_cast<zv::Field>(f), parts[static_cast<std::size_t>(f)]);
        }
        const int count = std::stoi(parts.back());
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            screen.run();
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        std::cout << "{\"millis\":" << took.count() / count << "}" << std::endl;
    }
    return 0;
}
