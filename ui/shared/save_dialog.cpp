#include "ui/shared/save_dialog.h"

#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace zv::ui {
namespace {

bool replaceAllowed(QWidget* parent, const QString& title, const QString& path) {
    QMessageBox box(QMessageBox::Question, title,
                    qs(screens::texts::replaceFile).arg(QDir::toNativeSeparators(path)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("replace"));
    QPushButton* replace = box.addButton(qs(screens::texts::replace), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(qs(screens::texts::cancel), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

// A name without a suffix gets the chosen type's; one that ends in a dot gets it after that
// dot, so that "trail." is saved as "trail.txt", not "trail..txt".
QString completedName(const QString& path, const std::vector<SaveType>& types, std::size_t chosen) {
    if (!QFileInfo(path).suffix().isEmpty() || chosen >= types.size() ||
        types[chosen].suffix.isEmpty()) {
        return path;
    }
    QString stem = path;
    while (stem.endsWith('.') && !QFileInfo(stem.chopped(1)).fileName().isEmpty()) {
        stem.chop(1);
    }
    return stem + '.' + types[chosen].suffix;
}

// Qt's own dialog reads a name with a '"' in it as a list of quoted names: as "a\"c.txt" is
// typed, it selects c.txt in its list, puts that name in the box and returns it, after a
// question about that file only. The name as the user typed it is kept, and taken as the file
// when the box holds what the dialog read out of it.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& title, const std::vector<SaveType>& types)
        : QFileDialog(parent, title), types_(types) {}
    // Called once the dialog is set up; a native dialog has no name box here and reads no quotes.
    void watchTheNameBox() {
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            connect(edit, &QLineEdit::textEdited, this,
                    [this](const QString& text) { typed_ = text; });
        }
    }
    // The file of a name taken as typed, else empty.
    const QString& typedPath() const { return typedPath_; }
    std::size_t chosenType() const {
        const QString filter = selectedNameFilter();
        for (std::size_t i = 0; i < types_.size(); ++i) {
            if (types_[i].filter == filter) {
                return i;
            }
        }
        return 0;
    }

protected:
    void accept() override {
        const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString shown = edit != nullptr ? edit->text() : QString();
        // A name that ends in a dot Qt reads as the folder it stands in.
        const bool trailingDot = shown.endsWith('.') && shown != "." && shown != ".." &&
                                 !shown.endsWith("/.") && !shown.endsWith("/..");
        if (!readAsList(shown) && !trailingDot) {
            QFileDialog::accept();
            return;
        }
        const QString name = trailingDot && !readAsList(shown) ? shown : typed_;
        const QString path = completedName(QDir(directory().absolutePath()).absoluteFilePath(name),
                                           types_, chosenType());
        if (QFileInfo::exists(path) && !replaceAllowed(this, windowTitle(), path)) {
            return;
        }
        typedPath_ = path;
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call): Qt's would read the name anew
    }

private:
    // Whether the box shows what the dialog made of a typed name with quotes: the name itself,
    // or one of the pieces between its quotes.
    bool readAsList(const QString& shown) const {
        if (!typed_.contains('"')) {
            return false;
        }
        if (shown == typed_) {
            return true;
        }
        const QStringList pieces = typed_.split('"');
        return std::any_of(pieces.begin(), pieces.end(), [&shown](const QString& piece) {
            return !piece.trimmed().isEmpty() && piece.trimmed() == shown.trimmed();
        });
    }

    const std::vector<SaveType>& types_;
    QString typed_; // the name box's text as the user last typed it
    QString typedPath_;
};

} // namespace

QString typedName(const QString& path, const std::vector<SaveType>& types, std::size_t chosen) {
    if (chosen >= types.size() || types[chosen].suffix.isEmpty()) {
        return path;
    }
    const QString added = '.' + types[chosen].suffix;
    if (!path.endsWith(added, Qt::CaseInsensitive)) {
        return path;
    }
    QString typed = path.chopped(added.size());
    const QFileInfo typedFile(typed);
    const QString own = typedFile.completeBaseName().isEmpty() ? QString() : typedFile.suffix();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i != chosen && !own.isEmpty() &&
            own.compare(types[i].suffix, Qt::CaseInsensitive) == 0) {
            return typed;
        }
    }
    return path;
}

QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const std::vector<SaveType>& types, std::size_t selected) {
    const QtDialogSettingsKept keptAside;
    SaveDialog dialog(parent, title, types);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveType& type : types) {
        filters << type.filter;
    }
    dialog.setNameFilters(filters);
    if (selected < types.size()) {
        dialog.selectNameFilter(types[selected].filter);
    }
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    dialog.watchTheNameBox();
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (!dialog.typedPath().isEmpty()) {
        return dialog.typedPath();
    }
    if (dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const auto chosen = static_cast<std::size_t>(
        std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    QString path = dialog.selectedFiles().constFirst();
#ifdef Q_OS_WIN
    path = typedName(path, types, chosen);
#endif
    QString completed = completedName(path, types, chosen);
    if (completed != path && QFileInfo::exists(completed) &&
        !replaceAllowed(parent, title, completed)) {
        return {};
    }
    return completed;
}

} // namespace zv::ui
