// The main window and the About window, driven as a user would: keys, clicks, menus.
#include "core/enumeration.h"
#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/problem_entry.h"
#include "ui/app/app_setup.h"
#include "ui/main_window/frm_about.h"
#include "ui/main_window/mf.h"
#include "ui/shared/multi_line_box.h"
#include "ui/shared/plain_text_target.h"
#include "ui/shared/save_report.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace zv;
using namespace zv::ui;

namespace {

// A source that, like the X primary selection, gives its text anew on every read, and keeps
// count: each read of a real selection fetches it from its owner again.
class FetchedOnEveryRead : public QMimeData {
public:
    // Mutable because the counting happens inside a const override.
    mutable int textReads = 0;

protected:
    // QMimeData::text() gets its data through this virtual, so counting here catches each read
    // whichever accessor asked for it. Requests for other formats pass through uncounted.
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (mimeType == QLatin1String("text/plain")) {
            ++textReads;
        }
        return QMimeData::retrieveData(mimeType, type);
    }
};

// The twelve inputs followed by the two output boxes; the start-up and the clear tests both walk
// this list to show that nothing is left filled.
const QStringList fourteenBoxes{"txt_f1x1", "txt_f1x2",  "txt_f1l", "txt_f2x1", "txt_f2x2",
                                "txt_f2l",  "txt_Mx1",   "txt_Mx2", "txt_x1st", "txt_x1end",
                                "txt_x2st", "txt_x2end", "txt_out", "txt_answ"};

// Anything that is not a QLineEdit is taken to be a QPlainTextEdit without a check, so the name
// must be one of the fourteen. Multi-line text comes back with "\n" between lines, unlike
// targetText.
QString boxText(QWidget* window, const QString& name) {
    auto* w = window->findChild<QWidget*>(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

// Reads the box back with "\r\n" line ends, the form that the enumeration writes and that a saved
// file holds, so the result can be compared with either directly.
std::string targetText(QWidget* window, const char* name) {
    return PlainTextTarget(window->findChild<QPlainTextEdit*>(QLatin1String(name))).text();
}

// Runs `f` once after `ms`, unless `timer` dies first: the handler never outlives the locals
// it reads.
template <class F>
void runOnceAfter(QTimer& timer, int ms, F f) {
    timer.setSingleShot(true);
    // The timer is also the context object of the connection, so destroying it both stops the
    // countdown and drops the handler.
    QObject::connect(&timer, &QTimer::timeout, &timer, std::move(f));
    timer.start(ms);
}

// Runs `action` on the next modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> action) {
    // A zero timeout fires at the next pass of an event loop. When the code under test opens a
    // modal dialog, that is the dialog's own loop, so this must be called before the step that
    // opens it. If no dialog is up by then, the failure is recorded and the action is skipped.
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        action(modal);
    });
}

// The twelve parameters read straight from the record, not through the program's own field
// mapping, and the box that must feed each, by the name the user knows it by.
std::array<int, 12> parameters(const ProblemState& s) {
    // The order must match boxOfParameter entry by entry. The two halves of fl are split: fl.first
    // follows the f1 pair at index 2 and fl.second follows the f2 pair at index 5.
    return {s.f1.first, s.f1.second, s.fl.first,  s.f2.first,   s.f2.second, s.fl.second,
            s.Mx1,      s.Mx2,       s.x1r.first, s.x1r.second, s.x2r.first, s.x2r.second};
}
// Index i names the box for element i of parameters(); index 5, for example, pairs txt_f2l with
// fl.second. The names also serve as data row names, so a failure says which box is wired wrongly.
const std::array<const char*, 12> boxOfParameter{"txt_f1x1", "txt_f1x2",  "txt_f1l",  "txt_f2x1",
                                                 "txt_f2x2", "txt_f2l",   "txt_Mx1",  "txt_Mx2",
                                                 "txt_x1st", "txt_x1end", "txt_x2st", "txt_x2end"};

// Types into the boxes of an open window; it does not start a run.
void typeWorkedExample(MF* w) {
    test::typeProblem(w, zv::test::workedExample);
}

// 400 × 300 points, 496 of them feasible: the report box shows 100000 lines of the 120000.
void setTallProblem(MF* w) {
    // With x1 + x2 <= 30 there are 31 choices of x2 at x1 = 0, 30 at x1 = 1, down to 1 at x1 = 30,
    // which adds up to 496. The second constraint is 0 <= 0 and holds at each point.
    test::setProblem(
        w, {.Mx1 = 1, .Mx2 = 1, .f1 = {1, 1}, .fl = {30, 0}, .x1r = {0, 399}, .x2r = {0, 299}});
}

