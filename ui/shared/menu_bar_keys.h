#pragma once

#include <QObject>

class QAction;
class QMenuBar;

namespace zv::ui {

// Keys for a command that sits directly on the menu bar. Reached with Left or Right from an
// open menu, such a command is highlighted, but Qt gives the menu bar the keys only when it was
// entered with Alt; otherwise Return went to the focused box. While the highlight stays on the
// command, Return, Enter, Esc, Left and Right go to the menu bar, which then acts as it does
// after Alt.
class MenuBarCommandKeys final : public QObject {
    Q_OBJECT

public:
    explicit MenuBarCommandKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onHovered(QAction* action);
    void disarm();

    QMenuBar* bar_;
    bool armed_ = false;
};

} // namespace zv::ui
