#include "ui/shared/save_file.h"

#include "screens/save_words.h"
#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/statvfs.h>
#endif

namespace zv::ui {
namespace {

// Win32 error codes, by number, so that the mapping is the same (and tested) on every system.
enum WindowsError : unsigned long {
    fileNotFound = 2,
    pathNotFound = 3,
    accessDenied = 5,
    writeProtect = 19,
    sharingViolation = 32,
    lockViolation = 33,
    handleDiskFull = 39,
    diskFull = 112,
    invalidName = 123,
    fileNameTooLong = 206,
    fileTooLarge = 223,
    notADirectory = 267,
    diskQuotaExceeded = 1295,
};

enum class Cause {
    NoRight,
    ReadOnly,
    NoFolder,
    DiskFull,
    TooLarge,
    IsAFolder,
    Busy,
    BadName,
    NameTooLong
};

std::optional<Cause> fromPosix(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return Cause::NoRight;
    case EROFS:
        return Cause::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return Cause::NoFolder;
    case ENOSPC:
#ifdef EDQUOT // not in the Windows C runtime
    case EDQUOT:
#endif
        return Cause::DiskFull;
    case EFBIG:
        return Cause::TooLarge;
    case EISDIR:
        return Cause::IsAFolder;
#ifdef ETXTBSY
    case ETXTBSY:
        return Cause::Busy;
#endif
    case ENAMETOOLONG:
        return Cause::NameTooLong;
    default:
        return std::nullopt;
    }
}

std::optional<Cause> fromWindows(unsigned long error) {
    switch (error) {
    case accessDenied:
        return Cause::NoRight;
    case writeProtect:
        return Cause::ReadOnly;
    case fileNotFound:
    case pathNotFound:
    case notADirectory:
        return Cause::NoFolder;
    case handleDiskFull:
    case diskFull:
    case diskQuotaExceeded:
        return Cause::DiskFull;
    case fileTooLarge:
        return Cause::TooLarge;
    case sharingViolation:
    case lockViolation:
        return Cause::Busy;
    case invalidName:
        return Cause::BadName;
    case fileNameTooLong:
        return Cause::NameTooLong;
    default:
        return std::nullopt;
    }
}

// Whether a new file can be made in the folder, tried: on Windows what QFileInfo reports leaves
// out the folder's permissions (its access list), and the error code of the failed open is gone
// by the time Qt returns.
bool takesNewFiles(const QFileInfo& folder) {
    QTemporaryFile probe(
        QDir(folder.absoluteFilePath()).filePath(QStringLiteral("zentravik-XXXXXX")));
    return probe.open();
}

// Where the codes say nothing, the folder as it is now and the disk as the fault saw it.
std::optional<Cause> fromState(const SaveFault& fault, const QFileInfo& target) {
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        return Cause::NoFolder;
    }
    // QSaveFile refuses an existing file it may not write, with a message of its own.
    if ((fault.qtError == QFileDevice::OpenError && !folder.isWritable()) ||
        (target.exists() && !target.isWritable())) {
        return Cause::NoRight;
    }
    if (fault.diskReadOnly) {
        return Cause::ReadOnly;
    }
    if (fault.qtError == QFileDevice::OpenError && !takesNewFiles(folder)) {
        return Cause::NoRight;
    }
    if ((fault.qtError == QFileDevice::WriteError || fault.qtError == QFileDevice::ResizeError) &&
        fault.bytesFree >= 0 && fault.bytesFree < fault.bytesTried + 65536) {
        return Cause::DiskFull;
    }
    return std::nullopt;
}

// The free space and the read-only flag of the disk that holds `folder`, asked of the file
// system itself: a list of mounts may not know the disk (in a chroot `/` is none of them).
void describeDisk(SaveFault& fault, const QString& folder) {
#ifdef _WIN32
    const std::wstring path = QDir::toNativeSeparators(folder).toStdWString();
    ULARGE_INTEGER available{};
    if (GetDiskFreeSpaceExW(path.c_str(), &available, nullptr, nullptr)) {
        fault.bytesFree = static_cast<qint64>(available.QuadPart);
    }
    wchar_t volume[MAX_PATH + 1] = {};
    DWORD flags = 0;
    if (GetVolumePathNameW(path.c_str(), volume, MAX_PATH) &&
        GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)) {
        fault.diskReadOnly = (flags & FILE_READ_ONLY_VOLUME) != 0;
    }
