// Where the settings go: the user's own, or an INI file beside the program that carries one;
// and, with the INI file, Qt's file dialog's settings kept beside it while the user's are put
// back as they were.
#include "ui/shared/settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zv::ui;

namespace {

// Each call makes a fresh QSettings object on the same user-scope settings, returned without a
// copy since QSettings can't be copied. A value set through such a temporary is there for the next
// call to read.
QSettings qtDialogSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test, so the test locations are in force before a settings object is
    // made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test runs this after each test, a failed one too. The chosen folder outlives a test,
    // since the settings functions read it without being passed it, so an empty one is set for the
    // next test.
    void cleanup() {
        qtDialogSettings().clear();
        chooseSettingsPlace(QString());
    }

    void aFolderWithoutTheFileUsesTheUsersSettings() {
        QTemporaryDir folder;
        chooseSettingsPlace(folder.path());
        QVERIFY(portableSettingsFile().isEmpty());
        QVERIFY(!programSettings().fileName().startsWith(folder.path()));
    }

    void theFileBesideTheProgramTakesTheSettings() {
        QTemporaryDir folder;
        // The file is made before chooseSettingsPlace() is called. A single INI comment line will
        // do as content: that the file exists is what counts.
        const QString ini = QDir(folder.path()).filePath("zentravik.ini");
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("; kept here\n");
        file.close();
        chooseSettingsPlace(folder.path());
        QCOMPARE(portableSettingsFile(), ini);
        {
            // The inner scope destroys the object, which writes its pending changes, before the
            // file is read back.
            QSettings settings = programSettings();
            settings.setValue("graph/geometry", QByteArray("abc"));
        }
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value("graph/geometry").toByteArray(),
                 QByteArray("abc"));
    }

    // What another Qt program left stays; what the dialog writes goes to QtProject.ini and is
    // handed to the next dialog.
    void theDialogsSettingsStayBesideTheProgram() {
        QTemporaryDir folder;
        // The temporary QFile creates an empty file and closes it at the end of the statement.
        QFile(QDir(folder.path()).filePath("zentravik.ini")).open(QIODevice::WriteOnly);
        chooseSettingsPlace(folder.path());
        qtDialogSettings().setValue("FileDialog/lastVisited", "another program's");
        {
            const QtDialogSettingsKept kept;
            // There is no QtProject.ini yet, so the dialog must start with nothing, not with the
            // other program's value.
            QCOMPARE(qtDialogSettings().value("FileDialog/lastVisited"), QVariant());
            qtDialogSettings().setValue("FileDialog/lastVisited", "ours");
        }
        QCOMPARE(qtDialogSettings().value("FileDialog/lastVisited").toString(),
                 QStringLiteral("another program's"));
        const QString kept = QDir(folder.path()).filePath("QtProject.ini");
        QCOMPARE(QSettings(kept, QSettings::IniFormat).value("FileDialog/lastVisited").toString(),
                 QStringLiteral("ours"));
        {
            const QtDialogSettingsKept again;
            QCOMPARE(qtDialogSettings().value("FileDialog/lastVisited").toString(),
                     QStringLiteral("ours"));
        }
    }

    void noTraceWhereThereWasNone() {
        QTemporaryDir folder;
        QFile(QDir(folder.path()).filePath("zentravik.ini")).open(QIODevice::WriteOnly);
        chooseSettingsPlace(folder.path());
        const QString userFile = qtDialogSettings().fileName();
        // Clearing the settings in cleanup() removes keys, not necessarily the file, so it is
        // deleted here to start without one.
        QFile::remove(userFile);
        {
            const QtDialogSettingsKept kept;
            qtDialogSettings().setValue("FileDialog/lastVisited", "ours");
        }
        QVERIFY(qtDialogSettings().allKeys().isEmpty());
        // An empty file left behind would pass the check on the keys, hence this one on the file
        // itself.
        QVERIFY(!QFile::exists(userFile));
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
