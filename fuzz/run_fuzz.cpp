// A whole run from twelve fuzzed values, compared with the point-by-point oracle. The ranges
// are kept short so that the oracle stays quick; their places span the whole 16-bit range.
#include "enumeration.h"
#include "limit_error.h"
#include "oracle.h"
#include "problems.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>

namespace {

struct Outcome {
    std::string report, answer;
    std::int16_t nf = 0, cf = 0;
    std::optional<std::tuple<zv::LimitKind, zv::LimitPlace, int, int>> limit;
    bool operator==(const Outcome&) const = default;
};

Outcome runWith(zv::ProblemState& s, const zv::test::Problem& p, bool literal) {
    zv::test::setParameters(s, p);
    zv::StringTarget report, answer;
    Outcome o;
    try {
        if (literal) {
            zv::runEnumerationWith(zv::test::literalScan, s, report, answer);
        } else {
            zv::runEnumeration(s, report, answer);
        }
    } catch (const zv::LimitError& e) {
        o.limit = {e.kind(), e.place(), e.x1(), e.x2()};
    }
    o.report = report.text();
    o.answer = answer.text();
    o.nf = s.nf;
    o.cf = s.cf;
    for (int k = 1; k <= s.nf; ++k) {
        o.answer += '|' + s.pts[static_cast<std::size_t>(k)];
    }
    return o;
}

std::int16_t shortEnd(std::int16_t start, std::int16_t length) {
    return static_cast<std::int16_t>(std::min(32767, start + (length % 80) - 2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int16_t v[12] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    zv::test::Problem p{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], 0, v[10], 0};
    p.x1end = shortEnd(v[8], v[9]);
    p.x2end = shortEnd(v[10], v[11]);
    static zv::ProblemState fast, literal;
    if (!(runWith(fast, p, false) == runWith(literal, p, true))) {
        std::abort();
    }
    return 0;
}
