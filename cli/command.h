// One command of the tessel tool: its name, what it does and how it runs.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tessel::cli {

enum ExitCode { kSuccess = 0, kFailure = 1, kUsageError = 2 };

struct CCommand {
    QString name;
    QString synopsis;  // the arguments after the command name, for --help
    QString description;
    // Adds the command's options and positional arguments to the parser.
    std::function<void(QCommandLineParser&)> declare;
    // Runs the command once its arguments parsed; returns an ExitCode. Empty for the commands
    // that draw: their drawing library supplies their runs.
    std::function<int(const QCommandLineParser&)> run;
    // Positional arguments the command needs at least and takes at most.
    int minArguments = 0;
    int maxArguments = 0;
    // Options that must be given.
    QStringList requiredOptions = {};
    // The commands that draw, print or lay out text need QtGui (printing also QtPrintSupport and
    // QtWidgets). They run in a drawing library (drawing_library.h), loaded only for them, so that
    // every other command starts with QtCore alone; none for the commands the tool runs itself.
    const char* drawingLibrary = nullptr;
};

// Every command of the tool, in the order --help lists them.
const std::vector<CCommand>& Commands();

// The command of that name, or none.
const CCommand* FindCommand(const QString& name);

// Parses a command's arguments (the program's, without the command name) and runs it.
int RunCommand(const CCommand& command, const QStringList& arguments);

// Writes "tessel: <message>" as one line to stderr and returns kFailure. With --json, and no
// JSON answer printed yet, the failure is also the command's answer:
// {"ok": false, "error": "failed", "message": ...}.
int Fail(const QString& message);
// The same for a command line that is wrong: the message, the hint to --help, kUsageError.
int UsageFail(const QString& message);
// A command printed its JSON answer: a failure after it adds none.
void NoteJsonPrinted();
// The command answers in JSON (--json): it prints no lines of text.
bool JsonAnswer();

}  // namespace tessel::cli
