/*
 * Renders a graph into the bytes of a PNG, SVG, JPEG or PDF file and saves them under a path whose
 * suffix chooses the format. One table describes the formats, and canWrite filters it for
 * everything offered or accepted. Both ways of saving find the format first and then call
 * renderGraph, which builds the whole file in memory through the graph's own paint. An empty byte
 * array means failure throughout, and the savers turn it into a message.
 */
#include "ui/graph/graph_export.h"

#include "screens/graph_handout.h"
#include "screens/graph_texts.h"
#include "screens/problem_text.h"
#include "screens/shared_texts.h"
#include "ui/shared/pdf_page.h"
#include "ui/shared/print_font.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>

#if ZENTRAVIK_HAS_SVG
#include <QSvgGenerator>
#endif

namespace zv::ui {
namespace {

// What the saved graph says: the graph's texts, as Qt strings.
namespace words {
const QString notSaved = qs(screens::graph_texts::pictureNotSaved);
const QString problem = qs(screens::graph_texts::problemHeading);
const QString noProblem = qs(screens::graph_texts::noProblem);
const QString unknownFormat = qs(screens::graph_texts::unknownFormat);
const QString cannotMake = qs(screens::graph_texts::cannotMake);
} // namespace words

struct FormatInfo {
    PictureFormat format;
    const char* name;
    // Lower case and without the dot; the first one is what pictureSuffix returns.
    QStringList suffixes;
    std::string_view filter;
};

// The order of the rows is the order of the formats, the filters and the names in the note. The
// first row also serves as infoOf's fallback.
const std::array<FormatInfo, 4>& formatTable() {
    static const std::array<FormatInfo, 4> table{{
        {PictureFormat::png, "PNG", {QStringLiteral("png")}, screens::graph_texts::pngFilter},
        {PictureFormat::svg, "SVG", {QStringLiteral("svg")}, screens::graph_texts::svgFilter},
        {PictureFormat::jpeg,
         "JPEG",
         {QStringLiteral("jpg"), QStringLiteral("jpeg")},
         screens::graph_texts::jpegFilter},
        {PictureFormat::pdf, "PDF", {QStringLiteral("pdf")}, screens::graph_texts::pdfFilter},
    }};
    return table;
}

bool canWrite(PictureFormat format) {
    switch (format) {
    case PictureFormat::svg:
        // The macro has to be defined even when it is 0: the #if blocks read a missing macro as 0,
        // but this expression would not compile.
        return ZENTRAVIK_HAS_SVG != 0;
    case PictureFormat::jpeg:
        // A plugin of Qt's, which a copy of the program may lack.
        return QImageWriter::supportedImageFormats().contains("jpeg");
    case PictureFormat::png:
    case PictureFormat::pdf:
        return true;
    }
    return false;
}

const FormatInfo& infoOf(PictureFormat format) {
    for (const FormatInfo& info : formatTable()) {
        if (info.format == format) {
            return info;
        }
    }
    return formatTable().front();
}

// What PNG, SVG and JPEG carry as text beside the picture.
QString description(const GraphExport& graph) {
    return qs(screens::pictureDescription(graph.problem, graph.verdicts.toStdString()));
}

// The plot's font sized in the window's pixels, as the picture's coordinates are.
QFont pixelFont(const QFont& font) {
    QFont sized(font);
    // QFontInfo gives a pixel size even for a font set in points, whose own pixelSize() is -1. The
    // lower limit of 1 is there because setPixelSize rejects zero and below.
    sized.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return sized;
}

QByteArray raster(const GraphExport& graph, const char* format) {
    // A graph of 800 by 600 at ratio 2 becomes 1600 by 1200 pixels, while the ratio set on the
    // image lets paint go on working in 800 by 600.
    QImage image(graph.size * graph.pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(graph.pixelRatio);
    // A new QImage has undefined contents, so whatever paint leaves untouched needs this white.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is given its texts and written.
        QPainter painter(&image);
        graph.paint(painter, graph.font);
    }
    image.setText(QStringLiteral("Title"), graph.title);
    image.setText(QStringLiteral("Description"), description(graph));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (std::string_view(format) == "jpeg") {
        writer.setQuality(92); // lines and small text stay clean
    }
    return writer.write(image) ? bytes : QByteArray();
}

#if ZENTRAVIK_HAS_SVG
QByteArray vector(const GraphExport& graph) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(graph.size);
    // The view box equals the size, so one unit of the drawing is one pixel of the graph.
    generator.setViewBox(QRect(QPoint(0, 0), graph.size));
    // The size is written in millimetres; at 90 dots per inch Qt reads it back as pixels.
    generator.setResolution(90);
    // Qt writes both into the XML as they are: a "<=" would end the file's validity.
    generator.setTitle(graph.title.toHtmlEscaped());
    generator.setDescription(description(graph).toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&generator)) {
        return {};
    }
    // Sized in pixels, as a size in points would be converted by the generator's resolution and no
    // longer match the graph's coordinates.
    graph.paint(painter, pixelFont(graph.font));
    // The generator writes the document out when the painter ends, so the bytes are complete only
    // after end() has succeeded.
    return painter.end() ? bytes : QByteArray();
}
#endif

