#pragma once

// What a user does to a text box and what they can see of it and its cursor, for window tests
// that do the same to one of the program's boxes and to a plain QPlainTextEdit and compare them.
#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QList>
#include <QPoint>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QtTest>
#include <cstdlib>

namespace zv::test {

inline QString plainLines(QString text) {
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = QLatin1Char('\n');
        }
    }
    return text;
}

// What a user can see of a box and its cursor. The cursor's place on the screen is compared
// where it is in sight, to a pixel: with the top line inside a paragraph of several lines Qt
// places the view by that line's ink rather than by its whole height, a fraction of a pixel
// higher.
struct Seen {
    int position = 0;
    int anchor = 0;
    QString selected;
    bool cursorShown = false;
    QPoint cursor;
    int scroll = 0;
    int scrollMax = 0;
    int pageStep = 0;
    int topLeft = 0; // the character shown at the top left corner

    bool operator==(const Seen& o) const {
        return position == o.position && anchor == o.anchor && selected == o.selected &&
               cursorShown == o.cursorShown &&
               (!cursorShown ||
                (cursor.x() == o.cursor.x() && std::abs(cursor.y() - o.cursor.y()) <= 1)) &&
               scroll == o.scroll && scrollMax == o.scrollMax && pageStep == o.pageStep &&
               topLeft == o.topLeft;
    }
};

template <class Box>
Seen seen(Box* e) {
    QTest::qWait(1);
    const QTextCursor c = e->textCursor();
    const QScrollBar* bar = e->verticalScrollBar();
    const QRect cursor = e->cursorRect();
    return {c.position(),
            c.anchor(),
            plainLines(c.selectedText()),
            e->viewport()->rect().contains(cursor.center()),
            cursor.topLeft(),
            bar->value(),
            bar->maximum(),
            bar->pageStep(),
            e->cursorForPosition(QPoint(2, 2)).position()};
}

inline QByteArray describe(const Seen& s) {
    return QStringLiteral("cursor %1 anchor %2 at (%3, %4)%5 scroll %6 of %7 page %8 top %9 "
                          "selection of %10")
        .arg(s.position)
        .arg(s.anchor)
        .arg(s.cursor.x())
        .arg(s.cursor.y())
        .arg(s.cursorShown ? "" : " out of sight")
        .arg(s.scroll)
        .arg(s.scrollMax)
        .arg(s.pageStep)
        .arg(s.topLeft)
        .arg(s.selected.size())
        .toUtf8();
}

// Keys as (key | modifiers) numbers, so that a row can list them.
using Keys = QList<int>;

inline void press(QWidget* w, const Keys& keys) {
    for (const int k : keys) {
        const QKeyCombination key = QKeyCombination::fromCombined(k);
        QTest::keyClick(w, key.key(), key.keyboardModifiers());
    }
}

// Text as a keyboard types it, letters of any script.
inline void type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &up);
    }
}

inline Keys times(int n, int key) {
    return Keys(n, key);
}

inline const int ctrl = static_cast<int>(Qt::ControlModifier);
inline const int shift = static_cast<int>(Qt::ShiftModifier);

} // namespace zv::test

// Also the cursor's height to the pixel, for a box that places its view as Qt's does.
namespace zv::test {
inline bool sameExactly(const Seen& a, const Seen& b) {
    return a == b && (!a.cursorShown || a.cursor.y() == b.cursor.y());
}
} // namespace zv::test

// Fails the test where `box` and `plain` differ in what a user sees, naming `step`.
#define COMPARE_SEEN(box, plain, step)                                                             \
    do {                                                                                           \
        const zv::test::Seen inBox = zv::test::seen(box);                                          \
        const zv::test::Seen inPlain = zv::test::seen(plain);                                      \
        QVERIFY2(inBox == inPlain, QByteArray(step) + ": box " + zv::test::describe(inBox) +       \
                                       "; plain " + zv::test::describe(inPlain));                  \
    } while (false)

// The same, with the cursor's height compared to the pixel.
#define COMPARE_SEEN_EXACTLY(box, plain, step)                                                     \
    do {                                                                                           \
        const zv::test::Seen inBox = zv::test::seen(box);                                          \
        const zv::test::Seen inPlain = zv::test::seen(plain);                                      \
        QVERIFY2(zv::test::sameExactly(inBox, inPlain),                                            \
                 QByteArray(step) + ": box " + zv::test::describe(inBox) + "; plain " +            \
                     zv::test::describe(inPlain));                                                 \
    } while (false)
