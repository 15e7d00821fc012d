// The ways a save can fail on purpose, for the tests of the save routine and of the windows
// that save through it.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace zv::test {

enum class Failure { NoFolder, FolderGiven, RefusedFolder, ReadOnlyFile, FileSizeLimit };

// Sets a failure up for as long as it lives. Root may write anywhere, so a refused folder and a
// read-only file are tried as an ordinary user; a file-size limit of the process makes a write fail
// midway.
class FailureScope {
public:
    FailureScope(Failure failure, const QString& folder) : failure_(failure), folder_(folder) {
        if (failure_ == Failure::RefusedFolder || failure_ == Failure::ReadOnlyFile) {
            const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
            if (failure_ == Failure::RefusedFolder) {
                QFile::setPermissions(folder, readable);
            } else {
                QFile::setPermissions(folder, readable | QFile::WriteOwner | QFile::WriteGroup |
                                                  QFile::WriteOther);
                for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
                    QFile::setPermissions(file.filePath(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                }
            }
            // Qt asks access(), which goes by the real user: both are dropped, root is kept
            // as the saved one to come back to.
            if (geteuid() == 0) {
                dropped_ = setresuid(65534, 65534, 0) == 0;
            }
        } else if (failure_ == Failure::FileSizeLimit) {
            getrlimit(RLIMIT_FSIZE, &saved_);
            rlimit small = saved_;
            small.rlim_cur = 1 << 16;
            setrlimit(RLIMIT_FSIZE, &small);
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        }
    }
    ~FailureScope() {
        if (dropped_) {
            (void)setresuid(0, 0, 0);
        }
        if (failure_ == Failure::RefusedFolder || failure_ == Failure::ReadOnlyFile) {
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        if (failure_ == Failure::FileSizeLimit) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, oldHandler_);
        }
    }
    FailureScope(const FailureScope&) = delete;
    FailureScope& operator=(const FailureScope&) = delete;

private:
    Failure failure_;
    QString folder_;
    bool dropped_ = false;
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace zv::test
