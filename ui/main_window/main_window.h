#pragma once

#include "core/problem_state.h"
#include "core/report_file.h"
#include "presets/preset_host.h"
#include "screens/control_tables.h"
#include "ui/branch_bound/branch_bound_window.h"
#include "ui/gomory/gomory_window.h"
#include "ui/graph/graph_window.h"
#include "ui/main_window/about_window.h"
#include "ui/sensitivity/sensitivity_window.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::ui {

class MultiLineBox;

// The main window: the twelve parameter boxes, the report and the answer, the run and Clear
// buttons, and the menus. It owns the one ProblemState of the program.
class MainWindow final : public QMainWindow, public PresetHost {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void clearAll() override;
    void setFieldText(Field field, std::string_view text) override;
    void run() override;
    std::string promptText(std::string_view prompt, std::string_view title) override;
    void warn(std::string_view text) override;

    void openAbout();
    // "Сохранить отчёт…": asks for a file and saves the last run there.
    void saveReport();
    // Saves the last run to `path`; on failure says why in a message box and returns false.
    bool saveReportTo(const QString& path);
    void openGraph();
    // "Решение → Метод ветвей и границ": the step window of the last run's problem.
    void openBranchBound();
    // "Решение → Метод Гомори": the simplex tables and cuts of the last run's problem.
    void openGomory();
    void openSensitivity();

    const ProblemState& state() const { return state_; }
    QLineEdit* fieldBox(Field field) const { return fields_[static_cast<std::size_t>(field)]; }
    AboutWindow* aboutWindow() const { return about_; }
    GraphWindow* graphWindow() const { return graph_; }
    BranchBoundWindow* branchBoundWindow() const { return branchBound_; }
    GomoryWindow* gomoryWindow() const { return gomory_; }
    SensitivityWindow* sensitivityWindow() const { return sensitivity_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void scrollWhereTheScreenIsSmaller(QWidget* client);
    void onFieldChanged(Field field, const QString& text);
    // Shows on the box how its text reads.
    void showReading(Field field);
    // Hands the last run to the graph window, which shows it now or when it opens.
    void noteRun(GraphRun run);
    // A new step window: it follows the runs and reaches the graph through this window.
    void followRuns(StepWindow* steps);
    static void bringForward(QWidget* window);

    ProblemState state_;
    std::array<QLineEdit*, fieldCount> fields_{};
    // The text boxes, in the order Clear empties them.
    std::array<QWidget*, screens::mainClearOrder.size()> clearOrder_{};
    MultiLineBox* reportBox_ = nullptr;
    MultiLineBox* answerBox_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    std::optional<FinishedRun> lastRun_; // what "Сохранить отчёт…" saves; none before a run
    QString reportPath_;                 // where the last save went, offered again
    QPointer<AboutWindow> about_;
    GraphRun graphRun_; // what the graph window shows, also before it opens
    QPointer<GraphWindow> graph_;
    QPointer<BranchBoundWindow> branchBound_;
    QPointer<GomoryWindow> gomory_;
    QPointer<SensitivityWindow> sensitivity_;
};

} // namespace zv::ui
