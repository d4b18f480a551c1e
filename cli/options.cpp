#include "cli/options.h"

#include "cli/command.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace tessel::cli {

std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok) {
        QTextStream(stderr) << "tessel: --" << name << " needs a whole number\n";
        return std::nullopt;
    }
    return value;
}

bool CheckRange(const QString& name, int value, int lowest, int highest, const QString& unit) {
    if (value >= lowest && value <= highest) return true;
    Fail(QStringLiteral("--%1 must be %2 to %3 %4").arg(name).arg(lowest).arg(highest).arg(unit));
    return false;
}

void PrintJson(const QJsonObject& object) {
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

}  // namespace tessel::cli
