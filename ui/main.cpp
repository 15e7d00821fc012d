#include "ui/app/app_setup.h"
#include "ui/app/command_line.h"
#include "ui/app/self_check.h"
#include "ui/main_window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto done = zv::ui::answerWithoutWindow(argc, argv)) {
        return *done;
    }
    const auto app = zv::ui::openApplication(argc, argv);
    zv::ui::setUpApplication(*app);
    if (const auto refused = zv::ui::refuseUnknownArguments()) {
        return *refused;
    }
    auto* window = new zv::ui::MainWindow(); // deletes itself when closed
    window->show();
    if (const auto asked = zv::ui::problemToOpen()) {
        window->openProblemPath(asked->path, asked->number);
    }
    if (zv::ui::selfCheckRequested()) {
        return zv::ui::runSelfCheck(*window);
    }
    return QApplication::exec();
}
