// The controls of both windows, laid out in twips (15 to a pixel at 96 dpi) as the design
// tables give them. Positions are measured from the container's top-left corner: the client
// area below the menu bar for the window's own controls, the frame's outer corner for a frame's.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zv::ui {

inline constexpr int twipsPerPixel = 15;
// Rounds to the nearest pixel by adding 7 before the integer division: 500 twips give 507 / 15 =
// 33. The division truncates toward zero, so this holds for non-negative measures such as those in
// these tables.
constexpr int px(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

// createControl has a case for each kind and returns null for a value outside them, which
// createControls would then use, so a new kind needs a case there and a decision in takesFocus.
enum class Kind { Frame, TextBox, Report, Answer, Label, Button, Picture };

struct Rgb {
    int r, g, b;
};

// The name becomes the widget's Qt object name, by which later code finds it, so it must be unique
// within a window. The text is used for frames, labels and buttons and ignored for the other
// kinds.
struct ControlRow {
    std::string_view name;
    Kind kind;
    std::string_view text;
    int left, top, width, height;
    // Only the order counts and gaps do no harm, but two focusable rows ranked together must not
    // share a number. The main window's numbers run from 0 to 23 across its three tables.
    int tabIndex;
    std::optional<Rgb> background = {};
};

// The runs of blanks are the gaps that the coefficient boxes cover, so changing their number
// shifts X1, X2 and <= against the boxes.
inline constexpr std::string_view rowLabel = "     X1    +          X2     <=     ";

// clang-format off

// ---- MF, the main window: client area 6780 × 5460 ----
inline constexpr int mainClientWidth = 6780;
inline constexpr int mainClientHeight = 5460;

// txt_f2x1 is placed from the window's corner, so its position is a sum: 60 + 480 = 540 across and
// 60 + 1200 + 660 = 1920 down, level with the second row of Frame2. It has to stay after Frame1,
// since a later sibling is stacked on top.
inline constexpr std::array mainControls{
    //          name        kind          text    left  top   width height tab
    ControlRow{"Frame1",   Kind::Frame,   "Ввод",    0,   60, 6855, 2475,  0, Rgb{224, 224, 224}},
    ControlRow{"txt_out",  Kind::Report,  "",       60, 2580, 6735, 2295,  3},
    ControlRow{"txt_answ", Kind::Answer,  "",       60, 4980, 6735,  495, 22},
    ControlRow{"txt_f2x1", Kind::TextBox, "",      540, 1920,  375,  315, 18}, // over Frame2
};

inline constexpr std::array frame1Controls{
    ControlRow{"Label1",    Kind::Label,   "Границы первой переменной (x1)", 120,  240, 2595,  255,  6},
    ControlRow{"txt_x1st",  Kind::TextBox, "",                              2760,  180,  495,  300,  1},
    ControlRow{"txt_x1end", Kind::TextBox, "",                              3360,  180,  495,  300,  2},
    ControlRow{"Label2",    Kind::Label,   "Границы второй переменной (x2)", 120,  600, 2595,  255,  7},
    ControlRow{"txt_x2st",  Kind::TextBox, "",                              2760,  540,  495,  300,  4},
    ControlRow{"txt_x2end", Kind::TextBox, "",                              3360,  540,  495,  300,  5},
    ControlRow{"Label3",    Kind::Label,   "Коэффициенты целевой функции",   840,  900, 2715,  315,  8},
    ControlRow{"txt_Mx1",   Kind::TextBox, "",                              3540,  900,  500,  300,  9},
    ControlRow{"txt_Mx2",   Kind::TextBox, "",                              4140,  900,  500,  300, 10},
    ControlRow{"Frame2",    Kind::Frame,   "Ограничения",                     60, 1200, 4575, 1215, 11, Rgb{192, 192, 192}},
    ControlRow{"start",     Kind::Button,  "Перебрать",                     4860,  180, 1875, 1275, 20, Rgb{192, 192, 192}},
    ControlRow{"clr",       Kind::Button,  "Очистить",                      4860, 1560, 1875,  195, 21, Rgb{192, 192, 192}},
    ControlRow{"Label6",    Kind::Label,   "Сделано студентами для студентов", 4680, 2040, 2115,  375, 23},
};

// Each label precedes the boxes that lie over it: Label4 spans 660 to 2835 and txt_f1x2 covers
// 1380 to 1755 of it. A label created later would be stacked above its boxes.
inline constexpr std::array frame2Controls{
    ControlRow{"Label4",   Kind::Label,   rowLabel,  660, 300, 2175, 255, 12},
    ControlRow{"txt_f1x1", Kind::TextBox, "",        480, 240,  375, 315, 14},
    ControlRow{"txt_f1x2", Kind::TextBox, "",       1380, 240,  375, 315, 15},
    ControlRow{"txt_f1l",  Kind::TextBox, "",       2520, 240,  375, 315, 16},
    ControlRow{"Label5",   Kind::Label,   rowLabel,  660, 720, 2235, 255, 13},
    ControlRow{"txt_f2x2", Kind::TextBox, "",       1380, 660,  375, 315, 19},
    ControlRow{"txt_f2l",  Kind::TextBox, "",       2520, 660,  375, 315, 17},
};

// ---- frmAbout: client area 5730 × 3555 at (2340, 1935) on the screen, white ----
inline constexpr int aboutClientWidth = 5730;
inline constexpr int aboutClientHeight = 3555;
inline constexpr int aboutScreenLeft = 2340;
inline constexpr int aboutScreenTop = 1935;

// lblTitle and lblVersion are empty here and filled in by frmAbout. With the labels skipped, the
// focus order is cmdOK, picIcon, Picture1, Picture2 (0, 1, 5, 6).
inline constexpr std::array aboutControls{
    ControlRow{"lblTitle",       Kind::Label,   "",   60,   60, 3885,  540, 3},
    ControlRow{"lblVersion",     Kind::Label,   "",   60,  600, 3885,  225, 4},
    ControlRow{"Picture1",       Kind::Picture, "", 4680,    0, 1020, 1020, 5},
    ControlRow{"picIcon",        Kind::Picture, "", 4920, 1020,  780,  780, 1},
    ControlRow{"Picture2",       Kind::Picture, "", 5220, 1800,  495,  435, 6},
    ControlRow{"lblDescription", Kind::Label,
               "Эта програма предназначена для решения ЦЗЛП с двумя ограничениями методом "
               "простого перебора. Полезная вещь , если вы изучаете курс \"Исследование операций "
               "в экономике\" и не уверены в правильности своего ответа.",
                                                     660, 1080, 4185, 1890, 2},
    ControlRow{"Label1",         Kind::Label,
               "В комплекте есть полный список задач из ОРВИЛшной методички. Пользуйтесь...",
                                                     120, 3060, 4215,  435, 7},
    ControlRow{"cmdOK",          Kind::Button,  "OK", 4440, 3180, 1260,  345, 0},
};

// Line1: two horizontal strokes at 2940; the grey one is drawn over the white one.
struct LineRow {
    // Ends of the stroke in twips, unlike the pen width, which is already in pixels and must not
    // go through px().
    int x1, y1, x2, y2;
    Rgb colour;
    int widthPixels;
};
inline constexpr std::array aboutLine1{
    LineRow{105, 2940, 5654, 2940, Rgb{255, 255, 255}, 2},
    LineRow{120, 2940, 5684, 2940, Rgb{128, 128, 128}, 1},
};

// clang-format on

} // namespace zv::ui
