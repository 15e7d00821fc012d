// The controls of both windows, one row each: kind, text, place and size in twips (1/1440 inch,
// 15 to a pixel at 96 dpi, the unit the windows' layout is measured in), tab index, and whatever
// else the row needs. Positions are measured from the container's top-left corner: the client area
// below the menu bar for the window's own controls, the frame's outer corner for a frame's.
#pragma once

#include "core/field.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zv::screens {

inline constexpr int twipsPerPixel = 15;
constexpr int px(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

enum class Kind { Frame, TextBox, Report, Answer, Label, Button, Picture };

struct Rgb {
    int r, g, b;
};

struct FontRow {
    std::string_view family;
    double points;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font of both windows and of every control without a font of its own.
inline constexpr FontRow windowFont{"MS Sans Serif", 8};

enum class Align { LeftTop, Centre };

// What only some rows have, given by name: {.field = Field::f1l}, {.align = Align::Centre}.
struct Extras {
    std::optional<Field> field = {}; // the parameter a text box is bound to
    std::optional<Rgb> background = {};
    std::optional<Rgb> textColour = {};
    std::optional<FontRow> font = {};
    Align align = Align::LeftTop; // of a label's text
    int icon = 0;                 // a picture's icon, by its size in pixels
};

struct ControlRow {
    std::string_view name;
    Kind kind;
    std::string_view text;
    int left, top, width, height;
    int tabIndex;
    Extras extras = {};
};

inline constexpr std::string_view rowLabel = "     X1    +          X2     <=     ";
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb grey{192, 192, 192};

// clang-format off

// ---- MF, the main window: client area 6780 × 5460 ----
inline constexpr int mainClientWidth = 6780;
inline constexpr int mainClientHeight = 5460;

inline constexpr std::array mainControls{
    //          name        kind          text    left  top   width height tab
    ControlRow{"Frame1",   Kind::Frame,   "Ввод",    0,   60, 6855, 2475,  0, {.background = Rgb{224, 224, 224}}},
    ControlRow{"txt_out",  Kind::Report,  "",       60, 2580, 6735, 2295,  3},
    ControlRow{"txt_answ", Kind::Answer,  "",       60, 4980, 6735,  495, 22},
    ControlRow{"txt_f2x1", Kind::TextBox, "",      540, 1920,  375,  315, 18, {.field = Field::f2x1}}, // over Frame2
};

inline constexpr std::array frame1Controls{
    ControlRow{"Label1",    Kind::Label,   "Границы первой переменной (x1)", 120,  240, 2595,  255,  6},
    ControlRow{"txt_x1st",  Kind::TextBox, "",                              2760,  180,  495,  300,  1, {.field = Field::x1st}},
    ControlRow{"txt_x1end", Kind::TextBox, "",                              3360,  180,  495,  300,  2, {.field = Field::x1end}},
    ControlRow{"Label2",    Kind::Label,   "Границы второй переменной (x2)", 120,  600, 2595,  255,  7},
    ControlRow{"txt_x2st",  Kind::TextBox, "",                              2760,  540,  495,  300,  4, {.field = Field::x2st}},
    ControlRow{"txt_x2end", Kind::TextBox, "",                              3360,  540,  495,  300,  5, {.field = Field::x2end}},
    ControlRow{"Label3",    Kind::Label,   "Коэффициенты целевой функции",   840,  900, 2715,  315,  8},
    ControlRow{"txt_Mx1",   Kind::TextBox, "",                              3540,  900,  500,  300,  9, {.field = Field::Mx1}},
    ControlRow{"txt_Mx2",   Kind::TextBox, "",                              4140,  900,  500,  300, 10, {.field = Field::Mx2}},
    ControlRow{"Frame2",    Kind::Frame,   "Ограничения",                     60, 1200, 4575, 1215, 11, {.background = grey}},
    ControlRow{"start",     Kind::Button,  "Перебрать",                     4860,  180, 1875, 1275, 20,
               {.background = grey, .font = FontRow{.family = "Monotype Corsiva", .points = 12, .bold = true, .italic = true}}},
    ControlRow{"clr",       Kind::Button,  "Очистить",                      4860, 1560, 1875,  195, 21, {.background = grey}},
    ControlRow{"Label6",    Kind::Label,   "Сделано студентами для студентов", 4680, 2040, 2115,  375, 23,
               {.textColour = black, .align = Align::Centre}},
};

inline constexpr std::array frame2Controls{
    ControlRow{"Label4",   Kind::Label,   rowLabel,  660, 300, 2175, 255, 12},
    ControlRow{"txt_f1x1", Kind::TextBox, "",        480, 240,  375, 315, 14, {.field = Field::f1x1}},
    ControlRow{"txt_f1x2", Kind::TextBox, "",       1380, 240,  375, 315, 15, {.field = Field::f1x2}},
    ControlRow{"txt_f1l",  Kind::TextBox, "",       2520, 240,  375, 315, 16, {.field = Field::f1l}},
    ControlRow{"Label5",   Kind::Label,   rowLabel,  660, 720, 2235, 255, 13},
    ControlRow{"txt_f2x2", Kind::TextBox, "",       1380, 660,  375, 315, 19, {.field = Field::f2x2}},
    ControlRow{"txt_f2l",  Kind::TextBox, "",       2520, 660,  375, 315, 17, {.field = Field::f2l}},
};

// The Clear command empties the fourteen boxes one by one, in this fixed order.
inline constexpr auto mainClearOrder = std::to_array<std::string_view>(
    {"txt_answ", "txt_f1l", "txt_f1x1", "txt_f1x2", "txt_f2l", "txt_f2x1", "txt_f2x2",
     "txt_Mx1", "txt_Mx2", "txt_out", "txt_x1end", "txt_x2end", "txt_x1st", "txt_x2st"});

// ---- frmAbout: client area 5730 × 3555 at (2340, 1935) on the screen, white ----
inline constexpr int aboutClientWidth = 5730;
inline constexpr int aboutClientHeight = 3555;
inline constexpr int aboutScreenLeft = 2340;
inline constexpr int aboutScreenTop = 1935;

inline constexpr std::array aboutControls{
    ControlRow{"lblTitle",       Kind::Label,   "",   60,   60, 3885,  540, 3,
               {.textColour = black, .font = FontRow{.family = "Arial", .points = 24, .italic = true, .underline = true}}},
    ControlRow{"lblVersion",     Kind::Label,   "",   60,  600, 3885,  225, 4},
    ControlRow{"Picture1",       Kind::Picture, "", 4680,    0, 1020, 1020, 5, {.icon = 64}},
    ControlRow{"picIcon",        Kind::Picture, "", 4920, 1020,  780,  780, 1, {.icon = 48}},
    ControlRow{"Picture2",       Kind::Picture, "", 5220, 1800,  495,  435, 6, {.icon = 32}},
    ControlRow{"lblDescription", Kind::Label,
               "Эта програма предназначена для решения ЦЗЛП с двумя ограничениями методом "
               "простого перебора. Полезная вещь , если вы изучаете курс \"Исследование операций "
               "в экономике\" и не уверены в правильности своего ответа.",
                                                     660, 1080, 4185, 1890, 2,
               {.textColour = black, .font = FontRow{.family = "MS Sans Serif", .points = 9.75}}},
    ControlRow{"Label1",         Kind::Label,
               "В комплекте есть полный список задач из ОРВИЛшной методички. Пользуйтесь...",
                                                     120, 3060, 4215,  435, 7},
    ControlRow{"cmdOK",          Kind::Button,  "OK", 4440, 3180, 1260,  345, 0},
};

// Line1: two horizontal strokes at 2940; the grey one is drawn over the white one.
struct LineRow {
    int x1, y1, x2, y2;
    Rgb colour;
    int widthPixels;
};
inline constexpr std::array aboutLine1{
    LineRow{105, 2940, 5654, 2940, Rgb{255, 255, 255}, 2},
    LineRow{120, 2940, 5684, 2940, Rgb{128, 128, 128}, 1},
};

// clang-format on

// ---- What the rows must agree on, checked while compiling ----

using Rows = std::span<const ControlRow>;

constexpr bool takesFocus(Kind kind) {
    return kind != Kind::Frame && kind != Kind::Label;
}
constexpr bool holdsText(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::Report || kind == Kind::Answer;
}

template <class Pred>
constexpr int countRows(std::span<const Rows> window, Pred pred) {
    int n = 0;
    for (Rows rows : window) {
        n += static_cast<int>(std::count_if(rows.begin(), rows.end(), pred));
    }
    return n;
}

// No two controls that take the focus share a tab index, so the tab order is the rows' order
// by index; every name is the window's only one.
constexpr bool tabIndicesAndNamesUnique(std::span<const Rows> window) {
    for (Rows rows : window) {
        for (const ControlRow& row : rows) {
            if (countRows(window, [&](const ControlRow& r) { return r.name == row.name; }) != 1 ||
                (takesFocus(row.kind) && countRows(window, [&](const ControlRow& r) {
                                             return takesFocus(r.kind) &&
                                                    r.tabIndex == row.tabIndex;
                                         }) != 1)) {
                return false;
            }
        }
    }
    return true;
}

// Each parameter has exactly one box, and only text boxes are bound.
constexpr bool eachFieldBoundOnce(std::span<const Rows> window) {
    for (int f = 0; f < fieldCount; ++f) {
        if (countRows(window, [&](const ControlRow& r) {
                return r.extras.field == static_cast<Field>(f) && r.kind == Kind::TextBox;
            }) != 1) {
            return false;
        }
    }
    return countRows(window, [](const ControlRow& r) { return r.extras.field.has_value(); }) ==
           fieldCount;
}

// The order names every box that holds text exactly once, and nothing else.
constexpr bool namesEachTextBoxOnce(std::span<const std::string_view> order,
                                    std::span<const Rows> window) {
    for (std::string_view name : order) {
        if (std::count(order.begin(), order.end(), name) != 1 ||
            countRows(window, [&](const ControlRow& r) {
                return r.name == name && holdsText(r.kind);
            }) != 1) {
            return false;
        }
    }
    return countRows(window, [](const ControlRow& r) { return holdsText(r.kind); }) ==
           static_cast<int>(order.size());
}

inline constexpr std::array<Rows, 3> mainWindowRows{Rows(mainControls), Rows(frame1Controls),
                                                    Rows(frame2Controls)};
inline constexpr std::array<Rows, 1> aboutWindowRows{Rows(aboutControls)};

static_assert(tabIndicesAndNamesUnique(mainWindowRows));
static_assert(tabIndicesAndNamesUnique(aboutWindowRows));
static_assert(eachFieldBoundOnce(mainWindowRows));
static_assert(namesEachTextBoxOnce(mainClearOrder, mainWindowRows));

} // namespace zv::screens
