/*
 * Runs one drawing command in the kind of application it needs. The command name picks the
 * library's run, FindCommand gives the matching description, and RunCommand gets the two joined.
 * The application must exist before its arguments are read, and it lives until the command
 * returns.
 */
#include "cli/drawing/drawing_entry.h"

#include "cli/command.h"

#include <QGuiApplication>

#include <algorithm>
#include <memory>

namespace tessel::cli {

int RunDrawingEntry(int argc, char** argv, const std::map<QString, tagDrawingRun>& runs) {
    // A missing or unknown name gives an empty entry here and is reported further down, once the
    // application exists.
    const auto found = runs.find(QString::fromLocal8Bit(argc >= 2 ? argv[1] : ""));
    const tagDrawingRun drawing = found == runs.end() ? tagDrawingRun{} : found->second;
    // The quilt's hooping numbers are text too.
    const bool quilt = std::any_of(argv, argv + argc,
                                   [](const char* arg) { return qstrcmp(arg, "--quilt") == 0; });
    std::unique_ptr<QCoreApplication> app;
    if (drawing.laysOutText || quilt) {
        // The tool never opens a window, so it needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform is chosen in this constructor, so the variable has to be set before it.
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));
    QStringList arguments = QCoreApplication::arguments();
    const CCommand* described = FindCommand(arguments.value(1));
    if (!described || !drawing.run) {
        return Fail(QStringLiteral("'%1' is not a command of this drawing library")
                        .arg(arguments.value(1)));
    }
    // The table is const and its run is empty for these commands, so a copy takes the library's
    // run.
    CCommand command = *described;
    command.run = drawing.run;
    // RunCommand expects no command name: "tessel render a b" becomes "tessel a b".
    arguments.removeAt(1);
    return RunCommand(command, arguments);
}

}  // namespace tessel::cli
