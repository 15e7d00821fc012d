// A whole run from twelve fuzzed values, compared with the point-by-point oracle. The ranges
// are kept short so that the oracle stays quick; their places span the whole 16-bit range.
#include "test_support/outcome.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// An end from -2 to 77 steps after the start, so that empty and reversed ranges come up too,
// held inside the 16-bit range at both ends.
std::int16_t shortEnd(std::int16_t start, std::int16_t length) {
    const int steps = static_cast<std::uint16_t>(length) % 80 - 2;
    return static_cast<std::int16_t>(std::clamp(start + steps, -32768, 32767));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int16_t v[12] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    const zv::Parameters p{.Mx1 = v[0],
                           .Mx2 = v[1],
                           .f1 = {v[2], v[3]},
                           .f2 = {v[5], v[6]},
                           .fl = {v[4], v[7]},
                           .x1r = {v[8], shortEnd(v[8], v[9])},
                           .x2r = {v[10], shortEnd(v[10], v[11])}};
    static zv::ProblemState fast, literal;
    if (!(zv::test::runProblem(fast, p, false) == zv::test::runProblem(literal, p, true))) {
        std::abort();
    }
    return 0;
}
