#pragma once

#include <cstdint>
#include <cstdlib>

namespace zv::test {

// A whole number from the environment, for a test's seed or the size of its draw; `fallback`
// when the variable is not set.
inline std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

} // namespace zv::test
