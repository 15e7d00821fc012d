// The labels of a window whose text stands out from its background by less than the least
// contrast a reader needs (4.5 : 1), each with its colours.
#pragma once

#include "ui/graph/graph_painter.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace zv::test {

inline QStringList faintLabels(const QWidget* window) {
    QStringList faint;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QPalette::ColorGroup group =
            label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor text = label->palette().color(group, label->foregroundRole());
        const QColor back = label->palette().color(group, label->backgroundRole());
        if (ui::contrastRatio(text, back) < 4.5) {
            faint << label->text() + QStringLiteral(": %1 on %2").arg(text.name(), back.name());
        }
    }
    return faint;
}

} // namespace zv::test
