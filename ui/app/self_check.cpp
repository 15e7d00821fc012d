/*
 * Prints to standard output what the running program really has on screen, and turns the window's
 * visibility into an exit status. runSelfCheck needs the QApplication and a window already told to
 * show, since it reads live widgets and resolved fonts rather than settings. The window line alone
 * decides the status; the menu and font lines are there for the reader to judge.
 */
#include "ui/app/self_check.h"

#include "ui/shared/print_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace zv::ui {

namespace {

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// "&Copy\tCtrl+C" as the menu shows it: "Copy".
QString shownText(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text;
}

} // namespace

bool selfCheckRequested() {
    // An unset variable or one that is no number reads as 0, so it leaves the check off.
    return qEnvironmentVariableIntValue("ZENTRAVIK_SELF_CHECK") == 1;
}

int runSelfCheck(QWidget& window) {
    // The expose event comes through the event queue; without this pass isExposed could still be
    // false for a window that is about to appear.
    QApplication::processEvents();
    const bool shown = window.isVisible() && window.windowHandle() != nullptr &&
                       window.windowHandle()->isExposed();
    printLine(QStringLiteral("window: %1 \"%2\"")
                  .arg(shown ? QStringLiteral("shown") : QStringLiteral("not shown"),
                       window.windowTitle()));

    QStringList items;
    if (auto* field = window.findChild<QLineEdit*>()) {
        // The caller owns the menu that Qt builds here. With no line edit in the window the list
        // stays empty and its line is still printed.
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items << shownText(action->text());
            }
        }
    }
    printLine(QStringLiteral("context menu: ") + items.join(QStringLiteral(", ")));

    QStringList fonts;
    for (const char* face : {"Arial", "MS Sans Serif", "Monotype Corsiva"}) {
        const QString name = QString::fromLatin1(face);
        // QFont keeps the family asked for, QFontInfo gives the one found for it, so a substituted
        // face shows as two different names.
        fonts << name + QStringLiteral(" -> ") + QFontInfo(QFont(name)).family();
    }
    printLine(QStringLiteral("fonts: ") + fonts.join(QStringLiteral(", ")));
    // The faces a user gets by role: the windows' and menus' from the system, the PDFs' shipped.
    QStringList roles;
    const auto role = [&roles](const char* name, const QFont& font) {
        roles << QString::fromLatin1(name) + QStringLiteral(" ") + font.family() +
                     QStringLiteral(" -> ") + QFontInfo(font).family();
    };
    role("windows", QApplication::font());
    role("menus", QApplication::font("QMenu"));
    role("dialogs", QApplication::font("QMessageBox"));
    role("pdf", printFont(PrintFace::Text));
    role("pdf tables", printFont(PrintFace::Table));
    printLine(QStringLiteral("faces: ") + roles.join(QStringLiteral(", ")));
    // Output to a pipe or a file waits in a buffer, so it is pushed out before the process ends.
    std::fflush(stdout);
    return shown ? 0 : 1;
}

} // namespace zv::ui
