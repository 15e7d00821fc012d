#pragma once

#include "ui/graph/graph_run.h"

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace zv::ui {

// (moc reads this header: it cannot parse the analysis headers, so none is included here.)
// How stable the last run's answer is: the stability analysis of its problem as short lines a
// student can copy or save, following the main window's runs. Not modal; it only hides on close.
class SensitivityWindow final : public QWidget {
    Q_OBJECT

public:
    explicit SensitivityWindow(QWidget* parent = nullptr);
    ~SensitivityWindow() override;

    // The main window's last run (also a Clear or a refused run): the analysis is made again.
    void showRun(const GraphRun& run);

    // The text as copied and saved (LF; the saved file has CR LF).
    QString text() const { return text_; }
    void copyText() const;
    // "Сохранить…": asks for a file and saves the text there.
    void saveAs();
    // Empty on success, else the Russian reason.
    QString saveTextTo(const QString& path) const;

    QPlainTextEdit* textBox() const { return box_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* saveButton() const { return save_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Its size and place, for the next start.
    void rememberGeometry();

    QPlainTextEdit* box_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    QString text_;
    QString savePath_;
};

} // namespace zv::ui
