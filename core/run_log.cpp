#include "core/run_log.h"

#include "core/limit_error.h"
#include "core/runtime.h"
#include "core/texts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace zv {
namespace {

using i64 = std::int64_t;

// Each text is read as 32 bytes, so each is stored in a 32-byte block padded with zeros.
struct StatusBlock {
    std::array<char, 32> bytes{};
    std::size_t size = 0;
};
constexpr StatusBlock block(std::string_view text) {
    StatusBlock b;
    for (std::size_t i = 0; i < text.size() && i < b.bytes.size(); ++i) {
        b.bytes[i] = text[i];
    }
    b.size = text.size();
    return b;
}
constexpr std::array<StatusBlock, 4> statusBlocks{
    block(texts::statusBothBroken), block(texts::statusFirstBroken),
    block(texts::statusSecondBroken), block(texts::statusFeasible)};
static_assert(std::all_of(statusBlocks.begin(), statusBlocks.end(),
                          [](const StatusBlock& b) { return b.size <= 32; }));
// Indexed by (constraint 1 holds ? 2 : 0) + (constraint 2 holds ? 1 : 0).
constexpr std::array<std::string_view, 4> statusText{
    std::string_view(statusBlocks[0].bytes.data(), statusBlocks[0].size),
    std::string_view(statusBlocks[1].bytes.data(), statusBlocks[1].size),
    std::string_view(statusBlocks[2].bytes.data(), statusBlocks[2].size),
    std::string_view(statusBlocks[3].bytes.data(), statusBlocks[3].size)};
constexpr std::string_view feasibleText = statusText[3];

// The longest line: CR LF, both coordinates and the value at -32768, the feasible status. Writing
// one stores up to 48 bytes from its start, since the column's prefix and the status are copied
// in fixed 16- and 32-byte pieces.
constexpr std::size_t widestNumber = std::string_view("-32768").size();
constexpr std::size_t longestLine =
    std::string_view("\r\n,").size() + 3 * widestNumber + feasibleText.size();
constexpr std::size_t lineSpace = 48;
static_assert(longestLine <= lineSpace);
// The sentence after a shortened report, both counts in it, with room to spare.
constexpr std::size_t tailSpace = 128;
static_assert(texts::reportCut.size() + 2 * widestNumber < tailSpace);

// A point's coordinate or value: 16 bits, at most five digits after the sign.
char* writeInt(char* out, i64 value) {
    if (value < 0) {
        *out++ = '-';
    }
    auto v = static_cast<std::uint32_t>(value < 0 ? -value : value);
    char* const end = out + (v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : 5);
    char* digit = end;
    do {
        *--digit = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return end;
}
// The signed form: a blank stands in the sign slot of a value that is not negative.
char* writeSigned(char* out, i64 value) {
    if (value >= 0) {
        *out++ = ' ';
    }
    return writeInt(out, value);
}

// Copies `n` bytes, and in WebAssembly in 16-byte pieces, so it may store up to 15 bytes after
// them, and read as many after `from`. There the library's memcpy moved a few hundred bytes at
// unlike alignments one by one, half of a run's time in the browser, while a fixed-size copy is
// one vector load and store; a native memcpy is faster than the loop.
constexpr std::size_t piece = 16;
char* copyInPieces(char* out, const char* from, std::size_t n) {
#if defined(__EMSCRIPTEN__)
    for (std::size_t i = 0; i < n; i += piece) {
        std::memcpy(out + i, from + i, piece);
    }
#else
    std::memcpy(out, from, n);
#endif
    return out + n;
}

// "\r\n" x1 "," in front of every line of a column, kept in a 16-byte piece for a fixed copy.
struct RowPrefix {
    explicit RowPrefix(std::int16_t x1) {
        char* end = writeInt(text.data() + 2, x1);
        *end++ = ',';
        size = static_cast<std::size_t>(end - text.data());
    }
    char* put(char* out) const {
        std::memcpy(out, text.data(), text.size());
        return out + size;
    }
    std::array<char, 16> text{'\r', '\n'};
    std::size_t size;
};

} // namespace

// Writes the lines of one column into the log's staging buffer. Lines of a whole decade of x2
// (x2 = 10k … 10k + 9, or -10k - 9 … -10k) with one status differ only in the decade's tens, so
// a run of such decades is copied ten lines at a time from a template and only the tens are
// patched; the rest, and every feasible line, are formatted one by one.
class RunLog::RowWriter {
public:
    RowWriter(RunLog& log, std::int16_t x1)
        : log_(log), prefix_(x1), out_(log.stage_.data() + log.staged_) {}
    ~RowWriter() { sync(); }
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    void feasible(i64 from, i64 to, i64 a, i64 b) {
        for (i64 x2 = from; x2 <= to; ++x2) {
            makeRoom(lineSpace);
            char* out = writeInt(prefix_.put(out_), x2);
            std::memcpy(out, feasibleText.data(), 32);
            out_ = writeSigned(out + feasibleText.size(), a + b * x2);
        }
    }

