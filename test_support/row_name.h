#pragma once

#include <string>

namespace zv::test {

// Names each case of a parameterised test after its row's `name`, so that a test's name reads
// as its case and is the same in every build.
struct RowName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

} // namespace zv::test
