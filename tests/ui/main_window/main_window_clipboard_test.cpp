// Copying from and pasting into the main window's boxes.
#include "tests/ui/main_window/main_window_test.h"
#include "ui/shared/multi_line_box.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

using namespace zv;
using namespace zv::ui;
using namespace zv::test;

namespace {

// A source that, like the X primary selection, gives its text anew on every read, and keeps
// count: each read of a real selection fetches it from its owner again.
class FetchedOnEveryRead : public QMimeData {
public:
    mutable int textReads = 0;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (mimeType == QLatin1String("text/plain")) {
            ++textReads;
        }
        return QMimeData::retrieveData(mimeType, type);
    }
};

} // namespace

class MFClipboardTest : public MainWindowTest {
    Q_OBJECT

private slots:
    void copyOffersThePlainText() {
        MainWindow* w = openWithWorkedExample();
        QVERIFY(w);
        QTest::mouseClick(w->findChild<QPushButton*>("start"), Qt::LeftButton);
        auto* out = w->findChild<QPlainTextEdit*>("txt_out");
        out->setFocus();
        QTest::keyClick(out, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(out, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(copied->text(), out->toPlainText());
        QVERIFY(copied->text().contains(QStringLiteral("\n\n0,0: 1 ок,2 ок, ЦФ =  0\n")));
    }

    void pastingAMegabyteOfDigits() {
        MainWindow* w = openWindow();
        QVERIFY(w);
        QLineEdit* box = w->fieldBox(Field::x1end);
        box->setFocus();
        QVERIFY(box->hasFocus());
        QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        w->repaint();
        // Most of this is Qt laying out and drawing a million-glyph line; reading it takes ms.
        qInfo("1 MB of digits pasted and shown in %lld ms",
              static_cast<long long>(timer.elapsed()));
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
        MainWindow* w = openWindow();
        QVERIFY(w);
        auto* edit = w->findChild<MultiLineBox*>(box);
        QVERIFY(edit);
        edit->setFocus();
        QString megabyte = unit.repeated((1 << 20) / unit.size());
        QApplication::clipboard()->setText(megabyte);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxText(w, box), megabyte.left(MultiLineBox::pasteLimit));
        auto* notice = w->findChild<QMessageBox*>("pasteNotice");
        QVERIFY(notice && notice->isVisible());
        const QLocale russian(QLocale::Russian);
        QCOMPARE(notice->text(),
                 QStringLiteral("Вставлены только первые %1 знаков из %2: за один раз это поле "
                                "принимает не больше, иначе окно перестанет отвечать на клавиши.")
                     .arg(russian.toString(50000), russian.toString(megabyte.size())));
        notice->accept();
        QCOMPARE(edit->wordWrapMode() == QTextOption::WrapAnywhere, breaksAnywhere);

        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(boxText(w, box).size(), MultiLineBox::pasteLimit + 1);
        // A run replaces the text and the box breaks at word boundaries again.
        typeWorkedExample(w);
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
        struct Box : MultiLineBox {
            using MultiLineBox::insertFromMimeData;
        } box;
        const QString text(size, QLatin1Char('7'));
        FetchedOnEveryRead source;
        source.setText(text);
        box.insertFromMimeData(&source);
        QCOMPARE(source.textReads, 1);
        QCOMPARE(box.toPlainText(), text.left(MultiLineBox::pasteLimit));
        auto* notice = box.findChild<QMessageBox*>("pasteNotice");
        QCOMPARE(notice != nullptr, size > MultiLineBox::pasteLimit);
        if (notice) {
            notice->accept();
        }
    }
};

QTEST_MAIN(MFClipboardTest)
#include "main_window_clipboard_test.moc"
