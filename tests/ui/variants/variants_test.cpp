// A variant set on disk: its four files, a page a variant in both PDFs with the words a teacher
// reads there, the same bytes for the same seed, a set that cannot be written whole leaves
// nothing behind; the dialog draws and writes off the window's thread and Cancel stops it; and
// «Проверить мой ответ» answers in its label.
#ifndef Q_MOC_RUN // moc cannot parse the analysis headers behind these
#include "analysis/variants.h"
#include "screens/problem_file.h"
#include "screens/variant_set.h"
#include "ui/variants/variant_files.h"
#endif
#include "tests/ui/support/saved_files.h"
#include "ui/variants/answer_check_dialog.h"
#include "ui/variants/variants_dialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zv::ui;

namespace {

// Only count and seed differ from the default settings, and a second call with the same two
// numbers must give the same variants. Whether generation reached the count is not checked here,
// so a test that relies on the number compares the size itself.
std::vector<screens::KeyedVariant> set(int count, std::uint32_t seed) {
    analysis::VariantSettings s;
    s.count = count;
    s.seed = seed;
    const analysis::Generation g = analysis::generateVariants(s);
    return screens::keyed(g.variants);
}

// The text of a PDF as poppler's pdftotext reads it; empty when it is not installed.
QString pdfText(const QString& path) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        return {};
    }
    QProcess p;
    // The last argument "-" sends the text to standard output instead of a file beside the PDF.
    // Asking for UTF-8 matches the decoding below, so the Cyrillic words do not depend on the
    // machine's locale.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// In the order the set is written, which the tests rely on: 0 is the problem file, 1 the tasks, 2
// the answers' PDF, 3 the table. Whole lists are compared with it, so a change of order breaks
// those checks and the indices alike.
const QStringList setNames{QStringLiteral("Варианты.ztv"), QStringLiteral("Задания.pdf"),
                           QStringLiteral("Ответы.pdf"), QStringLiteral("Ответы.csv")};

} // namespace

// The tests share nothing but the constant names above, and those that write do so in a temporary
// folder of their own, so they can run singly or in any order. The first ones call the writing
// routine directly; the later ones go through the dialogs.
class VariantsTest : public QObject {
    Q_OBJECT

private slots:
    void aSetIsFourFilesWithAPageAVariant() {
        const auto variants = set(6, 31);
        QCOMPARE(variants.size(), 6U);
        QTemporaryDir dir;
        const VariantWrite w = writeVariantSet(dir.path(), variantFiles(variants, 31));
        QVERIFY2(w.failure.isEmpty(), qPrintable(w.failure));
        QCOMPARE(w.written, setNames);

        const QString tasks = dir.filePath(setNames[1]);
        const QString answers = dir.filePath(setNames[2]);
        // Pages are counted in the raw bytes, which needs no outside tool, so this part comes
        // before the skip below.
        QCOMPARE(test::pdfPageCount(test::fileBytes(tasks)), 6);
        QCOMPARE(test::pdfPageCount(test::fileBytes(answers)), 6);

        const QString taskText = pdfText(tasks);
        const QString answerText = pdfText(answers);
        if (taskText.isEmpty()) {
            QSKIP("pdftotext is not installed: the pages' text is not read");
        }
        // The search is for a substring: with ten or more variants "Вариант 1" would also be found
        // inside "Вариант 10". Six keeps each number distinct.
        for (int n = 1; n <= 6; ++n) {
            QVERIFY(taskText.contains(QStringLiteral("Вариант %1").arg(n)));
            QVERIFY(answerText.contains(QStringLiteral("Вариант %1").arg(n)));
        }
        QVERIFY(taskText.contains(QStringLiteral("Номер набора (seed): 31")));
        // The word stands in the answers' lines checked below; in the tasks it would give the
        // solution away.
        QVERIFY(!taskText.contains(QStringLiteral("оптимум")));
        for (const screens::KeyedVariant& v : variants) {
            // One optimal point is worded «в точке», several «в точках:» with a colon, so the
            // expected line is built from the number of points. Each variant must have an integer
            // optimum for this to be read.
            QVERIFY(answerText.contains(
                QStringLiteral("Целочисленный оптимум: ЦФ = %1 в %2 %3")
                    .arg(v.answer.integer->value)
                    .arg(v.optimalPoints.size() == 1 ? "точке" : "точках:")
                    .arg(QString::fromStdString(screens::pointsText(v.optimalPoints)))));
            QVERIFY(answerText.contains(
                QStringLiteral("Непрерывный оптимум: ЦФ = %1")
                    .arg(QString::fromStdString(v.answer.continuous->value.text()))));
        }
        QVERIFY(answerText.contains(QStringLiteral("Метод ветвей и границ: подзадач —")));
        QVERIFY(answerText.contains(QStringLiteral("Метод Гомори: отсечений —")));
    }

