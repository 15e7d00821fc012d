/*
 * Turns a reached limit into the sentence a LimitError carries, and adds or removes the heading
 * that marks such a sentence as an answer.
 */
#include "core/limit_error.h"

#include "core/runtime.h"
#include "core/texts.h"

namespace zv {
namespace {

std::string_view placeWords(LimitPlace place) {
    switch (place) {
    case LimitPlace::Constraint1:
        return texts::inConstraint1;
    case LimitPlace::Constraint2:
        return texts::inConstraint2;
    case LimitPlace::Objective:
        break;
    }
    return texts::inObjective;
}

std::string describe(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2) {
    const std::string point = texts::fill(texts::pointWords, {formatPlain(x1), formatPlain(x2)});
    // A full list concerns no single constraint or the objective, so `place` goes unused here.
    if (kind == LimitKind::FeasibleListFull) {
        return texts::fill(texts::feasibleListFull, {point});
    }
    return texts::fill(texts::overflow, {placeWords(place), point, int16RangeWords});
}

} // namespace

// The base is built before the members, so describe() takes the constructor's arguments.
LimitError::LimitError(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2)
    : std::runtime_error(describe(kind, place, x1, x2)), kind_(kind), place_(place), x1_(x1),
      x2_(x2) {}

std::string errorAnswer(std::string_view sentence) {
    return texts::fill(texts::errorAnswer, {sentence});
}

// The heading is whatever precedes "%1" in the template, so it follows changes to that text. The
// result views `answer`'s characters and must not outlive them.
std::string_view errorSentence(std::string_view answer) {
    const std::string_view heading = texts::errorAnswer.substr(0, texts::errorAnswer.find("%1"));
    return answer.starts_with(heading) ? answer.substr(heading.size()) : answer;
}

} // namespace zv
