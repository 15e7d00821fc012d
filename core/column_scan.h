#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"
#include "core/run_log.h"

#include <cstdint>
#include <string>

namespace zv {

// Visits the rectangle column by column (one x1 each) in closed form: the cost grows with the
// number of columns, the
// report's lines and the feasible points, never with the area. Its results, limits included,
// are those of visiting every point in turn.
void scanColumns(ProblemState& state, RunLog& log);

// The report's line for one point ("3,1: 1 ок,2 ок, ЦФ =  11", without the CR LF that opens it
// in the report), by the run's own 16-bit rules and writer. Throws the LimitError a run throws
// when that point's arithmetic leaves 16 bits. Whether the point lies in the ranges is not asked.
std::string pointLine(const Parameters& p, std::int16_t x1, std::int16_t x2);

// How many point lines a report kept whole has (writeFullReport's log) and their bytes, CR LF
// included: counted from each column's spans and the digits of the numbers, never formatted,
// so that a save can say its size before it writes. Meant for a problem whose run completes.
struct LogSize {
    std::int64_t bytes = 0;
    std::int64_t lines = 0;
};
LogSize fullLogSize(const Parameters& p);

} // namespace zv