QByteArray fileBytes(const QString& path) {
    // The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
    // with expected bytes fails with a readable message.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // Opening with WriteOnly truncates an existing file. The bytes are flushed when the local
    // QFile is destroyed, before the caller continues.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What a save must write after the run now shown in the window.
QByteArray expectedFile(MF* w) {
    // Joins report and answer with one blank line and ends with a line break. It reads the boxes
    // at the moment of the call, so tests that alter them afterwards must call it first.
    return QByteArray::fromStdString(targetText(w, "txt_out") + "\r\n\r\n" +
                                     targetText(w, "txt_answ") + "\r\n");
}

// The ways a save can fail; each must leave the old file as it was.
enum class SaveFailure { RefusedFolder, WriteFailsMidway };

// Sets the failure up for as long as it lives. Root may write anywhere, so a refused folder is
// tried as an ordinary user; a write that fails midway is a file-size limit of the process.
class FailureScope {
public:
    FailureScope(SaveFailure failure, const QString& folder) : failure_(failure) {
        if (failure_ == SaveFailure::RefusedFolder) {
            // Write permission goes for everyone, the owner included, and it goes before the
            // change of user below: after that the process would no longer own the folder and
            // could not change its mode.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            if (geteuid() == 0) {
                // Only the effective user changes, which leaves root as the real user and lets the
                // destructor go back. The flag stays false when the call fails or when the tests
                // do not run as root.
                dropped_ = seteuid(65534) == 0;
            }
        } else {
            getrlimit(RLIMIT_FSIZE, &saved_);
            rlimit small = saved_;
            // The soft limit becomes 1048576 bytes, while the hard limit is left alone so that the
            // old soft limit can be put back. The tall report needs over 3 MB: its 120000 lines
            // are around 30 bytes each.
            small.rlim_cur = 1 << 20;
            setrlimit(RLIMIT_FSIZE, &small);
            // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
            // signal ignored, the write returns an error instead and the save can report it.
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        }
    }
    // Undoes the process-wide changes, so later tests run with the original user, limit and signal
    // handler. The folder's permissions are not restored here; the test does that itself before
    // its temporary folder is removed.
    ~FailureScope() {
        if (dropped_) {
            (void)seteuid(0);
        }
        if (failure_ == SaveFailure::WriteFailsMidway) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, oldHandler_);
        }
    }
    // A copy would restore the same process state a second time, possibly in the middle of another
    // scope.
    FailureScope(const FailureScope&) = delete;
    FailureScope& operator=(const FailureScope&) = delete;

private:
    SaveFailure failure_;
    bool dropped_ = false;
    // Filled, like the handler below, only for WriteFailsMidway; the destructor reads them in that
    // case alone.
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

// Each test opens its own main window through openWindow(), drives it with key and mouse events
// and compares the boxes, the problem state or files with expected values. Tests of modal dialogs
// arm a handler first and then open the dialog. cleanup() runs after each test, even a failed one,
// and removes the windows left open.
class MFTest : public QObject {
    Q_OBJECT

private:
    // A guarded pointer, because the window deletes itself when it is closed. It then turns null,
    // which tests use to detect the closing and which makes the delete in cleanup() harmless.
    QPointer<MF> window_;
    test::ModalWatchdog watchdog_;

