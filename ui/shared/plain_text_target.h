#pragma once

#include "core/text_target.h"

#include <QPlainTextEdit>

namespace zv::ui {

// Lets the run write into a text box. Qt keeps paragraphs, not CR LF: the breaks are turned
// back into CR LF on reading, so the run reads what it wrote.
class PlainTextTarget final : public TextTarget {
public:
    explicit PlainTextTarget(QPlainTextEdit* edit) : edit_(edit) {}
    std::string text() const override;
    void setText(std::string text) override;

private:
    QPlainTextEdit* edit_;
};

} // namespace zv::ui