#else
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder).constData(), &disk) == 0) {
        fault.bytesFree = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
        fault.diskReadOnly = (disk.f_flag & ST_RDONLY) != 0;
    }
#endif
}

void clearSystemError() {
    errno = 0;
#ifdef _WIN32
    SetLastError(0);
#endif
}

// What the system says right after `file` failed.
SaveFault faultOf(const QFileDevice& file, qint64 tried) {
    SaveFault fault;
    fault.posixError = errno;
#ifdef _WIN32
    fault.windowsError = GetLastError();
#endif
    fault.qtError = file.error();
    fault.systemText = file.errorString();
    fault.bytesTried = tried;
    return fault;
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

QString saveFailureReason(const SaveFault& fault, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) {
        return qs(screens::texts::isAFolder);
    }
    std::optional<Cause> cause = fromPosix(fault.posixError);
    if (!cause) {
        cause = fromWindows(fault.windowsError);
    }
    // A code may name a cause the folder's state does not bear out (an absent file is
    // ENOENT too): the state decides.
    if (cause == Cause::NoFolder && target.absoluteDir().exists()) {
        cause.reset();
    }
    if (!cause) {
        cause = fromState(fault, target);
    }
    if (!cause) {
        return qs(screens::texts::writeFailed).arg(fault.systemText);
    }
    const QString folder = shownPath(target.absolutePath());
    switch (*cause) {
    case Cause::NoRight:
        // The folder is named when it is the one refused; else the file is.
        if (QFileInfo(target.absolutePath()).isWritable() && target.exists() &&
            !target.isWritable()) {
            return qs(screens::texts::fileReadOnly);
        }
        return qs(screens::texts::noRightInFolder).arg(folder);
    case Cause::ReadOnly:
        return qs(screens::texts::folderReadOnly).arg(folder);
    case Cause::NoFolder:
        return qs(screens::texts::noSuchFolder).arg(folder);
    case Cause::DiskFull:
        return qs(screens::texts::diskFull);
    case Cause::TooLarge:
        return qs(screens::texts::fileTooLarge);
    case Cause::IsAFolder:
        return qs(screens::texts::isAFolder);
    case Cause::Busy:
        return qs(screens::texts::fileBusy);
    case Cause::BadName:
        return qs(screens::texts::badName);
    case Cause::NameTooLong:
        return qs(screens::texts::nameTooLong);
    }
    return qs(screens::texts::writeFailed).arg(fault.systemText);
}

bool SaveStream::write(const char* data, qint64 size) {
    if (failed_) {
        return false;
    }
    if (watch_ != nullptr && watch_->cancel.load(std::memory_order_relaxed)) {
        failed_ = true;
        cancelled_ = true;
        return false;
    }
    if (size <= 0) {
        return true;
    }
    tried_ += size;
    clearSystemError();
    if (file_.write(data, size) != size) {
        failed_ = true;
        fault_ = faultOf(file_, tried_);
    } else if (watch_ != nullptr) {
        watch_->written.fetch_add(size, std::memory_order_relaxed);
    }
    return !failed_;
}

bool SaveStream::stopped() {
    if (!failed_ && watch_ != nullptr && watch_->cancel.load(std::memory_order_relaxed)) {
        failed_ = true;
        cancelled_ = true;
    }
    return failed_;
}

void SaveStream::progress(qint64 done, qint64 total) {
    if (watch_ != nullptr) {
        watch_->total.store(total, std::memory_order_relaxed);
        watch_->done.store(done, std::memory_order_relaxed);
    }
}

void SaveStream::refuse(const QString& reason) {
    if (!failed_) {
        failed_ = true;
        fault_ = SaveFault{};
        fault_.reason = reason;
    }
}

