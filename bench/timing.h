// Timing for the benchmark programs: each figure is the median of several runs, and each goal
// is a ratio to a baseline measured in the same process.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace zv::bench {

inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <class F>
double medianSeconds(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

inline void report(const char* name, double seconds, const char* baselineName, double baseline,
                   const char* goal) {
    std::printf("%-44s %10.3f ms   %-28s %10.3f ms   ratio %8.2f   goal %s\n", name, seconds * 1e3,
                baselineName, baseline * 1e3, seconds / baseline, goal);
}

} // namespace zv::bench
