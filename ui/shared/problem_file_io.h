// Problem files on disk: the dialogs that choose them, reading one with the Russian message of
// what is wrong, and saving through the program's one save routine.
#pragma once

#include "screens/problem_file.h"

#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

class QWidget;

namespace zv::ui {

// A file's problems, or the message that names the file and what is wrong with it.
struct ProblemFileRead {
    std::vector<screens::FileProblem> problems;
    QString failure; // empty when the problems were read
};

// Reads `path`; a folder, a file too large, without the right to read it or gone since it was
// chosen is refused before its bytes are looked at.
ProblemFileRead readProblemFileAt(const QString& path);
// Reads bytes already taken in (the standard input), naming them `shownName` in the message.
ProblemFileRead readProblemBytes(const QByteArray& bytes, const QString& shownName);

// Writes the problems to `path`. Empty on success, else the message for the user.
QString writeProblemFileTo(const QString& path, std::span<const screens::FileProblem> problems);

// zentravik-problem.ztv in the user's documents folder.
QString defaultProblemPath();
// The dialogs, starting at `suggested`; the chosen path, or empty when cancelled.
QString askOpenProblemPath(QWidget* parent, const QString& suggested);
QString askSaveProblemPath(QWidget* parent, const QString& suggested);

} // namespace zv::ui
