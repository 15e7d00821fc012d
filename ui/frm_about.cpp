/*
 * Builds the about window from its control table, then adds what the table doesn't hold: icons,
 * fonts, the version line and the title. The widgets are looked up by name, so createControls has
 * to come before the code that touches them. The two strokes are not widgets; paintEvent draws
 * them.
 */
#include "ui/frm_about.h"

#include "core/app_info.h"
#include "core/runtime.h"
#include "ui/controls.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zv::ui {
namespace {

void setPicture(QDialog* window, const char* name, int size) {
    // The result is used without a null test, so the name must be that of a picture row in
    // aboutControls.
    auto* picture = window->findChild<QLabel*>(QLatin1String(name));
    picture->setPixmap(QPixmap(QStringLiteral(":/icons/zentravik-%1.png").arg(size)));
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    // A tool window stays out of the taskbar; it still counts as an open window of the program.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Closing frees the object, so it has to be created with new and not be used by its caller
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    createControls(aboutControls, this);
    setTabOrderByIndex(aboutControls, this);
    setPicture(this, "Picture1", 64);
    setPicture(this, "picIcon", 48);
    setPicture(this, "Picture2", 32);

    auto* title = findChild<QLabel*>(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"), 24);
    titleFont.setItalic(true);
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    auto* description = findChild<QLabel*>(QStringLiteral("lblDescription"));
    QFont descriptionFont(QStringLiteral("MS Sans Serif"));
    descriptionFont.setPointSizeF(9.75);
    description->setFont(descriptionFont);
    // The window is white whatever the theme, so a theme with light text would leave these two
    // labels unreadable.
    for (auto* label : {title, description}) {
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
    }

    auto* ok = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // createControl turns auto-default off, so Enter needs this to reach OK from another control.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept); // Esc rejects: both close

    // Start-up: caption, version line, title.
    setWindowTitle(QStringLiteral("Про программу ") + qs(appTitle));
    findChild<QLabel*>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("Version ") + qs(formatPlain(appVersion.major)) + '.' +
                  qs(formatPlain(appVersion.minor)) + '.' + qs(formatPlain(appVersion.revision)));
    title->setText(qs(appTitle));

    // The client area, not the frame, goes to the fixed place on the screen.
    setGeometry(px(aboutScreenLeft), px(aboutScreenTop), px(aboutClientWidth),
                px(aboutClientHeight));
    // Freezes the size just set, 382 × 237 pixels, so it must follow setGeometry.
    setFixedSize(size());
    ok->setFocus();
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const LineRow& line : aboutLine1) {
        painter.setPen(QPen(toColor(line.colour), line.widthPixels));
        painter.drawLine(px(line.x1), px(line.y1), px(line.x2), px(line.y2));
    }
}

} // namespace zv::ui
