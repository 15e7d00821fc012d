/*
 * Evaluates the points one at a time, x2 running fastest, and checks each product and sum against
 * the 16-bit range as it arises. The first result that does not fit throws a LimitError with its
 * place and point, which ends the scan with the earlier points already recorded and logged. The
 * order of evaluation is thus part of the result, since it decides which limit is reported.
 */
#include "test_support/oracle.h"

#include "core/limit_error.h"
#include "core/runtime.h"

#include <optional>
#include <string>

namespace zv::test {
namespace {

// The value comes in as an int, wide enough for any product of two 16-bit numbers (at most
// 1073741824), so the test sees the exact result before it is narrowed.
std::int16_t checked(int value, LimitPlace place, Int16Pair at) {
    if (value < int16Min || value > int16Max) {
        throw LimitError(LimitKind::Overflow, place, at.first, at.second);
    }
    return static_cast<std::int16_t>(value);
}

// Both products are checked before the sum: 300 * 200 - 300 * 200 stops at 60000 although the
// total would be 0.
std::int16_t linear(std::int16_t a, std::int16_t b, LimitPlace place, Int16Pair at) {
    const std::int16_t pa = checked(a * at.first, place, at);
    const std::int16_t pb = checked(b * at.second, place, at);
    return checked(pa + pb, place, at);
}

// The point's line, written the plain way: the column scan's own writer is checked against it.
std::string pointLine(Int16Pair at, bool ok1, bool ok2, std::optional<std::int16_t> value) {
    std::string line = "\r\n" + formatPlain(at.first) + "," + formatPlain(at.second) + ": ";
    line += ok1 ? "1 ок," : "1 облом,";
    line += ok2 ? "2 ок," : "2 облом,";
    if (value) {
        line += " ЦФ = " + formatSigned(*value);
    }
    return line;
}

} // namespace

void literalScan(ProblemState& s, RunLog& log) {
    // The loop values are wider than 16 bits so that a range ending at 32767 ends normally.
    for (int x1 = s.x1r.first; x1 <= s.x1r.second; ++x1) {
        for (int x2 = s.x2r.first; x2 <= s.x2r.second; ++x2) {
            const Int16Pair at{static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2)};
            const bool ok1 =
                linear(s.f1.first, s.f1.second, LimitPlace::Constraint1, at) <= s.fl.first;
            // Evaluated even when constraint 1 has failed, so an overflow here still stops the run
            // at such a point.
            const bool ok2 =
                linear(s.f2.first, s.f2.second, LimitPlace::Constraint2, at) <= s.fl.second;
            std::optional<std::int16_t> value;
            // The objective is computed for feasible points only; elsewhere it cannot overflow the
            // run.
            if (ok1 && ok2) {
                value = linear(s.Mx1, s.Mx2, LimitPlace::Objective, at);
                recordFeasible(s, at.first, at.second, *value);
            }
            // A full log skips the building of the line, but the point is still counted as
            // visited.
            if (log.room() > 0) {
                log.appendLines(pointLine(at, ok1, ok2, value), 1);
            }
            log.countVisited(1);
        }
    }
}

} // namespace zv::test
