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
    setFont(toFont(windowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Controls controls;
    controls.create(aboutControls, this);
    controls.setTabOrder();

    auto* ok = controls.get<Kind::Button>("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: both close

    // Start-up: caption, version line, title.
    setWindowTitle(qs(texts::aboutCaption) + qs(appTitle));
    controls.get<Kind::Label>("lblVersion")
        ->setText(qs(std::string(texts::versionLine) + appVersionText()));
    controls.get<Kind::Label>("lblTitle")->setText(qs(appTitle));

    // The client area, not the frame, goes to the fixed place on the screen.
    setGeometry(px(aboutScreenLeft), px(aboutScreenTop), px(aboutClientWidth),
                px(aboutClientHeight));
    setFixedSize(size());
    ok->setFocus();
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const LineRow& line : aboutLine1) {
        painter.setPen(QPen(toColor(line.colour), line.widthPixels));
        painter.drawLine(px(line.x1), px(line.y1), px(line.x2), px(line.y2));
    }
}

} // namespace zv::ui