    MF* openWindow() {
        // The previous pointer is overwritten without a delete, so a test that needs a second
        // window must delete the first one itself.
        window_ = new MF();
        window_->show();
        window_->activateWindow();
        // Key events and focus checks depend on an active window. A null return lets the caller
        // stop at its own QVERIFY, since a failed check in here would end only this helper.
        if (!QTest::qWaitForWindowActive(window_)) {
            return nullptr;
        }
        return window_;
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void cleanup() {
        delete window_;
        // The About window has no parent, so deleting the main window does not take it along. It
        // has to be found among the top-level widgets, or it would leak into the next test.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmAbout*>(w) != nullptr) {
                delete w;
            }
        }
    }

    void startUpState() {
        MF* w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("ZENTRAVIK V.1.0.5"));
        for (const QString& name : fourteenBoxes) {
            QVERIFY2(boxText(w, name).isEmpty(), qPrintable(name));
        }
        // Empty boxes alone would not show what a run would use, so the stored value of each field
        // is checked as well.
        for (int f = 0; f < fieldCount; ++f) {
            QCOMPARE(w->state().parameter(static_cast<Field>(f)), 0);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txt_x1st"));
    }

    void tabCycle() {
        MF* w = openWindow();
        QVERIFY(w);
        // There are 16 stops, and the first is repeated at the end to prove that the cycle closes.
        // The order is not purely by name: txt_f2l comes before txt_f2x1.
        const QStringList order{"txt_x1st", "txt_x1end", "txt_out",  "txt_x2st", "txt_x2end",
                                "txt_Mx1",  "txt_Mx2",   "txt_f1x1", "txt_f1x2", "txt_f1l",
                                "txt_f2l",  "txt_f2x1",  "txt_f2x2", "start",    "clr",
                                "txt_answ", "txt_x1st"};
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus now, so each step starts where the previous
            // one really ended. The output boxes are on the path too, and there a Tab must move on
            // rather than be typed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        QVERIFY(boxText(w, "txt_out").isEmpty()); // Tab moved on, it inserted nothing
        QVERIFY(boxText(w, "txt_answ").isEmpty());
    }

    void typingFollowsEachKeystroke() {
        MF* w = openWindow();
        QVERIFY(w);
        // The state is read after each key with nothing else in between: "1" gives 1, "12" gives
        // 12, and Backspace brings back 1. No Enter or loss of focus is needed.
        QTest::keyClick(w->fieldBox(Field::f1l), Qt::Key_1);
        QCOMPARE(w->state().fl.first, 1);
        QTest::keyClick(w->fieldBox(Field::f1l), Qt::Key_2);
        QCOMPARE(w->state().fl.first, 12);
        QTest::keyClick(w->fieldBox(Field::f1l), Qt::Key_Backspace);
        QCOMPARE(w->state().fl.first, 1);
    }

    void eachBoxFeedsItsOwnParameter_data() {
        QTest::addColumn<int>("parameter");
        for (std::size_t i = 0; i < boxOfParameter.size(); ++i) {
            QTest::newRow(boxOfParameter[i]) << static_cast<int>(i);
        }
    }

    void eachBoxFeedsItsOwnParameter() {
        QFETCH(int, parameter);
        MF* w = openWindow();
        QVERIFY(w);
        auto* box = w->findChild<QLineEdit*>(
            QLatin1String(boxOfParameter[static_cast<std::size_t>(parameter)]));
        QVERIFY(box);
        QTest::keyClicks(box, "-123");
        const auto values = parameters(w->state());
        // The other eleven values are checked for 0 as well, so a box that feeds a second
        // parameter fails just like one that feeds the wrong one.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(values[static_cast<std::size_t>(i)], i == parameter ? -123 : 0);
        }
    }

    void textSetFromCode_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("signed form") << int(Field::Mx1) << " 57" << 57;
        QTest::newRow("negative") << int(Field::f2x2) << "-2" << -2;
        // A tie goes to the even neighbour: 2.5 becomes 2, where rounding half up would give 3.
        QTest::newRow("half to even") << int(Field::x1end) << "2.5" << 2;
        QTest::newRow("empty") << int(Field::x2st) << "" << 0;
    }

    void textSetFromCode() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, value);
        MF* w = openWindow();
        QVERIFY(w);
        // A non-zero value is put in first, so the "empty" row has to bring 9 back to 0 and cannot
        // pass merely because the field started at 0.
        w->fieldBox(Field::x2st)->setText("9");
        w->setFieldText(static_cast<Field>(field), text.toStdString());
        QCOMPARE(int(w->state().parameter(static_cast<Field>(field))), value);
        QCOMPARE(w->fieldBox(static_cast<Field>(field))->text(), text);
    }

    void workedExampleThroughTheButton() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);

        // The same problem is run directly on a separate state with string targets, so the
        // comparison covers the way from the typed boxes to the output boxes and not the
        // enumeration itself.
        ProblemState expected = zv::test::makeState(zv::test::workedExample);
        StringTarget report;
        StringTarget answer;
        runEnumeration(expected, report, answer);

        QCOMPARE(targetText(w, "txt_out"), report.text());
        // The point (5, 0) lies exactly on the first limit, 4*5 + 5*0 = 20, and passes the second,
        // 5 <= 12, so the limits count as allowed. The objective there is 3*5 = 15.
        QCOMPARE(targetText(w, "txt_answ"), std::string("Максимум ЦФ = 15 при ( 5, 0),."));
        QVERIFY(report.text().starts_with("Исходные даные:\r\nЦелевая функция: max( 3x1 +  3x2);"));
        QVERIFY(report.text().ends_with("\r\n5,4: 1 облом,2 облом,"));
        // The feasible points by x2: six at 0 (x1 = 0 to 5), four at 1 (x1 = 0 to 3), one at 2 (x1
        // = 0, since 6*2 already reaches 12), and none at 3 or 4. That makes 11.
        QCOMPARE(w->state().nf, 11);
    }

    void copyOffersThePlainText() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);
        auto* out = w->findChild<QPlainTextEdit*>("txt_out");
        out->setFocus();
        QTest::keyClick(out, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(out, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        // A QPlainTextEdit would normally offer HTML and other rich formats as well; the box must
        // put nothing but plain text on the clipboard.
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(copied->text(), out->toPlainText());
        // The clipboard text has "\n" line ends, as toPlainText() does, while the report itself
        // uses "\r\n".
        QVERIFY(copied->text().contains(QStringLiteral("\n\n0,0: 1 ок,2 ок, ЦФ =  0\n")));
    }

    void clearAfterARunTwice() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        w->run();
        QVERIFY(!boxText(w, "txt_out").isEmpty());
        // The second pass clears a window that is already clear, which must give the same result.
        for (int pass = 0; pass < 2; ++pass) {
            QTest::mouseClick(w->findChild<QPushButton*>("clr"), Qt::LeftButton);
            for (const QString& name : fourteenBoxes) {
                QVERIFY2(boxText(w, name).isEmpty(), qPrintable(name));
            }
            for (int f = 0; f < fieldCount; ++f) {
                QCOMPARE(w->state().parameter(static_cast<Field>(f)), 0);
            }
            // Clearing also drops what the run stored in the state, beyond the twelve parameters.
            QCOMPARE(w->state().nf, 0);
            QVERIFY(w->state().pts[1].empty());
        }
    }

    void ctrlXClosesAndNeverCuts() {
        MF* w = openWindow();
        QVERIFY(w);
        QApplication::clipboard()->setText("kept");
        QLineEdit* box = w->fieldBox(Field::f1l);
        box->setFocus();
        QTest::keyClicks(box, "1234");
        // Selects "23" out of "1234". With a selection in place a cut would have something to
        // take, and "23" would replace "kept" on the clipboard.
        box->setSelection(1, 2);
        QVERIFY(box->hasFocus());
        QVERIFY(QApplication::activeWindow() == w);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        // The window is deleted from the event loop after it closes, so the check has to wait.
        // From here on w and box point to deleted objects and must not be used.
        QTRY_VERIFY(window_.isNull()); // closed and deleted
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void ctrlXStillCutsInOtherWindows() {
        MF* w = openWindow();
        QVERIFY(w);
        QApplication::clipboard()->setText("kept");
        // The shortcut that closes the main window must not reach into other windows: here Ctrl+X
        // has to replace "kept" with "789". Rejecting the dialog afterwards lets the blocked
        // trigger() below return.
        whenModal([](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            QTest::keyClicks(edit, "789");
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("789"));
            static_cast<QDialog*>(modal)->reject();
        });
        w->findChild<QAction*>("m1")->trigger();
        QVERIFY(!window_.isNull());
    }

    void enterAndEscRunNothing() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        // Return in a box must not press the start button, and Escape must not close the window,
        // although a dialog would do both.
        QTest::keyClick(w->fieldBox(Field::x2end), Qt::Key_Return);
        QTest::keyClick(w->fieldBox(Field::x2end), Qt::Key_Escape);
        QVERIFY(boxText(w, "txt_out").isEmpty());
        QVERIFY(boxText(w, "txt_answ").isEmpty());
        QVERIFY(w->isVisible());
    }

    void outOfRangeBoxTurnsRedAndRefusesTheRun() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        QLineEdit* box = w->fieldBox(Field::f1l);
        const QColor normal = box->palette().color(QPalette::Base);
        box->setText("40000");
        // The text in the box says 40000 while the state still holds 20. A run therefore has to
        // look at the box's error and not just at the state, or it would quietly compute with 20.
        QCOMPARE(w->state().fl.first, 20); // last good value kept
        QVERIFY(box->palette().color(QPalette::Base) != normal);
        QVERIFY(box->toolTip().contains("-32768"));

        // Old text is planted so that the empty box after the run proves that a refused run clears
        // the report.
        w->findChild<QPlainTextEdit*>("txt_out")->setPlainText("old");
        w->run();
        QVERIFY(boxText(w, "txt_out").isEmpty());
        QCOMPARE(boxText(w, "txt_answ"),
                 QStringLiteral("Ошибка: правая часть ограничения 1 — число вне диапазона от "
                                "-32768 до 32767."));

        // One valid value must remove colour and tooltip together and make the next run possible,
        // with no need to clear the window.
        box->setText("21");
        QCOMPARE(box->palette().color(QPalette::Base), normal);
        QVERIFY(box->toolTip().isEmpty());
        w->run();
        QVERIFY(boxText(w, "txt_answ").startsWith("Максимум ЦФ ="));
    }

    void boxSaysHowItReads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // The rows cover each remark the tooltip can make about a readable or missing number. The
        // last two have an empty tip: a leading blank, as in " 57", and an empty box are normal
        // input and stay uncoloured.
        QTest::newRow("fraction") << "2.5"
                                  << "Читается как 2 (дробная часть округлена)";
        QTest::newRow("comma") << "2,5"
                               << "Читается как 2: после «2» ввод не читается (дробную часть "
                                  "отделяют точкой)";
        QTest::newRow("trailing letters") << "2x"
                                          << "Читается как 2: после «2» ввод не читается";
        QTest::newRow("no number") << "abc"
                                   << "Читается как 0: число не найдено";
        QTest::newRow("blanks inside") << "1 2"
                                       << "Читается как 12: пробелы пропущены";
        QTest::newRow("signed form") << " 57"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void boxSaysHowItReads() {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        MF* w = openWindow();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::f2l);
        const QColor normal = box->palette().color(QPalette::Base);
        // Setting and clearing the box first sends it through a real change, so the "empty" row
        // checks the state after a deletion rather than the untouched start.
        box->setText("7");
        box->clear();
        QTest::keyClicks(box, text);
        QCOMPARE(box->toolTip(), tip);
        const QColor base = box->palette().color(QPalette::Base);
        if (tip.isEmpty()) {
            QCOMPARE(base, normal);
        } else {
            // The test fixes a range and not one colour: hue 30 to 55 is orange to yellow, and a
            // lightness above 180 keeps dark text readable on it.
            QVERIFY2(base.hue() >= 30 && base.hue() <= 55 && base.lightness() > 180,
                     qPrintable(base.name())); // pale amber
        }
    }

    void redWinsOverAmber() {
        MF* w = openWindow();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::f1x2);
        const QColor normal = box->palette().color(QPalette::Base);
        box->setText("4 000");
        const QColor amber = box->palette().color(QPalette::Base);
        QCOMPARE(box->toolTip(), QStringLiteral("Читается как 4000: пробелы пропущены"));
        box->setText("4 0000"); // skipped blanks, and out of range
        const QColor red = box->palette().color(QPalette::Base);
        // Hue is an angle, so red lies on both sides of zero and needs two ranges.
        QVERIFY2(red.hue() <= 10 || red.hue() >= 350, qPrintable(red.name()));
        QVERIFY(red != amber);
        QCOMPARE(box->toolTip(), QStringLiteral("Допустимы целые числа от -32768 до 32767."));
        // "4 0000" reads as 40000, which is above 32767, so the value from the earlier "4 000"
        // stays in the state.
        QCOMPARE(w->state().f1.second, 4000);
        box->setText("4 000");
        QCOMPARE(box->palette().color(QPalette::Base), amber);
        box->setText("4000");
        QCOMPARE(box->palette().color(QPalette::Base), normal);
        QVERIFY(box->toolTip().isEmpty());
    }

    void amberBoxesRunAsTheirValues() {
        // The worked example written in ways that read the same.
        const std::pair<Field, const char*> texts[] = {
            {Field::Mx1, "3.0"}, {Field::Mx2, "3x"},   {Field::f1x1, " 4 "}, {Field::f1x2, "5,9"},
            {Field::f1l, "2 0"}, {Field::f2x1, "1e9"}, {Field::f2x2, "6.4"}, {Field::f2l, "+12abc"},
            {Field::x1st, "-"},  {Field::x1end, "5."}, {Field::x2st, "abc"}, {Field::x2end, "4.5"}};
        // The first window gives the reference: report, answer and saved file of the example typed
        // plainly.
        MF* plain = openWindow();
        QVERIFY(plain);
        typeWorkedExample(plain);
        plain->run();
        const std::string report = targetText(plain, "txt_out");
        const std::string answer = targetText(plain, "txt_answ");
        QTemporaryDir dir;
        QVERIFY(plain->saveReportTo(dir.filePath("plain.txt")));
        // openWindow() is about to overwrite the pointer to this window, so cleanup() could no
        // longer delete it.
        delete plain;

        MF* w = openWindow();
        QVERIFY(w);
        int amber = 0;
        // Some of the readings: "5,9" stops at the comma and gives 5, "2 0" skips the blank and
        // gives 20, "1e9" stops at the letter and gives 1, "-" has no number and gives 0, and
        // "4.5" rounds to the even 4.
        for (const auto& [field, text] : texts) {
            QTest::keyClicks(w->fieldBox(field), QString::fromLatin1(text));
            amber += w->fieldBox(field)->toolTip().isEmpty() ? 0 : 1;
        }
        QCOMPARE(amber, 11); // all but " 4 "
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);
        QCOMPARE(targetText(w, "txt_out"), report);
        QCOMPARE(targetText(w, "txt_answ"), answer);
        QVERIFY(w->saveReportTo(dir.filePath("amber.txt")));
        // The report repeats the problem before the points, so equal files show that it prints the
        // values that were read and not the text that was typed.
        QCOMPARE(fileBytes(dir.filePath("amber.txt")), fileBytes(dir.filePath("plain.txt")));
    }

    void buttonFacesAreFlatAndStartIsBold() {
        MF* w = openWindow();
        QVERIFY(w);
        for (const char* name : {"start", "clr"}) {
            auto* button = w->findChild<QPushButton*>(name);
            const QImage face = button->grab().toImage();
            // Near the top and the bottom of the face, clear of the bevel and the text: the
            // style's gradient would differ there.
            for (const int y : {4, face.height() - 5}) {
                QCOMPARE(face.pixelColor(face.width() / 8, y), QColor(192, 192, 192));
            }
        }
        // Bold must show: the stand-in script face has no bold of its own.
        auto* start = w->findChild<QPushButton*>("start");
        QVERIFY(start->font().bold());
        // font().bold() only tells what was asked for. Comparing the drawn pixels with those of
        // the regular weight shows that it also reaches the screen.
        const QImage bold = start->grab().toImage();
        QFont regular = start->font();
        regular.setBold(false);
        start->setFont(regular);
        QVERIFY(start->grab().toImage() != bold);
    }

    void pastingAMegabyteOfDigits() {
        MF* w = openWindow();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::x1end);
        box->setFocus();
        QVERIFY(box->hasFocus());
        // 1 << 20 is 1048576 nines, a number far beyond the allowed range.
        QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        w->repaint();
        // Most of this is Qt laying out and drawing a million-glyph line; reading it takes ms.
        qInfo("1 MB of digits pasted and shown in %lld ms",
              static_cast<long long>(timer.elapsed()));
        // QLineEdit cuts text at 32767 characters unless its limit is raised, so the full length
        // shows that nothing was dropped. The value stays 0, the last good one, and the tooltip
        // says why.
        QCOMPARE(box->text().size(), 1 << 20);
        QCOMPARE(w->state().x1r.second, 0);
        QVERIFY(!box->toolTip().isEmpty());
    }

    // A megabyte pasted into an output box: one paste brings a part of it, says so, and the
    // box stays quick to type in; lines with blanks still break at the blanks.
    void pastingAMegabyteIntoAnOutputBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("breaksAnywhere");
        // Digits and NULs form one long word with no place to break, so the box has to switch to
        // breaking anywhere. The phrase with blanks must keep its normal breaks.
        QTest::newRow("digits into the report") << "txt_out"
                                                << "7" << true;
        QTest::newRow("digits into the answer") << "txt_answ"
                                                << "7" << true;
        QTest::newRow("words into the answer") << "txt_answ"
                                               << "при ( 5, 0), " << false;
        QTest::newRow("NULs into the report") << "txt_out" << QString(QChar(0)) << true;
    }

    void pastingAMegabyteIntoAnOutputBox() {
        QFETCH(QString, box);
        QFETCH(QString, unit);
        QFETCH(bool, breaksAnywhere);
        MF* w = openWindow();
        QVERIFY(w);
        auto* edit = w->findChild<MultiLineBox*>(box);
        edit->setFocus();
        // The division rounds down to whole units. The phrase has 13 characters, so 80659 copies
        // give 1048567 and not 1048576; the notice is therefore compared with the real size.
        QString megabyte = unit.repeated((1 << 20) / unit.size());
        QApplication::clipboard()->setText(megabyte);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), megabyte.left(MultiLineBox::pasteLimit));
        // The notice is looked up after the key click has returned, so it must not block the
        // paste. It is found by its object name as a child of the window.
        auto* notice = w->findChild<QMessageBox*>("pasteNotice");
        QVERIFY(notice && notice->isVisible());
        const QLocale russian(QLocale::Russian);
        // The literal 50000 ties the wording to MultiLineBox::pasteLimit, by which the text was
        // compared above. The Russian locale groups the digits, so the numbers are formatted here
        // in the same way.
        QCOMPARE(notice->text(),
                 QStringLiteral("Вставлены только первые %1 знаков из %2: за один раз это поле "
                                "принимает не больше, иначе окно перестанет отвечать на клавиши.")
                     .arg(russian.toString(50000), russian.toString(megabyte.size())));
        notice->accept();
        QCOMPARE(edit->wordWrapMode() == QTextOption::WrapAnywhere, breaksAnywhere);

        // The limit applies to one paste and not to the content of the box, so a typed character
        // may go past it.
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->toPlainText().size(), MultiLineBox::pasteLimit + 1);
        // A run replaces the text and the box breaks at word boundaries again.
        typeWorkedExample(w);
        // The run writes into both output boxes, so this holds for whichever of them the row has
        // pasted into.
        w->run();
        QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // A middle-click hands the box the X primary selection, read from the program that owns
    // it: its text is read once, whether it is cut or not, and a megabyte is still cut with the
    // notice. The selection itself exists only on a real X server; Qt's middle-click inserts
    // through insertFromMimeData, which is called here as Qt calls it.
    void pastingFromASourceReadOnce_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("a megabyte") << qsizetype{1000000};
        QTest::newRow("a line") << qsizetype{40};
    }

    void pastingFromASourceReadOnce() {
        QFETCH(qsizetype, size);
        // insertFromMimeData is protected in Qt's classes. The using-declaration makes it callable
        // on this local type without changing the behaviour, and no main window is needed.
        struct Box : MultiLineBox {
            using MultiLineBox::insertFromMimeData;
        } box;
        const QString text(size, QLatin1Char('7'));
        FetchedOnEveryRead source;
        source.setText(text);
        box.insertFromMimeData(&source);
        // Checking the size, cutting the text and filling the box must share one read. Asking the
        // source again at any of these steps would raise the count to 2 or more.
        QCOMPARE(source.textReads, 1);
        QCOMPARE(box.toPlainText(), text.left(MultiLineBox::pasteLimit));
        auto* notice = box.findChild<QMessageBox*>("pasteNotice");
        // The notice must appear exactly when something was cut: 1000000 is over the limit of
        // 50000, and 40 is not.
        QCOMPARE(notice != nullptr, size > MultiLineBox::pasteLimit);
        if (notice) {
            notice->accept();
        }
    }

    void runLimitShownInTheAnswer() {
        MF* w = openWindow();
        QVERIFY(w);
        // x1 is pinned to 200, so the first point already needs 200 * 200 = 40000, which is above
        // 32767. Each input is in range by itself; the overflow arises in the product.
        w->setFieldText(Field::f1x1, "200");
        w->setFieldText(Field::x1st, "200");
        w->setFieldText(Field::x1end, "200");
        w->run();
        QCOMPARE(boxText(w, "txt_answ"),
                 QStringLiteral("Ошибка: Переполнение в ограничении 1 при x1 = 200, x2 = 0: "
                                "значение вне диапазона от -32768 до 32767. Перебор остановлен."));
        // The report keeps its heading down to the range of x2 and has no point lines, since the
        // overflow stopped the very first point.
        QVERIFY(targetText(w, "txt_out").ends_with("x2=( 0, 0);\r\n"));
    }

    void f5RunsAsTheButtonDoes() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        QTest::keyClick(w->fieldBox(Field::x2end), Qt::Key_F5);
        const QString report = boxText(w, "txt_out");
        const QString answer = boxText(w, "txt_answ");
        QCOMPARE(answer, QStringLiteral("Максимум ЦФ = 15 при ( 5, 0),."));
        // Emptying the report makes the click write it again, so the comparison is between two
        // separate runs.
        w->findChild<QPlainTextEdit*>("txt_out")->clear();
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);
        QCOMPARE(boxText(w, "txt_out"), report);
        QCOMPARE(boxText(w, "txt_answ"), answer);
    }

    void saveIsOfferedOnlyAfterARun() {
        MF* w = openWindow();
        QVERIFY(w);
        auto* mfile = w->findChild<QMenu*>("mfile");
        const QList<QAction*> items = mfile->actions();
        // The menu is compared as a whole: save, separator, exit. An added or moved entry fails
        // here and not at some later index.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("Сохранить отчёт…"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->objectName(), QStringLiteral("mexit"));
        QAction* msave = items[0];
        QVERIFY(!msave->isEnabled());
        // The action is disabled, so its shortcut must do nothing as well.
        QTest::keyClick(w->fieldBox(Field::x1st), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QApplication::activeModalWidget() == nullptr); // nothing to save, no dialog

        typeWorkedExample(w);
        w->run();
        QVERIFY(msave->isEnabled());
        w->clearAll();
        QVERIFY(!msave->isEnabled());
        // The cleared boxes read as zeros and leave one point, 0,0, to examine. That counts as a
        // completed run and enables the save again.
        w->run();
        QVERIFY(msave->isEnabled());
        w->setFieldText(Field::f1l, "40000"); // a refused run leaves nothing to save
        w->run();
        QVERIFY(!msave->isEnabled());
    }

    void saveWritesTheRunsBytes() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        w->run();
        const QByteArray expected = expectedFile(w);
        QVERIFY(expected.startsWith("Исходные даные:\r\nЦелевая функция: max( 3x1 +  3x2);\r\n"));
        QVERIFY(expected.endsWith(
            "\r\n5,4: 1 облом,2 облом,\r\n\r\nМаксимум ЦФ = 15 при ( 5, 0),.\r\n"));
        // What the user does to the boxes after the run is not the run.
        w->setFieldText(Field::Mx1, "7");
        // Both a parameter and an output box now differ from the run. The save must use what the
        // run left behind and not read the window again.
        w->findChild<QPlainTextEdit*>("txt_answ")->setPlainText("typed over");

        QTemporaryDir dir;
        const QString path = dir.filePath("zentravik-report.txt");
        writeFile(path, "an older, longer file that must be replaced whole");
        QVERIFY(w->saveReportTo(path));
        QCOMPARE(fileBytes(path), expected);
    }

    void saveThroughTheDialog() {
        MF* w = openWindow();
        QVERIFY(w);
        typeWorkedExample(w);
        w->run();
        const QByteArray expected = expectedFile(w);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.txt");
        QString offered;
        QStringList buttons;
        // Armed before Ctrl+S, since the key click comes back only once the dialog is closed. The
        // name offered at first is read before selectFile() replaces it.
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            offered = dialog->selectedFiles().value(0);
            // The captions can be read because this is Qt's own dialog, built from widgets; a
            // native one would have no button box to find.
            for (QPushButton* b :
                 dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
                buttons << b->text();
            }
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept is protected
        });
        QTest::keyClick(w->fieldBox(Field::x1st), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(offered, defaultReportPath());
        QVERIFY(offered.endsWith("/zentravik-report.txt"));
        // The captions are compared as a set; their order on the dialog depends on the platform
        // style.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&Сохранить", "Отмена"}));
        QCOMPARE(fileBytes(path), expected);
    }

    void savedReportIsNeverCut() {
        MF* w = openWindow();
        QVERIFY(w);
        setTallProblem(w);
        w->run();
        const std::string shown = targetText(w, "txt_out");
        QVERIFY(shown.ends_with("\r\nПоказаны первые 100000 строк из 120000."));
        QTemporaryDir dir;
        const QString path = dir.filePath("big.txt");
        QVERIFY(w->saveReportTo(path));
        const QByteArray file = fileBytes(path);
        // Seven lines come before the first point, then 120000 points, a blank line and the answer
        // line. Each contributes one '\n', the last because the file ends with a line break.
        QCOMPARE(file.count('\n'), 6 + 1 + 120000 + 1 + 1);
        // The box text is compared up to its closing notice, which the file must not contain. Both
        // hold the same bytes that far, and the file then continues with the other 20000 points.
        const auto cut = static_cast<qsizetype>(shown.rfind("\r\nПоказаны"));
        QCOMPARE(file.left(cut), QByteArray::fromStdString(shown.substr(0, cut)));
        // The last point breaks the first limit, 698 > 30, but not the second, 0 <= 0. The answer
        // follows it, with the largest allowed sum of 30.
        QVERIFY(file.contains("\r\n399,299: 1 облом,2 ок,\r\n\r\nМаксимум ЦФ = 30 при"));
        QVERIFY(!file.contains("Показаны"));
    }

    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        // The enum travels through the data table as an int and is cast back where the scope is
        // created, so it needs no registration with Qt's type system.
        QTest::newRow("refused folder")
            << int(SaveFailure::RefusedFolder) << QStringLiteral("нет права на запись в папку");
        QTest::newRow("write fails midway")
            << int(SaveFailure::WriteFailsMidway) << QStringLiteral("файл больше, чем разрешено");
    }

    void failedSaveKeepsTheOldFile() {
        QFETCH(int, failure);
        QFETCH(QString, reason);
        MF* w = openWindow();
        QVERIFY(w);
        setTallProblem(w); // a few megabytes, past the size limit
        w->run();
        QTemporaryDir dir;
        // The temporary folder is private to its owner. When root drops to another user for the
        // refused case, that user must still pass through it, so that the refusal comes from the
        // inner folder and its missing write permission.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QVERIFY(QDir(dir.path()).mkdir("reports"));
        const QString folder = dir.filePath("reports");
        const QString path = folder + "/zentravik-report.txt";
        writeFile(path, "old report");

        QString message;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            message = box->text();
            box->accept();
        });
        // Set to true beforehand, so the check passes only if the save really returned false.
        bool saved = true;
        {
            // The scope covers the save alone. Reading the old file and listing the folder
            // afterwards happen with the user and limits restored.
            const FailureScope scope(static_cast<SaveFailure>(failure), folder);
            saved = w->saveReportTo(path);
        }
        QVERIFY(!saved);
        QVERIFY2(message.startsWith("Отчёт не сохранён в файл «" + path + "»: "),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith("Прежний файл не изменён."), qPrintable(message));
        QCOMPARE(fileBytes(path), QByteArray("old report"));
        // Hidden entries count too, so a partly written temporary file left in the folder would
        // fail the test.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"zentravik-report.txt"});
        // Gives the owner write permission back, without which QTemporaryDir could not delete the
        // file inside the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void menuItems() {
        MF* w = openWindow();
        QVERIFY(w);
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Какой вариант?"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Введите номер задания (1 - 10)"));
            QVERIFY(dialog->textValue().isEmpty());
            dialog->setTextValue("7");
            dialog->accept();
        });
        w->findChild<QAction*>("m1")->trigger();
        // Choosing a task fills the boxes and runs it at once: the answer is there with no click
        // on start. Three points share the maximum of 12, and all of them are listed.
        QCOMPARE(boxText(w, "txt_answ"),
                 QStringLiteral("Максимум ЦФ = 12 при ( 4, 4), при ( 5, 2), при ( 6, 0),."));

        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            dialog->setTextValue("11");
            dialog->accept();
            // Armed inside the first handler, after accept(): the input dialog is then finished,
            // and the next modal dialog to come up is the warning. Armed together with the outer
            // one, it would have met the input dialog.
            whenModal([](QWidget* warning) {
                QVERIFY(qobject_cast<QMessageBox*>(warning));
                QCOMPARE(static_cast<QMessageBox*>(warning)->text(),
                         QStringLiteral("Нет задания с номером «11». Введите число от 1 до 10."));
                static_cast<QMessageBox*>(warning)->accept();
            });
        });
        w->findChild<QAction*>("m1")->trigger();
        // Task 11 is refused before any box is written, so the values of task 7 remain.
        QCOMPARE(w->fieldBox(Field::f2l)->text(), QStringLiteral("48")); // row 7 stays

        w->findChild<QAction*>("m2")->trigger();
        QCOMPARE(w->fieldBox(Field::x1st)->text(), QStringLiteral("0"));
        // The numbers are written with a leading blank where a minus sign would stand, the form
        // that the boxes accept without a remark. The answer below already names a point, so this
        // menu entry runs the problem too.
        QVERIFY(w->fieldBox(Field::f1l)->text().startsWith(' '));
        QVERIFY(boxText(w, "txt_answ").contains(" при ("));
    }

    void aboutWindowTexts() {
        MF* w = openWindow();
        QVERIFY(w);
        w->findChild<QAction*>("mabout")->trigger();
        frmAbout* about = w->aboutWindow();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("Про программу Зентравик"));
        QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Зентравик"));
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version 1.0.5"));
        QCOMPARE(about->findChild<QLabel*>("lblDescription")->text().size(), 209);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
        // With no parent and no modality, the window can stay open beside the main window and
        // outlive it.
        QVERIFY(about->parentWidget() == nullptr);
        QVERIFY(!about->isModal());
        QCOMPARE(about->geometry().topLeft(), QPoint(156, 129));
        QCOMPARE(about->size(), QSize(382, 237));

        // A second opening brings the same window forward and sets nothing again.
        about->findChild<QLabel*>("lblVersion")->setText("marker");
        // The label was changed by hand first. If the second opening filled in the texts again,
        // "marker" would be gone.
        w->findChild<QAction*>("mabout")->trigger();
        QCOMPARE(w->aboutWindow(), about);
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("marker"));
        // aboutWindow() returns a single pointer, so a second window created by mistake would show
        // only in this count.
        int abouts = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            abouts += qobject_cast<frmAbout*>(top) != nullptr ? 1 : 0;
        }
        QCOMPARE(abouts, 1);
    }

    void aboutWindowCloses_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close button") << 3;
    }

    void aboutWindowCloses() {
        QFETCH(int, way);
        MF* w = openWindow();
        QVERIFY(w);
        w->openAbout();
        // Guarded, because the window is deleted on closing and the test waits for this pointer to
        // turn null.
        QPointer<frmAbout> about = w->aboutWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        switch (way) {
        case 0:
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            break;
        case 1:
            // The key goes to the focused widget, which is the OK button right after opening.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        default:
            about->close();
        }
        // Deletion happens in the event loop after the close, so the result is not there at once.
        QTRY_VERIFY(about.isNull());
        // Opening again creates it anew, at the same place.
        w->openAbout();
        QVERIFY(w->aboutWindow() != nullptr);
        QCOMPARE(w->aboutWindow()->findChild<QLabel*>("lblVersion")->text(),
                 QStringLiteral("Version 1.0.5"));
        QCOMPARE(w->aboutWindow()->geometry().topLeft(), QPoint(156, 129));
    }

    // The About window has no taskbar entry, so a minimised one must come back.
    void minimisedAboutWindowComesBack_data() {
        QTest::addColumn<bool>("closeMain");
        QTest::newRow("when opened again") << false;
        QTest::newRow("when the main window closes") << true;
    }

    void minimisedAboutWindowComesBack() {
        QFETCH(bool, closeMain);
        MF* w = openWindow();
        QVERIFY(w);
        w->openAbout();
        QPointer<frmAbout> about = w->aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        about->showMinimized();
        // Minimising goes through the window system and may take a moment. Without the wait, the
        // later check could pass on a window that had not been minimised yet.
        QTRY_VERIFY(about->isMinimized());
        if (closeMain) {
            // Closing the main window leaves About as the last window of the process, so it must
            // be restored or the user would have no way to reach it. After this w may already be
            // deleted and is not used again.
            w->close();
        } else {
            w->openAbout();
            QCOMPARE(w->aboutWindow(), about.data());
        }
        QVERIFY(about);
        QVERIFY(!about->isMinimized());
        QVERIFY(about->isVisible());
        about->close();
    }

    // "О программе" reached with Right from a menu opened by the mouse, then a key.
    void keysOnAboutReachedFromAMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Return opens it") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter opens it") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc leaves the bar") << int(Qt::Key_Escape) << false;
    }

    void keysOnAboutReachedFromAMenu() {
        QFETCH(int, key);
        QFETCH(bool, opens);
        MF* w = openWindow();
        QVERIFY(w);
        QMenuBar* bar = w->menuBar();
        auto* mex = w->findChild<QMenu*>("mex");
        auto* mabout = w->findChild<QAction*>("mabout");
        // A real click on the menu bar is needed: it puts the bar into the mode in which Right
        // moves from menu to menu.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(mex->menuAction()).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == mex);
        // Moves right until About is highlighted, at most once per entry of the bar, so a broken
        // bar ends in a failed comparison and not in an endless loop. About has no menu of its
        // own, so the loop must stop there, where no popup is left to receive keys.
        for (int step = 0; step < bar->actions().size() && bar->activeAction() != mabout; ++step) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        }
        QCOMPARE(bar->activeAction(), mabout);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

        // The key is sent to the focused widget, as the window system would deliver it, although
        // the highlight is on the bar. The bar has to take it from there, and in all three rows it
        // must drop the highlight afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w->aboutWindow() != nullptr, opens);
        QVERIFY(bar->activeAction() == nullptr);
        if (!opens) { // the keys belong to the boxes again
            // The focus was in txt_x1st from the start, so a digit typed after Esc has to arrive
            // there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
            QCOMPARE(w->fieldBox(Field::x1st)->text(), QStringLiteral("7"));
        }
    }

    void mouseOverAboutLeavesReturnToTheBox() {
        MF* w = openWindow();
        QVERIFY(w);
        QMenuBar* bar = w->menuBar();
        auto* mabout = w->findChild<QAction*>("mabout");
        const QPoint over = bar->actionGeometry(mabout).center();
        // The event is built by hand and sent straight to the bar, so the real pointer does not
        // matter. Hovering highlights About without the user having entered the menu.
        QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        // Confirms that the highlight is really there; otherwise the Return below would prove
        // nothing.
        QCOMPARE(bar->activeAction(), mabout);
        QTest::keyClick(w->fieldBox(Field::x1st), Qt::Key_Return);
        QVERIFY(w->aboutWindow() == nullptr);
    }

    void processOutlivesTheMainWindowUntilAboutCloses() {
        MF* w = openWindow();
        QVERIFY(w);
        w->openAbout();
        QPointer<frmAbout> about = w->aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));

        bool aliveAfterMainClosed = false;
        // Queued so that the main window closes while exec() is running. Closing it earlier would
        // not test whether the running loop goes on.
        QTimer::singleShot(0, w, &QWidget::close);
        QTimer check;
        // By then the main window must be deleted and About still visible. The handler stores the
        // result for checking after the loop and closes About, which should let exec() return.
        runOnceAfter(check, 100, [&] {
            aliveAfterMainClosed = window_.isNull() && about && about->isVisible();
            about->close();
        });
        QTimer safety;
        bool timedOut = false;
        // If closing About does not end the loop, this does so after 10 seconds and marks the test
        // as failed, so it cannot hang.
        runOnceAfter(safety, 10000, [&] {
            timedOut = true;
            QApplication::quit();
        });
        QApplication::exec(); // returns when the last window closes
        QVERIFY(aliveAfterMainClosed);
        QVERIFY(!timedOut);
    }
};

// Creates the QApplication and runs the private slots in the order of their declaration. The class
// is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(MFTest)
#include "mf_test.moc"
