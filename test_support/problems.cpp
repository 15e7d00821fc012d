#include "test_support/problems.h"

namespace zv::test {

ProblemState makeState(const Problem& p) {
    ProblemState s;
    setParameters(s, p);
    return s;
}

// Member by member, not through the program's own field mapping, which tests check.
void setParameters(ProblemState& s, const Problem& p) {
    s.Mx1 = p.Mx1;
    s.Mx2 = p.Mx2;
    s.f1 = {p.f1x1, p.f1x2};
    s.f2 = {p.f2x1, p.f2x2};
    s.fl = {p.f1l, p.f2l};
    s.x1r = {p.x1st, p.x1end};
    s.x2r = {p.x2st, p.x2end};
}

std::string describe(const Problem& p) {
    auto f = [](const char* name, int v) {
        return std::string(name) + "=\"" + std::to_string(v) + "\" ";
    };
    return f("txt_f1x1", p.f1x1) + f("txt_f1x2", p.f1x2) + f("txt_f1l", p.f1l) +
           f("txt_f2x1", p.f2x1) + f("txt_f2x2", p.f2x2) + f("txt_f2l", p.f2l) +
           f("txt_Mx1", p.Mx1) + f("txt_Mx2", p.Mx2) + f("txt_x1st", p.x1st) +
           f("txt_x1end", p.x1end) + f("txt_x2st", p.x2st) + f("txt_x2end", p.x2end);
}

std::string crlfJoin(std::initializer_list<std::string_view> lines) {
    std::string out;
    bool first = true;
    for (auto line : lines) {
        if (!first) {
            out += "\r\n";
        }
        out += line;
        first = false;
    }
    return out;
}

} // namespace zv::test