namespace {

QString messageOf(const QString& notSaved, const QString& path, const QString& reason,
                  bool existed) {
    QString message = qs(screens::texts::notSavedInto)
                          .arg(notSaved, shownPath(QFileInfo(path).absoluteFilePath()), reason);
    if (existed) {
        message += ' ' + qs(screens::texts::oldFileKept);
    }
    return message;
}

// The message for a save of `path` that failed with `fault`, once its temporary file is gone.
QString failureMessage(SaveFault fault, const QString& path, const QString& notSaved,
                       bool existed) {
    if (!fault.reason.isEmpty()) {
        return messageOf(notSaved, path, fault.reason, existed);
    }
    describeDisk(fault, QFileInfo(path).absolutePath());
    return messageOf(notSaved, path, saveFailureReason(fault, path), existed);
}

// saveFile, watched; `cancelled` is set when the user stopped it (the message is then empty).
QString saveWatched(const QString& path, const QString& notSaved, const SaveProducer& produce,
                    SaveWatch* watch, bool& cancelled) {
    cancelled = false;
    const QFileInfo target(path);
    const bool existed = target.exists() && !target.isDir();
    std::optional<SaveFault> fault;
    if (target.isDir()) {
        fault = SaveFault{};
    } else {
        // Unbuffered: every write reaches the system at once and is checked there; a buffered
        // QSaveFile can lose a failure of its last flush and commit a cut file.
        QSaveFile file(path);
        clearSystemError();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            fault = faultOf(file, 0);
        } else {
            SaveStream stream(file, watch);
            produce(stream);
            if (stream.cancelled()) {
                file.cancelWriting();
                cancelled = true;
                return {};
            }
            if (stream.failed()) {
                fault = stream.fault();
                file.cancelWriting();
            } else {
                clearSystemError();
                if (!file.commit()) {
                    fault = faultOf(file, stream.bytesTried());
                }
            }
        }
    } // the temporary file of a failed save is gone here, before the disk is looked at
    if (!fault) {
        return {};
    }
    return failureMessage(*fault, path, notSaved, existed);
}

// What the progress dialog says: the bytes written, of how many, and the time left once the
// pace is known: from the bytes where their total is known, else from the producer's units.
QString progressText(qint64 written, qint64 expected, qint64 done, qint64 total, qint64 elapsedMs) {
    namespace tx = screens::texts;
    QString text = expected <= 0 ? qs(tx::savedSoFar).arg(qs(screens::readableSize(written)))
                                 : qs(tx::savedShare)
                                       .arg(qs(screens::readableSize(written)),
                                            qs(screens::readableSize(expected)));
    if (expected <= 0) {
        written = done;
        expected = total;
    }
    if (elapsedMs >= 1000 && written > 0 && expected > 0) {
        const double left = static_cast<double>(expected - written) / static_cast<double>(written) *
                            static_cast<double>(elapsedMs) / 1000.0;
        text += ' ' + qs(tx::timeLeft)
                          .arg(qs(screens::readableTime(
                              static_cast<std::int64_t>(std::max(0.0, left) + 0.999))));
    }
    return text;
}

// The saves in the background under way, innermost last; touched on the window's thread only.
std::vector<SaveWatch*>& runningSaves() {
    static std::vector<SaveWatch*> saves;
    return saves;
}

} // namespace

int backgroundSaves() {
    return static_cast<int>(runningSaves().size());
}

void cancelBackgroundSaves() {
    for (SaveWatch* watch : runningSaves()) {
        watch->cancel.store(true);
    }
}

QString saveFile(const QString& path, const QString& notSaved, const SaveProducer& produce) {
    bool cancelled = false;
    return saveWatched(path, notSaved, produce, nullptr, cancelled);
}

qint64 freeBytesOf(const QString& folder) {
    SaveFault disk;
    describeDisk(disk, folder);
    return disk.bytesFree;
}

