// Pieces shared by every way of visiting the points: the capped per-point log and the
// feasible list.
#pragma once

#include "core/problem_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// The report holds at most this many point lines; a longer run ends its log with a count.
inline constexpr std::int64_t reportLineLimit = 100000;

// Where a report goes piece by piece instead of into one string: a file being saved.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void write(std::string_view chunk) = 0;

protected:
    ReportSink() = default;
    ReportSink(const ReportSink&) = default;
    ReportSink& operator=(const ReportSink&) = default;
};

class RunLog {
public:
    // The report box's log: capped at reportLineLimit lines.
    explicit RunLog(std::string& log) : log_(&log), limit_(reportLineLimit) {}
    // Every line, none left out (the limit is above any rectangle's point count), each block passed
    // on as soon as it is formatted.
    explicit RunLog(ReportSink& sink) : sink_(&sink), limit_(std::int64_t{1} << 40) {}

    // Point lines still to be written before the log is full.
    std::int64_t room() const { return limit_ - lines_; }
    // Appends `lines` point lines already formatted as one block.
    void appendLines(std::string_view block, std::int64_t lines) {
        if (sink_ != nullptr) {
            sink_->write(block);
        } else {
            *log_ += block;
        }
        lines_ += lines;
    }
    void countVisited(std::int64_t points) { visited_ += points; }
    // After the last point: says how many lines were left out.
    void finish();

private:
    std::string* log_ = nullptr;
    ReportSink* sink_ = nullptr;
    std::int64_t limit_;
    std::int64_t lines_ = 0;
    std::int64_t visited_ = 0;
};

// Puts the next feasible point into the list, or throws the list-full limit at that point.
void recordFeasible(ProblemState& state, std::int16_t x1, std::int16_t x2, std::int16_t value);

} // namespace zv
