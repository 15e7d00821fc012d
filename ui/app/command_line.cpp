#include "ui/app/command_line.h"

#include "core/app_info.h"
#include "core/report_file.h"
#include "core/run_command.h"
#include "core/runtime.h"
#include "core/texts.h"
#include "screens/problem_file.h"
#include "screens/problem_file_texts.h"
#include "ui/app/app_setup.h"
#include "ui/app/app_texts.h"
#include "ui/shared/problem_file_io.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"
#include "ui/variants/variant_command.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zv::ui {
namespace {

// Every line the command line answers with names the program first.
QString fromProgram(const QString& text) {
    return qs(appTitle) + QStringLiteral(": ") + text;
}

// Qt's own options, which the window's start takes out of the arguments: known here too, so that
// an option neither Qt's nor ours is refused before a display is asked for, and one of Qt's
// without its value is not passed over.
constexpr const char* qtOptionsWithValue[] = {"platform",
                                              "platformpluginpath",
                                              "platformtheme",
                                              "plugin",
                                              "qwindowgeometry",
                                              "qwindowicon",
                                              "qwindowtitle",
                                              "qmljsdebugger",
                                              "session",
                                              "display",
                                              "geometry",
                                              "title",
                                              "name",
                                              "visual",
                                              "ncols",
                                              "im",
                                              "inputstyle",
                                              "style",
                                              "stylesheet"};
constexpr const char* qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};

bool takesValue(const QString& name) {
    for (const char* option : qtOptionsWithValue) {
        if (name == QLatin1String(option)) {
            return true;
        }
    }
    return name == QLatin1String("report") || name == QLatin1String("answer") ||
           name == QLatin1String("problem") || isVariantOptionWithValue(name);
}

void describe(QCommandLineParser& parser) {
    // Qt's own options such as -platform are single-dash words, not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(fromProgram(qs(app_texts::description)));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, qs(app_texts::helpOption)});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, qs(app_texts::versionOption)});
    parser.addOption(
        {QStringLiteral("report"), qs(app_texts::reportOption), qs(app_texts::fileValue)});
    parser.addOption(
        {QStringLiteral("answer"), qs(app_texts::answerOption), qs(app_texts::fileValue)});
    parser.addOption(
        {QStringLiteral("problem"), qs(app_texts::problemOption), qs(app_texts::numberValue)});
    describeVariantOptions(parser);
    parser.addPositionalArgument(qs(app_texts::fileValue), qs(app_texts::fileArgument),
                                 QStringLiteral("[") + qs(app_texts::fileValue) +
                                     QStringLiteral("]"));
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Standard streams the program was started without: their descriptors are given /dev/null, so
// that the first file Qt opens (its event descriptor) does not become the standard output, and
// a write to them fails as if closed.
bool inputClosed = false;
bool outputClosed = false;

void guardStandardStreams() {
#ifndef _WIN32
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            (fd == STDIN_FILENO ? inputClosed : outputClosed) |= fd != STDERR_FILENO;
            const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (opened != fd && opened >= 0) {
                close(opened);
            }
        }
    }
#endif
}

#ifdef _WIN32
// A window program started from a console has no standard output of its own: the answer goes
// to the console it was started from, in UTF-8. Output already redirected is left as it is.
void useParentConsole() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) {
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        SetConsoleOutputCP(CP_UTF8);
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}
#else
void useParentConsole() {}
#endif

// The arguments as typed. On Windows argv is in the ANSI code page, which cannot spell every
// file name (Cyrillic under an English Windows); the wide command line can.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
#ifdef _WIN32
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            arguments << QString::fromWCharArray(wide[i]);
        }
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// A failed write of the standard output, with what the system said.
struct OutputFault {
    int error = 0;
};

// Why the standard output could not be written, as a clause.
QString outputFailureReason(int error) {
    if (outputClosed || error == EBADF) {
        return qs(app_texts::outputClosed);
    }
    if (error == EPIPE) {
        return qs(app_texts::pipeClosed);
    }
    SaveFault fault;
    fault.posixError = error;
    fault.systemText = QString::fromLocal8Bit(std::strerror(error));
    return saveFailureReason(fault, QString());
}