    void constant(i64 from, i64 to, std::string_view status) {
        for (i64 x2 = from; x2 <= to;) {
            if (decadeStart(x2) && x2 + 9 <= to) {
                const bool negative = x2 < 0;
                const i64 tens = negative ? (-x2 - 9) / 10 : x2 / 10;
                const std::size_t digits = digitCount(tens);
                // The run stops where the tens gain a digit, or going down lose one.
                const i64 sameLength = negative      ? tens - powerOf10[digits - 1] + 1
                                       : digits == 0 ? 1
                                                     : powerOf10[digits] - tens;
                const i64 count = std::min((to - x2 + 1) / 10, sameLength);
                decades(status, negative, tens, digits, count);
                x2 += 10 * count;
            } else {
                makeRoom(lineSpace);
                char* out = writeInt(prefix_.put(out_), x2);
                std::memcpy(out, status.data(), 32);
                out_ = out + status.size();
                ++x2;
            }
        }
    }

private:
    static constexpr std::array<i64, 5> powerOf10{1, 10, 100, 1000, 10000};

    // Where ten lines of one length start: 0, 10, 20 … and -19, -29 … (-9 … 0 mixes lengths).
    static bool decadeStart(i64 x2) { return x2 >= 0 ? x2 % 10 == 0 : x2 <= -19 && x2 % 10 == -9; }
    // Digits of the tens of a 16-bit x2, none for 0.
    static std::size_t digitCount(i64 tens) {
        std::size_t digits = 0;
        while (digits < 4 && tens >= powerOf10[digits]) {
            ++digits;
        }
        return digits;
    }

    void sync() { log_.staged_ = static_cast<std::size_t>(out_ - log_.stage_.data()); }
    void makeRoom(std::size_t bytes) {
        if (out_ + bytes > log_.stage_.data() + log_.stage_.size()) {
            sync();
            log_.flushStage();
            out_ = log_.stage_.data();
        }
    }

    // `count` whole decades with `digits` tens digits, the first one's tens being `tens`.
    void decades(std::string_view status, bool negative, i64 tens, std::size_t digits, i64 count) {
        const std::size_t at = prefix_.size + (negative ? 1 : 0);
        buildTemplate(status, negative, at, digits);
        const std::size_t size = 10 * lineSize_;
        // The eight bytes from the tens on (the tens, the last digit, the status's first bytes)
        // are kept as a word whose lowest byte comes first, and patched in as a whole.
        std::uint64_t tensBytes = 0;
        for (std::size_t i = digits; i-- > 0; tens /= 10) {
            tensBytes |= static_cast<std::uint64_t>('0' + tens % 10) << (8 * i);
        }
        const std::uint64_t step = std::uint64_t{1} << (8 * digits); // the last digit
        for (i64 d = 0; d < count; ++d) {
            makeRoom(size + piece);
            char* const out = out_;
            copyInPieces(out, template_.data(), size);
            if (digits > 0) {
                std::uint64_t bytes = tensBytes | tail_;
                char* line = out + at;
                for (int k = 0; k < 10; ++k, line += lineSize_) {
                    storeLowFirst(line, bytes);
                    bytes = negative ? bytes - step : bytes + step;
                }
                // x2 runs up, so the tens of a negative x2 run down.
                tensBytes = nextTens(tensBytes, digits, negative);
            }
            out_ = out + size;
        }
    }

    static void storeLowFirst(char* at, std::uint64_t bytes) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &bytes, sizeof bytes);
        } else {
            for (std::size_t i = 0; i < sizeof bytes; ++i) {
                at[i] = static_cast<char>(bytes >> (8 * i));
            }
        }
    }

    // The tens one up or one down, digit by digit with carry; their number stays the same.
    static std::uint64_t nextTens(std::uint64_t bytes, std::size_t digits, bool down) {
        for (std::size_t i = digits; i-- > 0;) {
            const std::uint64_t one = std::uint64_t{1} << (8 * i);
            if (((bytes >> (8 * i)) & 0xFFU) != (down ? '0' : '9')) {
                return down ? bytes - one : bytes + one;
            }
            bytes = down ? bytes + 9 * one : bytes - 9 * one;
        }
        return bytes;
    }

    // Ten lines, the last digit running up, or down for a negative decade, which x2 crosses
    // from -10k - 9 to -10k; the tens are left to the patch.
    void buildTemplate(std::string_view status, bool negative, std::size_t at, std::size_t digits) {
        lineSize_ = at + digits + 1 + status.size();
        char* line = template_.data();
        for (int k = 0; k < 10; ++k, line += lineSize_) {
            prefix_.put(line);
            line[prefix_.size] = '-'; // the tens and the last digit follow (for x2 >= 0, over it)
            line[at + digits] = static_cast<char>(negative ? '9' - k : '0' + k);
            std::memcpy(line + at + digits + 1, status.data(), 32);
        }
        tail_ = 0;
        for (std::size_t i = digits; i < sizeof tail_; ++i) {
            tail_ |= std::uint64_t{static_cast<unsigned char>(template_[at + i])} << (8 * i);
        }
    }

    RunLog& log_;
    const RowPrefix prefix_;
    char* out_;
    // Ten lines, the last written with its fixed-size copies, read in whole pieces.
    std::array<char, 10 * longestLine + 32> template_;
    std::size_t lineSize_ = 0;
    std::uint64_t tail_ = 0; // the first line's bytes after the tens, in the patch word
};

