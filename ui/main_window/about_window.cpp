#include "ui/main_window/about_window.h"

#include "core/app_info.h"
#include "core/runtime.h"
#include "screens/main_window_texts.h"
#include "ui/main_window/controls.h"
#include "ui/shared/qt_text.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zv::ui {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    // A tool window stays out of the taskbar; it still counts as an open window of the program.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    setFont(toFont(screens::windowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Controls controls;
    controls.create(screens::aboutControls, this);
    controls.setTabOrder();

    auto* ok = controls.get<screens::Kind::Button>("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: both close

    // Start-up: caption, version line, title.
    setWindowTitle(qs(screens::texts::aboutCaption) + qs(appTitle));
    controls.get<screens::Kind::Label>("lblVersion")
        ->setText(qs(std::string(screens::texts::versionLine) + appVersionText()));
    controls.get<screens::Kind::Label>("lblTitle")->setText(qs(appTitle));

    // The client area, not the frame, goes to the fixed place on the screen.
    setGeometry(screens::px(screens::aboutScreenLeft), screens::px(screens::aboutScreenTop),
                screens::px(screens::aboutClientWidth), screens::px(screens::aboutClientHeight));
    setFixedSize(size());
    ok->setFocus();
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const screens::LineRow& line : screens::aboutLine1) {
        painter.setPen(QPen(toColor(line.colour), line.widthPixels));
        painter.drawLine(screens::px(line.x1), screens::px(line.y1), screens::px(line.x2),
                         screens::px(line.y2));
    }
}

} // namespace zv::ui
