// The graph written to files: the format follows the name, every SVG is well-formed XML for
// every problem the tests know, the problem travels with the picture as text, and the PDF
// handout is one page.
#include "analysis/sensitivity_texts.h"
#include "core/limit_error.h"
#include "core/run_command.h"
#include "core/text_target.h"
#include "test_support/problems.h"
#include "tests/analysis/problems.h"
#include "tests/ui/support/saved_files.h"
#include "ui/app/app_setup.h"
#include "ui/graph/graph_export.h"
#include "ui/graph/graph_picture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

namespace {

// A problem run as "Перебрать" runs it, as the graph window receives it.
GraphRun runOf(const Parameters& p) {
    // runCommand works on this state in place, and the solved and stopped runs below are built
    // from it, so it has to be the same object throughout.
    ProblemState s;
    // The cast assigns only the Parameters part of the state; whatever else ProblemState holds
    // keeps its initial value, so each run starts fresh.
    static_cast<Parameters&>(s) = p;
    StringTarget report;
    StringTarget answer;
    switch (runCommand(s, report, answer)) {
    case RunEnd::Refused:
        // A refused run is built from the message alone: the state isn't passed on. The solved run
        // takes the state alone, and the stopped one takes both.
        return GraphRun::refused(answer.view());
    case RunEnd::Solved:
        return GraphRun::solved(s);
    case RunEnd::Stopped:
        break;
    }
    return GraphRun::stopped(s, answer.view());
}

// What the window hands over to a save, for a picture of 660 × 520 pixels.
struct Exported {
    // Puts together everything a save needs from one run. The picture comes first, since the view
    // is fitted to its home range and the verdicts are its summary. The view and the graph are
    // given the same 660 × 520 size, so what is painted through the view fills the exported
    // picture.
    explicit Exported(const GraphRun& run) : picture(run) {
        view.setSize(QSizeF(660, 520));
        view.fit(picture.home());
        graph.size = QSize(660, 520);
        graph.font = QApplication::font();
        // The painter captures this and reads picture and view only when a save calls it, so the
        // object must outlive each renderGraph or saveGraph made with its graph.
        graph.paint = [this](QPainter& painter, const QFont& font) {
            paintGraph(painter, picture, view, font, std::nullopt);
        };
        graph.title = QStringLiteral("График — Зентравик");
        // A run with the outcome none leaves graph.problem unset, so a test that dereferences it
        // needs a run with some other outcome.
        if (run.outcome != GraphRun::Outcome::none) {
            graph.problem = run.parameters;
        }
        graph.verdicts = picture.summary();
        graph.legend = QStringLiteral("● допустимая целая точка");
    }
    // A copy's paint function would still point to the picture and view of the original. Deleting
    // the copy also rules out a move, so an Exported is built where it is used.
    Exported(const Exported&) = delete;
    Exported& operator=(const Exported&) = delete;

    GraphPicture picture;
    PlotView view;
    GraphExport graph;
};

// The text of the first element by that name, and whether the whole document parsed.
struct ParsedSvg {
    bool wellFormed = false;
    QString error;
    QString title;
    QString desc;
};

// Reads the document to its end in a single pass, picking up the two texts on the way. An empty
// title or desc doesn't count as found, so a later one with text would be taken. readElementText
// raises an error on a child element, so markup inside either text also makes the document count
// as not well-formed.
ParsedSvg parseSvg(const QByteArray& bytes) {
    ParsedSvg parsed;
    QXmlStreamReader xml(bytes);
    // atEnd is true after an error as well, so broken XML ends the loop instead of hanging it.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("title") && parsed.title.isEmpty()) {
                parsed.title = xml.readElementText();
            } else if (xml.name() == QLatin1String("desc") && parsed.desc.isEmpty()) {
                parsed.desc = xml.readElementText();
            }
        }
    }
    // Asked only after the loop: a document cut short shows its error when the reader reaches the
    // end of the bytes.
    parsed.wellFormed = !xml.hasError();
    parsed.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
    return parsed;
}

