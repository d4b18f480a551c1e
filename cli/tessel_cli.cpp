/*
 * Picks the command named by the first argument and turns its outcome into text, JSON and an exit
 * code. RunTessel sends a command with a drawing library to RunDrawingCommand before a
 * QCoreApplication exists, and the others through RunCommand, which parses, checks and runs. Fail
 * and UsageFail write to standard error and, with --json, an object to standard output. The state
 * they share is not cleared between commands, so it serves one command per process.
 * CheckStandardOutput has to come after the last write.
 */
#include "cli/tessel_cli.h"

#include "cli/command.h"
#include "cli/drawing_library.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tessel::cli {
namespace {

// The command running, for the hint after a usage error, and how it answers.
QString runningCommand;
// Stays false until RunCommand has parsed the arguments, so a failure before that prints no JSON.
bool jsonAnswer = false;
// Keeps the answer to one object: once it is set, neither a failure nor the plain "ok" is added.
bool jsonPrinted = false;

void PrintFailureJson(const char* error, const QString& message) {
    if (!jsonAnswer || jsonPrinted) return;
    jsonPrinted = true;
    const QJsonObject failure{{QStringLiteral("ok"), false},
                              {QStringLiteral("error"), QLatin1String(error)},
                              {QStringLiteral("message"), message}};
    QTextStream(stdout) << QJsonDocument(failure).toJson(QJsonDocument::Compact) << "\n";
}

// Qt's own warnings are no answer of the tool's: what went wrong reaches the user through the
// tool's messages.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// A command's output that did not reach standard output is a failure, never silent.
int CheckStandardOutput(int code) {
    // Cleared so that an older error is not reported as this one. A write that failed earlier
    // still shows in ferror when the flush succeeds; errno may then be 0, hence the fallback
    // words.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout)) return code;
    const int reason = errno;
    QString words = reason ? QString::fromLocal8Bit(std::strerror(reason))
                           : QStringLiteral("cannot be written");
    if (!words.isEmpty()) words[0] = words[0].toLower();
    QTextStream(stderr) << "tessel: standard output: " << words << "\n";
    // A usage error keeps its code; any other code, success included, becomes kFailure.
    return code == kUsageError ? code : kFailure;
}

QString ToolHelp() {
    QString text = QStringLiteral(
        "Usage: tessel COMMAND [options]\n"
        "Lays out quilting designs over a quilt, inspects and converts stitch design files.\n\n"
        "Commands:\n");
    for (const CCommand& command : Commands()) {
        // The width -10 pads on the right: "render" gets four spaces, and a name longer than ten
        // characters is not cut.
        text += QStringLiteral("  %1  %2\n").arg(command.name, -10).arg(command.description);
    }
    text += QStringLiteral(
        "\nRun 'tessel COMMAND --help' for the options of a command, 'tessel --version' for the "
        "version.\n"
        "\"-\" reads a design from standard input, known by its content: .qsi, .qst+ and .qst by\n"
        "their headers (a .qsi that carries a layout record is a .tly), .dst by the \"LA:\" that\n"
        "opens its 512-byte header; anything else is read as .exp, which has no header. \"-\" as\n"
        "the file written is standard output.\n"
        "Templates from 'tessel print' must be printed at actual size (100 %, never \"fit to\n"
        "page\"): measure the 50 mm square on a template page to check it.\n");
    return text;
}

}  // namespace

// The match is exact, case included. The result points into the list Commands() gives, so that
// list has to outlive the call; null means no such command.
const CCommand* FindCommand(const QString& name) {
    for (const CCommand& command : Commands()) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

int RunCommand(const CCommand& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    if (command.declare) command.declare(parser);
    // Every command answers in JSON when asked; those without an answer of their own say only
    // that they are done.
    parser.addOption({QStringLiteral("json"), QStringLiteral("Prints one JSON object.")});
    runningCommand = command.name;
    const bool parsed = parser.parse(arguments);
    // Looked up in the raw list, so that an error in parsing can itself be reported as JSON just
    // below.
    jsonAnswer = arguments.contains(QStringLiteral("--json"));
    if (!parsed) return UsageFail(parser.errorText());
    // Comes before the checks below, so help is shown even when required options or arguments are
    // absent.
    if (parser.isSet(help)) {
        // Taking the text from section 1 on drops Qt's own usage line, which the synopsis
        // replaces.
        QString options = parser.helpText().section(QLatin1Char('\n'), 1);
        if (!options.endsWith(QLatin1Char('\n'))) options += QLatin1Char('\n');
        QTextStream(stdout) << "Usage: tessel " << command.name << " " << command.synopsis << "\n"
                            << options;
        return kSuccess;
    }
    for (const QString& option : command.requiredOptions) {
        if (!parser.isSet(option)) {
            return UsageFail(QStringLiteral("tessel %1 needs --%2").arg(command.name, option));
        }
    }
    const int count = int(parser.positionalArguments().size());
    if (count < command.minArguments || count > command.maxArguments) {
        return UsageFail(QStringLiteral("usage: tessel %1 %2").arg(command.name, command.synopsis));
    }
    const int code = command.run(parser);
    // A command that printed its own object must have called NoteJsonPrinted, or a second one
    // follows here.
    if (code == kSuccess && jsonAnswer && !jsonPrinted) {
        jsonPrinted = true;
        QTextStream(stdout) << "{\"ok\":true}\n";
    }
    return code;
}

int Fail(const QString& message) {
    QTextStream(stderr) << "tessel: " << message << "\n";
    PrintFailureJson("failed", message);
    return kFailure;
}

// Until RunCommand has set the running command, as with an unknown name, the hint points to the
// general help.
int UsageFail(const QString& message) {
    const QString help = runningCommand.isEmpty()
                             ? QStringLiteral("tessel --help")
                             : QStringLiteral("tessel %1 --help").arg(runningCommand);
    QTextStream(stderr) << "tessel: " << message << "\n"
                        << "Run '" << help << "' for usage.\n";
    PrintFailureJson("usage", message);
    return kUsageError;
}

void NoteJsonPrinted() { jsonPrinted = true; }

// Not yet valid in a command's declare, which runs before RunCommand looks for --json.
bool JsonAnswer() { return jsonAnswer; }

int RunTessel(int argc, char** argv) {
    qInstallMessageHandler(DropQtMessage);
    // Read from argv because QCoreApplication::arguments() needs an application object, and none
    // exists yet.
    const CCommand* command = argc >= 2 ? FindCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    // Before any application object: a drawing library makes the application it needs.
    if (command && command->drawingLibrary) {
        return CheckStandardOutput(RunDrawingCommand(command->drawingLibrary, argc, argv));
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return UsageFail(QStringLiteral("no command given"));
    const QString name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        QTextStream(stdout) << ToolHelp();
        return CheckStandardOutput(kSuccess);
    }
    if (name == QLatin1String("--version")) {
        QTextStream(stdout) << "tessel " << TESSEL_VERSION << "\n";
        return CheckStandardOutput(kSuccess);
    }
    if (!command) return UsageFail(QStringLiteral("unknown command '%1'").arg(name));
    // Otherwise the command name would count as a positional argument: "tessel NAME a b" must
    // leave "tessel a b", whose first word the parser skips as the program, giving a count of 2.
    arguments.removeAt(1);
    return CheckStandardOutput(RunCommand(*command, arguments));
}

}  // namespace tessel::cli
