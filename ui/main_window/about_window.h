#pragma once

#include <QDialog>

namespace zv::ui {

// The About window: title, version and what the program is for. Parentless and not modal; it
// outlives the main window, and the program ends when the last of the two closes.
class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zv::ui
