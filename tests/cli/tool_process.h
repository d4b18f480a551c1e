// Runs the staged tessel tool (or another staged program) as a user would and keeps what it
// printed.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tessel::test {

struct CToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
};

// What a run gets besides its arguments and environment: bytes on standard input, a file that
// standard output goes to, and the folder it runs in.
struct tagToolSetting {
    QByteArray input = {};
    QString outputFile = {};
    QString workingDirectory = {};
};

inline CToolRun RunProgram(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const tagToolSetting& setting = {}) {
    const QString stage = environment.value("TESSEL_STAGE_DIR");
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!setting.outputFile.isEmpty()) process.setStandardOutputFile(setting.outputFile);
    if (!setting.workingDirectory.isEmpty()) process.setWorkingDirectory(setting.workingDirectory);
    process.start(stage + QStringLiteral("/bin/") + program, arguments);
    process.write(setting.input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline CToolRun RunTool(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const tagToolSetting& setting = {}) {
    return RunProgram(QStringLiteral("tessel"), arguments, environment, setting);
}

}  // namespace tessel::test
