#include "ui/shared/save_report.h"

#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_dialog.h"
#include "ui/shared/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <string>

namespace zv::ui {
namespace {

// Gathers the report's blocks (at most 16 KiB of point lines each) into large writes.
class StreamSink final : public ReportSink {
public:
    explicit StreamSink(SaveStream& stream) : stream_(stream) { buffer_.reserve(capacity); }
    void write(std::string_view chunk) override {
        if (buffer_.size() + chunk.size() > capacity) {
            flush();
        }
        if (chunk.size() >= capacity) {
            stream_.write(chunk);
        } else {
            buffer_ += chunk;
        }
    }
    void flush() {
        stream_.write(buffer_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t capacity = std::size_t{1} << 20;

    SaveStream& stream_;
    std::string buffer_;
};

} // namespace

QString defaultReportPath() {
    return QDir(documentsFolder()).filePath(QStringLiteral("zentravik-report.txt"));
}

QString askReportPath(QWidget* parent, const QString& suggested) {
    const QString txt = QStringLiteral("txt");
    return askSavePath(
        parent, qs(screens::texts::saveReportTitle), suggested,
        {{qs(screens::texts::textFilesFilter), txt}, {qs(screens::texts::allFilesFilter), txt}}, 0);
}

QString writeReportFile(const FinishedRun& run, const QString& path) {
    return saveFile(path, qs(screens::texts::reportNotSaved), [&run](SaveStream& stream) {
        StreamSink sink(stream);
        writeRunFile(run, sink);
        sink.flush();
    });
}

} // namespace zv::ui
