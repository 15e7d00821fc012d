// What a save wrote, read back, and the old files a test puts in its way.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace zv::test {

// A file that cannot be read gives bytes no save writes, so that a check against what a save
// should have written fails.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A file a save is to write over or leave alone, written around the program's own saving.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The pages of a PDF as Qt's writer and others mark them; "/Type /Pages" is the tree, not a page.
inline qsizetype pdfPageCount(const QByteArray& pdf) {
    qsizetype pages = 0;
    for (const char* mark : {"/Type /Page\n", "/Type /Page\r", "/Type /Page>", "/Type /Page "}) {
        pages += pdf.count(mark);
    }
    return pages;
}

} // namespace zv::test
