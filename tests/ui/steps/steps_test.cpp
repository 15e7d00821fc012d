// The step frame with a small method of three steps, offscreen: the controls walk the steps and
// stop at the ends, a click or Enter on a paragraph selects its step, the keyboard reaches every
// control, copy takes the whole protocol, and both saves write their files or say why not.
#include "tests/ui/support/save_failure.h"
#include "tests/ui/support/saved_files.h"
#include "ui/steps/step_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <atomic>
#include <optional>
#include <thread>

using namespace zv::ui;

namespace {

// Three steps, told by paragraphs 1 … 3, between a heading and an answer.
class ThreeSteps final : public StepWindow {
public:
    // The label gets a focus policy because a plain QLabel takes no keyboard focus, and the Tab
    // test needs the view to be a stop of its own. Calling the virtual showRun() here reaches this
    // class's version, as the base is already built.
    ThreeSteps() : StepWindow(QStringLiteral("three_steps"), QStringLiteral("Три шага")) {
        auto* view = new QLabel(QStringLiteral("вид"));
        view->setFocusPolicy(Qt::StrongFocus);
        setView(view);
        showRun({});
    }
    // The run passed in is ignored: `cleared` alone picks what is shown, so the tests can pass an
    // empty one.
    void showRun(const GraphRun&) override {
        if (cleared) {
            // One paragraph, tied to no step, and no step names: the state in which there is no
            // solution.
            setSteps({QStringLiteral("Поля очищены: задачи нет.")}, {allSteps}, {});
            return;
        }
        // The first two lists run in parallel, a step for each paragraph, and the third names the
        // steps. "Шаг два" stands third, its entry is 2, and the second name, "второй", is what
        // the step line shows for it.
        setSteps({QStringLiteral("Задача: три шага."), QStringLiteral("Шаг один."),
                  QStringLiteral("Шаг два — «кавычки»."), QStringLiteral("Шаг три."),
                  QStringLiteral("Ответ: 3.")},
                 {allSteps, 1, 2, 3, allSteps},
                 {QStringLiteral("первый"), QStringLiteral("второй"), QStringLiteral("третий")});
    }
    // Takes effect at the next showRun(), not when it is set.
    bool cleared = false;
    // The steps announced through stepChanged(), in order. Setting up a window may add to it, so a
    // test clears it before the action it checks.
    std::vector<int> heard;
    bool closedHeard = false;

protected:
    void stepChanged(int step) override { heard.push_back(step); }
    void closed() override { closedHeard = true; }
    // Gives back a function that makes the figures, not the figures themselves. The one figure
    // here takes a page of its own in the PDF, which savesPdfPages() counts.
    PdfFigureMaker pdfFigures() override {
        return []() -> std::vector<PdfFigure> {
            return {{QStringLiteral("Рисунок"), QSizeF(200, 100),
                     [](QPainter& p, const QRectF& r, const Stopped&) {
                         p.drawEllipse(r);
                     }}};
        };
    }
};

// A protocol of some thousand lines, a PDF far larger than 64 KiB, whose figure is drawn only once
// `resume` is set (after `drawing` says it has begun): a test acts on a save known to be under
// way.
class LongProtocol final : public StepWindow {
public:
    LongProtocol() : StepWindow(QStringLiteral("long_protocol"), QStringLiteral("Долгий")) {
        setView(new QLabel(QStringLiteral("вид")));
        showRun({});
    }
    void showRun(const GraphRun&) override {
        QStringList paragraphs{QStringLiteral("Задача: долгая.")};
        // Both %1 marks take the first argument and %2 the second: for i = 2 the line reads "Шаг
        // 2: ветвь x1 ≤ 2, оценка 14."
        for (int i = 1; i <= 3000; ++i) {
            paragraphs << QStringLiteral("Шаг %1: ветвь x1 ≤ %1, оценка %2.").arg(i).arg(i * 7);
        }
        // No paragraph is tied to a step and no step is named: the text matters here for its
        // length alone.
        setSteps(paragraphs, {}, {});
    }
    // Both flags are atomic so that the drawing and the test may use them from different threads.
    std::atomic<bool> drawing{false};
    // True from the start, so a save runs straight through unless a test sets it to false
    // beforehand.
    std::atomic<bool> resume{true};

protected:
    void stepChanged(int) override {}
    PdfFigureMaker pdfFigures() override {
        // The figure's function keeps a pointer to this window, so the window has to outlive the
        // save.
        return [this]() -> std::vector<PdfFigure> {
            return {{QStringLiteral("Рисунок"), QSizeF(200, 100),
                     [this](QPainter& p, const QRectF& r, const Stopped&) {
                         // Set before the wait begins: a test that sees it knows that the figure
                         // is held at this point.
                         drawing = true;
                         QElapsedTimer waited;
                         waited.start();
                         // The wait gives up after 60 seconds, so a test that never sets `resume`
                         // ends with a failed check and not in a hang.
                         while (!resume && waited.elapsed() < 60000) {
                             std::this_thread::yield();
                         }
                         p.drawEllipse(r);
                     }}};
        };
    }
};

// A method that solves in one step, between a heading and an answer.
class OneStep final : public StepWindow {
public:
    OneStep() : StepWindow(QStringLiteral("one_step"), QStringLiteral("Один шаг")) {
        setView(new QLabel(QStringLiteral("вид")));
        showRun({});
    }
    void showRun(const GraphRun&) override {
        // The middle paragraph is the one tied to a step; the heading and the answer belong to the
        // whole solution.
        setSteps({QStringLiteral("Задача: один шаг."), QStringLiteral("Шаг один."),
                  QStringLiteral("Ответ: 1.")},
                 {allSteps, 1, allSteps}, {QStringLiteral("единственный")});
    }

protected:
    void stepChanged(int) override {}
};

// A point on the first letters of a block: the middle of the text cursor placed at its start,
// moved 4 pixels right. It is in the viewport's coordinates, so clicks must be sent to
// box->viewport(), not to the box. The block has to be scrolled into sight.
QPoint blockPoint(QPlainTextEdit* box, int block) {
    const QTextBlock b = box->document()->findBlockByNumber(block);
    return box->cursorRect(QTextCursor(b)).center() + QPoint(4, 0);
}

} // namespace

