#pragma once

#include "core/text_target.h"

#include <QPlainTextEdit>

namespace zv::ui {

// Puts a run's text into a text box. Qt keeps paragraphs, not CR LF: the breaks become
// paragraph ends.
class PlainTextTarget final : public TextTarget {
public:
    explicit PlainTextTarget(QPlainTextEdit* edit) : edit_(edit) {}
    void setText(std::string text) override;

private:
    QPlainTextEdit* edit_;
};

} // namespace zv::ui
