// The save dialog of every save, offscreen: a name typed without a suffix gets the chosen type's,
// one typed with another suffix keeps it, and a file under the completed name is replaced only
// when the user says so.
#include "ui/shared/save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zv::ui;

class SaveDialogTest : public QObject {
    Q_OBJECT

private slots:
    // What Windows' own dialog returns, and the name the user typed.
    void typedNameWinsOverTheChosenSuffix_data() {
        QTest::addColumn<QString>("returned");
        QTest::addColumn<int>("type"); // 0 PNG, 1 JPEG, 2 PDF
        QTest::addColumn<QString>("meant");
        QTest::newRow("a PDF typed under PNG") << "C:/d/graph.pdf.png" << 0 << "C:/d/graph.pdf";
        QTest::newRow("the suffixes in capitals") << "C:/d/GRAPH.PDF.png" << 0 << "C:/d/GRAPH.PDF";
        QTest::newRow("a JPEG typed under PDF") << "C:/d/graph.jpg.pdf" << 2 << "C:/d/graph.jpg";
        QTest::newRow("a plain name of the chosen type")
            << "C:/d/graph.png" << 0 << "C:/d/graph.png";
        QTest::newRow("an unknown suffix before it stays")
            << "C:/d/graph.v2.png" << 0 << "C:/d/graph.v2.png";
        QTest::newRow("the chosen suffix twice stays")
            << "C:/d/graph.png.png" << 0 << "C:/d/graph.png.png";
        QTest::newRow("a dot file of another type's name stays")
            << "C:/d/.pdf.png" << 0 << "C:/d/.pdf.png";
    }

    void typedNameWinsOverTheChosenSuffix() {
        QFETCH(QString, returned);
        QFETCH(int, type);
        QFETCH(QString, meant);
        const std::vector<SaveType> types{
            {"PNG (*.png)", "png"}, {"JPEG (*.jpg)", "jpg"}, {"PDF (*.pdf)", "pdf"}};
        QCOMPARE(typedName(returned, types, static_cast<std::size_t>(type)), meant);
    }

    void nameIsCompletedAndAReplaceIsAsked_data() {
        QTest::addColumn<QString>("typed");
        // Index into the test's list of types: 0 is txt, 1 is pdf, so a bare "protocol" with 1
        // must come back as "protocol.pdf".
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("existing");  // a file stands under the completed name
        QTest::addColumn<QString>("answer"); // the button of the replace question, if asked
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a bare name gets the chosen type's suffix") << "protocol" << 1 << false << ""
                                                                   << "protocol.pdf";
        QTest::newRow("a bare name under the first type") << "protocol" << 0 << false << ""
                                                          << "protocol.txt";
        QTest::newRow("a name with another suffix keeps it (not x.pdf.txt)")
            << "protocol.pdf" << 0 << false << ""
            << "protocol.pdf";
        QTest::newRow("a completed name over a file, replaced when the user agrees")
            << "protocol" << 0 << true << "Заменить"
            << "protocol.txt";
        QTest::newRow("a completed name over a file, kept when the user cancels")
            << "protocol" << 0 << true << "Отмена"
            << "";
    }
    void nameIsCompletedAndAReplaceIsAsked() {
        QFETCH(QString, typed);
        QFETCH(int, type);
        QFETCH(bool, existing);
        QFETCH(QString, answer);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        const std::vector<SaveType> types{{QStringLiteral("Текст (*.txt)"), QStringLiteral("txt")},
                                          {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")}};
        // Both rows with an existing file use type 0, so the name to occupy is the typed one plus
        // ".txt".
        if (existing) {
            QFile old(dir.filePath(typed + ".txt"));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        QString asked;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("saveDialog"));
            // An empty default suffix means Qt completes nothing itself; the suffix in the
            // returned path has to come from askSavePath.
            QCOMPARE(dialog->defaultSuffix(), QString());
            dialog->selectNameFilter(types[static_cast<std::size_t>(type)].filter);
            dialog->selectFile(dir.filePath(typed));
            // Has to be queued before the accept: a question raised by it runs a nested event
            // loop, and this timer fires there.
            QTimer::singleShot(0, qApp, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // No question is open when the completed name is free; asked then stays empty,
                // which the check after the call expects.
                if (box == nullptr) {
                    return;
                }
                asked = box->text();
                for (QAbstractButton* b : box->buttons()) {
                    // The whole button text must match the row's answer; a reworded button would
                    // not be clicked and the question would stay open.
                    if (b->text() == answer) {
                        b->click();
                    }
                }
            });
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept is protected
        });
        const QString path = askSavePath(nullptr, QStringLiteral("Сохранить"),
                                         dir.filePath(QStringLiteral("suggested.txt")), types, 0);
        // QString compares null and empty as equal, so a cancelled save may return either.
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        // Checked both ways: a question without a file in place fails, and so does a silent
        // replace.
        QCOMPARE(asked.isEmpty(), !existing);
        if (existing) {
            QCOMPARE(asked, "Файл «" + QDir::toNativeSeparators(dir.filePath(typed + ".txt")) +
                                "» уже есть. Заменить его?");
        }
    }

    // What the user types in the name box is the file asked for: a '"' does not make it a list
    // of quoted names (a"c.txt gave c.txt in the dialog's folder), a name ending in a dot gets
    // the suffix after that dot, and a decoy c.txt beside it is neither asked about nor chosen.
    void typedNameIsTheFileChosen_data() {
        QTest::addColumn<QString>("typed"); // {dir} is the dialog's folder
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("answer"); // the button of a replace question, if asked
        QTest::newRow("a quote, relative") << "a\"c.txt"
                                           << "a\"c.txt"
                                           << "";
        QTest::newRow("a quote in a full path") << "{dir}/q2/a\"c.txt"
                                                << "q2/a\"c.txt"
                                                << "";
        QTest::newRow("a quote, completed") << "a\"c"
                                            << "a\"c.txt"
                                            << "";
        QTest::newRow("a quote over an existing file, replaced") << "old\"c.txt"
                                                                 << "old\"c.txt"
                                                                 << "Заменить";
        QTest::newRow("a quote over an existing file, kept") << "old\"c.txt"
                                                             << ""
                                                             << "Отмена";
        QTest::newRow("a trailing dot") << "trail."
                                        << "trail.txt"
                                        << "";
    }

    void typedNameIsTheFileChosen() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, answer);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("q2"));
        for (const char* name : {"c.txt", "old\"c.txt"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const std::vector<SaveType> types{{QStringLiteral("Текст (*.txt)"), QStringLiteral("txt")},
                                          {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")}};
        QString asked;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(edit);
            // Typed key by key, as the dialog reads a quote while it is typed.
            edit->clear();
            QTest::keyClicks(edit, QString(typed).replace("{dir}", dir.path()));
            edit->setFocus();
            QTimer::singleShot(0, qApp, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    return;
                }
                asked = box->text();
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == answer) {
                        b->click();
                    }
                }
                // A replace refused leaves the dialog open for another name.
                if (chosen.isEmpty()) {
                    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
                }
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString path = askSavePath(nullptr, QStringLiteral("Сохранить"),
                                         dir.filePath(QStringLiteral("suggested.txt")), types, 0);
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        QCOMPARE(asked.isEmpty(), answer.isEmpty());
        if (!answer.isEmpty()) {
            QCOMPARE(asked, "Файл «" + QDir::toNativeSeparators(dir.filePath("old\"c.txt")) +
                                "» уже есть. Заменить его?");
        }
    }
};

// The dialogs are widgets, so a full QApplication is needed.
QTEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
