// The map between the plane and the plot's pixels, and the axis ticks, without a window.
#include "ui/graph/plot_view.h"

#include <QtTest>
#include <cmath>

using namespace zv::ui;

namespace {

// Equal within the rounding of a few double operations on numbers of this size.
bool near(double a, double b) {
    // The tolerance is relative but never finer than 1e-9 absolute: comparing with 4000 allows
    // 4e-6, comparing with 1e6 allows 1e-3, and values below one in size are held to 1e-9. A NaN
    // on either side gives false, so it fails the check.
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// The two coordinates are judged separately, so a large x does not loosen the check on a small y.
bool near(QPointF a, QPointF b) {
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// Seventeen significant digits tell any two doubles apart, so a failure message shows even a
// difference in the last bit.
QString text(QPointF p) {
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
}

// The size goes in before the range, so that the fit is made for this plot. With the default 400
// by 300 the centre of the plot is pixel (200, 150), which the zoom and pan tests write out as a
// number; change them together.
PlotView fitted(const QRectF& world, QSizeF size = {400, 300}) {
    PlotView view;
    view.setSize(size);
    view.fit(world);
    return view;
}

} // namespace

// Each test builds its own view, so the order of the tests does not matter. A method ending in
// _data fills the table for the method of the same name, which then runs once per row.
class PlotViewTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever the shape of the range, all of it lies inside the plot, clear of the margin
    // kept for the axis labels, and x2 grows upwards.
    void fitShowsTheWholeRange_data() {
        QTest::addColumn<QRectF>("world");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("square range in a wide plot") << QRectF(0, 0, 10, 10) << QSizeF(400, 300);
        QTest::newRow("wide range in a tall plot") << QRectF(-50, 0, 100, 4) << QSizeF(300, 500);
        QTest::newRow("tall range in a wide plot") << QRectF(0, -3, 2, 40) << QSizeF(600, 200);
        // The origin plus the extent gives 32767 at the far edges: -32768 + 65535.
        QTest::newRow("the whole 16-bit square")
            << QRectF(-32768, -32768, 65535, 65535) << QSizeF(1000, 700);
        // Half of this plot is 15 by 10 pixels, which leaves nothing between the margins; the row
        // checks that the scales stay positive and the axes keep their direction even so.
        QTest::newRow("plot smaller than its margins") << QRectF(0, 0, 5, 5) << QSizeF(30, 20);
    }

    void fitShowsTheWholeRange() {
        QFETCH(QRectF, world);
        QFETCH(QSizeF, size);
        const PlotView view = fitted(world, size);
        // QRectF calls its smallest y top, and here y is x2, so top() is the lower edge of the
        // range. For QRectF(0, -3, 2, 40) the lower left corner is (0, -3) and the upper right one
        // is (2, 37).
        const QPointF lowerLeft = view.toScreen(world.left(), world.top());
        const QPointF upperRight = view.toScreen(world.right(), world.bottom());
        const double room = std::min({PlotView::margin, size.width() / 2, size.height() / 2});
        // Room for the range is left only when both sides exceed two margins, and then `room`
        // equals the margin itself. Smaller plots skip to the checks on direction and scale below.
        if (size.width() > 2 * PlotView::margin && size.height() > 2 * PlotView::margin) {
            // The 1e-6 of a pixel forgives rounding where the range touches the margin exactly.
            QVERIFY2(lowerLeft.x() >= room - 1e-6 && upperRight.x() <= size.width() - room + 1e-6,
                     qPrintable(text(lowerLeft) + " " + text(upperRight)));
            QVERIFY2(upperRight.y() >= room - 1e-6 && lowerLeft.y() <= size.height() - room + 1e-6,
                     qPrintable(text(lowerLeft) + " " + text(upperRight)));
        }
        QVERIFY(upperRight.x() > lowerLeft.x());
        QVERIFY(upperRight.y() < lowerLeft.y()); // up on the screen is up in x2
        QVERIFY(view.scaleX() > 0 && view.scaleY() > 0);
    }

    void toWorldUndoesToScreen() {
        const PlotView view = fitted(QRectF(-7, 3, 20, 9));
        // The range spans -7 to 13 and 3 to 12, so the first point is its corner and the other two
        // lie outside it: the map must not clamp to what was fitted.
        for (const QPointF p : {QPointF(-7, 3), QPointF(0, 0), QPointF(13.25, -4.5)}) {
            QVERIFY2(near(view.toWorld(view.toScreen(p)), p), qPrintable(text(p)));
        }
        // Pixel (0, 0) is the upper left corner of the plot. In the view top() is the largest
        // visible x2, the reverse of QRectF, as the last check of this test confirms.
        const QPointF corner = view.toWorld({0, 0});
        QVERIFY(near(corner.x(), view.left()) && near(corner.y(), view.top()));
        QVERIFY(view.left() < view.right() && view.bottom() < view.top());
    }

    // The point under the cursor stays under it, zooming in or out.
    void zoomKeepsTheAnchoredPoint_data() {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<double>("factor");
        QTest::newRow("in at the centre") << QPointF(200, 150) << 1.25;
        QTest::newRow("in at a corner") << QPointF(3, 297) << 1.25;
        QTest::newRow("out off centre") << QPointF(350, 40) << 0.8;
    }

    void zoomKeepsTheAnchoredPoint() {
        QFETCH(QPointF, anchor);
        QFETCH(double, factor);
        PlotView view = fitted(QRectF(0, 0, 10, 10));
        // The plane point must be read before the zoom, since the same pixel is looked up again
        // afterwards.
        const QPointF under = view.toWorld(anchor);
        const double scale = view.scaleX();
        view.zoomAt(anchor, factor);
        QVERIFY2(near(view.toWorld(anchor), under), qPrintable(text(view.toWorld(anchor))));
        // Ten units in 400 pixels give at most 40 pixels a unit, so one step of 1.25 reaches 50 at
        // most, far from the limit of 4000, and the factor applies in full.
        QVERIFY(near(view.scaleX(), scale * factor));
    }

    // However far a user zooms, a unit is never wider than 4000 pixels, nor the whole range
    // smaller than a sixteenth of its first size; back and forth the picture comes home.
    void zoomStopsAtItsLimits() {
        PlotView view = fitted(QRectF(0, 0, 10, 10));
        const double home = view.scaleX();
        for (int i = 0; i < 200; ++i) {
            view.zoomAt({200, 150}, 1.25);
        }
        // This limit is a fixed number of pixels per unit, and the larger of the two scales is the
        // one that meets it.
        QVERIFY2(near(std::max(view.scaleX(), view.scaleY()), 4000),
                 qPrintable(QString::number(view.scaleX())));
        for (int i = 0; i < 400; ++i) {
            view.zoomAt({200, 150}, 0.8);
        }
        // The other limit is relative: it is measured from the scale right after the fit, which is
        // why `home` is taken before any zooming.
        QVERIFY2(near(std::min(view.scaleX(), view.scaleY()), home / 16),
                 qPrintable(QString::number(view.scaleX())));
    }

    void panMovesThePictureByThePixels() {
        PlotView view = fitted(QRectF(0, 0, 10, 10));
        const QPointF p(4, 6);
        const QPointF before = view.toScreen(p);
        // Screen y grows downwards, so -10 moves the picture up by ten pixels while 25 moves it to
        // the right.
        view.panBy({25, -10});
        QVERIFY2(near(view.toScreen(p), before + QPointF(25, -10)),
                 qPrintable(text(view.toScreen(p))));
    }

    // A drag that runs away (left and down: the centre goes right and up) never takes the
    // centre past where small whole numbers stay exact.
    void panStopsFarOut() {
        PlotView view = fitted(QRectF(0, 0, 10, 10));
        for (int i = 0; i < 1000; ++i) {
            // A thousand drags add up to 1e9 pixels. At 40 pixels a unit or fewer that is at least
            // 25 million units, well past the limit of 1e6 on both axes.
            view.panBy({-1e6, 1e6});
        }
        const QPointF centre = view.toWorld({200, 150});
        QVERIFY2(near(centre.x(), 1e6) && near(centre.y(), 1e6), qPrintable(text(centre)));
    }

    void tickStepIsRoundAndWideEnough_data() {
        QTest::addColumn<double>("pixelsPerUnit");
        QTest::addColumn<double>("minPixels");
        QTest::addColumn<double>("step");
        // Here and in the next row the spacing equals the minimum exactly; rounding must not push
        // the step on to the next round number.
        QTest::newRow("one unit is exactly wide enough") << 40.0 << 40.0 << 1.0;
        QTest::newRow("two units exactly") << 20.0 << 40.0 << 2.0;
        QTest::newRow("four units round up to five") << 10.0 << 40.0 << 5.0;
        // The steps run 1, 2, 5 and then 10, so the 40 / (40 / 6) = 6 units needed skip past 5 to
        // 10.
        QTest::newRow("six units round up to ten") << 40.0 / 6 << 40.0 << 10.0;
        QTest::newRow("a fraction of a unit") << 100.0 << 40.0 << 0.5;
        // The same series goes on below one: 40 / 3000 is about 0.0133, and the next round step is
        // 0.02.
        QTest::newRow("hundredths") << 3000.0 << 40.0 << 0.02;
        QTest::newRow("the whole 16-bit range") << 0.01 << 40.0 << 5000.0;
    }

    void tickStepIsRoundAndWideEnough() {
        QFETCH(double, pixelsPerUnit);
        QFETCH(double, minPixels);
        QFETCH(double, step);
        const double got = tickStep(pixelsPerUnit, minPixels);
        QVERIFY2(near(got, step), qPrintable(QString::number(got, 'g', 17)));
        // Checked apart from the expected value, so a wrong row in the table cannot hide ticks
        // that stand too close.
        QVERIFY(got * pixelsPerUnit >= minPixels * (1 - 1e-9));
    }

    void ticksAreTheMultiplesInside_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("whole units across zero")
            << -1.5 << 3.0 << 1.0 << QList<double>{-1, 0, 1, 2, 3};
        QTest::newRow("ends on multiples are kept")
            << 0.0 << 10.0 << 5.0 << QList<double>{0, 5, 10};
        // Three times 0.1 is 0.30000000000000004 in doubles, so the ticks are compared with near()
        // and not exactly.
        QTest::newRow("tenths") << 0.05 << 0.35 << 0.1 << QList<double>{0.1, 0.2, 0.3};
        QTest::newRow("no multiple inside") << 0.1 << 0.9 << 1.0 << QList<double>{};
        // The neighbours -300 and 0 fall outside, so rounding the low end must go up towards zero,
        // not away from it.
        QTest::newRow("negative only") << -250.0 << -90.0 << 100.0 << QList<double>{-200, -100};
    }

