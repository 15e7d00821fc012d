// The page's saved SVG as viewers other than a browser draw it: Qt's own renderer (what KDE's
// viewers use) and librsvg's converter (GNOME's, and many converters'). Read by pixels: the
// texts' halos are light, every feasible point is a dark dot where it stands, and a number's ink
// is centred where the layout, and so the browser, centres it.
// ZENTRAVIK_RENDER_DIR=folder keeps the SVGs and PNGs there to look at.
#include "analysis/branch_bound.h"
#include "analysis/branch_bound_overlay.h"
#include "screens/graph_texts.h"
#include "test_support/problems.h"
#include "tests/analysis/picture_problems.h"
#include "web/svg_picture.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv;

namespace {

// Near the real widths of the page's font at 12 px, and its line box as the page gives it.
analysis::TextMeasure measure() {
    analysis::TextMeasure m;
    m.width = [](std::string_view text, bool bold) {
        const auto letters = std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        return static_cast<double>(letters) * (bold ? 8.5 : 7.6);
    };
    m.height = m.lineSpacing = 15;
    m.ascent = 12;
    return m;
}

struct Saved {
    std::string name;
    analysis::Picture picture;
    analysis::PlotFrame frame;
    std::string svg;
};

Saved saved(std::string name, analysis::Picture picture, double width = 640, double height = 480) {
    const analysis::PlotFrame frame = analysis::homeFrame(picture.home, width, height, false);
    const std::string svg = web::standaloneSvg(
        web::pictureSvg(picture, frame, std::nullopt, measure()), "График", "задача");
    return {std::move(name), std::move(picture), frame, svg};
}

// The tests' problems at home, one of them on a phone's narrow plot where the note on the
// scales takes two lines, and a step of branch and bound with its struck-out strips.
std::vector<Saved> pictures() {
    std::vector<Saved> out;
    int n = 0;
    for (const Parameters& p : analysis::problems::pictureProblems()) {
        out.push_back(saved("problem" + std::to_string(++n),
                            analysis::describe(analysis::problems::solvedRun(p))));
    }
    out.push_back(
        saved("narrow",
              analysis::describe(analysis::problems::solvedRun(analysis::problems::longFlatRange)),
              300, 260));
    const Parameters& p = analysis::problems::roundingMistake;
    analysis::Picture step = analysis::describe(analysis::problems::solvedRun(p));
    step.overlays = analysis::overlayOfStep(analysis::branchAndBound(p), 2);
    out.push_back(saved("branch-step2", std::move(step)));
    return out;
}

QImage byQt(const std::string& svg, const analysis::PlotFrame& frame) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage image(static_cast<int>(frame.width), static_cast<int>(frame.height),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, frame.width, frame.height));
    }
    return image;
}

QImage byLibrsvg(const std::string& svg, const QTemporaryDir& dir) {
    const QString in = dir.filePath("in.svg");
    const QString out = dir.filePath("out.png");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(svg.data(), static_cast<qint64>(svg.size())) !=
            static_cast<qint64>(svg.size())) {
        return {};
    }
    file.close();
    QProcess convert;
    convert.start("rsvg-convert", {"--background-color=white", "-o", out, in});
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0) {
        return {};
    }
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

