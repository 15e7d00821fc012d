// Pieces shared by every way of visiting the points: the per-point log and the feasible list.
#pragma once

#include "core/problem_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// The report holds at most this many point lines; a longer run ends its log with a count.
inline constexpr std::int64_t reportLineLimit = 100000;

// A run of whole numbers lo … hi; empty when lo > hi.
struct Span {
    std::int64_t lo, hi;
    bool contains(std::int64_t x) const { return lo <= x && x <= hi; }
    bool empty() const { return lo > hi; }
};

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

// A sink that gathers the report's small blocks into pieces of `capacity` bytes and hands each
// piece to put(): a file or a pipe gets few large writes. A block as large as a piece goes on
// at once. The last piece waits for flush().
class BufferedSink : public ReportSink {
public:
    void write(std::string_view chunk) final;
    void flush();

protected:
    explicit BufferedSink(std::size_t capacity);
    virtual void put(std::string_view piece) = 0;

private:
    std::size_t capacity_;
    std::string buffer_;
};

// The point lines of a run, written where they are kept: after the header in the report box's
// text (at most reportLineLimit of them, then a count of the rest), or every one of them passed
// to a sink in blocks, for a report kept whole.
class RunLog {
public:
    // Lines are appended to `text`. Room for `points` lines (or the limit, if fewer) is reserved
    // at once, so that the text is never copied to grow.
    explicit RunLog(std::string& text, std::int64_t points = 0);
    // Every line, none left out, passed to `sink` in blocks of at most 16 KiB; the last one on
    // finish(). A block appended whole is passed on at once.
    explicit RunLog(ReportSink& sink);
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    ~RunLog() = default;

    // Point lines still to be written before the log is full.
    std::int64_t room() const { return limit_ - lines_; }
    // Appends `lines` point lines already formatted as one block.
    void appendLines(std::string_view block, std::int64_t lines);
    // The lines of column x1 for the points x2 of `column`, as far as there is room. Constraint 1
    // holds on `c1`, constraint 2 on `c2`; where both hold the objective is `a + b·x2`.
    void writeColumn(std::int16_t x1, Span column, Span c1, Span c2, std::int64_t a,
                     std::int64_t b);
    void countVisited(std::int64_t points) { visited_ += points; }
    // After the last point: says how many lines were left out, and hands on the last block.
    void finish();

private:
    class RowWriter;

    // Writes `bytes` after the staged lines.
    void put(std::string_view bytes);
    void flushStage();
    void deliver(std::string_view bytes);

    std::array<char, 16384> stage_; // lines gathered for one write
    std::size_t staged_ = 0;
    std::string* text_ = nullptr;
    ReportSink* sink_ = nullptr;
    std::int64_t limit_;
    std::int64_t lines_ = 0;
    std::int64_t visited_ = 0;
};

// Puts the next feasible point into the list, or throws the list-full limit at that point.
void recordFeasible(ProblemState& state, std::int16_t x1, std::int16_t x2, std::int16_t value);
// The same for the points x2 of `column` in turn, whose objective is `a + b·x2`.
void recordFeasibleColumn(ProblemState& state, std::int16_t x1, Span column, std::int64_t a,
                          std::int64_t b);

} // namespace zv
