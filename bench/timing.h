// Timing for the benchmark programs. Each goal is a ratio to a baseline measured in the same
// process, the two timed in turn, round after round, so that a busy machine slows both alike;
// each figure is printed as min / median / max over the rounds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace zv::bench {

// Keeps the compiler from dropping a result it can see is unused.
template <class T>
void keep(const T& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return secondsSince(start);
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

// The case and its baseline, one of each per round.
struct Paired {
    Spread subject, baseline, ratio;
};

template <class F, class G>
Paired paired(int rounds, F&& subject, G&& baseline) {
    std::vector<double> s, b, r;
    for (int i = 0; i < rounds; ++i) {
        s.push_back(seconds(subject));
        b.push_back(seconds(baseline));
        r.push_back(s.back() / b.back());
    }
    return {spread(s), spread(b), spread(r)};
}

template <class F>
double medianSeconds(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(seconds(f));
    }
    return spread(times).median;
}

// Prints the case, its baseline and their ratio, each as min / median / max, and whether the
// median ratio meets the goal `ratio <= goal`.
inline void report(const char* name, const Paired& p, const char* baselineName, double goal,
                   const char* unit = "ms", double scale = 1e3) {
    std::printf("%s: %.3f / %.3f / %.3f %s\n", name, p.subject.min * scale,
                p.subject.median * scale, p.subject.max * scale, unit);
    std::printf("  baseline, %s: %.3f / %.3f / %.3f %s\n", baselineName, p.baseline.min * scale,
                p.baseline.median * scale, p.baseline.max * scale, unit);
    std::printf("  ratio: %.2f / %.2f / %.2f   goal <= %.2f: %s\n", p.ratio.min, p.ratio.median,
                p.ratio.max, goal, p.ratio.median <= goal ? "met" : "MISSED");
}

// The same, for a goal that is not a ratio (an absolute limit, or none): it is printed as given.
inline void report(const char* name, const Paired& p, const char* baselineName, const char* goal) {
    std::printf("%s: %.3f / %.3f / %.3f ms\n", name, p.subject.min * 1e3, p.subject.median * 1e3,
                p.subject.max * 1e3);
    std::printf("  baseline, %s: %.3f / %.3f / %.3f ms\n", baselineName, p.baseline.min * 1e3,
                p.baseline.median * 1e3, p.baseline.max * 1e3);
    std::printf("  ratio: %.2f / %.2f / %.2f   goal %s\n", p.ratio.min, p.ratio.median, p.ratio.max,
                goal);
}

inline void report(const char* name, double seconds, const char* baselineName, double baseline,
                   const char* goal) {
    std::printf("%-44s %10.3f ms   %-28s %10.3f ms   ratio %8.2f   goal %s\n", name, seconds * 1e3,
                baselineName, baseline * 1e3, seconds / baseline, goal);
}

} // namespace zv::bench
