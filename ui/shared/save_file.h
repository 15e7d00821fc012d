// The one way the program writes a file: through a temporary file in the target's folder,
// every write checked, renamed over the target only when all of it is written; on failure
// the old file stays as it was and the user reads why, in Russian.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>
#include <string_view>

class QSaveFile;

namespace zv::ui {

// What the system said when a save failed. Each field is what the platform offers: errno on
// POSIX systems (and from the C runtime on Windows), the Win32 error code on Windows, Qt's own
// classification and message everywhere.
struct SaveFault {
    QFileDevice::FileError qtError = QFileDevice::UnspecifiedError;
    int posixError = 0;
    unsigned long windowsError = 0;
    QString systemText;
    // How many bytes the save had tried to write when it failed, and what the folder's disk
    // looked like once the save's temporary file was gone (-1: not known): a hint for a
    // failure the codes say nothing of.
    qint64 bytesTried = 0;
    qint64 bytesFree = -1;
    bool diskReadOnly = false;
};

// Why `path` could not be written, as a clause for the user ("на диске не хватает места"):
// from the system's codes where they name a cause, else from what the folder looks like now
// and from the disk as the fault describes it.
QString saveFailureReason(const SaveFault& fault, const QString& path);

// Handed to the code that produces a file's bytes. A failed write is remembered and every
// later one skipped, so a producer may write on and look at the result once at the end.
class SaveStream {
public:
    explicit SaveStream(QSaveFile& file) : file_(file) {}
    // False from the first failed write on.
    bool write(const char* data, qint64 size);
    bool write(std::string_view bytes) {
        return write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool failed() const { return failed_; }
    // The fault of the first failed write.
    const SaveFault& fault() const { return fault_; }
    qint64 bytesTried() const { return tried_; }

private:
    QSaveFile& file_;
    bool failed_ = false;
    qint64 tried_ = 0;
    SaveFault fault_;
};

using SaveProducer = std::function<void(SaveStream&)>;

// Writes what `produce` gives into `path`. Empty when the whole file is written; else the
// message for the user: `notSaved` ("Рисунок не сохранён"), the file, the reason and, when
// there was a file by that name, that it is unchanged.
QString saveFile(const QString& path, const QString& notSaved, const SaveProducer& produce);

// Where a save dialog first opens: the user's documents folder, or the home folder when there
// is none (never the working folder, which may be anything, the program's source included).
QString documentsFolder();

// The same for bytes already made in memory.
QString saveBytes(const QString& path, const QString& notSaved, const QByteArray& bytes);

} // namespace zv::ui
