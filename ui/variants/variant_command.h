// `zentravik --variants N --seed S --out DIR`: the variant set made and written without a window,
// with the dialog's defaults and its properties as options.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace zv::ui {

// Adds the options to the program's parser.
void describeVariantOptions(QCommandLineParser& parser);
// Whether an option of these takes a value.
bool isVariantOptionWithValue(const QString& name);

// What a run of the command printed: the lines for the standard output and the one for the
// standard error when it failed, and the exit status.
struct VariantCommandResult {
    QStringList output;
    QString error;
    int status = 0;
};

// The set the parsed options ask for, written into --out. Needs a QGuiApplication (the PDFs are
// painted), which may be on the offscreen platform.
VariantCommandResult runVariantCommand(const QCommandLineParser& parser);

} // namespace zv::ui