int darkest(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)});
}
int lightest(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

bool covers(const analysis::PixelRect& r, double x, double y, double margin) {
    return x >= r.left - margin && x <= r.right + margin && y >= r.top - margin &&
           y <= r.bottom + margin;
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789,.-\xe2\x88\x92") == text.npos;
}

void check(const Saved& s, const QImage& image, const std::string& viewer) {
    const std::string where = s.name + " by " + viewer + ": ";
    ASSERT_EQ(image.width(), static_cast<int>(s.frame.width)) << where;
    ASSERT_EQ(image.height(), static_cast<int>(s.frame.height)) << where;
    const auto pixel = [&image](double x, double y) {
        return image.pixel(std::clamp(static_cast<int>(x), 0, image.width() - 1),
                           std::clamp(static_cast<int>(y), 0, image.height() - 1));
    };
    const std::vector<analysis::PlacedLabel> labels = analysis::placeLabels(
        s.picture, s.frame, analysis::pictureStyle, measure(), screens::graph_texts::scalesDiffer);

    // A halo's corners hold no ink, only the halo over what lies under it.
    for (const analysis::PlacedLabel& label : labels) {
        if (label.look != analysis::LabelLook::halo) {
            continue;
        }
        const analysis::PixelRect& r = label.rect;
        for (const auto& [x, y] : {std::pair{r.left + 1, r.top + 1},
                                   {r.right - 2, r.top + 1},
                                   {r.left + 1, r.bottom - 2},
                                   {r.right - 2, r.bottom - 2}}) {
            EXPECT_GE(darkest(pixel(x, y)), 170)
                << where << "the halo of «" << label.text << "» at " << x << "," << y;
        }
    }

    // A text of several lines shows ink on each of its lines.
    for (const analysis::PlacedLabel& label : labels) {
        const auto count = std::count(label.text.begin(), label.text.end(), '\n') + 1;
        const analysis::PixelRect& r = label.rect;
        for (int line = 0; count > 1 && line < count; ++line) {
            const double top = r.top + line * measure().lineSpacing;
            int ink = 0;
            for (double y = top + 2; y < top + measure().lineSpacing - 2; ++y) {
                for (double x = r.left + 1; x < r.right - 1; ++x) {
                    ink += lightest(pixel(x, y)) < 160 ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 20) << where << "line " << line + 1 << " of «" << label.text << "»";
        }
    }

    // Each feasible point drawn one by one is dark at its centre, unless a text is over it.
    const double radius = analysis::latticeRadius(s.frame, analysis::pictureStyle);
    const analysis::Box in = analysis::latticeInView(s.picture.range, s.frame.edges());
    if (radius > 0 && !in.empty()) {
        for (std::int64_t i = in.x1min; i <= in.x1max; ++i) {
            for (std::int64_t j = in.x2min; j <= in.x2max; ++j) {
                const double x = s.frame.screenX(static_cast<double>(i));
                const double y = s.frame.screenY(static_cast<double>(j));
                const bool underText = std::any_of(labels.begin(), labels.end(), [&](auto& l) {
                    return covers(l.rect, x, y, radius + 1);
                });
                if (s.picture.status(i, j) == analysis::PointStatus::feasible && !underText) {
                    EXPECT_LT(darkest(pixel(x, y)), 110)
                        << where << "no dot at the feasible point (" << i << ", " << j << ")";
                }
            }
        }
    }

    // A number's ink, its dark pixels in its place, is centred on the place within 1.5 px
    // each way. A row or column dark all across is a line beside it, not the number.
    for (const analysis::PlacedLabel& label : labels) {
        if (label.kind != analysis::LabelKind::tick || !isNumber(label.text)) {
            continue;
        }
        const analysis::PixelRect& r = label.rect;
        const int left = static_cast<int>(r.left) - 1;
        const int right = static_cast<int>(r.right) + 1;
        const int top = static_cast<int>(r.top);
        const int bottom = static_cast<int>(r.bottom);
        const auto dark = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                   lightest(image.pixel(x, y)) < 160;
        };
        const auto row = [&](int y) {
            int n = 0;
            for (int x = left; x <= right; ++x) {
                n += dark(x, y) ? 1 : 0;
            }
            return n;
        };
        const auto column = [&](int x) {
            int n = 0;
            for (int y = top; y <= bottom; ++y) {
                n += dark(x, y) ? 1 : 0;
            }
            return n;
        };
        int inkLeft = right, inkRight = left, inkTop = bottom, inkBottom = top;
        for (int y = top; y <= bottom; ++y) {
            if (row(y) > right - left - 2) {
                continue;
            }
            for (int x = left; x <= right; ++x) {
                if (dark(x, y) && column(x) <= bottom - top - 2) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            }
        }
        ASSERT_LE(inkLeft, inkRight) << where << "no ink of «" << label.text << "»";
        // Pixel y covers y … y + 1.
        const double inkX = (inkLeft + inkRight + 1) / 2.0;
        const double inkY = (inkTop + inkBottom + 1) / 2.0;
        EXPECT_NEAR(inkX, (r.left + r.right) / 2, 1.5) << where << "«" << label.text << "»";
        EXPECT_NEAR(inkY, (r.top + r.bottom) / 2, 1.5) << where << "«" << label.text << "»";
    }
}

void keep(const QImage& image, const std::string& file, const std::string& name) {
    if (const char* dir = std::getenv("ZENTRAVIK_RENDER_DIR")) {
        image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
        QFile svg(QString::fromStdString(std::string(dir) + "/" + name + ".svg"));
        if (svg.open(QIODevice::WriteOnly)) {
            svg.write(file.data(), static_cast<qint64>(file.size()));
        }
    }
}

TEST(SavedSvgElsewhere, qtsRendererDrawsHalosPointsAndTextsInPlace) {
    for (const Saved& s : pictures()) {
        const QImage image = byQt(s.svg, s.frame);
        keep(image, s.svg, s.name + "-qt");
        check(s, image, "QSvgRenderer");
    }
}

TEST(SavedSvgElsewhere, librsvgDrawsHalosPointsAndTextsInPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Saved& s : pictures()) {
        const QImage image = byLibrsvg(s.svg, dir);
        ASSERT_FALSE(image.isNull()) << s.name << ": rsvg-convert (librsvg2-bin) made no PNG";
        keep(image, s.svg, s.name + "-rsvg");
        check(s, image, "rsvg-convert");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Texts need the font database, which only a GUI application has; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
