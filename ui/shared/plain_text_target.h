#pragma once

#include "core/text_target.h"

#include <QPlainTextEdit>

namespace zv::ui {

class LongLineBox;

// Lets the run write into a text box. Qt keeps paragraphs, not CR LF: the breaks are turned
// back into CR LF on reading, so the run reads what it wrote.
class PlainTextTarget final : public TextTarget {
public:
    explicit PlainTextTarget(QPlainTextEdit* edit) : edit_(edit) {}
    explicit PlainTextTarget(LongLineBox* box) : box_(box) {}
    std::string text() const override;
    void setText(std::string text) override;

private:
    QPlainTextEdit* edit_ = nullptr;
    LongLineBox* box_ = nullptr;
};

} // namespace zv::ui