BufferedSink::BufferedSink(std::size_t capacity) : capacity_(capacity) {
    buffer_.reserve(capacity);
}

void BufferedSink::write(std::string_view chunk) {
    if (buffer_.size() + chunk.size() > capacity_) {
        flush();
    }
    if (chunk.size() >= capacity_) {
        put(chunk);
    } else {
        buffer_ += chunk;
    }
}

void BufferedSink::flush() {
    if (!buffer_.empty()) {
        put(buffer_);
        buffer_.clear();
    }
}

RunLog::RunLog(std::string& text, std::int64_t points) : text_(&text), limit_(reportLineLimit) {
    const auto lines = static_cast<std::size_t>(std::clamp<i64>(points, 0, limit_));
    text.reserve(text.size() + lines * longestLine + tailSpace);
}

RunLog::RunLog(ReportSink& sink) : sink_(&sink), limit_(std::numeric_limits<i64>::max()) {}

void RunLog::appendLines(std::string_view block, std::int64_t lines) {
    put(block);
    lines_ += lines;
}

void RunLog::writeColumn(std::int16_t x1, Span column, Span c1, Span c2, i64 a, i64 b) {
    // Compared as a length: a saved file's room is the largest i64, which no sum may reach.
    const i64 last = room() > column.hi - column.lo ? column.hi : column.lo + room() - 1;
    if (last < column.lo) {
        return;
    }
    lines_ += last - column.lo + 1;
    RowWriter writer(*this, x1);
    for (i64 x2 = column.lo; x2 <= last;) {
        const bool ok1 = c1.contains(x2);
        const bool ok2 = c2.contains(x2);
        // The status stays until x2 crosses an edge of either span.
        i64 end = last;
        for (const i64 edge : {c1.lo - 1, c1.hi, c2.lo - 1, c2.hi}) {
            if (edge >= x2 && edge < end) {
                end = edge;
            }
        }
        if (ok1 && ok2) {
            writer.feasible(x2, end, a, b);
        } else {
            writer.constant(x2, end, statusText[(ok1 ? 2U : 0U) + (ok2 ? 1U : 0U)]);
        }
        x2 = end + 1;
    }
}

void RunLog::finish() {
    if (visited_ > limit_) {
        const std::string tail =
            texts::fill(texts::reportCut, {formatPlain(limit_), formatPlain(visited_)});
        put(tail);
    }
    flushStage();
}

void RunLog::put(std::string_view bytes) {
    flushStage();
    deliver(bytes);
}

void RunLog::flushStage() {
    if (staged_ > 0) {
        deliver({stage_.data(), staged_});
        staged_ = 0;
    }
}

void RunLog::deliver(std::string_view bytes) {
    if (sink_ != nullptr) {
        sink_->write(bytes);
    } else {
        text_->append(bytes);
    }
}

void recordFeasibleColumn(ProblemState& state, std::int16_t x1, Span column, std::int64_t a,
                          std::int64_t b) {
    // The label " x1, x2" is built in place: the x1 part once, then each x2 after it.
    std::array<char, 16> label{};
    char* const x2At = writeSigned(label.data(), x1) + 1;
    x2At[-1] = ',';
    std::vector<FeasiblePoint>& feasible = state.feasible;
    feasible.reserve(ProblemState::feasibleCapacity);
    for (i64 x2 = column.lo; x2 <= column.hi; ++x2) {
        if (feasible.size() == ProblemState::feasibleCapacity) {
            throw LimitError(LimitKind::FeasibleListFull, LimitPlace::Objective, x1,
                             static_cast<std::int16_t>(x2));
        }
        const char* end = writeSigned(x2At, x2);
        // The label is shorter than a string's own buffer: no allocation.
        feasible.push_back(
            {{x1, static_cast<std::int16_t>(x2)},
             static_cast<std::int16_t>(a + b * x2),
             std::string(label.data(), static_cast<std::size_t>(end - label.data()))});
    }
}

void recordFeasible(ProblemState& state, std::int16_t x1, std::int16_t x2, std::int16_t value) {
    recordFeasibleColumn(state, x1, {x2, x2}, value, 0);
}

} // namespace zv
