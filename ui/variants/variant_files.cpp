/*
 * Turns a set of keyed variants into four files held in memory, then writes them into a folder as
 * a group. Both PDFs go through pdfOf, which owns the document and calls a page maker once per
 * variant. The page makers stack blocks downwards: a text call returns the y where the next block
 * starts, and the grid or graph takes the room left at the bottom. A PDF that could not be made
 * travels on as empty bytes, which writeVariantSet looks for before it touches the folder.
 */
#include "ui/variants/variant_files.h"

#include "analysis/run_facts.h"
#include "core/run_command.h"
#include "core/text_target.h"
#include "screens/variant_texts.h"
#include "ui/graph/graph_export.h"
#include "ui/graph/graph_picture.h"
#include "ui/shared/pdf_page.h"
#include "ui/shared/print_font.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>

namespace zv::ui {
namespace {

namespace t = screens::variant_texts;

QFont pageFont(double points, bool bold = false) {
    QFont font = printFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Writes text at y across the page and returns the y below it.
double writeText(QPainter& painter, const QRectF& page, double y, const QString& text,
                 const QFont& font) {
    // The font is set first because boundingRect measures with the painter's current font.
    // Measuring and drawing share the same room and flags, so the returned bottom matches the
    // wrapped text as drawn.
    painter.setFont(font);
    const QRectF room(page.left(), y, page.width(), page.bottom() - y);
    const QRectF used = painter.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text);
    painter.drawText(room, Qt::AlignLeft | Qt::TextWordWrap, text);
    return used.bottom();
}

// The top of every page: the variant's number and the set's seed.
double pageTop(QPainter& painter, const QRectF& page, int number, std::uint32_t seed) {
    const QString n = QString::number(number);
    double y = writeText(painter, page, page.top(), qs(t::pageHeading).arg(n), pageFont(16, true));
    y = writeText(painter, page, y, qs(t::pageSeed).arg(QString::number(seed)), pageFont(9));
    // The gap below the heading is 0.15 inch in device units, for example 180 units at 1200 dpi.
    return y + painter.device()->logicalDpiY() * 0.15;
}

// The empty grid, with a number at every line but those too close to the last one numbered.
void drawGrid(QPainter& painter, const QRectF& room, const Parameters& p) {
    const screens::TaskGrid grid = screens::taskGrid(p);
    const int x1lo = grid.x1low;
    const int x1hi = grid.x1high;
    const int x2lo = grid.x2low;
    const int x2hi = grid.x2high;
    const double label = painter.device()->logicalDpiX() * 0.3;
    // The smaller of the two fits keeps the cells square and the grid inside the room both ways.
    // With a room of 700 by 500, a label strip of 20 and both ranges 10 long, the fits are 68 and
    // 48, so a cell is 48.
    const double cell =
        std::min((room.width() - label) / (x1hi - x1lo), (room.height() - label) / (x2hi - x2lo));
    // The lower left corner of the grid, the point (x1lo, x2lo), not the zero point. Device y
    // grows downwards, so the function below subtracts x2.
    const QPointF origin(room.left() + label, room.top() + cell * (x2hi - x2lo));
    const auto at = [&](double x1, double x2) {
        return QPointF(origin.x() + (x1 - x1lo) * cell, origin.y() - (x2 - x2lo) * cell);
    };
    painter.setFont(pageFont(7));
    const double dpi = painter.device()->logicalDpiX();
    // Keeps numbered lines at least 0.2 inch apart: at 1200 dpi with cells of 100 units, 240 / 100
    // rounds up to 3 and one line in three gets a number.
    const int every = std::max(1, static_cast<int>(std::ceil(dpi * 0.2 / cell)));
    for (int x1 = x1lo; x1 <= x1hi; ++x1) {
        painter.setPen(QPen(x1 == 0 ? Qt::black : QColor(170, 170, 170), x1 == 0 ? dpi / 100 : 0));
        painter.drawLine(at(x1, x2lo), at(x1, x2hi));
        // Counted from the low end, not from zero: from -5 with a step of 3 the numbers are -5,
        // -2, 1, 4, so zero itself may go unnumbered.
        if ((x1 - x1lo) % every == 0) {
            painter.setPen(Qt::black);
            // Two cells wide and started one cell to the left, so the number is centred under its
            // line.
            painter.drawText(QRectF(at(x1, x2lo) - QPointF(cell, 0), QSizeF(2 * cell, label)),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(x1));
        }
    }
    for (int x2 = x2lo; x2 <= x2hi; ++x2) {
        painter.setPen(QPen(x2 == 0 ? Qt::black : QColor(170, 170, 170), x2 == 0 ? dpi / 100 : 0));
        painter.drawLine(at(x1lo, x2), at(x1hi, x2));
        if ((x2 - x2lo) % every == 0) {
            painter.setPen(Qt::black);
            painter.drawText(
                QRectF(at(x1lo, x2) - QPointF(label, cell), QSizeF(label * 0.9, 2 * cell)),
                Qt::AlignRight | Qt::AlignVCenter, QString::number(x2));
        }
    }
    painter.setPen(Qt::black);
    painter.setFont(pageFont(9, true));
    // The axis names are placed from the zero lines, so they meet the grid's edge only when both
    // ranges contain 0.
    painter.drawText(QRectF(at(x1hi, 0) - QPointF(0, label), QSizeF(label * 2, label)),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral(" x1"));
    painter.drawText(QRectF(at(0, x2hi) - QPointF(label * 2, 0), QSizeF(label * 1.9, label)),
                     Qt::AlignRight | Qt::AlignTop, QStringLiteral("x2 "));
}

// The graph of the problem as the graph window draws it, the whole range fitted.
void drawGraph(QPainter& painter, const QRectF& room, const Parameters& p) {
    ProblemState state;
    // Assigns only the Parameters base of the state; its other members keep their defaults until
    // runCommand works on them.
    static_cast<Parameters&>(state) = p;
    StringTarget report;
    StringTarget answer;
    // The settings keep every variant's arithmetic inside 16 bits, so the run goes through.
    runCommand(state, report, answer);
    const GraphPicture picture(analysis::RunFacts::solved(state));
    const QSize size = savedPictureSize;
    PlotView view;
    view.setSize(QSizeF(size));
    view.fit(picture.home());
    const double scale = std::min(room.width() / size.width(), room.height() / size.height());
    // Centred across the room and kept at its top. A 500 by 400 picture in a room of 1000 by 600
    // is scaled by 1.5 to 750 by 600 and moved 125 to the right.
    const QRectF frame(QPointF(room.left() + (room.width() - size.width() * scale) / 2, room.top()),
                       QSizeF(size.width() * scale, size.height() * scale));
    painter.save();
    // Moved before it is scaled, so the offset counts in page units. From here to restore() the
    // painter works in the picture's own pixels, the clip included.
    painter.translate(frame.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    QFont font = printFont();
    // A pixel size, so the text grows with the scaled picture; a point size would bring in the
    // printer's resolution as well.
    font.setPixelSize(15);
    paintGraph(painter, picture, view, font, std::nullopt);
    painter.restore();
    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

using PageMaker = std::function<void(QPainter&, const QRectF&, const screens::KeyedVariant&, int)>;

// Makes one page per variant, numbered from 1, and returns empty bytes when the painter cannot
// begin, add a page or end. The painter is declared last, so on an early return it is destroyed
// before the writer and the buffer it draws into.
QByteArray pdfOf(const std::vector<screens::KeyedVariant>& variants, const QString& title,
                 const PageMaker& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    layOutPdfPage(pdf, title);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return {};
    }
    const QRectF area(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // The document opens with its first page already there, so a new one is asked for only
        // from the second variant on.
        if (i > 0 && !pdf.newPage()) {
            return {};
        }
        page(painter, area, variants[i], static_cast<int>(i) + 1);
    }
    // The painter has to end before the bytes are read, since ending it is what completes the
    // document in the buffer.
    if (!painter.end()) {
        return {};
    }
    // Qt stamps the document with the time it was written, the one byte that would make two
    // sets of the same seed differ; a fixed date of the same length keeps every offset valid.
    const QByteArray mark = "/CreationDate (D:";
    const QByteArray fixed = "20000101000000Z";
    const qsizetype at = bytes.indexOf(mark);
    // Replaced only if the closing bracket stands exactly 15 characters after the mark, the length
    // of the fixed date. With the 17-character mark found at 100, the bracket must be at 132;
    // otherwise the bytes stay as they are.
    if (at >= 0 && bytes.indexOf(')', at) == at + mark.size() + fixed.size()) {
        bytes.replace(at + mark.size(), fixed.size(), fixed);
    }
    return bytes;
}

QString joined(const QStringList& names) {
    return names.isEmpty()
               ? qs(t::noneWord)
               : QStringLiteral("«") + names.join(QStringLiteral("», «")) + QStringLiteral("»");
}

} // namespace

QByteArray tasksPdf(const std::vector<screens::KeyedVariant>& variants, std::uint32_t seed) {
    return pdfOf(
        variants, qs(t::tasksTitle),
        [seed](QPainter& painter, const QRectF& page, const screens::KeyedVariant& v, int n) {
            double y = pageTop(painter, page, n, seed);
            y = writeText(painter, page, y, qs(t::taskHeading), pageFont(11));
            y = writeText(painter, page, y, problemText(v.problem), pageFont(13));
            y += page.height() * 0.02;
            y = writeText(painter, page, y, qs(t::gridHeading), pageFont(11));
            y += page.height() * 0.01;
            drawGrid(painter, QRectF(page.left(), y, page.width(), page.bottom() - y), v.problem);
        });
}

QByteArray answersPdf(const std::vector<screens::KeyedVariant>& variants, std::uint32_t seed) {
    return pdfOf(
        variants, qs(t::answersTitle),
        [seed](QPainter& painter, const QRectF& page, const screens::KeyedVariant& v, int n) {
            double y = pageTop(painter, page, n, seed);
            y = writeText(painter, page, y, problemText(v.problem), pageFont(11));
            y += page.height() * 0.015;
            QStringList lines;
            for (const std::string& line : screens::answerLines(v)) {
                lines << qs(line);
            }
            y = writeText(painter, page, y, lines.join('\n'), pageFont(11));
            y += page.height() * 0.02;
            // The graph takes what the answer lines leave, so a longer answer makes a smaller
            // graph.
            drawGraph(painter, QRectF(page.left(), y, page.width(), page.bottom() - y), v.problem);
        });
}

std::vector<VariantFile> variantFiles(const std::vector<screens::KeyedVariant>& variants,
                                      std::uint32_t seed) {
    std::vector<Parameters> problems;
    problems.reserve(variants.size());
    for (const screens::KeyedVariant& v : variants) {
        problems.push_back(v.problem);
    }
    const std::string table = screens::answerTable(variants);
    const std::string file = screens::variantProblemFile(problems, seed);
    // writeVariantSet reports failures by position in this list, and existingVariantFiles names
    // the same four files, so a file added here must be added there too. An empty PDF keeps its
    // place so that it can be named in the message.
    return {
        {qs(t::problemsFile), QByteArray(file.data(), static_cast<qsizetype>(file.size()))},
        {qs(t::tasksFile), tasksPdf(variants, seed)},
        {qs(t::answersFile), answersPdf(variants, seed)},
        {qs(t::tableFile), QByteArray(table.data(), static_cast<qsizetype>(table.size()))},
    };
}

QStringList existingVariantFiles(const QString& folder) {
    QStringList names;
    for (const std::string_view name :
         {t::problemsFile, t::tasksFile, t::answersFile, t::tableFile}) {
        if (QFileInfo::exists(QDir(folder).filePath(qs(name)))) {
            names << qs(name);
        }
    }
    return names;
}

VariantWrite writeVariantSet(const QString& folder, const std::vector<VariantFile>& files) {
    VariantWrite result;
    const QDir dir(folder);
    for (const VariantFile& file : files) {
        // Looked for before anything is written: one empty file gives up the whole set, the folder
        // stays as it was, and the message lists the full set as not tried.
        if (file.bytes.isEmpty()) {
            QStringList all;
            for (const VariantFile& f : files) {
                all << f.name;
            }
            result.failure = qs(t::notMade).arg(file.name) + ' ' + qs(t::notTried).arg(joined(all));
            return result;
        }
    }
    // Written at once on the caller's thread: the files are made already, and a set of a
    // hundred variants is about 1.5 MB, written in some milliseconds. Together: a set cut
    // short would leave the old set's files half replaced.
    std::vector<BytesToSave> together;
    together.reserve(files.size());
    for (const VariantFile& file : files) {
        together.push_back({dir.filePath(file.name), file.bytes});
    }
    const SavedTogether saved = saveTogether(together, qs(t::fileNotWritten));
    // A negative index means that no file failed; only then is the list of written names filled.
    if (saved.failed < 0) {
        for (const VariantFile& file : files) {
            result.written << file.name;
        }
        return result;
    }
    QStringList untried;
    // Saving stops at the first failure, so the files after it are the untried ones: with index 1
    // of four files, those at 2 and 3.
    for (std::size_t k = static_cast<std::size_t>(saved.failed) + 1; k < files.size(); ++k) {
        untried << files[k].name;
    }
    result.failure = saved.failure;
    if (!untried.isEmpty()) {
        result.failure += ' ' + qs(t::notTried).arg(joined(untried));
    }
    return result;
}

} // namespace zv::ui
