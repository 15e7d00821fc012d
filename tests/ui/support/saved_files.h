// What a save wrote, read back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zv::test {

// A file that cannot be read gives bytes no save writes, so that a check against what a save
// should have written fails.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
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
