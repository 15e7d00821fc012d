/*
 * Compares the file written for a run with the texts that run produced, and the size announced for
 * it with the bytes written. runEnumeration fills the report and the answer, FinishedRun::of
 * captures the state together with the answer or the error text, and writeRunFile and runFileSize
 * work from that capture. The capture therefore has to be made after the run, when its outcome is
 * known. Files are collected in memory by a sink that also notes the largest block.
 */
#include "core/enumeration.h"
#include "core/limit_error.h"
#include "core/report_file.h"
#include "test_support/oracle.h"
#include "test_support/problems.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv {
namespace {

using test::makeState;

// Keeps what was written and how: the file must arrive in blocks, never as one text.
struct StringSink final : ReportSink {
    std::string text;
    std::size_t largestChunk = 0;
    void write(std::string_view chunk) override {
        text += chunk;
        // The maximum covers all writes to this sink, so measuring one writer needs a sink of its
        // own.
        largestChunk = std::max(largestChunk, chunk.size());
    }
};

// The file of a run made in the window's way: the run, then its texts.
std::string fileOf(const Parameters& p, std::string* shownReport = nullptr) {
    ProblemState s = makeState(p);
    StringTarget report;
    StringTarget answer;
    FinishedRun finished;
    try {
        runEnumeration(s, report, answer);
        finished = FinishedRun::of(s, answer.view(), false);
    } catch (const LimitError& e) {
        // When the run stops at a limit the error sentence takes the answer's place, and the flag
        // records that the run did not finish.
        finished = FinishedRun::of(s, std::string("Ошибка: ") + e.what(), true);
    }
    if (shownReport != nullptr) {
        *shownReport = report.view();
    }
    s.Mx1 = 99; // the file is of the run, whatever the state holds afterwards
    StringSink sink;
    writeRunFile(finished, sink);
    return sink.text;
}

TEST(RunFile, WorkedExampleIsTheReportAnEmptyLineAndTheAnswer) {
    std::string report;
    const std::string file = fileOf(test::workedExample, &report);
    // A point line starts with CR LF and has none at its end. The first CR LF after the report
    // therefore closes the last line, and the second makes the empty one.
    EXPECT_EQ(file, report + "\r\n\r\nМаксимум ЦФ = 15 при ( 5, 0),.\r\n");
    EXPECT_TRUE(
        file.ends_with("\r\n5,4: 1 облом,2 облом,\r\n\r\nМаксимум ЦФ = 15 при ( 5, 0),.\r\n"));
}

TEST(RunFile, EmptyRectangleKeepsTheHeadersLineEnd) {
    std::string report;
    // The range from 1 to 0 holds no value, so no point line follows the header. The header
    // already ends its last line, so two empty lines stand before the answer here.
    const std::string file = fileOf({.Mx1 = 1, .Mx2 = 1, .x1r = {1, 0}}, &report);
    EXPECT_TRUE(report.ends_with("x2=( 0, 0);\r\n"));
    EXPECT_EQ(file, report + "\r\n\r\nДопустимых решений нет.\r\n");
}

TEST(RunFile, StoppedRunHoldsTheHeaderAndTheError) {
    std::string report;
    // The only point gives 200 * 200 = 40000, past 32767, so the run stops before any point line
    // is added.
    const std::string file = fileOf({.f1 = {200, 0}, .x1r = {200, 200}}, &report);
    EXPECT_TRUE(report.ends_with("x2=( 0, 0);\r\n"));
    EXPECT_EQ(file, report + "\r\n\r\nОшибка: Переполнение в ограничении 1 при x1 = 200, x2 = 0: "
                             "значение вне диапазона от -32768 до 32767. Перебор остановлен.\r\n");
}

TEST(RunFile, CappedReportIsWrittenWholeInBlocks) {
    // 400 × 300 points: the report box shows 100000 lines, the file all 120000.
    const Parameters p{
        .Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {30, 0}, .x1r = {0, 399}, .x2r = {0, 299}};
    std::string report;
    const std::string file = fileOf(p, &report);
    ProblemState s = makeState(p);
    StringTarget shownReport;
    StringTarget shownAnswer;
    runEnumeration(s, shownReport, shownAnswer);

    // The expected file comes from the point-by-point scan, because the shown report is cut at
    // 100000 lines and cannot serve as the whole.
    ProblemState literal = makeState(p);
    StringSink expected;
    expected.write(reportHeader(literal));
    RunLog log(expected);
    test::literalScan(literal, log);

    EXPECT_EQ(file, expected.text + "\r\n\r\n" + shownAnswer.view() + "\r\n");
    // The header has six line ends and each point one. The other three close the last point line,
    // make the empty line and end the answer.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 6 + 1 + 120000 + 1 + 1);
    EXPECT_TRUE(report.ends_with("\r\nПоказаны первые 100000 строк из 120000."));
    const auto cut = report.rfind("\r\nПоказаны");
    EXPECT_EQ(file.substr(0, cut), report.substr(0, cut)); // the shown lines come first

    ProblemState again = makeState(p);
    StringSink blocks;
    writeFullReport(again, blocks);
    // The 120000 lines take far more than 65536 bytes, so writing them as one text would fail
    // here.
    EXPECT_LE(blocks.largestChunk, std::size_t{1} << 16);
}

// The size said before a save is the size written, to the byte: numbers of every length and
// sign, both constraints' edges inside a column, feasible values past 10000, and a run stopped
// at a limit, whose file is the header and the error.
TEST(RunFile, SizeIsCountedWithoutWriting) {
    std::vector<Parameters> problems{
        test::workedExample,
        test::negativeTie,
        {.Mx1 = 1, .Mx2 = 1, .x1r = {1, 0}},
        {.f1 = {200, 0}, .x1r = {200, 200}},
        {.Mx1 = 3,
         .Mx2 = -7,
         .f1 = {2, 3},
         .f2 = {-1, 4},
         .fl = {40, 30},
         .x1r = {-12, 15},
         .x2r = {-25, 12}},
        {.Mx1 = 1000,
         .Mx2 = -900,
         .f1 = {1, 1},
         .f2 = {-1, 1},
         .fl = {20, 15},
         .x1r = {-15, 14},
         .x2r = {-19, 21}},
        {.Mx1 = 1, .Mx2 = 1, .fl = {0, 0}, .x1r = {-32768, -32760}, .x2r = {32700, 32767}}};
    std::uint32_t seed = 12345;
    // The unsigned product wraps at 32 bits, and the low 8 bits are dropped before the remainder
    // is taken. Both ends are included: draw(-1, 40) has 42 outcomes. The fixed seed repeats the
    // same problems on each run.
    const auto draw = [&seed](int lo, int hi) {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<std::int16_t>(lo + static_cast<int>((seed >> 8) % (hi - lo + 1)));
    };
    for (int i = 0; i < 200; ++i) {
        Parameters p;
        test::drawObjectiveAndConstraints(p, [&] { return draw(-120, 120); });
        const std::int16_t x1 = draw(-200, 150);
        const std::int16_t x2 = draw(-200, 150);
        // A draw of -1 puts the end below the start and makes the range empty; 40 gives 41 values.
        // The largest end is 150 + 40 = 190, well inside 16 bits.
        p.x1r = {x1, static_cast<std::int16_t>(x1 + draw(-1, 40))};
        p.x2r = {x2, static_cast<std::int16_t>(x2 + draw(-1, 40))};
        problems.push_back(p);
    }
    for (const Parameters& p : problems) {
        ProblemState s = makeState(p);
        StringTarget report;
        StringTarget answer;
        FinishedRun finished;
        try {
            runEnumeration(s, report, answer);
            finished = FinishedRun::of(s, answer.view(), false);
        } catch (const LimitError& e) {
            finished = FinishedRun::of(s, std::string("Ошибка: ") + e.what(), true);
        }
        StringSink sink;
        writeRunFile(finished, sink);
        const RunFileSize size = runFileSize(finished);
        EXPECT_EQ(size.bytes, static_cast<std::int64_t>(sink.text.size())) << test::describe(p);
        // A stopped run's file has no point lines, however many points its ranges hold.
        EXPECT_EQ(size.pointLines, finished.stoppedAtLimit ? 0 : test::rangePoints(p))
            << test::describe(p);
    }
}

TEST(RunFile, WholeSquaresSizeIsCountedAtOnce) {
    // No enumeration runs here: the capture is built straight from the state with a given answer.
    // The size has to be 64-bit, since 2^32 lines of over 30 bytes pass 128 billion bytes.
    const FinishedRun run =
        FinishedRun::of(makeState(test::wholeSquareEmpty), "Допустимых решений нет.", false);
    const RunFileSize size = runFileSize(run);
    EXPECT_EQ(size.pointLines, std::int64_t{1} << 32);
    // Each line holds at least "\r\n0,0: 1 облом,2 облом,".
    EXPECT_GT(size.bytes, size.pointLines * 30);
}

} // namespace
} // namespace zv
