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
    // Runs the command once its arguments parsed; returns an ExitCode.
    std::function<int(const QCommandLineParser&)> run;
    // Positional arguments the command needs at least and takes at most.
    int minArguments = 0;
    int maxArguments = 0;
    // Options that must be given.
    QStringList requiredOptions = {};
    // Laying out text needs the fonts of a GUI application; the other commands start faster
    // without one.
    bool drawsText = false;
};

// Every command of the tool, in the order --help lists them.
const std::vector<CCommand>& Commands();

// Writes "tessel: <message>" as one line to stderr and returns kFailure.
int Fail(const QString& message);

}  // namespace tessel::cli