// False when the line could not be written (a full disk, a closed pipe); errno then says why.
bool printLine(std::FILE* stream, const QString& text) {
    useParentConsole();
    if (stream == stdout && outputClosed) {
        errno = EBADF;
        return false;
    }
    const bool written = std::fputs(text.toUtf8().constData(), stream) >= 0 &&
                         std::fputc('\n', stream) != EOF && std::fflush(stream) == 0;
    return written && std::ferror(stream) == 0;
}

// What Qt says while it opens the display is held back: on success it is passed on, on failure
// the one Russian line replaces it.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
QString askedPlatform;
QString displayName;

bool qtSaidPluginMissing() {
    for (const HeldMessage& message : held) {
        if (message.text.contains(QLatin1String("Could not find the Qt platform plugin"))) {
            return true;
        }
    }
    return false;
}

QString noDisplayLine() {
    const QString platform =
        askedPlatform.isEmpty() ? QString() : qs(app_texts::platformNamed).arg(askedPlatform);
    QString what;
    if (qtSaidPluginMissing()) {
        what = qs(app_texts::noPlatformPlugin).arg(askedPlatform);
    } else if (displayName.isEmpty()) {
        what = qs(app_texts::noDisplay).arg(platform);
    } else {
        what = qs(app_texts::displayRefused)
                   .arg(displayName,
                        platform.isEmpty() ? qs(app_texts::defaultPlatform) : platform.chopped(2));
    }
    return fromProgram(what + qs(app_texts::noWindow));
}

void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        printLine(stderr, noDisplayLine());
        std::_Exit(EXIT_FAILURE); // no abort, no core dump: nothing has been done yet
    }
    held.push_back({type, context.category, text});
}

QString platformAskedFor(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform") {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// The line refusing the words that are not options, beyond the `allowed` first ones, and a
// --problem without a file to choose in.
std::optional<QString> refusalOfWords(const QCommandLineParser& parser, qsizetype allowed) {
    const QStringList words = parser.positionalArguments();
    if (words.size() > allowed) {
        return fromProgram(qs(app_texts::extraArgument).arg(words[allowed]));
    }
    if (parser.isSet(QStringLiteral("problem")) && words.isEmpty() &&
        !parser.isSet(QStringLiteral("report")) && !parser.isSet(QStringLiteral("answer"))) {
        return fromProgram(qs(app_texts::problemWithoutFile));
    }
    return std::nullopt;
}

// Qt's sentence begins with a capital; after the colon the line goes on in lower case. An option
// left without its value at the end is said in the program's words: Qt's translation lacks them.
QString parserError(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!arguments.isEmpty() && arguments.size() > 1) {
        const QString& last = arguments.constLast();
        QString name = last;
        while (name.startsWith('-')) {
            name.remove(0, 1);
        }
        if (last.startsWith('-') && !name.contains('=') && parser.unknownOptionNames().isEmpty() &&
            parser.isSet(name) && parser.value(name).isEmpty() && takesValue(name)) {
            return fromProgram(qs(app_texts::missingValue).arg(last));
        }
    }
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        for (const QString& typed : arguments.mid(1)) {
            QString name = typed.section('=', 0, 0);
            if (!name.startsWith('-')) {
                continue;
            }
            while (name.startsWith('-')) {
                name.remove(0, 1);
            }
            if (name == unknown.constFirst()) {
                return fromProgram(qs(app_texts::unknownOption).arg(typed.section('=', 0, 0)));
            }
        }
    }
    QString error = parser.errorText();
    if (!error.isEmpty()) {
        error[0] = error[0].toLower();
    }
    return fromProgram(error);
}

// The line refusing the arguments, if the program's own options do not take them all.
std::optional<QString> refusalOf(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        return parserError(parser, arguments);
    }
    return refusalOfWords(parser, 1);
}

// Standard output in blocks of a megabyte; the first failed write ends the report being made.
class OutputSink final : public BufferedSink {
public:
    OutputSink() : BufferedSink(std::size_t{1} << 20) {}
    // The last block, then the C library's own buffer.
    void finish() {
        flush();
        if (std::fflush(stdout) != 0) {
            throw OutputFault{errno};
        }
    }

private:
    void put(std::string_view bytes) override {
        if (outputClosed) {
            throw OutputFault{EBADF};
        }
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
            throw OutputFault{errno};
        }
    }
};

