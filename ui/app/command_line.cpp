#include "ui/app/command_line.h"

#include "core/app_info.h"
#include "core/runtime.h"
#include "ui/app/app_setup.h"
#include "ui/app/app_texts.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/save_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace zv::ui {
namespace {

// Every line the command line answers with names the program first.
QString fromProgram(const QString& text) {
    return qs(appTitle) + QStringLiteral(": ") + text;
}

void describe(QCommandLineParser& parser) {
    // Qt's own options such as -platform are single-dash words, not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(fromProgram(qs(app_texts::description)));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, qs(app_texts::helpOption)});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, qs(app_texts::versionOption)});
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

// False when the line could not be written (a full disk, a closed pipe).
bool printLine(std::FILE* stream, const QString& text) {
    useParentConsole();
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

// The line refusing the arguments, if the program's own options do not take them all.
std::optional<QString> refusalOf(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        // Qt's sentence begins with a capital; after the colon the line goes on in lower case.
        QString error = parser.errorText();
        if (!error.isEmpty()) {
            error[0] = error[0].toLower();
        }
        return fromProgram(error);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fromProgram(qs(app_texts::extraArgument).arg(parser.positionalArguments().first()));
    }
    return std::nullopt;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    describe(parser);
    parser.parse(arguments); // errors wait until Qt has taken its own options
    const bool help = parser.isSet(QStringLiteral("help"));
    if (!help && !parser.isSet(QStringLiteral("version"))) {
        return std::nullopt;
    }
    QCoreApplication core(argc, argv); // for Qt's own headings in Russian
    installQtTranslation(core);
    // A value after an option that takes none, or a stray word, is refused as the window's
    // start refuses it. An unknown option may be one of Qt's own (-reverse), which only the
    // window's start knows, and so may the word after it: with one, the answer is given.
    if (parser.unknownOptionNames().isEmpty()) {
        if (const std::optional<QString> refusal = refusalOf(arguments)) {
            printLine(stderr, *refusal);
            return EXIT_FAILURE;
        }
    }
    errno = 0;
    const bool written = help ? printLine(stdout, parser.helpText().trimmed())
                              : printLine(stdout, qs(appTitle) + ' ' + qs(appVersionText()));
    if (!written) {
        // A script that reads the answer from a full disk or a closed pipe learns why.
        SaveFault fault;
        fault.posixError = errno;
        fault.systemText = QString::fromLocal8Bit(std::strerror(errno));
        const QString why = saveFailureReason(fault, QString());
        printLine(
            stderr,
            fromProgram(
                qs(help ? app_texts::helpNotWritten : app_texts::versionNotWritten).arg(why)));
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

std::optional<int> refuseUnknownArguments() {
    if (const std::optional<QString> refusal = refusalOf(QCoreApplication::arguments())) {
        printLine(stderr, *refusal);
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

} // namespace zv::ui
