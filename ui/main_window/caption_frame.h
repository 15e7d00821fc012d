#pragma once

#include <QWidget>

namespace zv::ui {

// A frame drawn as the classic desktop draws one: an etched border that starts half a caption below
// the top, the caption on it, and the frame's colour over the whole rectangle. Unlike QGroupBox it
// reserves no room for the caption, so controls keep their places.
class CaptionFrame final : public QWidget {
    Q_OBJECT

public:
    CaptionFrame(const QString& caption, QWidget* parent);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace zv::ui