QFont handoutFont(double points, bool bold = false) {
    QFont font = printFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The handout: one A4 page with the problem, the picture, the verdicts and the legend, laid
// out by the rules the page's printed handout follows too.
QByteArray handout(const GraphExport& graph) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // Laid out before the painter begins, so that the first page has this layout and the width and
    // height read below are its own.
    layOutPdfPage(pdf, graph.title);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return {};
    }
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    const screens::GraphHandout sheet = screens::graphHandout(
        graph.problem, utf8(graph.verdicts), utf8(graph.legend), utf8(graph.stability));
    const auto& blocks = sheet.blocks;
    const auto textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // In dots, like all the page's measures: at 600 dots per inch, a gap of 0.1 inch would be 60.
    const double gap = pdf.resolution() * screens::handoutGapInches;
    // renderGraph has turned away empty sizes, so the width is not zero.
    const double aspect = static_cast<double>(graph.size.height()) / graph.size.width();

    // Filled by measure and read by drawBlock, both by the block's index; blocks must therefore
    // not outnumber these three slots.
    std::array<double, 3> headingHeights{};
    std::array<double, 3> textHeights{};
    // Returns the height all the texts take at a given size, with bold headings one point larger,
    // and leaves each block's heights in the arrays. A block without text costs neither heading
    // nor gap, and drawBlock skips it likewise.
    const auto measure = [&](double points) {
        double used = 0;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i].text.empty()) {
                continue;
            }
            painter.setFont(handoutFont(points + 1, true));
            headingHeights[i] =
                painter.boundingRect(page, textFlags, qs(blocks[i].heading)).height();
            painter.setFont(handoutFont(points));
            textHeights[i] = painter.boundingRect(page, textFlags, qs(blocks[i].text)).height();
            used += headingHeights[i] + textHeights[i] + gap;
        }
        return used;
    };
    const screens::HandoutFit fit =
        screens::fitHandout(page.width(), page.height(), gap, aspect, measure);
    // The heights at the size chosen, whichever size was measured last.
    measure(fit.points);

    // The top edge of whatever is drawn next; each block and the picture move it down by their
    // height and a gap.
    double y = 0;
    const auto drawBlock = [&](std::size_t i) {
        if (blocks[i].text.empty()) {
            return;
        }
        painter.setPen(Qt::black);
        painter.setFont(handoutFont(fit.points + 1, true));
        painter.drawText(QRectF(0, y, page.width(), headingHeights[i]), textFlags,
                         qs(blocks[i].heading));
        y += headingHeights[i];
        painter.setFont(handoutFont(fit.points));
        painter.drawText(QRectF(0, y, page.width(), textHeights[i]), textFlags, qs(blocks[i].text));
        y += textHeights[i] + gap;
    };
    drawBlock(0);

    // The smaller ratio keeps the proportions within both limits: 800 by 600 on a page 4000 wide
    // with a height of 2400 allowed gives min(5, 4) = 4, so it is drawn 3200 by 2400 with 400 free
    // on either side.
    const double scale =
        std::min(page.width() / graph.size.width(), fit.pictureHeight / graph.size.height());
    const QSizeF drawn(graph.size.width() * scale, graph.size.height() * scale);
    const QRectF frame(QPointF((page.width() - drawn.width()) / 2, y), drawn);
    painter.save();
    painter.translate(frame.topLeft());
    painter.scale(scale, scale);
    // Set after scaling, so it is in the graph's units; it keeps strokes that run past the plot's
    // edge off the texts around it.
    painter.setClipRect(QRect(QPoint(0, 0), graph.size));
    QFont font = printFont(pixelFont(graph.font));
    // A wide graph is shrunk more to fit the page, so its letters grow to make up for it: at twice
    // handoutPictureTextWidth, 12 pixels become 24. Narrower graphs keep their size.
    font.setPixelSize(qRound(font.pixelSize() *
                             std::max(1.0, graph.size.width() / screens::handoutPictureTextWidth)));
    graph.paint(painter, font);
    painter.restore();
    // Back in page units after restore(). A pen of width 0 draws the thinnest line at any scale,
    // and without a brush the frame does not cover the picture.
    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    y = frame.bottom() + gap;

    drawBlock(1);
    drawBlock(2);
    // newPage is reached only when there is text for it, so no blank page is added; if it fails,
    // this part is left out.
    if (!sheet.stability.text.empty() && pdf.newPage()) {
        // A page of its own: its lines are too many to share one with the picture.
        const QString heading = qs(sheet.stability.heading);
        const QString text = qs(sheet.stability.text);
        // The function given here tells whether heading, gap and text fit the page at a size. It
        // changes the painter's font as it measures, so the fonts are set anew before drawing.
        const double size = screens::stabilityPoints([&](double points) {
            painter.setFont(handoutFont(points));
            const double lines = painter.boundingRect(page, textFlags, text).height();
            painter.setFont(handoutFont(points + 1, true));
            return painter.boundingRect(page, textFlags, heading).height() + gap + lines <=
                   page.height();
        });
        painter.setPen(Qt::black);
        painter.setFont(handoutFont(size + 1, true));
        const QRectF head = painter.boundingRect(page, textFlags, heading);
        painter.drawText(head, textFlags, heading);
        painter.setFont(handoutFont(size));
        painter.drawText(page.adjusted(0, head.height() + gap, 0, 0), textFlags, text);
    }
    return painter.end() ? bytes : QByteArray();
}

} // namespace

