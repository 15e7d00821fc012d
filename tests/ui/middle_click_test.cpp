// A middle-click in the report and the answer box, the X11 way: it pastes the primary
// selection, and with no owner of the selection it must not take the program down. Run under a
// private X server; on a platform without a primary selection the click pastes nothing.
#include "ui/app_setup.h"
#include "ui/mf.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

class MiddleClickTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void middleClick_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("selection"); // empty: nobody owns the primary selection
        QTest::newRow("empty report, no selection") << "txt_out"
                                                    << ""
                                                    << "";
        QTest::newRow("empty answer, no selection") << "txt_answ"
                                                    << ""
                                                    << "";
        QTest::newRow("report with text, no selection") << "txt_out"
                                                        << "строка\nещё"
                                                        << "";
        QTest::newRow("answer with text, no selection") << "txt_answ"
                                                        << "Максимум"
                                                        << "";
        QTest::newRow("answer, selection held") << "txt_answ"
                                                << ""
                                                << "выделено";
    }

    void middleClick() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, selection);
        QPointer<MF> window = new MF();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* edit = window->findChild<QPlainTextEdit*>(box);
        edit->setPlainText(before);
        QClipboard* clipboard = QApplication::clipboard();
        if (selection.isEmpty()) {
            clipboard->clear(QClipboard::Selection);
        } else {
            clipboard->setText(selection, QClipboard::Selection);
        }
        QTest::qWait(50); // let the X server settle who owns the selection

        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        QTest::qWait(50);

        QVERIFY(!window.isNull());
        if (selection.isEmpty() || !clipboard->supportsSelection()) {
            QCOMPARE(edit->toPlainText(), before);
        } else {
            QCOMPARE(edit->toPlainText(), selection);
        }
        delete window;
    }
};

QTEST_MAIN(MiddleClickTest)
#include "middle_click_test.moc"
