#include "cli/tessel_cli.h"

#include "cli/command.h"
#include "cli/drawing_library.h"

#include <QCoreApplication>
#include <QTextStream>

namespace tessel::cli {
namespace {

QString ToolHelp() {
    QString text = QStringLiteral(
        "Usage: tessel COMMAND [options]\n"
        "Lays out quilting designs over a quilt, inspects and converts stitch design files.\n\n"
        "Commands:\n");
    for (const CCommand& command : Commands()) {
        text += QStringLiteral("  %1  %2\n").arg(command.name, -10).arg(command.description);
    }
    text += QStringLiteral(
        "\nRun 'tessel COMMAND --help' for the options of a command, 'tessel --version' for the "
        "version.\n");
    return text;
}

int UsageError(const QString& message) {
    QTextStream(stderr) << "tessel: " << message << "\n"
                        << "Run 'tessel --help' for usage.\n";
    return kUsageError;
}

}  // namespace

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
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.isSet(help)) {
        QString options = parser.helpText().section(QLatin1Char('\n'), 1);
        if (!options.endsWith(QLatin1Char('\n'))) options += QLatin1Char('\n');
        QTextStream(stdout) << "Usage: tessel " << command.name << " " << command.synopsis << "\n"
                            << options;
        return kSuccess;
    }
    for (const QString& option : command.requiredOptions) {
        if (!parser.isSet(option)) {
            return UsageError(QStringLiteral("tessel %1 needs --%2").arg(command.name, option));
        }
    }
    const int count = int(parser.positionalArguments().size());
    if (count < command.minArguments || count > command.maxArguments) {
        return UsageError(
            QStringLiteral("usage: tessel %1 %2").arg(command.name, command.synopsis));
    }
    return command.run(parser);
}

int Fail(const QString& message) {
    QTextStream(stderr) << "tessel: " << message << "\n";
    return kFailure;
}

int RunTessel(int argc, char** argv) {
    const CCommand* command = argc >= 2 ? FindCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    // Before any application object: a drawing library makes the application it needs.
    if (command && command->drawingLibrary) {
        return RunDrawingCommand(command->drawingLibrary, argc, argv);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return UsageError(QStringLiteral("no command given"));
    const QString name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        QTextStream(stdout) << ToolHelp();
        return kSuccess;
    }
    if (name == QLatin1String("--version")) {
        QTextStream(stdout) << "tessel " << TESSEL_VERSION << "\n";
        return kSuccess;
    }
    if (!command) return UsageError(QStringLiteral("unknown command '%1'").arg(name));
    arguments.removeAt(1);
    return RunCommand(*command, arguments);
}

}  // namespace tessel::cli