    void theProblemFileAndTheTableHoldTheVariants() {
        const auto variants = set(4, 8);
        QTemporaryDir dir;
        QVERIFY(writeVariantSet(dir.path(), variantFiles(variants, 8)).failure.isEmpty());
        const QByteArray file = test::fileBytes(dir.filePath(setNames[0]));
        const auto read = screens::readProblemFile(std::string_view(file.constData(), file.size()));
        // The first alternative holds the problems. This check comes first because std::get<0>
        // throws on any other.
        QCOMPARE(read.index(), 0U);
        const auto& problems = std::get<0>(read);
        QCOMPARE(problems.size(), 4U);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            QCOMPARE(problems[i].title, "Вариант " + std::to_string(i + 1));
            QCOMPARE(problems[i].text(Field::f1l), std::to_string(variants[i].problem.fl.first));
        }
        const QByteArray table = test::fileBytes(dir.filePath(setNames[3]));
        QVERIFY(table.startsWith("\xEF\xBB\xBF"));
        const QStringList rows =
            QString::fromUtf8(table).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // Four variants and a heading row make five; the empty part after the last line break is
        // dropped by the split.
        QCOMPARE(rows.size(), 5);
        // The closing semicolon pins the whole number: for an optimum of 20 the row must begin
        // "1;20;", which 200 would not match.
        QVERIFY(rows[1].startsWith(QStringLiteral("1;%1;").arg(variants[0].answer.integer->value)));
    }

    void theSameSeedWritesTheSameFiles() {
        QTemporaryDir a;
        QTemporaryDir b;
        // The variants are generated anew for each folder, so generation is compared as well as
        // writing. Both writes must be known to have succeeded, since two unreadable files would
        // give equal bytes.
        QVERIFY(writeVariantSet(a.path(), variantFiles(set(5, 99), 99)).failure.isEmpty());
        QVERIFY(writeVariantSet(b.path(), variantFiles(set(5, 99), 99)).failure.isEmpty());
        for (const QString& name : setNames) {
            QCOMPARE(test::fileBytes(a.filePath(name)), test::fileBytes(b.filePath(name)));
        }
    }

    // A set written over an old one that fails part-way leaves the old one whole, not its first
    // files replaced or removed.
    void aFailedWriteInTheMiddleLeavesNoHalfSet_data() {
        QTest::addColumn<bool>("oldSet");
        QTest::newRow("empty folder") << false;
        QTest::newRow("over an old set") << true;
    }

    void aFailedWriteInTheMiddleLeavesNoHalfSet() {
        QFETCH(bool, oldSet);
        QTemporaryDir dir;
        QStringList before;
        if (oldSet) {
            QVERIFY(writeVariantSet(dir.path(), variantFiles(set(2, 7), 7)).failure.isEmpty());
            // The old answers' PDF makes way for the folder created below under the same name. The
            // three names left are in alphabetical order, as the folder listing at the end returns
            // them.
            QVERIFY(QFile::remove(dir.filePath(setNames[2])));
            before = {setNames[0], setNames[1], setNames[3]};
        }
        std::vector<QByteArray> old;
        for (const QString& name : before) {
            old.push_back(test::fileBytes(dir.filePath(name)));
        }
        // A folder where the answers' PDF should go: its save fails after two files are written.
        QVERIFY(QDir(dir.path()).mkdir(setNames[2]));
        // Another count and seed than the old set's, so that an old file replaced by a new one
        // shows in its bytes.
        const VariantWrite w = writeVariantSet(dir.path(), variantFiles(set(3, 5), 5));
        QVERIFY(w.written.isEmpty());
        QVERIFY2(w.failure.contains(setNames[2]), qPrintable(w.failure));
        QVERIFY2(w.failure.contains(QStringLiteral("Не записывались: «Ответы.csv».")),
                 qPrintable(w.failure));
        // The blocking folder counts as existing under its name: with the three old files it
        // completes the list, and in the empty case it is the only entry.
        QCOMPARE(existingVariantFiles(dir.path()), oldSet ? setNames : QStringList{setNames[2]});
        for (qsizetype i = 0; i < before.size(); ++i) {
            QCOMPARE(test::fileBytes(dir.filePath(before[i])), old[static_cast<std::size_t>(i)]);
        }
        // Hidden files are listed too, so a temporary file left by the failed save would be
        // noticed. The blocking folder is not a file and does not appear.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    void theDialogWritesASetOffItsThread() {
        QTemporaryDir dir;
        VariantsDialog dialog;
        analysis::VariantSettings s;
        s.count = 12;
        s.seed = 4;
        dialog.setSettings(s);
        QCOMPARE(dialog.settings(), s);
        QSignalSpy done(&dialog, &VariantsDialog::finished);
        dialog.makeSet(dir.path());
        // Still busy after the call returned: the work goes on elsewhere while the window's thread
        // is free.
        QVERIFY(dialog.busy());
        // The wait counts only signals that arrive during it, so the dialog must not emit finished
        // from within makeSet. An empty first argument then means success.
        QVERIFY(done.wait(60000));
        QCOMPARE(done.at(0).at(0).toString(), QString());
        QCOMPARE(existingVariantFiles(dir.path()), setNames);
        QCOMPARE(test::pdfPageCount(test::fileBytes(dir.filePath(setNames[1]))), 12);
    }

    void cancelStopsAtOnceAndWritesNothing() {
        QTemporaryDir dir;
        VariantsDialog dialog;
        analysis::VariantSettings s;
        s.count = 100;
        s.branchLimits = s.gomoryLimit = true;
        dialog.setSettings(s);
        QSignalSpy done(&dialog, &VariantsDialog::finished);
        dialog.makeSet(dir.path());
        auto* progress = dialog.findChild<QProgressDialog*>(QStringLiteral("variantsProgress"));
        QVERIFY(progress != nullptr);
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        cancel->click();
        // No wait comes before this check: finished must be emitted during the click itself.
        QCOMPARE(done.count(), 1);
        QVERIFY(!dialog.busy());
        // Gives a worker that is still winding down time to deliver a late result; only then does
        // an empty folder show that nothing gets written after Cancel.
        QTest::qWait(200);
        QVERIFY(existingVariantFiles(dir.path()).isEmpty());
    }

    void anImpossibleSetIsToldInWords() {
        QTemporaryDir dir;
        VariantsDialog dialog;
        analysis::VariantSettings s;
        s.gomoryLimit = true;
        s.gomoryMax = 0;
        dialog.setSettings(s);
        QSignalSpy done(&dialog, &VariantsDialog::finished);
        dialog.makeSet(dir.path());
        QVERIFY(done.wait(5000));
        QVERIFY(done.at(0).at(0).toString().contains(QStringLiteral("методу Гомори хватает 0")));
        QVERIFY(existingVariantFiles(dir.path()).isEmpty());
    }

    void theCheckAnswersInItsLabel() {
        AnswerCheckDialog dialog;
        auto* check = dialog.findChild<QPushButton*>(QStringLiteral("check"));
        QVERIFY(!check->isEnabled());
        // Maximise 5·x1 + 4·x2 with 6·x1 + 4·x2 ≤ 24 and x1 + 2·x2 ≤ 6. The continuous optimum is
        // 21 at (3; 1.5). Rounding down gives (3; 1) with 19, while the best integer point is (4;
        // 0) with 20, so the answer typed below is the typical rounding mistake.
        dialog.setProblem(Parameters{.Mx1 = 5,
                                     .Mx2 = 4,
                                     .f1 = {6, 4},
                                     .f2 = {1, 2},
                                     .fl = {24, 6},
                                     .x1r = {0, 6},
                                     .x2r = {0, 6}});
        QVERIFY(check->isEnabled());
        dialog.findChild<QLineEdit*>(QStringLiteral("value"))->setText(QStringLiteral("19"));
        dialog.findChild<QLineEdit*>(QStringLiteral("points"))->setText(QStringLiteral("(3; 1)"));
        check->click();
        QVERIFY(dialog.verdictText().contains(QStringLiteral("Ошибка — в округлении.")));
        // The closing bracket is missing while the value stays 19, so the verdict must now be
        // about reading the points, not about the rounding.
        dialog.findChild<QLineEdit*>(QStringLiteral("points"))->setText(QStringLiteral("(3; 1"));
        check->click();
        QVERIFY(dialog.verdictText().contains(QStringLiteral("не прочитаны")));
        // The answer is shown although the points are still unreadable, and it replaces the
        // earlier verdict, hence the check of how the text starts.
        dialog.findChild<QPushButton*>(QStringLiteral("showAnswer"))->click();
        QVERIFY(
            dialog.verdictText().startsWith(QStringLiteral("Ответ: максимум ЦФ = 20 при (4; 0).")));
    }
};

QTEST_MAIN(VariantsTest)
#include "variants_test.moc"
