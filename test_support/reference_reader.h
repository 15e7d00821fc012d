// A second reader of field texts, written from the reading rules alone and sharing no code with
// the program's: it works on the digits as written, with no floating point, so that a reading
// error in the program cannot hide behind the same error here.
#pragma once

#include <optional>
#include <string_view>

namespace zv::test {

struct ReferenceReading {
    std::optional<int> value; // nothing: the nearest integer lies outside -32768 … 32767
    // The rules read a number and then round it; the program holds the number as a double. A
    // text within 1e-11 of a half, but not on it, may come out as that half exactly, and then
    // rounds as the half does: this is the outcome of the half, which is then also right.
    std::optional<std::optional<int>> viaHalf;
};

ReferenceReading referenceRead(std::string_view text);

} // namespace zv::test
