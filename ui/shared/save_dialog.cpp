#include "ui/shared/save_dialog.h"

#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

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
    QFileDialog dialog(parent, title);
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const auto chosen = static_cast<std::size_t>(
        std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    QString path = dialog.selectedFiles().constFirst();
#ifdef Q_OS_WIN
    path = typedName(path, types, chosen);
#endif
    if (QFileInfo(path).suffix().isEmpty() && chosen < types.size() &&
        !types[chosen].suffix.isEmpty()) {
        path += '.' + types[chosen].suffix;
        if (QFileInfo::exists(path) && !replaceAllowed(parent, title, path)) {
            return {};
        }
    }
    return path;
}

} // namespace zv::ui