// The rows shared by the SVG, one-page and second-page tests: a problem added here is run through
// all three. The column's name and type must match their QFETCH(Parameters, problem).
void addProblemRows() {
    QTest::addColumn<Parameters>("problem");
    for (int row = 1; row <= 10; ++row) {
        QTest::newRow(qPrintable(QStringLiteral("handbook problem %1").arg(row)))
            << Parameters(analysis::problems::textbookRow(row));
    }
    QTest::newRow("rounding the continuous optimum misses") << analysis::problems::roundingMistake;
    QTest::newRow("the range edge cuts the optimum") << analysis::problems::smallRangeMistake;
    // The range of x1 starts at 3 and ends at 0, so it holds no value at all.
    QTest::newRow("a reversed range") << Parameters{
        .Mx1 = 3, .Mx2 = 2, .f1 = {1, 1}, .f2 = {1, 3}, .fl = {4, 6}, .x1r = {3, 0}, .x2r = {0, 3}};
    // Signs are mixed everywhere, yet there are feasible points: (0; −2) gives 0 − 4 = −4 ≤ −4 and
    // 0 + 2 = 2 ≤ 7.
    QTest::newRow("negative coefficients and bounds") << Parameters{.Mx1 = -2,
                                                                    .Mx2 = 3,
                                                                    .f1 = {-1, 2},
                                                                    .f2 = {3, -1},
                                                                    .fl = {-4, 7},
                                                                    .x1r = {-5, 5},
                                                                    .x2r = {-5, 5}};
    // Both ranges start at 0, so x1 + x2 is at least 0 and can't be ≤ −1.
    QTest::newRow("no feasible point") << Parameters{.Mx1 = 1,
                                                     .Mx2 = 1,
                                                     .f1 = {1, 1},
                                                     .f2 = {1, 1},
                                                     .fl = {-1, 6},
                                                     .x1r = {0, 3},
                                                     .x2r = {0, 3}};
    // x1 can only be 200, so the first row needs 200 · 200 = 40000, above the 16-bit limit of
    // 32767. The zero coefficient keeps x2 out of it.
    QTest::newRow("a run stopped at 16-bit overflow")
        << Parameters{.Mx1 = 1, .Mx2 = 1, .f1 = {200, 0}, .x1r = {200, 200}};
}

} // namespace

// The macro specialises a Qt template, so it stands outside the unnamed namespace and names the
// type in full.
Q_DECLARE_METATYPE(zv::Parameters)

class GraphExportTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests, so the application is set up before Exported
    // reads its font.
    void initTestCase() { setUpApplication(*qApp); }

    void formatFollowsTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format"); // -1: no format
        QTest::newRow("png") << "график.png" << int(PictureFormat::png);
        QTest::newRow("PNG in capitals") << "ГРАФИК.PNG" << int(PictureFormat::png);
        QTest::newRow("jpg") << "график.jpg" << int(PictureFormat::jpeg);
        QTest::newRow("jpeg") << "график.jpeg" << int(PictureFormat::jpeg);
        QTest::newRow("pdf") << "график.pdf" << int(PictureFormat::pdf);
        // The row stays in a build without SVG, where the name must give no format, just like an
        // unknown suffix.
        QTest::newRow("svg") << "график.svg" << (ZENTRAVIK_HAS_SVG ? int(PictureFormat::svg) : -1);
        QTest::newRow("bmp, which is not offered") << "график.bmp" << -1;
        // The suffix has to come from the file's own name: searching the whole path for the last
        // dot would find one in the folder.
        QTest::newRow("a dot in the folder's name only") << "a.png/график" << -1;
    }

    void formatFollowsTheName() {
        QFETCH(QString, name);
        QFETCH(int, format);
        const std::optional<PictureFormat> found = pictureFormatOf(name);
        // No format is turned into −1, so a single comparison covers both found and not found.
        QCOMPARE(found ? int(*found) : -1, format);
    }

    void dialogOffersWhatThisBuildWrites() {
        QStringList expected{"Рисунок PNG (*.png)"};
        if (ZENTRAVIK_HAS_SVG) {
            expected << "Рисунок SVG (*.svg)";
        }
        expected << "Рисунок JPEG (*.jpg *.jpeg)"
                 << "Страница PDF с задачей (*.pdf)";
        QCOMPARE(pictureFilters(), expected);
        // One filter per format: four with SVG, three without. A format added to only one of the
        // two lists fails here.
        QCOMPARE(pictureFormats().size(), std::size_t(expected.size()));
    }

    void savedInTheFormatItsNameAsks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("png") << "график.png" << QByteArray("\x89PNG\r\n");
        QTest::newRow("jpg") << "график.jpg" << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("JPEG in capitals") << "график.JPEG" << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("pdf") << "график.pdf" << QByteArray("%PDF-");
        if (ZENTRAVIK_HAS_SVG) {
            // Unlike in the name test, the row is left out without SVG, since every row here
            // expects the save to succeed.
            QTest::newRow("svg") << "график.svg" << QByteArray("<?xml");
        }
    }

    void savedInTheFormatItsNameAsks() {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        const Exported e(runOf(zv::test::workedExample));
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // saveGraph reports by its return value: an empty string means the file was written,
        // otherwise it is the message for the user.
        const QString failure = saveGraph(e.graph, path);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(test::fileBytes(path).startsWith(magic));
    }

    void anUnknownSuffixSaysWhichFormatsThereAre() {
        const Exported e(runOf(zv::test::workedExample));
        QTemporaryDir dir;
        const QString path = dir.filePath("график.bmp");
        const QString failure = saveGraph(e.graph, path);
        const QString formats = ZENTRAVIK_HAS_SVG ? "PNG, SVG, JPEG, PDF" : "PNG, JPEG, PDF";
        QVERIFY2(failure.startsWith("Рисунок не сохранён в файл «" + path + "»: "),
                 qPrintable(failure));
        QVERIFY2(failure.contains(formats), qPrintable(failure));
        // A refused save must not leave an empty or partial file behind.
        QVERIFY(!QFileInfo::exists(path));
    }

    void svgIsWellFormedXml_data() {
        if (!ZENTRAVIK_HAS_SVG) {
            // A skip in the data function skips the whole test, so the checks never run without a
            // problem row.
            QSKIP("this build writes no SVG");
        }
        addProblemRows();
    }

    void svgIsWellFormedXml() {
        QFETCH(Parameters, problem);
        const Exported e(runOf(problem));
        const ParsedSvg svg = parseSvg(renderGraph(e.graph, PictureFormat::svg));
        QVERIFY2(svg.wellFormed, qPrintable(svg.error));
        // The texts come back as they were, "<=" and all.
        QCOMPARE(svg.title, e.graph.title);
        // Only the two ends of the description are fixed: the problem first, the verdicts last.
        // Text between them can change without failing the test.
        QVERIFY2(svg.desc.startsWith("Задача:\n" + problemText(*e.graph.problem)),
                 qPrintable(svg.desc));
        QVERIFY2(svg.desc.endsWith(e.picture.summary()), qPrintable(svg.desc));
    }

    void pngCarriesTheProblemAsText() {
        const Exported e(runOf(analysis::problems::smallRangeMistake));
        QByteArray bytes = renderGraph(e.graph, PictureFormat::png);
        // The buffer refers to bytes rather than owning them, so bytes must outlive both it and
        // the reader. The reader opens the buffer itself.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "png");
        QCOMPARE(reader.text("Title"), e.graph.title);
        // Qt's reader gives the text with its line breaks as spaces.
        const QString text = reader.text("Description").simplified();
        // Both sides are simplified, so line breaks and runs of blanks compare as single spaces.
        QVERIFY2(text.startsWith("Задача: " + problemText(*e.graph.problem).simplified()),
                 qPrintable(text));
        QVERIFY2(text.endsWith(e.picture.summary().simplified()), qPrintable(text));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(660, 520));
    }

    void problemWrittenOut_data() {
        QTest::addColumn<Parameters>("problem");
        QTest::addColumn<QString>("text");
        QTest::newRow("the worked example")
            << zv::test::workedExample
            << "ЦФ = 3·x1 + 3·x2 → max\n4·x1 + 5·x2 ≤ 20\n1·x1 + 6·x2 ≤ 12\n"
               "x1 от 0 до 5, x2 от 0 до 4; x1 и x2 — целые";
        // The sign of the second term becomes the operator between the terms, while the first term
        // keeps its own. −32768 is the lowest 16-bit value, and its magnitude 32768 doesn't fit in
        // 16 signed bits. The reversed range of x2 is written as given, not swapped.
        QTest::newRow("negative numbers with a true minus sign")
            << Parameters{.Mx1 = -2,
                          .Mx2 = -3,
                          .f1 = {-1, 0},
                          .f2 = {0, -32768},
                          .fl = {-4, 7},
                          .x1r = {-5, 5},
                          .x2r = {3, -3}}
            << "ЦФ = −2·x1 − 3·x2 → max\n−1·x1 + 0·x2 ≤ −4\n0·x1 − 32768·x2 ≤ 7\n"
               "x1 от −5 до 5, x2 от 3 до −3; x1 и x2 — целые";
    }

    void problemWrittenOut() {
        QFETCH(Parameters, problem);
        QFETCH(QString, text);
        QCOMPARE(problemText(problem), text);
    }

    // One page, for every problem: the text shrinks before anything leaves the page.
    void handoutIsOnePage_data() { addProblemRows(); }

    void handoutIsOnePage() {
        QFETCH(Parameters, problem);
        const Exported e(runOf(problem));
        const QByteArray pdf = renderGraph(e.graph, PictureFormat::pdf);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(test::pdfPageCount(pdf), 1);
    }

    // Asked for on the graph, the stability analysis follows on a second page, whole.
    void stabilityAnalysisOnASecondPage_data() { addProblemRows(); }

    void stabilityAnalysisOnASecondPage() {
        QFETCH(Parameters, problem);
        // Not const, unlike in the other tests, because the analysis is added after construction.
        Exported e(runOf(problem));
        // Exported keeps no run, so the problem is run a second time for the analysis text.
        e.graph.stability =
            QString::fromStdString(analysis::sensitivity_texts::forRun(runOf(problem)));
        const QByteArray pdf = renderGraph(e.graph, PictureFormat::pdf);
        QVERIFY(pdf.startsWith("%PDF-"));
        // Exactly two pages, also for rows with nothing to optimise, such as the reversed range
        // and the stopped run.
        QCOMPARE(test::pdfPageCount(pdf), 2);
    }
};

// The macro creates the application that initTestCase reaches through qApp. The moc output is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(GraphExportTest)
#include "graph_export_test.moc"
