#include "ui/main_window/main_window.h"

#include "core/app_info.h"
#include "core/runtime.h"
#include "core/texts.h"
#include "screens/box_names.h"
#include "screens/branch_bound_texts.h"
#include "screens/gomory_texts.h"
#include "screens/main_window_texts.h"
#include "screens/problem_file_texts.h"
#include "screens/shared_texts.h"
#include "screens/stability_texts.h"
#include "screens/variant_set.h"
#include "screens/variant_texts.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/about_window.h"
#include "ui/main_window/button_face.h"
#include "ui/main_window/caption_frame.h"
#include "ui/main_window/controls.h"
#include "ui/main_window/main_window_parts.h"
#include "ui/shared/menu_bar_keys.h"
#include "ui/shared/message_box.h"
#include "ui/shared/multi_line_box.h"
#include "ui/shared/plain_text_target.h"
#include "ui/shared/problem_file_io.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/reading_box.h"
#include "ui/shared/save_file.h"
#include "ui/shared/save_report.h"
#include "ui/shared/settings.h"
#include "ui/shared/window_arrangement.h"
#include "ui/shared/window_caption.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QUrl>

namespace zv::ui {

QString main_window_parts::programCaption() {
    return qs("ZENTRAVIK V." + appVersionText());
}

namespace {

using main_window_parts::BusyCursor;
using main_window_parts::programCaption;

// The system colour of an active window's border in the classic desktop scheme.
const QColor windowBackground(212, 208, 200);

namespace file_texts = screens::file_texts;

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(toFont(screens::windowFont));
    setWindowTitle(programCaption());
    setAcceptDrops(true);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, windowBackground);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Controls controls;
    controls.create(screens::mainControls, client);
    controls.create(screens::frame1Controls, controls.get<screens::Kind::Frame>("Frame1"));
    controls.create(screens::frame2Controls, controls.get<screens::Kind::Frame>("Frame2"));
    controls.setTabOrder();
    // txt_f2x1 belongs to the window but sits beside the boxes of constraint 2, in front of both
    // frames.
    controls.box(Field::f2x1)->raise();

    for (int f = 0; f < fieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        QLineEdit* box = controls.box(field);
        fields_[static_cast<std::size_t>(f)] = box;
        box->setAccessibleName(qs(screens::boxName(field)));
        box->setToolTip(qs(screens::boxTip(field, {}, model_.state().reading(field))));
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { onFieldChanged(field, text); });
    }
    for (const std::string_view name : screens::mainClearOrder) { // the fourteen text boxes
        QWidget* box = controls.widget(name);
        box->installEventFilter(this);
        // A file dropped on a box opens, instead of its name being typed there.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
            area->viewport()->installEventFilter(this);
        }
    }
    reportBox_ = controls.get<screens::Kind::Report>("txt_out");
    answerBox_ = controls.get<screens::Kind::Answer>("txt_answ");
    startButton_ = controls.get<screens::Kind::Button>("start");
    clearButton_ = controls.get<screens::Kind::Button>("clr");
    auto* face = new ButtonFaceStyle; // made after the buttons, so destroyed after them
    face->setParent(this);
    startButton_->setStyle(face);
    clearButton_->setStyle(face);

    connect(startButton_, &QPushButton::clicked, this, &MainWindow::run);
    connect(clearButton_, &QPushButton::clicked, this, &MainWindow::clearAll);
    buildMenus();

    resize(screens::px(screens::mainClientWidth),
           screens::px(screens::mainClientHeight) + menuBar()->sizeHint().height());
    scrollWhereTheScreenIsSmaller(client);
    // The windows it opens stand clear of it where the screen has room; it keeps its size and
    // gives way first.
    joinArrangement(this, ArrangedRank::main, size());
    fieldBox(Field::x1st)->setFocus();
}

