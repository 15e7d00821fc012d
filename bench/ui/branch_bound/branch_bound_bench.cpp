// The branch-and-bound window, offscreen. Drawing a tree of about 1000 subproblems (the whole
// tree fitted into 1000 × 700, and the part a view shows at zoom 1) against drawing the graph
// of a problem at the same size; and the window taking the capped worst tree (method, worked
// solution, tree and protocol on screen) against a plain QPlainTextEdit given the same text.
#include "bench/timing.h"
#include "bench/ui/steps/step_window_timing.h"
#ifndef Q_MOC_RUN
#include "analysis/branch_bound.h"
#endif
#include "test_support/problems.h"
#include "tests/analysis/problems.h"
#include "ui/app/app_setup.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/branch_bound/branch_tree.h"
#include "ui/graph/graph_picture.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <cstdio>
#include <utility>

using namespace zv;
using namespace zv::ui;

namespace {

constexpr QSize size(1000, 700);

void paintTree(QImage& image, const TreeScene& scene, double zoom) {
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF b = scene.bounds();
    const double z =
        zoom > 0 ? zoom : std::min(size.width() / b.width(), size.height() / b.height());
    painter.scale(z, z);
    painter.translate(-b.topLeft());
    scene.paint(painter, QRectF(b.topLeft(), QSizeF(size) / z), 0, 0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);

    auto tree = std::make_shared<const analysis::BranchAndBound>(
        analysis::branchAndBound(test::thinPath(250)));
    const TreeScene scene(tree, QApplication::font());
    GraphRun run;
    run.outcome = GraphRun::Outcome::solved;
    run.parameters = analysis::problems::roundingMistake;
    run.maximum = 20;
    run.optimum = {{4, 0}};
    const GraphPicture picture(run);
    PlotView view;
    view.setSize(QSizeF(size));
    view.fit(picture.home());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QFont font = QApplication::font();

    std::printf("tree of %zu subproblems\n", tree->nodes.size());
    const auto paintGraphOnly = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        paintGraph(painter, picture, view, font, std::nullopt);
    };
    for (const auto& [name, zoom] : {std::pair{"whole tree fitted into 1000 x 700", 0.0},
                                     std::pair{"the tree's top at zoom 1, 1000 x 700", 1.0}}) {
        bench::report(name,
                      bench::paired(
                          31, [&] { paintTree(image, scene, zoom); }, paintGraphOnly),
                      "graph of a 0..6 problem, 1000 x 700", "-");
    }

    // The window given the worst tree, capped: all it does before the next event.
    BranchBoundWindow window;
    window.resize(1100, 640);
    window.show();
    window.orderBox()->setCurrentIndex(1); // depth first, ">=" first: the search's worst
    QPlainTextEdit plain;
    bench::showPlainBox(plain);
    bench::reportWindowTakes(window, plain, bench::stoppedRun(test::worstBranchTree),
                             "window takes the capped worst tree", 5, "the whole under 1 s");
    return 0;
}
