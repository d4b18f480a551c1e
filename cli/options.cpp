/*
 * Reads whole-number options and prints JSON answers. Both readers convert the text, test it, and
 * either return the number or report a usage error and return empty, so a caller only has to pass
 * the exit code on.
 */
#include "cli/options.h"

#include "cli/command.h"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

namespace tessel::cli {
namespace {

QString ChoiceList(const std::vector<int>& choices) {
    QStringList words;
    for (int choice : choices) words << QString::number(choice);
    // A single choice needs no "or", and takeLast must not run on an empty list.
    if (words.size() < 2) return words.join(QString());
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace

std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name, int lowest,
                             int highest) {
    bool ok = false;
    const QString text = parser.value(name);
    const int value = text.toInt(&ok);
    // Both limits are included; ok rules out text that is no number, for which toInt gives 0.
    if (ok && value >= lowest && value <= highest) return value;
    UsageFail(QStringLiteral("--%1 %2: must be a whole number from %3 to %4")
                  .arg(name, text)
                  .arg(lowest)
                  .arg(highest));
    return std::nullopt;
}

std::optional<int> ChoiceOption(const QCommandLineParser& parser, const QString& name,
                                const std::vector<int>& choices) {
    bool ok = false;
    const QString text = parser.value(name);
    const int value = text.toInt(&ok);
    if (ok && std::find(choices.begin(), choices.end(), value) != choices.end()) return value;
    UsageFail(QStringLiteral("--%1 %2: must be %3").arg(name, text, ChoiceList(choices)));
    return std::nullopt;
}

void PrintJson(const QJsonObject& object) {
    // Noted first, so that RunCommand and the failure messages add no second object.
    NoteJsonPrinted();
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

}  // namespace tessel::cli
