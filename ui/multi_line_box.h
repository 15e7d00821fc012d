#pragma once

#include <QPlainTextEdit>

namespace zv::ui {

// The program's multi-line text box. Every multi-line box of the program is one of these, so
// that a paste or a drop that Qt cannot read is turned away before Qt reads it.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineBox(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace zv::ui