// Each test builds its own window, so no selected step carries over to the next. A slot whose name
// ends in _data fills the table for the slot named without it, which then runs once per row.
class StepsTest : public QObject {
    Q_OBJECT

private slots:
    // Remembered sizes go to a scratch settings file, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Step 0 stands for the whole solution. "Next" goes round through it, from 3 to 0 and from 0
    // to 1, while "previous" goes from 0 to 3 but stays at 1 and doesn't go on to 0.
    void controlsWalkTheSteps_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("next from all goes to the first") << "next" << 0 << 1;
        QTest::newRow("previous from all goes to the last") << "previous" << 0 << 3;
        QTest::newRow("next from the last goes to all") << "next" << 3 << 0;
        QTest::newRow("next from the first") << "next" << 1 << 2;
        QTest::newRow("previous stops at the first") << "previous" << 1 << 1;
        QTest::newRow("first from all") << "first" << 0 << 1;
        QTest::newRow("last from the first") << "last" << 1 << 3;
        QTest::newRow("all from a step") << "all" << 2 << 0;
    }
    void controlsWalkTheSteps() {
        QFETCH(QString, press);
        QFETCH(int, from);
        QFETCH(int, to);
        ThreeSteps w;
        w.show();
        w.selectStep(from);
        // Drops what was announced by setting up the window and by selectStep(), so that what is
        // left comes from the button.
        w.heard.clear();
        QPushButton* b = w.button(press);
        QVERIFY(b);
        // At the first step "previous" is disabled, so that row clicks nothing and checks that the
        // step stays 1.
        if (b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QCOMPARE(w.currentStep(), to);
        // A change must be announced exactly once, with the new step.
        if (to != from) {
            QCOMPARE(w.heard, std::vector<int>{to});
        }
    }

    void stepLineAndEnds() {
        ThreeSteps w;
        w.show();
        QCOMPARE(w.stepLabel()->text(), QStringLiteral("Всё решение: 3 шага"));
        // The whole solution is on show already, so the button for it has nothing to do.
        QVERIFY(!w.button("all")->isEnabled());
        w.selectStep(2);
        QCOMPARE(w.stepLabel()->text(), QStringLiteral("Шаг 2 из 3: второй"));
        w.selectStep(1);
        QVERIFY(!w.button("first")->isEnabled());
        QVERIFY(!w.button("previous")->isEnabled());
        QVERIFY(w.button("next")->isEnabled());
        // The selected step's paragraph is marked.
        const auto marks = w.protocolBox()->extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.front().cursor.block().text(), QStringLiteral("Шаг один."));
    }

    // With one step, the buttons that walk the steps have nowhere to go, from "all" or from
    // the step a click chose.
    void oneStepLeavesNothingToWalk_data() {
        QTest::addColumn<int>("step");
        // Whether the "all" button is enabled: it is once the step is chosen, since the whole
        // solution is then somewhere to go back to.
        QTest::addColumn<bool>("all");
        QTest::newRow("all") << 0 << false;
        QTest::newRow("the step") << 1 << true;
    }
    void oneStepLeavesNothingToWalk() {
        QFETCH(int, step);
        QFETCH(bool, all);
        OneStep w;
        w.show();
        w.selectStep(step);
        for (const char* name : {"first", "previous", "next", "last"}) {
            QVERIFY2(!w.button(QString::fromLatin1(name))->isEnabled(), name);
        }
        QCOMPARE(w.button(QStringLiteral("all"))->isEnabled(), all);
        // The noun follows the count: "1 шаг" here, "3 шага" in stepLineAndEnds().
        QCOMPARE(w.stepLabel()->text(), step == 0 ? QStringLiteral("Всё решение: 1 шаг")
                                                  : QStringLiteral("Шаг 1 из 1: единственный"));
    }

    // Each button's caption and its tip, which names the key the button answers to.
    void buttonsSayWhatTheyDoAndTheirKey_data() {
        // The name is what button() looks up; the caption and the tip are compared whole, so a
        // reworded text has to be changed here too.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::newRow("first step, Alt+Home") << "first"
                                              << "◀◀ В начало"
                                              << "Первый шаг (Alt+Home)";
        QTest::newRow("previous step, Alt+Left") << "previous"
                                                 << "◀ Назад"
                                                 << "Предыдущий шаг (Alt+←)";
        QTest::newRow("next step, Alt+Right") << "next"
                                              << "Вперёд ▶"
                                              << "Следующий шаг (Alt+→)";
        QTest::newRow("last step, Alt+End") << "last"
                                            << "В конец ▶▶"
                                            << "Последний шаг (Alt+End)";
        QTest::newRow("whole solution, Alt+A") << "all"
                                               << "Всё решение"
                                               << "Всё решение сразу, полный график (Alt+A)";
        QTest::newRow("copy, Ctrl+Shift+C") << "copy"
                                            << "Копировать"
                                            << "Скопировать протокол целиком (Ctrl+Shift+C)";
        QTest::newRow("save, Ctrl+S") << "save"
                                      << "Сохранить…"
                                      << "Сохранить протокол в текстовый файл или PDF (Ctrl+S)";
    }
    void buttonsSayWhatTheyDoAndTheirKey() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        ThreeSteps w;
        QPushButton* b = w.button(name);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->toolTip(), tip);
    }

    void keysReachTheSteps() {
        ThreeSteps w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Window shortcuts answer in the active window, so the window is shown and activated
        // before the keys are sent.
        w.activateWindow();
        // The steps go 0, 1, 2, 3, 2, 0: each key must lead to a step other than the one before
        // it, so a key that does nothing is noticed.
        QTest::keyClick(&w, Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(w.currentStep(), 1);
        QTest::keyClick(&w, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(w.currentStep(), 2);
        QTest::keyClick(&w, Qt::Key_End, Qt::AltModifier);
        QCOMPARE(w.currentStep(), 3);
        QTest::keyClick(&w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w.currentStep(), 2);
        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(w.currentStep(), 0);
    }

    void tabReachesEveryControl() {
        ThreeSteps w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Tab passes over disabled buttons. The middle step has neighbours on both sides and isn't
        // the whole solution, so none of the walking buttons is disabled.
        w.selectStep(2); // every button enabled
        QApplication::setActiveWindow(&w);
        w.protocolBox()->setFocus();
        QStringList reached;
        // Seven buttons, the view and the protocol box make nine stops, so ten presses go round
        // with one to spare. The first press is made in the protocol box, which has to pass Tab on
        // and not keep it. The order of the stops isn't checked.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        for (const char* name : {"first", "previous", "next", "last", "all", "copy", "save"}) {
            QVERIFY2(reached.contains(QString::fromLatin1(name)), name);
        }
    }

    void clickOrEnterOnAParagraphSelectsItsStep() {
        ThreeSteps w;
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPlainTextEdit* box = w.protocolBox();
        // An empty line parts the paragraphs, so the paragraph at index p is block 2p: "Шаг два"
        // at index 2 is block 4, and "Шаг три" at index 3 is block 6.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, blockPoint(box, 4)); // "Шаг два"
        QCOMPARE(w.currentStep(), 2);
        // The heading tells no step: the selection stays.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, blockPoint(box, 0));
        QCOMPARE(w.currentStep(), 2);
        // Enter goes by the paragraph that holds the text cursor, so the cursor is put into block
        // 6, step 3, first.
        QTextCursor c(box->document()->findBlockByNumber(6));
        box->setTextCursor(c);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w.currentStep(), 3);
    }

    void copyTakesTheWholeProtocol() {
        ThreeSteps w;
        QTest::mouseClick(w.button("copy"), Qt::LeftButton);
        // The copied text parts its paragraphs with plain "\n\n" and has no line end after the
        // last, unlike the saved file.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Задача: три шага.\n\nШаг один.\n\nШаг два — «кавычки».\n\n"
                                "Шаг три.\n\nОтвет: 3."));
    }

    void savesTextAsUtf8WithCrLf() {
        ThreeSteps w;
        QTemporaryDir dir;
        const QString path = dir.filePath("protocol.txt");
        // An empty string means that the save succeeded; otherwise it is the message for the user.
        QCOMPARE(w.saveTextTo(path), QString());
        // Raw bytes are compared, so nothing may stand before the first letter, a byte order mark
        // included, each line end must be CR LF, and one must follow the last paragraph.
        QCOMPARE(zv::test::fileBytes(path),
                 QStringLiteral("Задача: три шага.\r\n\r\nШаг один.\r\n\r\nШаг два — «кавычки»."
                                "\r\n\r\nШаг три.\r\n\r\nОтвет: 3.\r\n")
                     .toUtf8());
    }

    void savesPdfPages() {
        ThreeSteps w;
        QTemporaryDir dir;
        const QString path = dir.filePath("protocol.pdf");
        QCOMPARE(w.savePdfTo(path), QString());
        const QByteArray pdf = zv::test::fileBytes(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        // Trimmed, because a line end may follow the closing mark.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // The heading with its figure, then the protocol.
        QCOMPARE(zv::test::pdfPageCount(pdf), 2);
    }

    void failedSavesSayWhyAndKeepTheOldFile_data() {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("text") << false;
        QTest::newRow("pdf") << true;
    }
    void failedSavesSayWhyAndKeepTheOldFile() {
        QFETCH(bool, pdf);
        ThreeSteps w;
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir().mkdir(folder));
        // The target is an existing folder, so it can't be opened as a file, and the message has
        // to name that cause.
        const QString intoFolder = pdf ? w.savePdfTo(folder) : w.saveTextTo(folder);
        QVERIFY2(intoFolder.contains(QStringLiteral("это папка, а не файл")),
                 qPrintable(intoFolder));
        // The folder "нет" is never made, so it is the parent that is lacking. The .txt name
        // serves the PDF row as well, since savePdfTo() writes a PDF whatever the name.
        const QString missing = dir.filePath("нет/protocol.txt");
        const QString why = pdf ? w.savePdfTo(missing) : w.saveTextTo(missing);
        QVERIFY2(why.startsWith(QStringLiteral("Протокол не сохранён в файл")), qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("папки")), qPrintable(why));
    }

    // A PDF stopped by «Отмена» while it is drawn, or by a write that fails half-way, leaves
    // the old file as it was and no temporary file; only the failure says why.
    void interruptedPdfKeepsTheOldFile_data() {
        QTest::addColumn<bool>("cancel");
        // An empty reason means that no failure may be reported: stopping a save is the user's own
        // choice, not an error.
        QTest::addColumn<QString>("reason");
        QTest::newRow("«Отмена» while drawing") << true << QString();
        QTest::newRow("a write that fails half-way")
            << false << "файл больше, чем разрешено записывать. Прежний файл не изменён.";
    }
    void interruptedPdfKeepsTheOldFile() {
        QFETCH(bool, cancel);
        QFETCH(QString, reason);
        LongProtocol w;
        QTemporaryDir dir;
        const QString path = dir.filePath("protocol.pdf");
        {
            // The scope closes the file, so "old" is on disk before the save begins.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // When cancelling, the figure is held until the button has been clicked; in the other row
        // it is drawn without a stop.
        w.resume = !cancel;
        bool clicked = false;
        QTimer poll;
        // Runs every 10 ms from the event loop while saveOutcome() is still at work. It acts once,
        // and not before the progress dialog is up and the figure has begun, so the click is sure
        // to land in the middle of the drawing.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!cancel || progress == nullptr || !w.drawing || clicked) {
                return;
            }
            // Click first, then let the figure go on: the other way round, the save might finish
            // before it was told to stop.
            progress->findChild<QPushButton*>()->click();
            clicked = true;
            w.resume = true;
        });
        poll.start(10);
        SaveOutcome outcome;
        {
            // Filled in the failure row alone. The inner scope ends it right after the save,
            // before the files are looked at.
            std::optional<zv::test::FailureScope> limit;
            if (!cancel) {
                limit.emplace(zv::test::Failure::FileSizeLimit, dir.path());
            }
            outcome = w.saveOutcome(path);
        }
        // Lets go of a figure that might still be waiting if the click never came.
        w.resume = true;
        // Shows that the cancelled row was really stopped through the button, and that the other
        // one failed without it.
        QCOMPARE(clicked, cancel);
        QVERIFY(!outcome.saved);
        QCOMPARE(outcome.failure, reason.isEmpty()
                                      ? QString()
                                      : "Протокол не сохранён в файл «" + path + "»: " + reason);
        QCOMPARE(zv::test::fileBytes(path), QByteArray("old"));
        // Hidden files are listed too, or a temporary file with a leading dot would go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"protocol.pdf"});
    }

    void aNameOfAnotherFormatIsRefusedAndNothingWritten() {
        ThreeSteps w;
        QTemporaryDir dir;
        const QString path = dir.filePath("protocol.png");
        // saveTo() picks the format by the ending of the name, and upper or lower case makes no
        // difference: "protocol.TXT" and "protocol.Pdf" below are both accepted.
        const QString why = w.saveTo(path);
        QVERIFY2(why.startsWith(QStringLiteral("Протокол не сохранён в файл")), qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral(".txt или .pdf")), qPrintable(why));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w.saveTo(dir.filePath("protocol.TXT")), QString());
        QCOMPARE(w.saveTo(dir.filePath("protocol.Pdf")), QString());
        // A success alone wouldn't tell which format was written, so the first bytes are checked.
        QFile pdf(dir.filePath("protocol.Pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    // The offscreen screen (800x600) is smaller than the window's own size: the buttons along
    // its bottom and right edge must stay reachable.
    void windowFitsASmallScreen() {
        ThreeSteps w;
        w.show();
        const QRect free = w.screen()->availableGeometry();
        // Guards the test itself: on a large screen the checks below would pass without proving
        // anything. At 800x600 both conditions hold.
        QVERIFY2(free.width() < 1100 || free.height() < 640, "the screen is not small");
        // The frame counts as well: a window whose inside fits could still reach past the screen
        // with its title bar and borders.
        const QRect outer = w.frameGeometry();
        QVERIFY2(outer.width() <= free.width() && outer.height() <= free.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(free.width())
                                .arg(free.height())));
        const QPushButton* save = w.button(QStringLiteral("save"));
        // The button's corner is turned into screen coordinates, and its whole rectangle has to
        // lie on the free part of the screen.
        QVERIFY(free.contains(QRect(save->mapToGlobal(QPoint()), save->size())));
    }

    // Only a line saying why there is no solution: nothing worth copying or saving.
    void noProblemNothingToSave() {
        ThreeSteps w;
        w.show();
        w.cleared = true;
        w.showRun({});
        QCOMPARE(w.stepLabel()->text(), QStringLiteral("Решения нет"));
        QVERIFY(!w.button(QStringLiteral("copy"))->isEnabled());
        QVERIFY(!w.button(QStringLiteral("save"))->isEnabled());
        // With a problem again, both buttons must come back: being disabled may not outlast the
        // empty state.
        w.cleared = false;
        w.showRun({});
        QVERIFY(w.button(QStringLiteral("copy"))->isEnabled());
        QVERIFY(w.button(QStringLiteral("save"))->isEnabled());
    }

    void closeTellsTheMethod() {
        ThreeSteps w;
        w.show();
        // close() delivers the close event before it returns, so the flag can be checked at once
        // without waiting.
        w.close();
        QVERIFY(w.closedHeard);
    }
};

QTEST_MAIN(StepsTest)
#include "steps_test.moc"
