// Saving a finished run as a text file, for the main window's "Сохранить отчёт…".
#pragma once

#include "core/report_file.h"
#include "ui/shared/save_file.h"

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

// Above this the user is told the report's size and asked before it is written.
inline constexpr qint64 largeReportBytes = 100'000'000;

// «Сохранить отчёт…» into `path`: a report above largeReportBytes is saved only when the user
// says so after reading its size and line count; one larger than the disk's free space is
// refused at once; the writing runs in the background with its progress and «Отмена».
SaveOutcome saveReportFile(QWidget* parent, const FinishedRun& run, const QString& path);

// The same without the question: the free space is checked and the report written in the
// background.
SaveOutcome saveReportInBackground(QWidget* parent, const FinishedRun& run, const QString& path);

} // namespace zv::ui