    void ticksAreTheMultiplesInside() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(QList<double>, expected);
        const std::vector<double> got = ticks(low, high, step);
        // A mismatch returns from the test here, which keeps the loop from indexing past the end
        // of `expected`. For the empty row this is the whole check.
        QCOMPARE(static_cast<qsizetype>(got.size()), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            QVERIFY2(near(got[i], expected[static_cast<qsizetype>(i)]),
                     qPrintable(QString::number(got[i], 'g', 17)));
        }
    }

    // A step too fine for the range would mean a million grid lines: a thousand at most.
    void ticksAreFewEvenForATinyStep() { QCOMPARE(ticks(0, 1e6, 1).size(), std::size_t{1000}); }

    void tickLabelReadsAsTheStepNeeds_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("label");
        QTest::newRow("whole step") << 2.0 << 1.0 << "2";
        QTest::newRow("large step") << 15000.0 << 5000.0 << "15000";
        QTest::newRow("negative with a hyphen-minus") << -3.0 << 1.0 << "-3";
        // The step decides the number of decimals: one for 0.5, two for 0.05, none for 1.
        QTest::newRow("halves, with a decimal comma") << 1.5 << 0.5 << "1,5";
        QTest::newRow("twentieths") << 0.25 << 0.05 << "0,25";
        QTest::newRow("a tenth not quite on the step") << 0.30000000000000004 << 0.1 << "0,3";
        // The decimal of the step is kept even for zero, and the sign left over from rounding is
        // dropped.
        QTest::newRow("zero from rounding, not minus zero") << -1e-17 << 0.1 << "0,0";
        QTest::newRow("zero at a whole step") << -1e-12 << 1.0 << "0";
    }

    void tickLabelReadsAsTheStepNeeds() {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(QString, label);
        QCOMPARE(tickLabel(value, step), label);
    }
};

// The map, ticks and labels are plain calculations, so no application object is created.
QTEST_APPLESS_MAIN(PlotViewTest)
#include "plot_view_test.moc"