void MainWindow::scrollWhereTheScreenIsSmaller(QWidget* client) {
    const QScreen* on = screen();
    if (on == nullptr) {
        return;
    }
    const QRect available = on->availableGeometry();
    // Before the window manager frames the window its frame is unknown: a title bar of about
    // two lines and thin borders are allowed for.
    const int border = 4;
    const QSize frame(2 * border, 2 * fontMetrics().height() + 2 * border);
    const QSize room = available.size() - frame;
    if (size().width() <= room.width() && size().height() <= room.height()) {
        return; // the window as it is
    }
    // The controls keep their places and sizes; the window shows part of them and scrolls.
    client->setFixedSize(screens::px(screens::mainClientWidth),
                         screens::px(screens::mainClientHeight));
    takeCentralWidget(); // setCentralWidget would delete the client
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    // Where only one way is short, the other gets room for its scroll bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(QSize(size().width() + (size().height() > room.height() ? bar : 0),
                 size().height() + (size().width() > room.width() ? bar : 0))
               .boundedTo(room));
}

MainWindow::~MainWindow() {
    delete sensitivity_;
    delete gomory_;
    delete branchBound_;
    delete graph_;
}

void MainWindow::buildMenus() {
    // A command with its key, which works wherever the focus is in this window, the closed
    // menus included.
    const auto command = [this](QAction* action, const char* name, const QKeySequence& key,
                                auto handler) {
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* mfile = menuBar()->addMenu(qs(screens::texts::fileMenu));
    mfile->setObjectName(QStringLiteral("mfile"));
    command(mfile->addAction(qs(file_texts::openProblemItem)), "mopen",
            QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openProblem);
    recentMenu_ = mfile->addMenu(qs(file_texts::recentMenu));
    recentMenu_->setObjectName(QStringLiteral("mrecent"));
    rebuildRecentMenu();
    command(mfile->addAction(qs(file_texts::saveProblemItem)), "msaveproblem",
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::saveProblem);
    saveAction_ = command(mfile->addAction(qs(screens::texts::saveReportItem)), "msave",
                          QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::saveReport);
    saveAction_->setEnabled(false);
    QAction* mvariants = mfile->addAction(qs(screens::variant_texts::menuItem));
    mvariants->setObjectName(QStringLiteral("mvariants"));
    connect(mvariants, &QAction::triggered, this, &MainWindow::openVariants);
    mfile->addSeparator();
    exitAction_ = command(mfile->addAction(qs(screens::texts::exitItem)), "mexit",
                          QKeySequence(Qt::CTRL | Qt::Key_X), &MainWindow::close);

    QMenu* mex = menuBar()->addMenu(qs(screens::texts::examplesMenu));
    mex->setObjectName(QStringLiteral("mex"));
    QAction* m1 = mex->addAction(qs(screens::texts::handbookItem));
    m1->setObjectName(QStringLiteral("m1"));
    connect(m1, &QAction::triggered, this, &MainWindow::loadTextbook);
    QAction* m2 = mex->addAction(qs(screens::texts::randomItem));
    m2->setObjectName(QStringLiteral("m2"));
    connect(m2, &QAction::triggered, this, &MainWindow::loadRandom);

    QAction* mabout = menuBar()->addAction(qs(screens::texts::aboutItem));
    mabout->setObjectName(QStringLiteral("mabout"));
    connect(mabout, &QAction::triggered, this, &MainWindow::openAbout);
    new MenuBarCommandKeys(menuBar()); // Return on "О программе" reached from an open menu

    // F5 runs as the button does; the window still has no default button.
    command(new QAction(this), "runKey", QKeySequence(Qt::Key_F5), &MainWindow::run);

    QMenu* mgraph = new QMenu(qs(screens::texts::graphMenu), menuBar());
    mgraph->setObjectName(QStringLiteral("mgraph"));
    command(mgraph->addAction(qs(screens::texts::showGraphItem)), "mshowgraph",
            QKeySequence(Qt::CTRL | Qt::Key_G), &MainWindow::openGraph);
    menuBar()->insertMenu(mabout, mgraph);

    // The methods solved step by step, after "График"; each window adds its own item here.
    QMenu* msolve = new QMenu(qs(screens::texts::solveMenu), menuBar());
    msolve->setObjectName(QStringLiteral("msolve"));
    command(msolve->addAction(qs(screens::branch_bound_texts::methodName)), "mbranchbound",
            QKeySequence(Qt::CTRL | Qt::Key_B), &MainWindow::openBranchBound);
    command(msolve->addAction(qs(screens::gomory_texts::methodName)), "mgomory",
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), &MainWindow::openGomory);
    // How stable the answer is, after the two methods. Not Ctrl+Shift+U, which input methods
    // take for typing a character by its code.
    msolve->addSeparator();
    command(msolve->addAction(qs(screens::stability_texts::windowName)), "msensitivity",
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &MainWindow::openSensitivity);
    QAction* mcheck = msolve->addAction(qs(screens::variant_texts::checkItem));
    mcheck->setObjectName(QStringLiteral("mcheckanswer"));
    connect(mcheck, &QAction::triggered, this, &MainWindow::openAnswerCheck);
    menuBar()->insertMenu(mabout, msolve);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (takesDrop(event)) {
        return true;
    }
    // A text box would take Ctrl+X as Cut before the window's shortcut sees it. Refusing the
    // override leaves the key to the Exit shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onFieldChanged(Field field, const QString& text) {
    model_.setFieldText(field, text.toStdString());
    const FieldReading& reading = model_.state().reading(field);
    FieldReading& shown = shownReadings_[static_cast<std::size_t>(field)];
    if (reading != shown) {
        shown = reading;
        ui::showReading(fieldBox(field), reading);
    }
    fieldBox(field)->setToolTip(qs(screens::boxTip(field, model_.fieldText(field), reading)));
}

