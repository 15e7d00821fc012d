// Any text typed or pasted into a parameter box: no crash, and the parameter is what a second,
// independent reader of the reading rules makes of the text or, out of range, unchanged.
#include "core/problem_state.h"
#include "test_support/reference_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::int16_t before = 1234;

// The box's outcome: the new value, or nothing when the text was refused.
bool matches(bool ok, std::int16_t now, const std::optional<int>& expected) {
    return expected ? ok && now == *expected : !ok && now == before;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zv::ProblemState state;
    state.fl.first = before;
    const bool ok = state.applyFieldText(zv::Field::f1l, text);
    const zv::test::ReferenceReading reference = zv::test::referenceRead(text);
    if (!matches(ok, state.fl.first, reference.value) &&
        !(reference.viaHalf && matches(ok, state.fl.first, *reference.viaHalf))) {
        std::abort();
    }
    return 0;
}
