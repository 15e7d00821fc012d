// Problems kept in a file: UTF-8 text a teacher can write in any editor, one problem a block,
// each box's text exactly as typed. docs/problem-files.md describes the format for its users.
#pragma once

#include "core/field.h"
#include "presets/presets.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv::screens {

inline constexpr std::string_view problemFileSuffix = "ztv";
inline constexpr std::string_view problemFileMimeType = "application/x-zentravik";
// The first line of every file: the format's name and its version.
inline constexpr std::string_view problemFileHeading = "zentravik-problems 1";
// A longer file is refused before it is read: a problem is a few hundred bytes.
inline constexpr std::size_t problemFileLimit = std::size_t{1} << 20;

// One problem: the twelve boxes' texts as typed, in the order of Field, and its optional title
// and comment.
struct FileProblem {
    std::string title;
    std::string comment;
    std::array<std::string, fieldCount> fields{};

    std::string& text(Field field) { return fields[static_cast<std::size_t>(field)]; }
    const std::string& text(Field field) const { return fields[static_cast<std::size_t>(field)]; }
    bool operator==(const FileProblem&) const = default;
};

// The problem's texts, as the presets write a problem into the window.
ProblemTexts boxTexts(const FileProblem& problem);

// A field's name in a file, the name of its box without "txt_": "x1st", "f2l".
std::string_view fieldKey(Field field);

// The fields in the order a file lists them, as the window shows them from the top.
inline constexpr std::array<Field, fieldCount> fileFieldOrder{
    Field::x1st, Field::x1end, Field::x2st, Field::x2end, Field::Mx1,  Field::Mx2,
    Field::f1x1, Field::f1x2,  Field::f1l,  Field::f2x1,  Field::f2x2, Field::f2l};

// The file's text for these problems; reading it gives them back exactly.
std::string writeProblemFile(std::span<const FileProblem> problems);

// What is wrong with a file: at a line (from 1), or with the file as a whole (line 0).
struct FileFault {
    int line = 0;
    std::string what; // a clause, in Russian, without a full stop
    bool operator==(const FileFault&) const = default;
};

using FileReading = std::variant<std::vector<FileProblem>, FileFault>;

// Reads a file's bytes: its problems, at least one, or the first thing wrong with it.
FileReading readProblemFile(std::string_view bytes);

// The fault of a file `size` bytes long, when it is too long to be read; none otherwise.
bool tooLargeToRead(std::size_t size);
FileFault tooLargeFault(std::size_t size);

// The message for the user: "Задача не открыта: файл «%1», строка %2: %3."
std::string notOpenedMessage(std::string_view fileName, const FileFault& fault);

// The problem as the fragment of the page's address, "x1st=0&x1end=5&…" (the title first when
// it has one), each value percent-encoded as UTF-8, so that a link can hand a problem on.
std::string problemLink(const FileProblem& problem);
// Reads such a fragment, with or without its '#': the problem, or what is wrong (at line 0).
FileReading readProblemLink(std::string_view fragment);
// "Задача из ссылки не открыта: %1."
std::string linkNotOpenedMessage(const FileFault& fault);

// How a chooser lists the problem numbered `number` (from 1): "2. Задача о рюкзаке".
std::string chooserLine(const FileProblem& problem, int number);

} // namespace zv::screens
