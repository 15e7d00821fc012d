// Saving a finished run as a text file, for the main window's "Сохранить отчёт…".
#pragma once

#include "core/report_file.h"

#include <QString>

class QWidget;

namespace zv::ui {

// zentravik-report.txt in the user's documents folder (the home folder when there is none).
QString defaultReportPath();

// The save dialog, starting at `suggested`; the chosen path, or empty when cancelled.
QString askReportPath(QWidget* parent, const QString& suggested);

// Writes the run's file to `path` through the program's one save routine, so that a failure
// leaves an existing file as it was. Empty on success, else the Russian message for the user,
// naming the file and the reason.
QString writeReportFile(const FinishedRun& run, const QString& path);

} // namespace zv::ui
