// The one save routine: each way a save can fail leaves the old file as it was, leaves no
// temporary file behind and names its reason in Russian; a save that succeeds writes every byte.
#include "tests/ui/support/save_failure.h"
#include "tests/ui/support/saved_files.h"
#include "ui/shared/save_file.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace zv::ui;
using zv::test::Failure;
using zv::test::FailureScope;
using zv::test::fileBytes;
using zv::test::writeFile;

namespace {

// Bytes that no two saves share by accident.
QByteArray pattern(qsizetype size, char seed) {
    // Byte i is seed + i % 251, cut to a char, so the loop must reach every index: the array
    // starts uninitialized. The period of 251 does not divide the 100000-byte pieces used below
    // (100000 % 251 = 102), so a piece lost, repeated or swapped shifts the pattern and the
    // comparison of bytes shows it.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + i % 251);
    }
    return bytes;
}

} // namespace

// Each test but the small-disk one works in a QTemporaryDir of its own, so a listing of that
// folder shows exactly what the save left there. The reason is tested apart from the saving: the
// first two tables feed hand-made faults to saveFailureReason, the later ones make saveBytes fail
// for real and compare the whole message.
class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void savesEveryByteOverAnOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("файл.bin");
        writeFile(path, "old");
        const QByteArray bytes = pattern(3 << 20, 'a');
        // An empty message is the sign of success. 3 << 20 is 3145728 bytes, so the producer
        // writes 31 pieces of 100000 and a last one of 45728, which mid() cuts at the end of the
        // array.
        const QString message = saveFile(path, "Рисунок не сохранён", [&](SaveStream& stream) {
            // In pieces, as a producer writes.
            for (qsizetype at = 0; at < bytes.size(); at += 100000) {
                // QVERIFY returns from the lambda only: a refused piece ends the producer, and the
                // test function goes on to the checks below.
                QVERIFY(stream.write(bytes.mid(at, 100000)));
            }
        });
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(fileBytes(path), bytes);
        // Hidden is in the filter so that a temporary file whose name starts with a dot would be
        // listed too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"файл.bin"});
    }

    // The codes first; the disk's free space and read-only flag only where no code names a
    // cause. The disk is described in the fault, so no row depends on the machine's disks.
    void reasonFromTheSystemsCodes_data() {
        QTest::addColumn<int>("posix");
        QTest::addColumn<qulonglong>("windows");
        QTest::addColumn<int>("qtError");
        QTest::addColumn<qlonglong>("free");
        QTest::addColumn<bool>("readOnlyDisk");
        QTest::addColumn<QString>("reason");
        const auto write = int(QFileDevice::WriteError);
        const auto open = int(QFileDevice::OpenError);
        // The test body sets bytesTried to 100000. Against that, 1 << 40 is ample room, 0 is a
        // full disk, and -1 means the free space could not be learned.
        const qlonglong plenty = 1LL << 40;
        const qlonglong none = 0;
        const qlonglong unknown = -1;
        QTest::newRow("ENOSPC: the disk is full")
            << ENOSPC << 0ULL << write << plenty << false << "недостаточно места на диске";
#ifdef EDQUOT
        // EDQUOT is not defined on every platform, hence the guard. Free space is ample here, so
        // the answer can come from the code alone.
        QTest::newRow("EDQUOT: the user's quota is full, the disk is not")
            << EDQUOT << 0ULL << write << plenty << false << "недостаточно места на диске";
#endif
        QTest::newRow("EFBIG: past the file-size limit")
            << EFBIG << 0ULL << write << plenty << false << "файл больше, чем разрешено записывать";
        QTest::newRow("EROFS: a read-only file system")
            << EROFS << 0ULL << open << plenty << false
            << "папка «{folder}» открыта только для чтения";
        QTest::newRow("EACCES: no right in the folder") << EACCES << 0ULL << open << plenty << false
                                                        << "нет права на запись в папку «{folder}»";
        // With 0 bytes free for 100000 tried, the free-space rule would blame the disk; the row
        // holds only while the code is looked at first.
        QTest::newRow("EACCES on a full disk: the code wins")
            << EACCES << 0ULL << open << none << false << "нет права на запись в папку «{folder}»";
        QTest::newRow("EFBIG on a full disk: the code wins")
            << EFBIG << 0ULL << write << none << false << "файл больше, чем разрешено записывать";
        QTest::newRow("ENAMETOOLONG")
            << ENAMETOOLONG << 0ULL << open << plenty << false << "слишком длинное имя файла";
        // The Windows rows leave errno at 0 and the free space unknown, so nothing but the Windows
        // code can give the reason. The codes are plain numbers, which lets the rows run on a
        // system without the Windows headers.
        QTest::newRow("Windows ERROR_DISK_FULL")
            << 0 << 112ULL << write << unknown << false << "недостаточно места на диске";
        QTest::newRow("Windows ERROR_HANDLE_DISK_FULL")
            << 0 << 39ULL << write << unknown << false << "недостаточно места на диске";
        QTest::newRow("Windows ERROR_DISK_QUOTA_EXCEEDED")
            << 0 << 1295ULL << write << unknown << false << "недостаточно места на диске";
        QTest::newRow("Windows ERROR_ACCESS_DENIED")
            << 0 << 5ULL << open << unknown << false << "нет права на запись в папку «{folder}»";
        QTest::newRow("Windows ERROR_WRITE_PROTECT")
            << 0 << 19ULL << open << unknown << false
            << "папка «{folder}» открыта только для чтения";
        QTest::newRow("Windows ERROR_SHARING_VIOLATION")
            << 0 << 32ULL << open << unknown << false << "файл занят другой программой";
        QTest::newRow("Windows ERROR_INVALID_NAME")
            << 0 << 123ULL << open << unknown << false << "в имени файла есть недопустимые знаки";
        QTest::newRow("Windows ERROR_FILENAME_EXCED_RANGE")
            << 0 << 206ULL << open << unknown << false << "слишком длинное имя файла";
        // Code 5 alone gives the missing right, as in its own row above, so this row fails if the
        // Windows code is read before errno.
        QTest::newRow("errno wins over a Windows code")
            << ENOSPC << 5ULL << write << plenty << false << "недостаточно места на диске";
        // ENOENT may not be turned into "no such folder" by itself: the temporary folder exists,
        // so the fault's systemText is shown in brackets instead.
        QTest::newRow("ENOENT while the folder is there: Qt's own words")
            << ENOENT << 0ULL << open << plenty << false << "ошибка записи (Qt's words)";
        QTest::newRow("an unknown code: Qt's own words")
            << 9999 << 9999ULL << write << plenty << false << "ошибка записи (Qt's words)";
        // 1000 bytes free are fewer than the 100000 tried, so the lack of room is inferred without
        // any code.
        QTest::newRow("no code, a write larger than the free space")
            << 0 << 0ULL << write << qlonglong{1000} << false << "недостаточно места на диске";
        QTest::newRow("no code, a write that fits: Qt's own words")
            << 0 << 0ULL << write << plenty << false << "ошибка записи (Qt's words)";
        // -1 is also less than 100000: the unknown value has to be set aside before the
        // comparison, or this row would report a full disk.
        QTest::newRow("no code, the disk not known: Qt's own words")
            << 0 << 0ULL << write << unknown << false << "ошибка записи (Qt's words)";
        QTest::newRow("no code, a read-only disk")
            << 0 << 0ULL << open << plenty << true << "папка «{folder}» открыта только для чтения";
    }

    void reasonFromTheSystemsCodes() {
        QFETCH(int, posix);
        QFETCH(qulonglong, windows);
        QFETCH(int, qtError);
        QFETCH(qlonglong, free);
        QFETCH(bool, readOnlyDisk);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        SaveFault fault;
        fault.posixError = posix;
        fault.windowsError = static_cast<unsigned long>(windows);
        fault.qtError = static_cast<QFileDevice::FileError>(qtError);
        fault.systemText = "Qt's words";
        fault.bytesTried = 100000;
        fault.bytesFree = free;
        fault.diskReadOnly = readOnlyDisk;
        // replace() changes the fetched copy of the reason in place, which puts this run's folder
        // into the text; a row without {folder} passes through unchanged.
        QCOMPARE(saveFailureReason(fault, dir.filePath("f.png")),
                 reason.replace("{folder}", QDir::toNativeSeparators(dir.path())));
    }

    // The name alone tells these two, whatever the system's codes said.
    void reasonFromThePath_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The fault carries ENOENT in both rows, the code that gave Qt's own words in the table
        // above. Here the folder "нет" is never made, and that alone changes the answer.
        QTest::newRow("a missing folder") << "нет/f.png"
                                          << "папки «{dir}/нет» нет";
        QTest::newRow("a folder's name given as the file") << "папка"
                                                           << "это папка, а не файл";
    }

    void reasonFromThePath() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Makes the second row's name a real folder; the first row needs "нет" to stay absent.
        QVERIFY(QDir(dir.path()).mkdir("папка"));
        SaveFault fault;
        fault.qtError = QFileDevice::OpenError;
        fault.posixError = ENOENT;
        fault.systemText = "Qt's words";
        QCOMPARE(saveFailureReason(fault, dir.filePath(name)),
                 reason.replace("{dir}", QDir::toNativeSeparators(dir.path())));
    }

    // The reasons end in a full stop here because saveBytes returns a whole sentence. The words
    // about the unchanged old file belong only to the rows where an old file stood before the
    // save.
    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a missing folder") << int(Failure::NoFolder) << "нет/f.txt"
                                          << "папки «{dir}/нет» нет.";
        QTest::newRow("a folder's name given as the file") << int(Failure::FolderGiven) << "f.txt"
                                                           << "это папка, а не файл.";
        QTest::newRow("a folder without the right to write")
            << int(Failure::RefusedFolder) << "f.txt"
            << "нет права на запись в папку «{dir}». Прежний файл не изменён.";
        QTest::newRow("an existing file without the right to write")
            << int(Failure::ReadOnlyFile) << "f.txt"
            << "файл защищён от записи. Прежний файл не изменён.";
        QTest::newRow("a write that fails midway")
            << int(Failure::FileSizeLimit) << "f.txt"
            << "файл больше, чем разрешено записывать. Прежний файл не изменён.";
    }

    void failedSaveKeepsTheOldFile() {
        QFETCH(int, failure);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // QTemporaryDir makes its folder for the owner alone on Unix. The added bits let other
        // accounts list and enter it, still without the right to write.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString path = dir.filePath(name);
        const auto kind = static_cast<Failure>(failure);
        // The path is prepared by kind: a folder under the file's own name, nothing at all where
        // the parent folder must be missing, and otherwise an old file to compare with afterwards.
        if (kind == Failure::FolderGiven) {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else if (kind != Failure::NoFolder) {
            writeFile(path, "old");
        }
        QString message;
        {
            // The scope lives only around the save, so it has ended before the old bytes are read
            // back and the folder is listed.
            const FailureScope scope(kind, dir.path());
            message = saveBytes(path, "Отчёт не сохранён", pattern(1 << 20, 'n'));
        }
        QCOMPARE(message, "Отчёт не сохранён в файл «" + QDir::toNativeSeparators(path) + "»: " +
                              reason.replace("{dir}", QDir::toNativeSeparators(dir.path())));
        if (kind == Failure::FolderGiven) {
            QVERIFY(QFileInfo(path).isDir());
        } else if (kind != Failure::NoFolder) {
            QCOMPARE(fileBytes(path), QByteArray("old"));
        }
        // QDir::Files leaves out the folder made for FolderGiven, so that row and the missing
        // folder expect an empty list; the other three expect the old file and nothing beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 kind == Failure::RefusedFolder || kind == Failure::ReadOnlyFile ||
                         kind == Failure::FileSizeLimit
                     ? QStringList{name}
                     : QStringList{});
    }

    // A name past the file system's limit is named so in Russian, not in the system's English.
    void nameTooLongIsSaidInRussian() {
        QTemporaryDir dir;
        // 304 characters, past the 255-byte limit on a name that is usual on Linux file systems.
        // No old file stood there, so the message ends with the reason.
        const QString path = dir.filePath(QString(300, 'a') + ".txt");
        QCOMPARE(saveBytes(path, "Отчёт не сохранён", "x"),
                 "Отчёт не сохранён в файл «" + path + "»: слишком длинное имя файла.");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // Run on a small file system of its own (tests/ui/support/on_small_disk.sh); skipped where
    // there is none.
    void fullDiskKeepsTheOldFile() {
        const QString folder = qEnvironmentVariable("ZENTRAVIK_SMALL_DISK");
        if (folder.isEmpty()) {
            QSKIP("no small file system to fill");
        }
        const QString path = QDir(folder).filePath("old.png");
        const QByteArray old = pattern(20000, 'o');
        writeFile(path, old);
        // Filled up to 16 KB free, as a nearly full disk.
        const qint64 free = QStorageInfo(folder).bytesAvailable();
        // Also keeps the filler's size below above zero. With 1048576 bytes free, for example, the
        // filler takes 1032192.
        QVERIFY(free > 16384);
        writeFile(QDir(folder).filePath("filler"), QByteArray(free - 16384, 'f'));
        // The 100000 new bytes could not fit even if the old file's 20000 were given up first:
        // 16384 + 20000 is 36384.
        const QString message = saveBytes(path, "Рисунок не сохранён", pattern(100000, 'n'));
        // Removed before the checks, since the listing must show old.png alone and a failed
        // QCOMPARE would leave the function with the disk still filled.
        QFile::remove(QDir(folder).filePath("filler"));
        QCOMPARE(message, "Рисунок не сохранён в файл «" + path +
                              "»: недостаточно места на диске. Прежний файл не изменён.");
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display or platform plugin.
QTEST_GUILESS_MAIN(SaveFileTest)
#include "save_file_test.moc"
