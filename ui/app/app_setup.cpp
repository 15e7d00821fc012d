#include "ui/app/app_setup.h"

#include "core/runtime.h"
#include "ui/app/app_id.h"
#include "ui/shared/print_font.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/settings.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zv::ui {
namespace {

// On Windows the windows, menus and dialogs take the faces the system names. Wine names "MS
// Shell Dlg", which no font file is called, and Qt drew them all in whatever serif face it met
// first: a face the system names but has not is replaced by Windows' own UI face, or by the
// one shipped with the program.
void keepSystemFontsReal() {
    if (QGuiApplication::platformName() != QStringLiteral("windows")) {
        return;
    }
    const QStringList standIns{QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                               QStringLiteral("Microsoft Sans Serif"),
                               printFamily(PrintFace::Text)};
    QString standIn;
    for (const QString& family : standIns) {
        if (QFontDatabase::hasFamily(family)) {
            standIn = family;
            break;
        }
    }
    if (standIn.isEmpty()) {
        return;
    }
    const auto fixed = [&](QFont font) {
        if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) != 0) {
            font.setFamilies({standIn});
        }
        return font;
    };
    // The classes Qt's Windows theme gives a face of their own, read before the application's
    // face is set, which forgets them.
    const std::array<const char*, 7> classes{"QMenu",           "QMenuBar",
                                             "QMessageBox",     "QTipLabel",
                                             "QStatusBar",      "QMdiSubWindowTitleBar",
                                             "QDockWidgetTitle"};
    std::array<QFont, classes.size()> faces;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        faces[i] = fixed(QApplication::font(classes[i]));
    }
    QApplication::setFont(fixed(QApplication::font()));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        QApplication::setFont(faces[i], classes[i]);
    }
}

} // namespace

void setUpApplication(QApplication& app) {
    chooseSettingsPlace(QCoreApplication::applicationDirPath());
#ifdef _WIN32
    // The installer and the uninstaller ask for this mutex to tell that a copy is running
    // (windows/installer.nsi); Windows frees it when the program ends.
    CreateMutexW(nullptr, FALSE, L"zentravik-running");
#endif
    QApplication::setApplicationName(QString::fromLatin1(appName));
    QApplication::setApplicationVersion(qs(appVersionText()));
    QApplication::setDesktopFileName(QString::fromLatin1(appId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zentravik-64.png")));

    // Faces shipped beside the program (the Windows build carries its script face there, which
    // Windows itself lacks); an installed Linux program finds them through fontconfig instead.
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name :
         shipped.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(shipped.filePath(name));
    }

    // The windows were drawn with these fonts; each stand-in has Cyrillic glyphs. The script
    // face is named with the foundry of its OpenType file first: Qt draws a bold that a face
    // lacks only from a file that states the face's weight, which its Type 1 file does not.
    QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"),
                               {QStringLiteral("Z003 [UKWN]"), QStringLiteral("Z003"),
                                QStringLiteral("URW Chancery L"), QStringLiteral("TeX Gyre Chorus"),
                                QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    // Windows, where Qt may not list the bitmap MS Sans Serif, has its scalable successor.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});

    keepSystemFontsReal();
    installQtTranslation(app);
}

void installQtTranslation(QCoreApplication& app) {
    // Qt's own buttons and context menus in Russian. Where the translation is not installed the
    // program's dialogs still set their own button texts.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

} // namespace zv::ui
