#pragma once

#include <string>
#include <utility>

namespace zv {

// What a run needs of an output box: its whole text, replaced, with CR LF as the line break. A
// finished text is handed over whole (moved in), so that a target keeping UTF-8 need not copy it.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void setText(std::string text) = 0;

protected:
    TextTarget() = default;
    TextTarget(const TextTarget&) = default;
    TextTarget& operator=(const TextTarget&) = default;
};

// A target that is just a string: the boxes of the window-less model, tests and benchmarks.
class StringTarget final : public TextTarget {
public:
    StringTarget() = default;
    explicit StringTarget(std::string text) : text_(std::move(text)) {}
    void setText(std::string text) override { text_ = std::move(text); }
    // The text itself, without a copy.
    const std::string& view() const { return text_; }

private:
    std::string text_;
};

} // namespace zv
