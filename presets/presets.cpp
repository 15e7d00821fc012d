/*
 * Fills the parameter fields with a ready problem and runs it, doing everything through the
 * PresetHost it is given. A handbook problem is picked from a constant table by the number the
 * user types, and its twelve texts go to loadProblem, which clears, writes and runs. A random
 * problem follows the same three steps with drawn numbers. Clearing must come first and the run
 * last, or old values would mix in or new ones be missed.
 */
#include "presets/presets.h"

#include "core/runtime.h"
#include "core/texts.h"
#include "presets/presets_texts.h"

#include <string>

namespace zv {

// clang-format off
const std::array<ProblemTexts, 10> textbookProblems{{
    // f1x1  f1x2  f1l   f2x1  f2x2  f2l   Mx1  Mx2   x1st x1end x2st x2end
    {"4",  "5",  "20", "1",  "6",  "12", "3", "3",  "0", "5", "0", "4"},
    {"3",  "7",  "21", "1",  "1",  "4",  "3", "2",  "0", "4", "0", "3"},
    {"3",  "4",  "12", "3",  "2",  "6",  "1", "3",  "0", "4", "0", "2"},
    {"2",  "-3", "6",  "4",  "9",  "18", "4", "1",  "0", "2", "0", "3"},
    {"4",  "3",  "18", "1",  "2",  "6",  "3", "1",  "0", "5", "0", "3"},
    {"1",  "1",  "5",  "3",  "8",  "24", "1", "2",  "0", "5", "0", "3"},
    {"5",  "2",  "30", "3",  "8",  "48", "2", "1",  "0", "6", "0", "6"},
    {"2",  "3",  "6",  "1",  "-2", "2",  "3", "-2", "0", "3", "0", "3"},
    {"2",  "1",  "6",  "4",  "3",  "6",  "3", "2",  "0", "3", "1", "2"},
    {"5",  "9",  "45", "1",  "3",  "12", "1", "2",  "0", "9", "0", "4"},
}};
// clang-format on

namespace {

// The fixed order in which every row is written into the fields.
constexpr std::array textbookWriteOrder{Field::f1l,   Field::f1x1,  Field::f1x2, Field::f2l,
                                        Field::f2x1,  Field::f2x2,  Field::Mx1,  Field::Mx2,
                                        Field::x1end, Field::x2end, Field::x1st, Field::x2st};

struct Draw {
    Field field;
    int n;
};
// Each row takes one draw in turn, so reordering rows gives the same random sequence to different
// fields.
constexpr std::array<Draw, 10> drawPlan{{{Field::f1l, 100},
                                         {Field::f1x1, 10},
                                         {Field::f1x2, 10},
                                         {Field::f2l, 100},
                                         {Field::f2x1, 10},
                                         {Field::f2x2, 10},
                                         {Field::Mx1, 100},
                                         {Field::Mx2, 100},
                                         {Field::x1end, 10},
                                         {Field::x2end, 10}}};

} // namespace

void loadTextbookProblem(PresetHost& host) {
    const std::string answer = host.promptText(texts::problemPrompt, texts::problemPromptTitle);
    if (answer.find_first_not_of(" \t") == std::string::npos) {
        return; // cancelled or left empty: the user's problem stays
    }
    // Compared as a double, not cut to an int: "3" loads index 2, while 2.5 equals no k and ends
    // in the warning with nothing cleared.
    const double number = parseNumber(answer);
    for (int k = 1; k <= static_cast<int>(textbookProblems.size()); ++k) {
        if (number == k) {
            loadProblem(host, textbookProblems[static_cast<std::size_t>(k - 1)]);
            return;
        }
    }
    host.warn(texts::fill(texts::noSuchProblem, {answer}));
}

void loadProblem(PresetHost& host, const ProblemTexts& texts) {
    host.clearAll();
    for (Field field : textbookWriteOrder) {
        // The enum value picks the column, so the table's columns must stay in Field order,
        // whatever the write order is.
        host.setFieldText(field, texts[static_cast<std::size_t>(field)]);
    }
    host.run();
}

void loadRandomProblem(PresetHost& host) {
    host.clearAll();
    seedRandom();
    // A draw of 0.375 becomes 3 where n is 10 and 37 where n is 100, since the cast drops the
    // fraction.
    for (const Draw& draw : drawPlan) {
        const float r = nextRandom(draw.n);
        // In double, so that no rounding of the product can reach n.
        const auto value = static_cast<int>(static_cast<double>(r) * draw.n);
        host.setFieldText(draw.field, formatSigned(value));
    }
    // The plan has no rows for the two starts and clearAll has emptied them, so they are set here,
    // before the run.
    host.setFieldText(Field::x1st, "0");
    host.setFieldText(Field::x2st, "0");
    host.run();
}

} // namespace zv