void MainWindow::setFieldText(Field field, std::string_view text) {
    fieldBox(field)->setText(qs(text));
}

void MainWindow::showModel() {
    // Clear empties the boxes as a user's delete would, so that undo brings a field back; a
    // preset's texts replace the fields' histories.
    for (const std::string_view name : screens::mainClearOrder) {
        const std::optional<Field> field = screens::fieldNamed(name);
        if (!field) {
            continue;
        }
        QLineEdit* box = fieldBox(*field);
        const QString text = qs(model_.fieldText(*field));
        if (box->text() != text) {
            if (text.isEmpty()) {
                box->clear();
            } else {
                box->setText(text);
            }
        }
    }
    showOutputs();
    saveAction_->setEnabled(model_.canSave());
    noteRun();
}

void MainWindow::showOutputs() {
    if (shownOutputs_ == model_.outputsVersion()) {
        return;
    }
    shownOutputs_ = model_.outputsVersion();
    if (!model_.lastEnd()) { // Clear
        reportBox_->clear();
        answerBox_->clear();
        return;
    }
    PlainTextTarget(reportBox_).setText(model_.report());
    PlainTextTarget(answerBox_).setText(model_.answer());
}

void MainWindow::clearAll() {
    forgetFile();
    model_.clearAll();
    showModel();
}

void MainWindow::run() {
    {
        const BusyCursor busy;
        model_.run();
    }
    showModel();
}

void MainWindow::loadTextbook() {
    const screens::MainScreen::Prompt prompt = model_.textbookPrompt();
    const std::string answer = askText(prompt.text, prompt.title);
    const int before = model_.outputsVersion();
    {
        const BusyCursor busy;
        model_.loadTextbook(answer);
    }
    if (model_.outputsVersion() != before) { // a handbook problem replaced the file's
        forgetFile();
    }
    showModel();
    if (const std::string warning = model_.takeWarning(); !warning.empty()) {
        warn(warning);
    }
}

void MainWindow::loadRandom() {
    forgetFile();
    {
        const BusyCursor busy;
        model_.loadRandom();
    }
    showModel();
}

void MainWindow::saveReport() {
    if (!model_.canSave()) {
        return;
    }
    const QString path =
        askReportPath(this, reportPath_.isEmpty() ? defaultReportPath() : reportPath_);
    if (!path.isEmpty()) {
        saveReportTo(path);
    }
}

bool MainWindow::saveReportTo(const QString& path) {
    const FinishedRun* run = model_.lastRun();
    if (run == nullptr) {
        return false;
    }
    const SaveOutcome outcome = saveReportFile(this, *run, path);
    if (outcome.saved) {
        reportPath_ = path;
        return true;
    }
    if (!outcome.failure.isEmpty()) {
        warn(outcome.failure.toStdString());
    }
    return false;
}

