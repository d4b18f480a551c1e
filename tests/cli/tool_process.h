// Runs the staged tessel tool as a user would and keeps what it printed.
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

inline CToolRun RunTool(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    const QString stage = environment.value("TESSEL_STAGE_DIR");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(stage + QStringLiteral("/bin/tessel"), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace tessel::test
