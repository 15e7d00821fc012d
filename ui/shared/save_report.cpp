#include "ui/shared/save_report.h"

#include "screens/save_words.h"
#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_dialog.h"
#include "ui/shared/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <string>

namespace zv::ui {
namespace {

// Thrown out of the report's writing once a write has failed or the user has stopped the save:
// the rest of a report of billions of lines is not formatted for nothing.
struct WriteStopped {};

// Gathers the report's blocks (at most 16 KiB of point lines each) into large writes.
class StreamSink final : public BufferedSink {
public:
    explicit StreamSink(SaveStream& stream) : BufferedSink(std::size_t{1} << 20), stream_(stream) {}

private:
    void put(std::string_view bytes) override {
        if (!stream_.write(bytes)) {
            throw WriteStopped{};
        }
    }

    SaveStream& stream_;
};

void writeReport(const FinishedRun& run, SaveStream& stream) {
    try {
        StreamSink sink(stream);
        writeRunFile(run, sink);
        sink.flush();
    } catch (const WriteStopped&) { // the stream keeps why
    }
}

bool largeReportAccepted(QWidget* parent, const RunFileSize& size) {
    namespace tx = screens::texts;
    QMessageBox box(QMessageBox::Question, qs(tx::largeReportTitle),
                    qs(tx::largeReport)
                        .arg(qs(screens::readableSize(size.bytes)),
                             qs(screens::groupedCount(size.pointLines)),
                             qs(screens::linesWord(size.pointLines))),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("largeReport"));
    QPushButton* save = box.addButton(qs(tx::saveAnyway), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(qs(tx::cancel), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == save;
}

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
    return saveFile(path, qs(screens::texts::reportNotSaved),
                    [&run](SaveStream& stream) { writeReport(run, stream); });
}

SaveOutcome saveReportFile(QWidget* parent, const FinishedRun& run, const QString& path) {
    const RunFileSize size = runFileSize(run);
    if (size.bytes > largeReportBytes && !largeReportAccepted(parent, size)) {
        return {};
    }
    return saveReportInBackground(parent, run, path);
}

SaveOutcome saveReportInBackground(QWidget* parent, const FinishedRun& run, const QString& path) {
    // The worker writes its own copy: the window may run another problem meanwhile.
    return saveFileInBackground(
        parent, path, qs(screens::texts::reportNotSaved),
        [run](SaveStream& stream) { writeReport(run, stream); }, runFileSize(run).bytes);
}

} // namespace zv::ui
