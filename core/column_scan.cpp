#include "core/column_scan.h"

#include "core/limit_error.h"
#include "core/runtime.h"
#include "core/texts.h"

#include <algorithm>
#include <optional>

namespace zv {
namespace {

using i64 = std::int64_t;

i64 floorDiv(i64 a, i64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
i64 ceilDiv(i64 a, i64 b) {
    return a / b + ((a % b != 0) && ((a < 0) == (b < 0)) ? 1 : 0);
}

constexpr Span all16{int16Min, int16Max}; // x2 is always a 16-bit value
constexpr Span none{1, 0};
constexpr i64 unbounded = i64{1} << 40; // beyond any c·x of 16-bit values

Span meet(Span a, Span b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// The 16-bit x with lo <= c·x <= hi. Dividing by c > 0 keeps the order, by c < 0 turns it.
Span solve(i64 c, i64 lo, i64 hi) {
    if (c == 0) {
        return lo <= 0 && 0 <= hi ? all16 : none;
    }
    const Span s =
        c > 0 ? Span{ceilDiv(lo, c), floorDiv(hi, c)} : Span{ceilDiv(hi, c), floorDiv(lo, c)};
    return meet(s, all16);
}

// The x2 at which the column-constant product a and b·x2 and their sum all stay 16-bit; none when
// a itself is out of range, since it is computed at every point of the column.
Span inRange(std::optional<i64> a, i64 b) {
    if (!a) {
        return none;
    }
    return meet(solve(b, int16Min, int16Max), solve(b, int16Min - *a, int16Max - *a));
}

// The x2 at which a + b·x2 <= limit (where the sum is in range at all).
Span holds(std::optional<i64> a, i64 b, i64 limit) {
    return a ? solve(b, -unbounded, limit - *a) : none;
}

// The first x of s … e outside the span, or e + 1 when there is none. The span is one run.
i64 firstOutside(Span span, i64 s, i64 e) {
    if (!span.contains(s)) {
        return s;
    }
    return std::min(span.hi, e) + 1;
}

std::optional<i64> product16(i64 coefficient, i64 x) {
    const i64 p = coefficient * x;
    return all16.contains(p) ? std::optional(p) : std::nullopt;
}

// Everything about one column x1 that the run's rules decide, as spans of x2.
struct ColumnRules {
    std::optional<i64> p1, p2, po; // the column-constant products, when 16-bit
    Span v1, v2, vo;               // where each sum stays 16-bit
    Span c1, c2;                   // where each constraint holds
};

ColumnRules rulesOfColumn(const Parameters& p, i64 x1) {
    ColumnRules r;
    r.p1 = product16(p.f1.first, x1);
    r.p2 = product16(p.f2.first, x1);
    r.po = product16(p.Mx1, x1);
    r.v1 = inRange(r.p1, p.f1.second);
    r.v2 = inRange(r.p2, p.f2.second);
    r.vo = inRange(r.po, p.Mx2);
    r.c1 = holds(r.p1, p.f1.second, p.fl.first);
    r.c2 = holds(r.p2, p.f2.second, p.fl.second);
    return r;
}

void scanColumn(ProblemState& st, RunLog& log, std::int16_t x1, i64 s, i64 e) {
    const ColumnRules rules = rulesOfColumn(st, x1);
    const auto po = rules.po;
    const Span v1 = rules.v1;
    const Span v2 = rules.v2;
    const Span vo = rules.vo;
    const Span c1 = rules.c1;
    const Span c2 = rules.c2;

    // The first point whose constraint arithmetic leaves 16 bits (constraint 1 is evaluated
    // before constraint 2 at each point) …
    i64 stop = std::min(firstOutside(v1, s, e), firstOutside(v2, s, e));
    // … or, earlier, the first feasible point whose objective does.
    const Span feasible = meet(meet(c1, c2), Span{s, stop - 1});
    if (const i64 o = firstOutside(vo, feasible.lo, feasible.hi); o <= feasible.hi) {
        stop = o;
    }
    const Span recorded = meet(feasible, Span{s, stop - 1});

    // The list limit, if reached, comes at a point before `stop`.
    if (!recorded.empty()) {
        recordFeasibleColumn(st, x1, recorded, *po, st.Mx2);
    }
    if (stop <= e) {
        const LimitPlace place = !v1.contains(stop)   ? LimitPlace::Constraint1
                                 : !v2.contains(stop) ? LimitPlace::Constraint2
                                                      : LimitPlace::Objective;
        throw LimitError(LimitKind::Overflow, place, x1, static_cast<std::int16_t>(stop));
    }

    log.writeColumn(x1, {s, e}, c1, c2, po.value_or(0), st.Mx2);
    log.countVisited(e - s + 1);
}

i64 countOf(Span s) {
    return s.empty() ? 0 : s.hi - s.lo + 1;
}

// The characters of |a + b·x| written in digits, summed over the x of `over`: each value has
// one, and one more for every power of ten it reaches.
i64 digitsOver(i64 a, i64 b, Span over) {
    const i64 n = countOf(over);
    i64 digits = n;
    for (const i64 power : {10, 100, 1000, 10000}) {
        digits += n - countOf(meet(solve(b, -(power - 1) - a, power - 1 - a), over));
    }
    return digits;
}

// The characters of the x of `over` as the report writes them: a minus sign, then the digits.
i64 plainOver(Span over) {
    return digitsOver(0, 1, over) + countOf(meet(over, Span{int16Min, -1}));
}

} // namespace

LogSize fullLogSize(const Parameters& p) {
    LogSize size;
    const Span column{p.x2r.first, p.x2r.second};
    if (column.empty()) {
        return size;
    }
    const i64 lines = countOf(column);
    const auto length = [](std::string_view text) {
        return static_cast<i64>(text.size());
    };
    for (i64 x1 = p.x1r.first; x1 <= p.x1r.second; ++x1) {
        const ColumnRules r = rulesOfColumn(p, x1);
        const Span both = meet(meet(r.c1, r.c2), column);
        const i64 n11 = countOf(both);
        const i64 n1 = countOf(meet(r.c1, column)) - n11; // constraint 1 alone holds
        const i64 n2 = countOf(meet(r.c2, column)) - n11; // constraint 2 alone holds
        const i64 n00 = lines - n11 - n1 - n2;
        // CR LF, x1 and the comma open every line.
        size.bytes += lines * (3 + plainOver({x1, x1})) + plainOver(column);
        size.bytes += n00 * length(texts::statusBothBroken) +
                      n2 * length(texts::statusFirstBroken) +
                      n1 * length(texts::statusSecondBroken) + n11 * length(texts::statusFeasible);
        // The value of a feasible point has a sign slot, a blank or a minus, then its digits.
        size.bytes += n11 + digitsOver(r.po.value_or(0), p.Mx2, both);
        size.lines += lines;
    }
    return size;
}

void scanColumns(ProblemState& state, RunLog& log) {
    const i64 s = state.x2r.first;
    const i64 e = state.x2r.second;
    if (s > e) {
        return; // no column has a point, so nothing is ever computed
    }
    for (i64 x1 = state.x1r.first; x1 <= state.x1r.second; ++x1) {
        scanColumn(state, log, static_cast<std::int16_t>(x1), s, e);
    }
}

std::string pointLine(const Parameters& p, std::int16_t x1, std::int16_t x2) {
    const ColumnRules r = rulesOfColumn(p, x1);
    // The order of a run's checks at one point: constraint 1, constraint 2, then the objective
    // of a feasible point.
    std::optional<LimitPlace> place;
    if (!r.v1.contains(x2)) {
        place = LimitPlace::Constraint1;
    } else if (!r.v2.contains(x2)) {
        place = LimitPlace::Constraint2;
    } else if (r.c1.contains(x2) && r.c2.contains(x2) && !r.vo.contains(x2)) {
        place = LimitPlace::Objective;
    }
    if (place) {
        throw LimitError(LimitKind::Overflow, *place, x1, x2);
    }
    std::string line;
    RunLog log(line);
    log.writeColumn(x1, {x2, x2}, r.c1, r.c2, r.po.value_or(0), p.Mx2);
    log.finish();
    return line.substr(2); // the report opens every line with CR LF
}

} // namespace zv