// The standard input, read as a file is: no more than one byte past the limit.
ProblemFileRead readStandardInput() {
    const QString name = qs(app_texts::standardInput);
    if (inputClosed) {
        return {{},
                qs(screens::notOpenedMessage(name.toStdString(),
                                             {0, std::string(app_texts::inputClosed)}))};
    }
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    QByteArray bytes;
    char block[65536];
    while (static_cast<std::size_t>(bytes.size()) <= screens::problemFileLimit) {
        const std::size_t n = std::fread(block, 1, sizeof block, stdin);
        bytes.append(block, static_cast<qsizetype>(n));
        if (n < sizeof block) {
            break;
        }
    }
    if (std::ferror(stdin)) {
        const std::string why =
            zv::texts::fill(screens::file_texts::readFailed, {std::strerror(errno)});
        return {{}, qs(screens::notOpenedMessage(name.toStdString(), {0, why}))};
    }
    return readProblemBytes(bytes, name);
}

// A message that begins a sentence of its own, after the program's title and a colon.
QString afterTitle(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toLower();
    }
    return fromProgram(text);
}

// --report FILE and --answer FILE: the problem solved as the window solves it, its report file's
// bytes (or its answer alone) on the standard output.
int solveWithoutWindow(const QCommandLineParser& parser) {
    const bool answerOnly = parser.isSet(QStringLiteral("answer"));
    if (answerOnly && parser.isSet(QStringLiteral("report"))) {
        printLine(stderr, fromProgram(qs(app_texts::bothOutputs)));
        return EXIT_FAILURE;
    }
    if (const std::optional<QString> refusal = refusalOfWords(parser, 0)) {
        printLine(stderr, *refusal);
        return EXIT_FAILURE;
    }
    std::optional<int> number;
    if (parser.isSet(QStringLiteral("problem"))) {
        const QString given = parser.value(QStringLiteral("problem"));
        bool ok = false;
        number = given.toInt(&ok);
        if (!ok || *number < 1) {
            printLine(stderr, fromProgram(qs(app_texts::badProblemNumber).arg(given)));
            return EXIT_FAILURE;
        }
    }
    const QString path =
        parser.value(answerOnly ? QStringLiteral("answer") : QStringLiteral("report"));
    const bool fromInput = path == QStringLiteral("-");
    const ProblemFileRead read = fromInput ? readStandardInput() : readProblemFileAt(path);
    if (!read.failure.isEmpty()) {
        printLine(stderr, afterTitle(read.failure));
        return EXIT_FAILURE;
    }
    const auto count = static_cast<int>(read.problems.size());
    if ((!number && count > 1) || (number && *number > count)) {
        const std::string what =
            number ? zv::texts::fill(screens::file_texts::noProblemNumbered,
                                     {std::to_string(*number), std::to_string(count)})
                   : zv::texts::fill(app_texts::chooseByNumber, {std::to_string(count)});
        const QString name =
            fromInput ? qs(app_texts::standardInput) : QDir::toNativeSeparators(path);
        printLine(stderr, afterTitle(qs(screens::notOpenedMessage(name.toStdString(), {0, what}))));
        return EXIT_FAILURE;
    }
    const screens::FileProblem& problem =
        read.problems[static_cast<std::size_t>(number.value_or(1) - 1)];

    ProblemState state;
    for (int f = 0; f < fieldCount; ++f) {
        state.applyFieldText(static_cast<Field>(f), problem.fields[static_cast<std::size_t>(f)]);
    }
    StringTarget report;
    StringTarget answer;
    const RunEnd end = runCommand(state, report, answer);
    if (end == RunEnd::Refused) {
        printLine(stderr, afterTitle(qs(answer.view())));
        return EXIT_FAILURE;
    }
    const FinishedRun run = FinishedRun::of(state, answer.view(), end == RunEnd::Stopped);
    useParentConsole();
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    try {
        OutputSink sink;
        if (answerOnly) {
            sink.write(run.answer);
            sink.write("\r\n");
        } else {
            writeRunFile(run, sink);
        }
        sink.finish();
    } catch (const OutputFault& fault) {
        printLine(stderr, fromProgram(qs(answerOnly ? app_texts::answerNotWritten
                                                    : app_texts::reportNotWritten)
                                          .arg(outputFailureReason(fault.error))));
        return EXIT_FAILURE;
    }
    if (end == RunEnd::Stopped) {
        printLine(stderr, afterTitle(qs(run.answer)));
        return 2;
    }
    return EXIT_SUCCESS;
}

