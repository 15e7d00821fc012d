// Where the program keeps its few settings (the windows' sizes and places): the user's own
// settings (the registry on Windows, ~/.config on Linux), or, for a copy run from a folder
// that carries a zentravik.ini beside the program, as the Windows zip does, that file, so
// that such a copy leaves nothing on the computers it runs on.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

namespace zv::ui {

// Chooses once, before any setting is read: the INI file in `programFolder` where it is there
// and the folder takes new files (QSettings writes through a temporary file beside it), else
// the user's settings.
void chooseSettingsPlace(const QString& programFolder);

// The INI file in use, or empty for the user's settings.
QString portableSettingsFile();

QSettings programSettings();

// Held while a Qt file dialog lives. Qt's dialog keeps its last folder and history in the
// user's settings whatever the program chose (the registry on Windows, under QtProject): with
// an INI file in use, the dialog is given what QtProject.ini beside it holds, and what it
// leaves is moved back there and the user's settings are put back as they were.
class QtDialogSettingsKept {
public:
    QtDialogSettingsKept();
    ~QtDialogSettingsKept();
    QtDialogSettingsKept(const QtDialogSettingsKept&) = delete;
    QtDialogSettingsKept& operator=(const QtDialogSettingsKept&) = delete;

private:
    bool active_ = false;
    bool hadQtSettings_ = false;
    QVariantMap before_;
};

} // namespace zv::ui
