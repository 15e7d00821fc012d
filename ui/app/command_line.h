#pragma once

#include <QString>
#include <memory>
#include <optional>

class QApplication;

namespace zv::ui {

// Answers --help and --version, and solves the problem of a file for --report and --answer:
// none needs a display. Returns the exit status when the command line asked for one of them or
// is refused before a window, and nothing when the window is to open.
std::optional<int> answerWithoutWindow(int argc, char* argv[]);

// The application, once a graphical display is open. Where none can be opened, one Russian line
// says what is missing and the process ends with status 1 (Qt alone would abort and dump core).
std::unique_ptr<QApplication> openApplication(int& argc, char* argv[]);

// Once the application exists and Qt has taken its own options (-platform, -style …) out of the
// arguments, anything left is not ours: a Russian message, and the exit status to end with.
std::optional<int> refuseUnknownArguments();

// The problem file the window is to open: `zentravik FILE`, with --problem N its Nth problem.
struct ProblemToOpen {
    QString path;
    std::optional<int> number;
};
std::optional<ProblemToOpen> problemToOpen();

} // namespace zv::ui
