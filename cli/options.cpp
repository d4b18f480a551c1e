#include "cli/options.h"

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

void PrintJson(const QJsonObject& object) {
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

}  // namespace tessel::cli
