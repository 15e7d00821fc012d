/*
 * Maps each field to the member that stores it, through one switch that serves both reading and
 * writing.
 */
#include "core/parameters.h"

namespace zv {

std::int16_t& Parameters::parameter(Field field) {
    switch (field) {
    case Field::f1x1:
        return f1.first;
    case Field::f1x2:
        return f1.second;
    case Field::f1l:
        return fl.first;
    case Field::f2x1:
        return f2.first;
    case Field::f2x2:
        return f2.second;
    case Field::f2l:
        return fl.second;
    case Field::Mx1:
        return Mx1;
    case Field::Mx2:
        return Mx2;
    case Field::x1st:
        return x1r.first;
    case Field::x1end:
        return x1r.second;
    case Field::x2st:
        return x2r.first;
    case Field::x2end:
        break;
    }
    return x2r.second;
}

// The cast reuses the switch above; nothing is written through the reference and the value is
// returned by copy, so a const object stays unchanged.
std::int16_t Parameters::parameter(Field field) const {
    return const_cast<Parameters*>(this)->parameter(field);
}

} // namespace zv