// --variants N --out DIR: the set written as the dialog writes it. Its PDFs are painted, which
// needs a graphical application for Qt's fonts; the offscreen platform gives one without a
// display.
int variantsWithoutWindow(const QCommandLineParser& parser, int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installQtTranslation(app);
    const VariantCommandResult r = runVariantCommand(parser);
    for (const QString& line : r.output) {
        printLine(stdout, line);
    }
    if (!r.error.isEmpty()) {
        // After the program's name and a colon the sentence goes on in lower case.
        QString error = r.error;
        error[0] = error[0].toLower();
        printLine(stderr, fromProgram(error));
    }
    return r.status;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char* argv[]) {
    guardStandardStreams();
    const QStringList arguments = argumentsOf(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    const bool parsed = parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool version = parser.isSet(QStringLiteral("version"));
    const bool solve =
        parser.isSet(QStringLiteral("report")) || parser.isSet(QStringLiteral("answer"));
    const bool variants = parser.isSet(QStringLiteral("variants"));
    // An unknown option may be one of Qt's own that is not listed here: only the window's start
    // knows them all, and it refuses what is left. Anything else wrong is refused now, before a
    // display is asked for.
    if (!help && !version && !solve && !variants &&
        (parsed || !parser.unknownOptionNames().isEmpty())) {
        return std::nullopt;
    }
    if (parsed && variants && !solve && !help && !version) {
        return variantsWithoutWindow(parser, argc, argv);
    }
    QCoreApplication core(argc, argv); // for Qt's own headings in Russian
    installQtTranslation(core);
    // The output's reader may go away (`| head`): the write then fails and says so, instead of
    // the process dying without a word.
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (!parsed) {
        // Parsed again now that Qt's words are in Russian.
        QCommandLineParser translated;
        describe(translated);
        translated.parse(arguments);
        printLine(stderr, parserError(translated, arguments));
        return EXIT_FAILURE;
    }
    if (solve && !help && !version) {
        return solveWithoutWindow(parser);
    }
    if (const std::optional<QString> refusal = refusalOfWords(parser, 0)) {
        printLine(stderr, *refusal);
        return EXIT_FAILURE;
    }
    errno = 0;
    const bool written = help ? printLine(stdout, parser.helpText().trimmed())
                              : printLine(stdout, qs(appTitle) + ' ' + qs(appVersionText()));
    if (!written) {
        // A script that reads the answer from a full disk or a closed pipe learns why.
        printLine(stderr,
                  fromProgram(qs(help ? app_texts::helpNotWritten : app_texts::versionNotWritten)
                                  .arg(outputFailureReason(errno))));
    }
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::unique_ptr<QApplication> openApplication(int& argc, char* argv[]) {
    askedPlatform = platformAskedFor(argc, argv);
    displayName = qEnvironmentVariable("DISPLAY");
    if (displayName.isEmpty()) {
        displayName = qEnvironmentVariable("WAYLAND_DISPLAY");
    }
    previousHandler = qInstallMessageHandler(whileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        previousHandler(message.type, context, message.text);
    }
    held.clear();
    return app;
}

std::optional<ProblemToOpen> problemToOpen() {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().isEmpty()) {
        return std::nullopt;
    }
    ProblemToOpen asked{parser.positionalArguments().constFirst(), std::nullopt};
    if (parser.isSet(QStringLiteral("problem"))) {
        bool ok = false;
        const int number = parser.value(QStringLiteral("problem")).toInt(&ok);
        // A number that is none is asked for again by the chooser.
        if (ok) {
            asked.number = number;
        }
    }
    return asked;
}

std::optional<int> refuseUnknownArguments() {
    if (const std::optional<QString> refusal = refusalOf(QCoreApplication::arguments())) {
        printLine(stderr, *refusal);
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

} // namespace zv::ui