std::string MainWindow::askText(std::string_view prompt, std::string_view title) {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("promptText"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(qs(title));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue({});
    dialog.setOkButtonText(qs(screens::texts::ok));
    dialog.setCancelButtonText(qs(screens::texts::cancel));
    widenToCaption(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

void MainWindow::warn(std::string_view text) {
    showWarning(this, qs(appTitle), qs(text));
}

void MainWindow::noteRun() {
    const GraphRun& run = model_.runFacts();
    if (graph_) {
        graph_->showRun(run);
    }
    if (branchBound_) {
        branchBound_->showRun(run);
    }
    if (gomory_) {
        gomory_->showRun(run);
    }
    if (sensitivity_) {
        sensitivity_->showRun(run);
    }
    if (answerCheck_) {
        answerCheck_->setProblem(screens::checkedProblem(run));
    }
}

void MainWindow::openGraph() {
    if (!graph_) {
        graph_ = new GraphWindow();
        connect(graph_, &GraphWindow::answerCheckRequested, this, &MainWindow::openAnswerCheck);
        graph_->showRun(model_.runFacts());
    }
    bringForward(graph_);
}

void MainWindow::openBranchBound() {
    if (!branchBound_) {
        branchBound_ = new BranchBoundWindow();
        followRuns(branchBound_);
    }
    bringForward(branchBound_);
}

void MainWindow::openGomory() {
    if (!gomory_) {
        gomory_ = new GomoryWindow();
        followRuns(gomory_);
    }
    bringForward(gomory_);
}

void MainWindow::openVariants() {
    if (!variants_) {
        variants_ = new VariantsDialog(this);
    }
    bringForward(variants_);
}

void MainWindow::openAnswerCheck() {
    if (!answerCheck_) {
        answerCheck_ = new AnswerCheckDialog(this);
    }
    answerCheck_->setProblem(screens::checkedProblem(model_.runFacts()));
    bringForward(answerCheck_);
}

void MainWindow::openSensitivity() {
    if (!sensitivity_) {
        sensitivity_ = new SensitivityWindow();
        sensitivity_->showRun(model_.runFacts());
    }
    bringForward(sensitivity_);
}

void MainWindow::followRuns(StepWindow* steps) {
    // The step window shows its step on the graph, which opens beside it unasked and leaves
    // the keyboard with the steps.
    steps->setGraphOpener([this](bool open) -> GraphWindow* {
        if (open && !graph_) {
            graph_ = new GraphWindow();
            connect(graph_, &GraphWindow::answerCheckRequested, this, &MainWindow::openAnswerCheck);
            graph_->showRun(model_.runFacts());
        }
        if (open && !graph_->isVisible()) {
            graph_->setAttribute(Qt::WA_ShowWithoutActivating);
            graph_->show();
            graph_->setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        return graph_;
    });
    steps->showRun(model_.runFacts());
}

void MainWindow::bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A save in the background, here or in a window this one deletes as it goes, turns an event
    // loop of its own that would go on in a deleted window: the saves stop, the old files stay,
    // and the window closes once they have returned and no dialog is left open.
    if (backgroundSaves() > 0) {
        cancelBackgroundSaves();
        event->ignore();
        auto* retry = new QTimer(this);
        connect(retry, &QTimer::timeout, this, [this, retry] {
            // A save that failed as it was stopped says why in a dialog of its window's, which
            // must not go from under it.
            if (QApplication::activeModalWidget() == nullptr) {
                retry->deleteLater();
                close();
            }
        });
        retry->start(20);
        return;
    }
    // A minimised About window would keep the process alive with nothing on the screen.
    if (about_ && about_->isMinimized()) {
        about_->showNormal();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::openAbout() {
    if (!about_) {
        about_ = new AboutWindow();
    }
    // The window has no taskbar entry: minimised, it could be found again only from here.
    about_->setWindowState(about_->windowState() & ~Qt::WindowMinimized);
    about_->show();
    // A window manager may leave a new tool window without the keyboard, and then Enter and Esc
    // would reach the main window instead of OK.
    about_->raise();
    about_->activateWindow();
}

} // namespace zv::ui
