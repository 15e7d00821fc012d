#include "ui/app/app_setup.h"
#include "ui/app/command_line.h"
#include "ui/app/self_check.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QHashSeed>

int main(int argc, char* argv[]) {
    // Qt's PDF writer picks the glyphs of a font subset in the order of a hash: with a seed of
    // its own per process, two variant sets of the same seed would differ in their PDFs.
    QHashSeed::setDeterministicGlobalSeed();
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
