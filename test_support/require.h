#pragma once

#include <cstdlib>

namespace zv::test {

// A fuzz target's check: one that fails aborts, which libFuzzer reports with the input that
// broke it.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace zv::test
