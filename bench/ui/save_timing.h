// What the save benches measure around a save: its time with the event loop's longest wait,
// and the process's memory.
#pragma once

#include "bench/timing.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace zv::bench {

// A line of /proc/self/status, in kB ("VmRSS:", "VmHWM:"); -1 where there is none.
inline long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + std::string_view(key).size());
        }
    }
    return -1;
}

// The seconds `save` takes, and in `longestStall` the longest gap between the event loop's
// ticks every `tickMs` while it ran (its last stretch included).
template <class F>
double secondsWithStall(int tickMs, F&& save, double& longestStall) {
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(tickMs);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    tick.start();
    sinceTick.start();
    const double time = seconds(save);
    longest = std::max(longest, sinceTick.nsecsElapsed());
    longestStall = static_cast<double>(longest) / 1e9;
    return time;
}

} // namespace zv::bench