std::vector<PictureFormat> pictureFormats() {
    std::vector<PictureFormat> formats;
    for (const FormatInfo& info : formatTable()) {
        if (canWrite(info.format)) {
            formats.push_back(info.format);
        }
    }
    return formats;
}

// Only the last suffix counts, in any case: "plot.v2.JPG" is read as "jpg". A name without a
// suffix gives nullopt, and so does a known format that cannot be written here.
std::optional<PictureFormat> pictureFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatInfo& info : formatTable()) {
        if (info.suffixes.contains(suffix) && canWrite(info.format)) {
            return info.format;
        }
    }
    return std::nullopt;
}

// Entry i belongs to entry i of pictureFormats.
QStringList pictureFilters() {
    QStringList filters;
    for (PictureFormat format : pictureFormats()) {
        filters << qs(infoOf(format).filter);
    }
    return filters;
}

QString pictureSuffix(PictureFormat format) {
    return infoOf(format).suffixes.front();
}

QString pictureFormatsNote() {
    QStringList names;
    QStringList suffixes;
    for (PictureFormat format : pictureFormats()) {
        names << QString::fromLatin1(infoOf(format).name);
        suffixes << infoOf(format).suffixes;
    }
    // Joining puts a dot before each suffix but the first, as in "png, .svg, .jpg"; the first dot
    // has to come from the text itself.
    return words::unknownFormat.arg(names.join(QStringLiteral(", ")),
                                    suffixes.join(QStringLiteral(", .")));
}

QString problemText(const Parameters& q) {
    return qs(screens::problemText(q));
}

QByteArray renderGraph(const GraphExport& graph, PictureFormat format) {
    // An empty size has to stop here: handout divides by the width and the height.
    if (!canWrite(format) || graph.size.isEmpty()) {
        return {};
    }
    switch (format) {
    case PictureFormat::png:
        return raster(graph, "png");
    case PictureFormat::jpeg:
        return raster(graph, "jpeg");
    case PictureFormat::svg:
#if ZENTRAVIK_HAS_SVG
        return vector(graph);
#else
        return {};
#endif
    case PictureFormat::pdf:
        return handout(graph);
    }
    return {};
}

namespace {

QString refusedSave(const QString& path, const QString& reason) {
    // The three values go in by a single arg() call, so a "%1" or "%3" inside a path is not
    // mistaken for a place to fill.
    return qs(screens::texts::notSavedInto)
        .arg(words::notSaved, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
}

} // namespace

QString saveGraph(const GraphExport& graph, const QString& path) {
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    if (!format) {
        return refusedSave(path, pictureFormatsNote());
    }
    const QByteArray bytes = renderGraph(graph, *format);
    if (bytes.isEmpty()) {
        return refusedSave(path, words::cannotMake);
    }
    return saveBytes(path, words::notSaved, bytes);
}

SaveOutcome saveGraphInBackground(QWidget* parent, const GraphExport& graph, const QString& path) {
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    // Refused at once, before any worker is started.
    if (!format) {
        return {false, refusedSave(path, pictureFormatsNote())};
    }
    // The picture is made on the worker too, whole in memory: a few megabytes at most, as its
    // size is fixed whatever the window's.
    return saveFileInBackground(
        parent, path, words::notSaved,
        [graph, format = *format](SaveStream& stream) {
            const QByteArray bytes = renderGraph(graph, format);
            if (bytes.isEmpty()) {
                stream.refuse(words::cannotMake);
                return;
            }
            // Blocks of 1 MiB, so that a failed stream is noticed and progress is reported between
            // them: 2.5 MiB goes out as 1, 1 and 0.5.
            constexpr qsizetype block = qsizetype{1} << 20;
            for (qsizetype at = 0; at < bytes.size() && !stream.failed(); at += block) {
                stream.write(bytes.constData() + at, std::min(block, bytes.size() - at));
                stream.progress(at + block, bytes.size());
            }
        },
        -1);
}

} // namespace zv::ui
