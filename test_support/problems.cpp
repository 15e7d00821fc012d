/*
 * Builds, reads and describes test problems, and works out reference answers for them in 64 bits.
 * The reference maximum comes from trying the points one by one, so its cost grows with
 * rangePoints and it suits small ranges.
 */
#include "test_support/problems.h"

#include "analysis/problem_analysis.h"

#include <algorithm>
#include <cstring>

namespace zv::test {

std::int16_t valueOf(const Parameters& p, Field field) {
    switch (field) {
    case Field::f1x1:
        return p.f1.first;
    case Field::f1x2:
        return p.f1.second;
    case Field::f1l:
        return p.fl.first;
    case Field::f2x1:
        return p.f2.first;
    case Field::f2x2:
        return p.f2.second;
    case Field::f2l:
        return p.fl.second;
    case Field::Mx1:
        return p.Mx1;
    case Field::Mx2:
        return p.Mx2;
    case Field::x1st:
        return p.x1r.first;
    case Field::x1end:
        return p.x1r.second;
    case Field::x2st:
        return p.x2r.first;
    case Field::x2end:
        return p.x2r.second;
    }
    // Reached only by a value that names none of the fields above.
    return 0;
}

ProblemState makeState(const Parameters& p) {
    ProblemState s;
    setParameters(s, p);
    return s;
}

// As a whole, not through the program's own field mapping, which tests check.
void setParameters(ProblemState& s, const Parameters& p) {
    // Assigns just the Parameters base of the state; whatever else the state holds from an earlier
    // run is left as it was.
    static_cast<Parameters&>(s) = p;
}

std::string describe(const Parameters& p) {
    static constexpr const char* names[fieldCount] = {
        "txt_f1x1", "txt_f1x2", "txt_f1l",  "txt_f2x1",  "txt_f2x2", "txt_f2l",
        "txt_Mx1",  "txt_Mx2",  "txt_x1st", "txt_x1end", "txt_x2st", "txt_x2end"};
    std::string out;
    for (int f = 0; f < fieldCount; ++f) {
        // The loop number serves both as index into the names and as Field, so the names must stay
        // in the order of Field.
        out += std::string(names[f]) + "=\"" + std::to_string(valueOf(p, static_cast<Field>(f))) +
               "\" ";
    }
    return out;
}

std::string crlfJoin(std::initializer_list<std::string_view> lines) {
    std::string out;
    bool first = true;
    for (auto line : lines) {
        // A flag rather than a test for empty text, so an empty first line still gets its
        // separator: {"", "a"} gives CR LF and then a.
        if (!first) {
            out += "\r\n";
        }
        out += line;
        first = false;
    }
    return out;
}

Parameters problemOfBytes(const std::uint8_t* data, std::size_t size) {
    std::int16_t v[12] = {};
    // Copies at most 24 bytes and leaves the rest 0; an input of 5 bytes fills v[0], v[1] and one
    // byte of v[2].
    std::memcpy(v, data, std::min(size, sizeof v));
    return Parameters{.Mx1 = v[0],
                      .Mx2 = v[1],
                      .f1 = {v[2], v[3]},
                      .f2 = {v[4], v[5]},
                      .fl = {v[6], v[7]},
                      .x1r = {v[8], v[9]},
                      .x2r = {v[10], v[11]}};
}

std::int64_t rangePoints(const Parameters& p) {
    // Widening the first operand makes the whole sum 64-bit. The range 5 to 2 gives -2, and both
    // sizes are tested below because two negative ones would multiply to a positive count. The
    // full square holds 4294967296 points, more than 32 bits can count.
    const std::int64_t width = std::int64_t{p.x1r.second} - p.x1r.first + 1;
    const std::int64_t height = std::int64_t{p.x2r.second} - p.x2r.first + 1;
    return width > 0 && height > 0 ? width * height : 0;
}

std::optional<std::int64_t> exactMaximum(const Parameters& p) {
    const analysis::HalfPlane c1 = analysis::constraint(p, 1);
    const analysis::HalfPlane c2 = analysis::constraint(p, 2);
    std::optional<std::int64_t> best;
    for (std::int64_t x1 = p.x1r.first; x1 <= p.x1r.second; ++x1) {
        for (std::int64_t x2 = p.x2r.first; x2 <= p.x2r.second; ++x2) {
            if (c1.contains(x1, x2) && c2.contains(x1, x2)) {
                // The 64-bit coordinates widen both products: with coefficients and coordinates
                // all -32768 the sum is 2147483648, one past a 32-bit int.
                const std::int64_t v = p.Mx1 * x1 + p.Mx2 * x2;
                // The first feasible value is taken as it is, so a maximum below 0 is kept and not
                // lost to a starting value of 0.
                best = best ? std::max(*best, v) : v;
            }
        }
    }
    return best;
}

} // namespace zv::test
