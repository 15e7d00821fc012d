/*
 * Holds one path, empty for the user's own settings, which decides where every QSettings object
 * made here reads and writes. chooseSettingsPlace sets it, so it has to run before programSettings
 * or a QtDialogSettingsKept. The latter swaps the FileDialog group in its constructor and swaps it
 * back in its destructor, so the path must not change while one lives.
 */
#include "ui/shared/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace zv::ui {
namespace {

QString& portableFile() {
    static QString file;
    return file;
}

} // namespace

void chooseSettingsPlace(const QString& programFolder) {
    const QString ini = QDir(programFolder).filePath(QStringLiteral("zentravik.ini"));
    // Cleared first, so that each early return below leaves the user's settings in use.
    portableFile().clear();
    if (!QFileInfo(ini).isFile()) {
        return;
    }
    // Tried, as the save routine does: on Windows a folder's access list is not in its
    // permission bits.
    QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral("zentravik-XXXXXX")));
    if (!probe.open()) {
        return;
    }
    portableFile() = ini;
}

QString portableSettingsFile() {
    return portableFile();
}

QSettings programSettings() {
    if (!portableFile().isEmpty()) {
        return QSettings(portableFile(), QSettings::IniFormat);
    }
    return QSettings(QStringLiteral("zentravik"), QStringLiteral("zentravik"));
}

namespace {

const QString qtOrganization = QStringLiteral("QtProject");
const QString dialogGroup = QStringLiteral("FileDialog");

// The settings Qt's file dialog reads and writes.
QSettings qtSettings() {
    return QSettings(QSettings::UserScope, qtOrganization);
}

// Needs a non-empty portableFile(): an empty one would give a path in the working folder.
QSettings keptQtSettings() {
    return QSettings(QFileInfo(portableFile()).dir().filePath(QStringLiteral("QtProject.ini")),
                     QSettings::IniFormat);
}

QVariantMap groupOf(QSettings& settings) {
    QVariantMap values;
    settings.beginGroup(dialogGroup);
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    settings.endGroup();
    return values;
}

void setGroup(QSettings& settings, const QVariantMap& values) {
    // Without this, keys missing from `values` would outlive the swap.
    settings.remove(dialogGroup);
    settings.beginGroup(dialogGroup);
    for (auto at = values.begin(); at != values.end(); ++at) {
        settings.setValue(at.key(), at.value());
    }
    settings.endGroup();
    settings.sync();
}

} // namespace

QtDialogSettingsKept::QtDialogSettingsKept() {
    if (portableFile().isEmpty()) {
        return;
    }
    active_ = true;
    QSettings qt = qtSettings();
    // Both this and before_ must be read before setGroup overwrites the group.
    hadQtSettings_ = !qt.allKeys().isEmpty();
    before_ = groupOf(qt);
    QSettings kept = keptQtSettings();
    setGroup(qt, groupOf(kept));
}

QtDialogSettingsKept::~QtDialogSettingsKept() {
    if (!active_) {
        return;
    }
    QSettings qt = qtSettings();
    QSettings kept = keptQtSettings();
    // The dialog's values are copied out first, since the next call replaces them with before_.
    setGroup(kept, groupOf(qt));
    setGroup(qt, before_);
    // Only a store that was empty before the dialog and is empty again is removed.
    if (!hadQtSettings_ && qt.allKeys().isEmpty()) {
#ifdef Q_OS_WIN
        // The organisation's own key, which QSettings keeps once its values are gone.
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)
            .remove(qtOrganization);
#else
        QFile::remove(qt.fileName());
#endif
    }
}

} // namespace zv::ui
