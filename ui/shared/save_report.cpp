#include "ui/shared/save_report.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <string>

namespace zv::ui {
namespace {

// Gathers the report's blocks (a row of the report each) into large writes, and remembers the
// first failure with its errno, which later calls on a failed file would overwrite.
class SaveFileSink final : public ReportSink {
public:
    explicit SaveFileSink(QSaveFile& file) : file_(file) { buffer_.reserve(capacity); }
    void write(std::string_view chunk) override {
        if (buffer_.size() + chunk.size() > capacity) {
            flush();
        }
        if (chunk.size() >= capacity) {
            put(chunk);
        } else {
            buffer_ += chunk;
        }
    }
    // Writes what is gathered; the first failure's errno, or 0.
    int finish() {
        flush();
        return failure_;
    }

private:
    static constexpr std::size_t capacity = std::size_t{1} << 20;

    void flush() {
        put(buffer_);
        buffer_.clear();
    }
    void put(std::string_view bytes) {
        if (failure_ != 0 || bytes.empty()) {
            return;
        }
        const auto size = static_cast<qint64>(bytes.size());
        if (file_.write(bytes.data(), size) != size) {
            failure_ = errno != 0 ? errno : EIO;
        }
    }

    QSaveFile& file_;
    std::string buffer_;
    int failure_ = 0;
};

} // namespace

QString saveFailureReason(int error, const QString& folder, const QString& systemText) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет права на запись в папку «%1»").arg(folder);
    case EROFS:
        return QStringLiteral("папка «%1» открыта только для чтения").arg(folder);
    case ENOENT:
    case ENOTDIR:
        if (!QFileInfo(folder).isDir()) {
            return QStringLiteral("папки «%1» нет").arg(folder);
        }
        break;
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске не хватает места");
    case EFBIG:
        return QStringLiteral("файл больше, чем разрешено записывать");
    default:
        break;
    }
    return QStringLiteral("ошибка записи (%1)").arg(systemText);
}

QString defaultReportPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("zentravik-report.txt"));
}

QString askReportPath(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить отчёт"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("Текстовые файлы (*.txt)"), QStringLiteral("Все файлы (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString writeReportFile(const FinishedRun& run, const QString& path) {
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    if (target.isDir()) {
        return QStringLiteral("Отчёт не сохранён: «%1» — это папка, а не файл.")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    }
    const bool existed = target.exists();
    QSaveFile file(path);
    int error = 0;
    errno = 0;
    // Unbuffered: the sink writes in large blocks of its own.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        SaveFileSink sink(file);
        writeRunFile(run, sink);
        error = sink.finish();
        if (error != 0) {
            file.cancelWriting();
        }
        errno = 0;
        if (!file.commit() && error == 0) {
            error = errno != 0 ? errno : EIO;
        }
    } else {
        error = errno != 0 ? errno : EIO;
    }
    if (error == 0) {
        return {};
    }
    QString message = QStringLiteral("Отчёт не сохранён в файл «%1»: %2.")
                          .arg(QDir::toNativeSeparators(target.absoluteFilePath()),
                               saveFailureReason(error, folder, file.errorString()));
    if (existed) {
        message += QStringLiteral(" Прежний файл не изменён.");
    }
    return message;
}

} // namespace zv::ui
