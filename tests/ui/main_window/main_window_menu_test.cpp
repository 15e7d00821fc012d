// The main window's menus and their keys: the handbook and random problems, Ctrl+X, and the
// bar's item that opens the About window.
#include "tests/ui/main_window/main_window_test.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

// Sends synthetic keys, mouse events and action triggers to a main window and reads the outcome
// from its boxes, the clipboard, the menu bar and the active popup. A test opens its window with
// openWindow() and reaches actions by object name. Where an action raises a dialog, the
// whenModal() handler is set before trigger(), because the checks after trigger() expect the
// dialog to be answered already. window_ turns null once the window is deleted, which is how
// closing is told from staying open.
class MFMenuTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void ctrlXClosesAndNeverCuts() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        // A known clipboard text makes a cut visible: setSelection(1, 2) on "1234" selects "23",
        // so a box that handled the key itself would leave "23" here instead of "kept".
        QApplication::clipboard()->setText("kept");
        QLineEdit* box = w->fieldBox(Field::f1l);
        box->setFocus();
        QTest::keyClicks(box, "1234");
        box->setSelection(1, 2);
        // Focus and the active window are checked first, since without them the key press would
        // say nothing about which of the two, box or window, wins Ctrl+X.
        QVERIFY(box->hasFocus());
        QVERIFY(QApplication::activeWindow() == w);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(window_.isNull()); // closed and deleted
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void ctrlXStillCutsInOtherWindows() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QApplication::clipboard()->setText("kept");
        whenModal([](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            QTest::keyClicks(edit, "789");
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("789"));
            // The dialog is rejected so that trigger() can return; the window must still be there
            // afterwards.
            static_cast<QDialog*>(modal)->reject();
        });
        w->findChild<QAction*>("m1")->trigger();
        QVERIFY(!window_.isNull());
    }

    void menuItems() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Какой вариант?"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Введите номер задания (1 - 10)"));
            // Room for the caption in a bold title font beside an icon and three buttons.
            QFont title = QApplication::font("QMdiSubWindowTitleBar");
            title.setBold(true);
            // The text is measured after bold is set, as bold letters usually run wider; 5 * 24
            // adds 120 pixels to it.
            QVERIFY(dialog->width() >=
                    QFontMetrics(title).horizontalAdvance(dialog->windowTitle()) + 5 * 24);
            QVERIFY(dialog->textValue().isEmpty());
            dialog->setTextValue("7");
            dialog->accept();
        });
        w->findChild<QAction*>("m1")->trigger();
        // Three points tie for the maximum of 12 and all are listed; the closing ",." belongs to
        // the exact text expected.
        QCOMPARE(boxText(w, "txt_answ"),
                 QStringLiteral("Максимум ЦФ = 12 при ( 4, 4), при ( 5, 2), при ( 6, 0),."));

        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            dialog->setTextValue("11");
            dialog->accept();
            // The second handler is set inside the first, after accept(), because the warning
            // about 11 comes up within the same trigger() call.
            whenModal([](QWidget* warning) {
                QVERIFY(qobject_cast<QMessageBox*>(warning));
                QCOMPARE(static_cast<QMessageBox*>(warning)->text(),
                         QStringLiteral("Нет задания с номером «11». Введите число от 1 до 10."));
                static_cast<QMessageBox*>(warning)->accept();
            });
        });
        w->findChild<QAction*>("m1")->trigger();
        QCOMPARE(w->fieldBox(Field::f2l)->text(), QStringLiteral("48")); // row 7 stays

        w->findChild<QAction*>("m2")->trigger();
        // The random problem differs between runs, so only its fixed traits are checked: a start
        // of 0, a blank before the number, and an answer naming at least one point.
        QCOMPARE(w->fieldBox(Field::x1st)->text(), QStringLiteral("0"));
        QVERIFY(w->fieldBox(Field::f1l)->text().startsWith(' '));
        QVERIFY(boxText(w, "txt_answ").contains(" при ("));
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
        MainWindow* w = openWindow();
        QVERIFY(w);
        QMenuBar* bar = w->menuBar();
        auto* mex = w->findChild<QMenu*>("mex");
        auto* mabout = w->findChild<QAction*>("mabout");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(mex->menuAction()).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == mex);
        // The bound allows one press for each item on the bar, so a bar that does not reach mabout
        // fails the comparison below instead of looping forever. Keys go to the popup, which holds
        // the keyboard while it is open.
        for (int step = 0; step < bar->actions().size() && bar->activeAction() != mabout; ++step) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        }
        QCOMPARE(bar->activeAction(), mabout);
        // The item has no menu of its own, so the last popup has to close before the key is sent
        // to the focus widget.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(w->aboutWindow() != nullptr, opens);
        // Whether the key opened the window or left the bar, no item may stay active and go on
        // taking keys.
        QVERIFY(bar->activeAction() == nullptr);
        if (!opens) { // the keys belong to the boxes again
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
            QCOMPARE(w->fieldBox(Field::x1st)->text(), QStringLiteral("7"));
        }
    }

    void mouseOverAboutLeavesReturnToTheBox() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QMenuBar* bar = w->menuBar();
        auto* mabout = w->findChild<QAction*>("mabout");
        const QPoint over = bar->actionGeometry(mabout).center();
        QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The move event is sent straight to the bar, so the item becomes active without a click
        // and without moving the real pointer. Return pressed in a box must then stay with the
        // box.
        QApplication::sendEvent(bar, &move);
        QCOMPARE(bar->activeAction(), mabout);
        QTest::keyClick(w->fieldBox(Field::x1st), Qt::Key_Return);
        QVERIFY(w->aboutWindow() == nullptr);
    }
};

QTEST_MAIN(MFMenuTest)
#include "main_window_menu_test.moc"
