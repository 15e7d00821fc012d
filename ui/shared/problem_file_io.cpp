/*
 * Turns problem files into problems or a message for the user, writes them back, and asks for the
 * paths to use. Bytes from disk and bytes already in memory meet in readProblemBytes, so both are
 * parsed and refused alike. The dialogs touch no file's contents: they return a path, and the
 * caller passes it on to be read or written.
 */
#include "ui/shared/problem_file_io.h"

#include "core/texts.h"
#include "screens/problem_file_texts.h"
#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_dialog.h"
#include "ui/shared/save_file.h"
#include "ui/shared/settings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <cerrno>

namespace zv::ui {
namespace {

namespace ft = screens::file_texts;

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

ProblemFileRead refused(const QString& path, std::string_view why) {
    return {{},
            qs(screens::notOpenedMessage(shownPath(path).toStdString(), {0, std::string(why)}))};
}

// Without its dot: defaultProblemPath and the save dialog each put one before it.
QString suffix() {
    return qs(screens::problemFileSuffix);
}

} // namespace

ProblemFileRead readProblemBytes(const QByteArray& bytes, const QString& shownName) {
    screens::FileReading reading = screens::readProblemFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (auto* fault = std::get_if<screens::FileFault>(&reading)) {
        return {{}, qs(screens::notOpenedMessage(shownName.toStdString(), *fault))};
    }
    return {std::get<std::vector<screens::FileProblem>>(std::move(reading)), {}};
}

ProblemFileRead readProblemFileAt(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return refused(path, ft::vanished);
    }
    if (info.isDir()) {
        return refused(path, screens::texts::isAFolder);
    }
    // Asked before opening, so that the message can name the file's real size and none of it is
    // loaded.
    if (info.isFile() && screens::tooLargeToRead(static_cast<std::size_t>(info.size()))) {
        return {{},
                qs(screens::notOpenedMessage(
                    shownPath(path).toStdString(),
                    screens::tooLargeFault(static_cast<std::size_t>(info.size()))))};
    }
    QFile file(path);
    // A call that succeeds need not reset errno: an EACCES left from earlier work would otherwise
    // pass for this file's missing right.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError || errno == EACCES || errno == EPERM) {
            return refused(path, ft::noReadRight);
        }
        // The file may go between the exists() check above and the open; the user then gets the
        // same message.
        if (errno == ENOENT) {
            return refused(path, ft::vanished);
        }
        return refused(path, zv::texts::fill(ft::readFailed, {file.errorString().toStdString()}));
    }
    // A device or a pipe tells no size: no more than one byte past the limit is taken in.
    const QByteArray bytes = file.read(static_cast<qint64>(screens::problemFileLimit) + 1);
    // A failed read and an empty file can both give empty bytes; only error() tells them apart.
    if (file.error() != QFileDevice::NoError) {
        return refused(path, zv::texts::fill(ft::readFailed, {file.errorString().toStdString()}));
    }
    return readProblemBytes(bytes, shownPath(path));
}

QString writeProblemFileTo(const QString& path, std::span<const screens::FileProblem> problems) {
    // At once on the window's thread: a problem file is a few kilobytes, and one of the largest
    // the program reads back (1 MiB) is written in a couple of milliseconds.
    const std::string text = screens::writeProblemFile(problems);
    return saveBytes(path, qs(ft::problemNotSaved),
                     QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QString defaultProblemPath() {
    return QDir(documentsFolder()).filePath(QStringLiteral("zentravik-problem.") + suffix());
}

QString askOpenProblemPath(QWidget* parent, const QString& suggested) {
    // Declared before the dialog so as to outlive it: locals are destroyed in reverse order.
    const QtDialogSettingsKept keptAside;
    QFileDialog dialog(parent, qs(ft::openProblemTitle));
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({qs(ft::problemFilesFilter), qs(screens::texts::allFilesFilter)});
    const QFileInfo at(suggested);
    // A suggested folder is opened itself with no file chosen; for "/home/u/a.ztv" the dialog
    // opens "/home/u" with "a.ztv" selected.
    dialog.setDirectory(at.isDir() ? suggested : at.absolutePath());
    if (!at.isDir()) {
        dialog.selectFile(at.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString askSaveProblemPath(QWidget* parent, const QString& suggested) {
    // Both filters carry the same suffix, so a name typed without one gets it under "all files"
    // too.
    return askSavePath(
        parent, qs(ft::saveProblemTitle), suggested,
        {{qs(ft::problemFilesFilter), suffix()}, {qs(screens::texts::allFilesFilter), suffix()}},
        0);
}

} // namespace zv::ui
