/*
 * Opening from the dialog, a drop or the recent menu ends in openProblemPath, which reads the
 * file, settles on one problem, loads it into the model, refreshes the window and lets showFile
 * record it. Saving goes the other way: the boxes' texts are laid over the remembered
 * fileProblem_, then written. Both share problemPath_, fileProblem_ and the recent list held in
 * the program settings. A failed read or write is told in a message and returns before any of
 * these change.
 */
#include "core/texts.h"
#include "screens/problem_file_texts.h"
#include "screens/shared_texts.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_parts.h"
#include "ui/shared/message_box.h"
#include "ui/shared/problem_file_io.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"
#include "ui/shared/settings.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

// The main window's problem files: open, save, the recent list and a file dropped on it.
namespace zv::ui {
namespace {

using main_window_parts::BusyCursor;
using main_window_parts::programCaption;

namespace file_texts = screens::file_texts;

constexpr int recentCount = 5;
const QString recentKey = QStringLiteral("recentProblems");

// The one local file a drag carries; empty for text, several files or a remote one.
QString draggedFile(const QMimeData* data) {
    // The order of the tests matters: constFirst needs a list that is not empty, so the size is
    // checked before it is called.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().constFirst().isLocalFile()) {
        return {};
    }
    return data->urls().constFirst().toLocalFile();
}

} // namespace

// Returns true only when the event was accepted here; the two handlers below pass it to
// QMainWindow otherwise.
bool MainWindow::takesDrop(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (draggedFile(drag->mimeData()).isEmpty()) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = draggedFile(drop->mimeData());
        if (path.isEmpty()) {
            return false;
        }
        drop->acceptProposedAction();
        // After the drag has ended: a message box inside the drop would hold the file manager.
        droppedPath_ = path;
        // The slot is found by its name at run time, so renaming openDroppedFile means changing
        // this string too. The queued call carries no argument; the path waits in droppedPath_.
        QMetaObject::invokeMethod(this, "openDroppedFile", Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!takesDrop(event)) {
        QMainWindow::dragEnterEvent(event);
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!takesDrop(event)) {
        QMainWindow::dropEvent(event);
    }
}

void MainWindow::openProblem() {
    const QString path =
        askOpenProblemPath(this, problemPath_.isEmpty() ? documentsFolder() : problemPath_);
    if (!path.isEmpty()) {
        openProblemPath(path);
    }
}

void MainWindow::openDroppedFile() {
    openProblemPath(droppedPath_);
}

bool MainWindow::openProblemPath(const QString& path, std::optional<int> number) {
    ProblemFileRead read = readProblemFileAt(path);
    if (!read.failure.isEmpty()) {
        warn(read.failure.toStdString());
        return false;
    }
    const int count = static_cast<int>(read.problems.size());
    // Numbers count from 1: with three problems in the file, 0 and 4 are refused and 3 is taken.
    if (number && (*number < 1 || *number > count)) {
        warn(screens::notOpenedMessage(
            QDir::toNativeSeparators(path).toStdString(),
            {0, zv::texts::fill(file_texts::noProblemNumbered,
                                {std::to_string(*number), std::to_string(count)})}));
        return false;
    }
    int chosen = number.value_or(1);
    // The user is asked only when the caller gave no number and there is a real choice; a file
    // with one problem opens straight away.
    if (!number && count > 1) {
        QStringList lines;
        for (int k = 1; k <= count; ++k) {
            lines << qs(screens::chooserLine(read.problems[static_cast<std::size_t>(k - 1)], k));
        }
        QInputDialog dialog(this);
        dialog.setObjectName(QStringLiteral("chooseProblem"));
        dialog.setWindowTitle(qs(file_texts::chooserTitle));
        dialog.setLabelText(
            qs(zv::texts::fill(file_texts::chooserPrompt,
                               {QFileInfo(path).fileName().toStdString(), std::to_string(count)})));
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
        dialog.setComboBoxItems(lines);
        dialog.setTextValue(lines.constFirst()); // Enter takes the first, as a list would
        dialog.setOkButtonText(qs(screens::texts::ok));
        dialog.setCancelButtonText(qs(screens::texts::cancel));
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        // The dialog gives back the text of the line, so its position is looked up: the third line
        // has index 2 and becomes problem 3. A text not in the list gives -1, hence 0, which is
        // turned away below.
        chosen = static_cast<int>(lines.indexOf(dialog.textValue())) + 1;
        if (chosen < 1) {
            return false;
        }
    }
    // Refers into read, which must outlive it; showFile takes its own copy.
    const screens::FileProblem& problem = read.problems[static_cast<std::size_t>(chosen - 1)];
    {
        // The braces end the wait cursor as soon as the model is done, and it starts only after
        // the chooser has closed.
        const BusyCursor busy;
        loadProblem(model_, screens::boxTexts(problem));
    }
    showModel();
    showFile(path, problem);
    return true;
}

