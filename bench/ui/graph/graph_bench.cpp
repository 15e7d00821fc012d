// The graph window, offscreen. The whole 16-bit range: the analysis of the run and one full
// repaint of the plot, each beside one repaint of an empty widget of the same size. A 0..10
// problem at 1000 × 700 while zooming and panning (the plainer frames a gesture gets), against
// the same size of plot showing the axes and the grid alone; and the full picture that follows
// once the view stands still, against the same baseline.
#include "bench/timing.h"
#include "ui/app/app_setup.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/graph_plot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

using namespace zv;
using namespace zv::ui;

namespace {

constexpr QSize plotSize(1000, 700);

// A plot that paints a given picture through a given view: the baseline beside GraphPlot.
class FixedPlot final : public QWidget {
public:
    FixedPlot(const GraphPicture& picture, const PlotView& view) : picture_(picture), view_(view) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setView(const PlotView& view) { view_ = view; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        paintGraph(painter, picture_, view_, font(), std::nullopt);
    }

private:
    const GraphPicture& picture_;
    PlotView view_;
};

GraphRun solvedRun(Parameters p, std::int16_t maximum, std::vector<LatticePoint> optimum) {
    GraphRun run;
    run.outcome = GraphRun::Outcome::solved;
    run.parameters = p;
    run.maximum = maximum;
    run.optimum = std::move(optimum);
    return run;
}

template <class W>
void show(W& w) {
    w.resize(plotSize);
    w.show();
    w.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app);

    // The whole range, x1 and x2 from -32768 to 32767, two lines across it. The run behind it
    // would stop at a limit; the picture is what is timed, so its answer is given.
    const Parameters whole{.Mx1 = 3,
                           .Mx2 = 2,
                           .f1 = {1, 1},
                           .f2 = {-1, 3},
                           .fl = {20000, 30000},
                           .x1r = {-32768, 32767},
                           .x2r = {-32768, 32767}};
    const GraphRun wholeRun = solvedRun(whole, 32000, {{10000, 1000}});

    GraphPicture picture;
    GraphPlot plot;
    plot.setPicture(&picture);
    show(plot);
    QWidget empty;
    show(empty);
    // Each case and its baseline in turn, round by round.
    const auto analysis = bench::paired(
        21, [&] { picture = GraphPicture(wholeRun); }, [&] { empty.repaint(); });
    const auto wholePaint = bench::paired(
        21, [&] { plot.repaint(); }, [&] { empty.repaint(); });
    bench::report("65536 x 65536: analysis of the run", analysis, "repaint of an empty widget",
                  "< 20 ms");
    bench::report("65536 x 65536: full repaint of the plot", wholePaint,
                  "repaint of an empty widget", "< 20 ms");

    // 0..10, the lattice in sight: each repaint follows one step of zoom or pan.
    const Parameters small{.Mx1 = 5,
                           .Mx2 = 4,
                           .f1 = {6, 4},
                           .f2 = {1, 2},
                           .fl = {40, 12},
                           .x1r = {0, 10},
                           .x2r = {0, 10}};
    const GraphPicture smallPicture(solvedRun(small, 33, {{5, 2}}));
    GraphPlot smallPlot;
    smallPlot.setPicture(&smallPicture);
    show(smallPlot);
    const GraphPicture axesOnly(GraphRun::refused({}));
    FixedPlot axesPlot(axesOnly, smallPlot.view());
    show(axesPlot);

    int step = 0;
    const auto move = [&] {
        // Zoom in, pan, zoom out again: the same views come round.
        switch (step++ % 4) {
        case 0:
            smallPlot.zoomBy(1.25);
            break;
        case 1: {
            QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
            QApplication::sendEvent(&smallPlot, &left);
            break;
        }
        case 2: {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(&smallPlot, &right);
            break;
        }
        default:
            smallPlot.zoomBy(1 / 1.25);
            break;
        }
    };
    // A step of the gesture on the plot, then the same view on the plot of axes and grid.
    const auto zooming = bench::paired(
        101,
        [&] {
            move();
            if (!smallPlot.moving()) {
                std::fprintf(stderr, "the plot does not paint a zoom as moving\n");
                std::exit(1);
            }
            smallPlot.repaint();
        },
        [&] {
            axesPlot.setView(smallPlot.view());
            axesPlot.repaint();
        });
    // The gesture ends: the plot paints the full picture again by itself.
    QElapsedTimer waited;
    waited.start();
    while (smallPlot.moving() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    axesPlot.setView(smallPlot.view());
    const auto still = bench::paired(
        101, [&] { smallPlot.repaint(); }, [&] { axesPlot.repaint(); });
    bench::report("0..10 at 1000x700: repaint while zooming", zooming,
                  "same size, axes and grid only", 2.0);
    bench::report("0..10 at 1000x700: still repaint after it", still,
                  "same size, axes and grid only", "none");
    return 0;
}
