#pragma once

#include <string>
#include <utility>

namespace zv {

// What a run needs of an output box: its whole text, read and replaced. CR LF is the line
// break in both directions. A finished text is handed over whole (moved in), so that a target
// keeping UTF-8 need not copy it.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string text) = 0;

protected:
    TextTarget() = default;
    TextTarget(const TextTarget&) = default;
    TextTarget& operator=(const TextTarget&) = default;
};

// A target that is just a string, for tests and benchmarks.
class StringTarget final : public TextTarget {
public:
    StringTarget() = default;
    explicit StringTarget(std::string text) : text_(std::move(text)) {}
    std::string text() const override { return text_; }
    void setText(std::string text) override { text_ = std::move(text); }
    // The text itself, without a copy.
    const std::string& view() const { return text_; }

private:
    std::string text_;
};

} // namespace zv
