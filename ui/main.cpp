#include "ui/app_setup.h"
#include "ui/mf.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zv::ui::setUpApplication(app);
    auto* window = new zv::ui::MF(); // deletes itself when closed
    window->show();
    return QApplication::exec();
}
