#include "platform/associated_application.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>

namespace tessel {
namespace {

// The freedesktop tool answers from the desktop's own lists at once; a tool that hangs is no
// answer.
constexpr int kAnswerMilliseconds = 5000;

}  // namespace

std::optional<bool> HasAssociatedApplication(const QString& path) {
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.setProgram(QStringLiteral("xdg-mime"));
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), type});
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start();
    if (!query.waitForFinished(kAnswerMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return std::nullopt;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace tessel
