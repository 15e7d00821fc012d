// The one way the program writes a file: through a temporary file in the target's folder,
// every write checked, renamed over the target only when all of it is written; on failure
// the old file stays as it was and the user reads why, in Russian.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

class QSaveFile;
class QWidget;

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
    // Said by the producer itself (a picture it could not draw): the reason as it stands.
    QString reason;
};

// Why `path` could not be written, as a clause for the user ("на диске не хватает места"):
// from the system's codes where they name a cause, else from what the folder looks like now
// and from the disk as the fault describes it.
QString saveFailureReason(const SaveFault& fault, const QString& path);

// What a save in the background shares across threads: the bytes written so far, the share of
// its work done where the producer counts it (pages of a PDF, whose size is known only at the
// end), and the user's «Отмена», which makes the next write fail.
struct SaveWatch {
    std::atomic<qint64> written{0};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancel{false};
};

// Handed to the code that produces a file's bytes. A failed write is remembered and every
// later one skipped, so a producer may write on and look at the result once at the end.
class SaveStream {
public:
    explicit SaveStream(QSaveFile& file, SaveWatch* watch = nullptr) : file_(file), watch_(watch) {}
    // False from the first failed write on.
    bool write(const char* data, qint64 size);
    bool write(std::string_view bytes) {
        return write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool failed() const { return failed_; }
    // The user stopped the save.
    bool cancelled() const { return cancelled_; }
    // Whether writing on is in vain: a write failed or the user pressed «Отмена» (seen before
    // the next write), so that a producer that draws long between writes stops at once.
    bool stopped();
    // `done` of `total` units of the producer's work, for the progress dialog.
    void progress(qint64 done, qint64 total);
    // Fails the save with the producer's own reason (a clause, as saveFailureReason gives).
    void refuse(const QString& reason);
    // The fault of the first failed write.
    const SaveFault& fault() const { return fault_; }
    qint64 bytesTried() const { return tried_; }

private:
    QSaveFile& file_;
    SaveWatch* watch_;
    bool failed_ = false;
    bool cancelled_ = false;
    qint64 tried_ = 0;
    SaveFault fault_;
};

using SaveProducer = std::function<void(SaveStream&)>;

// A SaveStream as a device, for Qt's writers that take one (QPdfWriter, QImageWriter, the SVG
// generator): they write as they go instead of into memory first. They cannot report a failed
// write; the stream keeps it.
class SaveDevice final : public QIODevice {
public:
    explicit SaveDevice(SaveStream& stream) : stream_(stream) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return stream_.write(data, size) ? size : -1;
    }

private:
    SaveStream& stream_;
};

// Writes what `produce` gives into `path`. Empty when the whole file is written; else the
// message for the user: `notSaved` ("Рисунок не сохранён"), the file, the reason and, when
// there was a file by that name, that it is unchanged.
QString saveFile(const QString& path, const QString& notSaved, const SaveProducer& produce);

// How a save in the background ended: saved, failed with the message for the user, or
// stopped by the user (neither).
struct SaveOutcome {
    bool saved = false;
    QString failure;
};

// saveFile on a thread of its own, for a write that may be long: a progress dialog over
// `parent` shows the share of `expectedBytes` written (only how much, where the size is not
// known: -1) and the time left, and keeps the window answering; «Отмена» stops the save within
// one write, removes the temporary file and leaves an old file as it was. A disk with less free
// space than `expectedBytes` refuses the save at once. `produce` runs on that thread: it may
// touch no widget and must own, or be sure of, everything it reads.
SaveOutcome saveFileInBackground(QWidget* parent, const QString& path, const QString& notSaved,
                                 SaveProducer produce, qint64 expectedBytes);

// How many saves in the background are under way: each turns an event loop of its own, so a
// window that would delete another's window as it closes waits until none is.
int backgroundSaves();

// «Отмена» for every save in the background under way.
void cancelBackgroundSaves();

// The free bytes of the disk that holds `folder`, -1 when the system does not say.
qint64 freeBytesOf(const QString& folder);

// Where a save dialog first opens: the user's documents folder, or the home folder when there
// is none (never the working folder, which may be anything, the program's source included).
QString documentsFolder();

// The same for bytes already made in memory.
QString saveBytes(const QString& path, const QString& notSaved, const QByteArray& bytes);

// Files that stand or fall together, made in memory: each is written as saveFile writes one,
// and none replaces its old file before all are written, so that a failure leaves every old
// file as it was. `failed` is the index of the file that failed (-1 when all are saved) and
// `failure` its message; a file after it was not tried.
struct BytesToSave {
    QString path;
    QByteArray bytes;
};
struct SavedTogether {
    int failed = -1;
    QString failure;
};
SavedTogether saveTogether(const std::vector<BytesToSave>& files, const QString& notSaved);

} // namespace zv::ui
