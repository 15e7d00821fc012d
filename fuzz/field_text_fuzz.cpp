// Any text typed or pasted into a parameter box: no crash, and the parameter is either the
// rounded reading of the text or, out of range, unchanged.
#include "core/problem_state.h"
#include "core/runtime.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zv::ProblemState state;
    state.fl.first = 1234;
    const bool ok = state.applyFieldText(zv::Field::f1l, text);
    const double read = zv::parseNumber(text);
    const double rounded = std::nearbyint(read);
    const bool inRange = rounded >= -32768 && rounded <= 32767;
    if (ok != inRange || (ok && state.fl.first != rounded) || (!ok && state.fl.first != 1234)) {
        std::abort();
    }
    return 0;
}