SaveOutcome saveFileInBackground(QWidget* parent, const QString& path, const QString& notSaved,
                                 SaveProducer produce, qint64 expectedBytes) {
    const QFileInfo target(path);
    const bool existed = target.exists() && !target.isDir();
    if (expectedBytes > 0 && !target.isDir()) {
        const qint64 free = freeBytesOf(target.absolutePath());
        if (free >= 0 && free < expectedBytes) {
            return {false, messageOf(notSaved, path,
                                     qs(screens::texts::notEnoughRoom)
                                         .arg(qs(screens::readableSize(free)),
                                              qs(screens::readableSize(expectedBytes))),
                                     existed)};
        }
    }

    constexpr int steps = 1000;
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("saveProgress"));
    progress.setWindowTitle(qs(screens::texts::savingTitle));
    progress.setCancelButtonText(qs(screens::texts::cancel));
    progress.setLabelText(progressText(0, expectedBytes, 0, 0, 0));
    // As wide from the start as its longest line will be: a dialog that grows as its words
    // change moves «Отмена» away from under the pointer.
    const QString largest = qs(screens::readableSize(qint64{999} << 30));
    const QString widest = qs(screens::texts::savedShare).arg(largest, largest) + ' ' +
                           qs(screens::texts::timeLeft).arg(qs(screens::readableTime(3599)));
    progress.setMinimumWidth(progress.fontMetrics().horizontalAdvance(widest) +
                             4 * progress.fontMetrics().averageCharWidth());
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(300);
    progress.setRange(0, expectedBytes > 0 ? steps : 0);
    progress.setValue(0);

    SaveWatch watch;
    QEventLoop loop;
    std::atomic<bool> done{false};
    QString failure;
    bool cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &loop,
                     [&watch] { watch.cancel.store(true); });
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done.load() || watch.cancel.load()) {
            return;
        }
        const qint64 written = watch.written.load(std::memory_order_relaxed);
        const qint64 total = watch.total.load(std::memory_order_relaxed);
        const qint64 done = watch.done.load(std::memory_order_relaxed);
        if (expectedBytes > 0) {
            progress.setValue(static_cast<int>(
                std::min<qint64>(steps, written * steps / std::max<qint64>(1, expectedBytes))));
        } else if (total > 0) {
            if (progress.maximum() != steps) {
                progress.setRange(0, steps);
            }
            progress.setValue(static_cast<int>(std::min<qint64>(steps, done * steps / total)));
        }
        progress.setLabelText(progressText(written, expectedBytes, done, total, clock.elapsed()));
    });
    // The worker owns the file from its opening to its commit or removal. A QThread, not a bare
    // one: what the producer draws with (a text document's layout) starts Qt timers.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        failure = saveWatched(path, notSaved, produce, &watch, cancelled);
        done.store(true);
        // The dialog goes as the save ends, even while a save begun after this one keeps its
        // own event loop turning on top of this one.
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                progress.reset();
                progress.hide();
                loop.quit();
            },
            Qt::QueuedConnection);
    }));
    runningSaves().push_back(&watch);
    worker->start();
    tick.start();
    loop.exec();
    // The loop may end before the save, when the program quits: the save stops then.
    if (!done.load()) {
        watch.cancel.store(true);
    }
    worker->wait();
    std::erase(runningSaves(), &watch);
    tick.stop();
    progress.reset();
    if (cancelled) {
        return {};
    }
    return {failure.isEmpty(), failure};
}

QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString saveBytes(const QString& path, const QString& notSaved, const QByteArray& bytes) {
    return saveFile(path, notSaved, [&bytes](SaveStream& stream) { stream.write(bytes); });
}

SavedTogether saveTogether(const std::vector<BytesToSave>& files, const QString& notSaved) {
    std::vector<bool> existed;
    for (const BytesToSave& file : files) {
        const QFileInfo target(file.path);
        existed.push_back(target.exists() && !target.isDir());
    }
    std::optional<SaveFault> fault;
    int failed = -1;
    {
        std::vector<std::unique_ptr<QSaveFile>> written;
        for (const BytesToSave& file : files) {
            failed = static_cast<int>(written.size());
            if (QFileInfo(file.path).isDir()) {
                fault = SaveFault{};
                break;
            }
            auto saving = std::make_unique<QSaveFile>(file.path);
            clearSystemError();
            if (!saving->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                fault = faultOf(*saving, 0);
                break;
            }
            SaveStream stream(*saving);
            if (!stream.write(file.bytes)) {
                fault = stream.fault();
                break;
            }
            written.push_back(std::move(saving));
        }
        // Only now, all of them written, do the new files take the old ones' places.
        for (std::size_t i = 0; !fault && i < written.size(); ++i) {
            failed = static_cast<int>(i);
            clearSystemError();
            if (!written[i]->commit()) {
                fault = faultOf(*written[i], files[i].bytes.size());
            }
        }
    } // the temporary files not committed are gone here, before the disk is looked at
    if (!fault) {
        return {};
    }
    const auto at = static_cast<std::size_t>(failed);
    return {failed, failureMessage(*fault, files[at].path, notSaved, existed[at])};
}

} // namespace zv::ui
