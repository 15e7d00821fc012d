#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zv {

// What a run needs of an output box: its whole text, read and replaced. CR LF is the line
// break in both directions.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;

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
    void setText(std::string_view text) override { text_.assign(text); }

private:
    std::string text_;
};

} // namespace zv
