// The graph written to a file: a picture in the format its name asks for (PNG, SVG, JPEG) or a
// one-page PDF handout, rendered whole in memory and saved through the program's one save
// routine. PNG, SVG and JPEG hold the picture alone and carry the problem as text.
#pragma once

#include "analysis/picture_layout.h"
#include "core/parameters.h"
#include "ui/shared/save_file.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace zv::ui {

enum class PictureFormat { png, svg, jpeg, pdf };

// A saved picture's own size, whatever the window's, as the analysis gives it.
inline constexpr QSize savedPictureSize{static_cast<int>(analysis::savedPictureWidth),
                                        static_cast<int>(analysis::savedPictureHeight)};

// What goes into a file of the graph.
struct GraphExport {
    // The picture's size in its pixels, and their density for PNG and JPEG.
    QSize size = savedPictureSize;
    qreal pixelRatio = 1;
    // Paints the picture into a painter whose coordinates are the picture's pixels, with
    // `font` for its text: the plot's own for PNG and JPEG, the same sized in those pixels for
    // SVG and PDF, whose devices have other densities.
    std::function<void(QPainter& painter, const QFont& font)> paint;
    QFont font;
    QString title;
    // The problem, or nothing before the first run.
    std::optional<Parameters> problem;
    // The panel's verdicts and the legend, for the handout.
    QString verdicts;
    QString legend;
    // The stability analysis, on a second page of the handout; empty for none.
    QString stability;
};

// The formats this build can write, in the order the dialog offers them.
std::vector<PictureFormat> pictureFormats();
// The format a file's name asks for, by its suffix; none for a suffix no format has (or one
// this build cannot write).
std::optional<PictureFormat> pictureFormatOf(const QString& path);
// The save dialog's filters, one per format of pictureFormats(), and each one's suffix.
QStringList pictureFilters();
QString pictureSuffix(PictureFormat format);
// The sentence that lists the formats there are, for a name with another suffix.
QString pictureFormatsNote();

// The problem written out, a line each: the objective, the two constraints, the range.
QString problemText(const Parameters& problem);

// The file's bytes, made in memory; empty when the format cannot be made here.
QByteArray renderGraph(const GraphExport& graph, PictureFormat format);

// Writes the graph to `path` in the format its name asks for. Empty on success, else the
// Russian message for the user.
QString saveGraph(const GraphExport& graph, const QString& path);
// The same on a thread of its own behind a progress dialog over `parent`, with «Отмена»:
// `graph.paint` runs on that thread and must own what it draws.
SaveOutcome saveGraphInBackground(QWidget* parent, const GraphExport& graph, const QString& path);

} // namespace zv::ui