void MainWindow::saveProblem() {
    const QString path =
        askSaveProblemPath(this, problemPath_.isEmpty() ? defaultProblemPath() : problemPath_);
    if (!path.isEmpty()) {
        saveProblemTo(path);
    }
}

bool MainWindow::saveProblemTo(const QString& path) {
    // Works on a copy, so a failed write leaves the remembered problem as it was. The copy brings
    // along what the boxes don't hold, and its fields are overwritten below.
    screens::FileProblem problem = fileProblem_;
    for (int f = 0; f < fieldCount; ++f) {
        problem.fields[static_cast<std::size_t>(f)] =
            fieldBox(static_cast<Field>(f))->text().toStdString();
    }
    const QString failure = writeProblemFileTo(path, std::span(&problem, 1));
    if (!failure.isEmpty()) {
        warn(failure.toStdString());
        return false;
    }
    showFile(path, problem);
    return true;
}

void MainWindow::showFile(const QString& path, const screens::FileProblem& problem) {
    // Made absolute so that one file reached by a relative and by a full path is a single entry in
    // the recent list.
    problemPath_ = QFileInfo(path).absoluteFilePath();
    fileProblem_ = problem;
    setWindowTitle(programCaption() + qs(screens::texts::captionDash) + QFileInfo(path).fileName());
    noteRecent(problemPath_);
}

// Leaves problemPath_ alone, so the next open or save dialog still starts from the last file.
void MainWindow::forgetFile() {
    fileProblem_ = {};
    setWindowTitle(programCaption());
}

QStringList MainWindow::recentProblemFiles() const {
    return programSettings().value(recentKey).toStringList();
}

// Removing before prepending moves a known file to the front instead of listing it twice. With A B
// C D E stored, C gives C A B D E, while a new F gives F A B C D and E falls out.
void MainWindow::noteRecent(const QString& path) {
    QStringList files = recentProblemFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > recentCount) {
        files.removeLast();
    }
    programSettings().setValue(recentKey, files);
    rebuildRecentMenu();
}

void MainWindow::openRecent(const QString& path) {
    // A file gone since is said to be gone once, and leaves the list.
    if (!openProblemPath(path) && !QFileInfo::exists(path)) {
        QStringList files = recentProblemFiles();
        files.removeAll(path);
        programSettings().setValue(recentKey, files);
        rebuildRecentMenu();
    }
}

void MainWindow::rebuildRecentMenu() {
    recentMenu_->clear();
    const QStringList files = recentProblemFiles();
    for (int k = 0; k < files.size() && k < recentCount; ++k) {
        const QString& path = files[k];
        // The first entry reads "&1 " and the path, so the digit is its mnemonic; an ampersand in
        // the path is doubled to be shown as itself. The path is filled in last, so a percent sign
        // in it is not taken for a placeholder.
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(
            QDir::toNativeSeparators(path).replace('&', QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("mrecent%1").arg(k + 1));
        // Captures the path by value, since the list it comes from is gone when the function
        // returns.
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

} // namespace zv::ui
