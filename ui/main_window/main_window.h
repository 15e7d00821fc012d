#pragma once

#include "core/problem_state.h"
#include "screens/control_tables.h"
#include "screens/main_screen.h"
#include "screens/problem_file.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/gomory/gomory_window.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/about_window.h"
#include "ui/sensitivity/sensitivity_window.h"
#include "ui/variants/answer_check_dialog.h"
#include "ui/variants/variants_dialog.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::ui {

class MultiLineBox;

// The main window: the twelve parameter boxes, the report and the answer, the run and Clear
// buttons, and the menus. What it does is the model's (MainScreen): the window hands it what the
// user types and each command, and mirrors its texts into the boxes.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Очистить".
    void clearAll();
    // Types `text` into the field's box, replacing what it held.
    void setFieldText(Field field, std::string_view text);
    // "Перебрать", F5.
    void run();
    // "Примеры → Из методички": asks for the problem's number.
    void loadTextbook();
    // "Примеры → Случайно".
    void loadRandom();

    void openAbout();
    // "Сохранить отчёт…": asks for a file and saves the last run there.
    void saveReport();
    // Saves the last run to `path`; on failure says why in a message box and returns false.
    bool saveReportTo(const QString& path);
    // "Открыть задачу…": asks for a problem file and opens it.
    void openProblem();
    // Opens the problem file at `path`: its problem numbered `number` (from 1), or the one the
    // user chooses from a file of several. The boxes are filled and run; a file that cannot be
    // read is named in a message and leaves the window as it was. False when nothing was opened.
    bool openProblemPath(const QString& path, std::optional<int> number = std::nullopt);
    // The file dropped last, opened from the event loop once the drag is over.
    Q_INVOKABLE void openDroppedFile();
    // "Сохранить задачу…": asks for a file and saves the boxes' texts there.
    void saveProblem();
    // Saves the boxes' texts to `path`; on failure says why in a message box and returns false.
    bool saveProblemTo(const QString& path);
    // The problem files opened or saved last, the latest first.
    QStringList recentProblemFiles() const;
    void openGraph();
    // "Решение → Метод ветвей и границ": the step window of the last run's problem.
    void openBranchBound();
    // "Решение → Метод Гомори": the simplex tables and cuts of the last run's problem.
    void openGomory();
    void openSensitivity();
    // "Файл → Варианты для группы…" and "Решение → Проверить мой ответ…".
    void openVariants();
    void openAnswerCheck();

    const screens::MainScreen& model() const { return model_; }
    const ProblemState& state() const { return model_.state(); }
    QLineEdit* fieldBox(Field field) const { return fields_[static_cast<std::size_t>(field)]; }
    AboutWindow* aboutWindow() const { return about_; }
    GraphWindow* graphWindow() const { return graph_; }
    BranchBoundWindow* branchBoundWindow() const { return branchBound_; }
    GomoryWindow* gomoryWindow() const { return gomory_; }
    SensitivityWindow* sensitivityWindow() const { return sensitivity_; }
    VariantsDialog* variantsDialog() const { return variants_; }
    AnswerCheckDialog* answerCheckDialog() const { return answerCheck_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The problem file the window shows, named in the caption; none after Clear or a preset.
    void showFile(const QString& path, const screens::FileProblem& problem);
    void forgetFile();
    void noteRecent(const QString& path);
    void rebuildRecentMenu();
    void openRecent(const QString& path);
    // A drag of one local file, wherever over the window it is.
    bool takesDrop(QEvent* event);
    void scrollWhereTheScreenIsSmaller(QWidget* client);
    void onFieldChanged(Field field, const QString& text);
    // Brings the boxes, the save command and the other windows up to the model after a command.
    void showModel();
    void showOutputs();
    // Hands the last run to the graph and the step windows, which show it now or when they open.
    void noteRun();
    std::string askText(std::string_view prompt, std::string_view title);
    void warn(std::string_view text);
    // A new step window: it follows the runs and reaches the graph through this window.
    void followRuns(StepWindow* steps);
    static void bringForward(QWidget* window);

    screens::MainScreen model_;
    std::array<QLineEdit*, fieldCount> fields_{};
    // How each box is shown to read; set again only when the model's reading moves, since a
    // palette set on every keystroke would restyle the box each time.
    std::array<FieldReading, fieldCount> shownReadings_{};
    MultiLineBox* reportBox_ = nullptr;
    MultiLineBox* answerBox_ = nullptr;
    int shownOutputs_ = 0; // the model's outputsVersion the boxes show
    QPushButton* startButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QString reportPath_;               // where the last save went, offered again
    QString problemPath_;              // the problem file opened or saved last
    QString droppedPath_;              // the file dropped last, opened once the drag is over
    screens::FileProblem fileProblem_; // its title and comment, saved again with the boxes
    QMenu* recentMenu_ = nullptr;
    QPointer<AboutWindow> about_;
    QPointer<GraphWindow> graph_;
    QPointer<BranchBoundWindow> branchBound_;
    QPointer<GomoryWindow> gomory_;
    QPointer<SensitivityWindow> sensitivity_;
    QPointer<VariantsDialog> variants_;
    QPointer<AnswerCheckDialog> answerCheck_;
};

} // namespace zv::ui
