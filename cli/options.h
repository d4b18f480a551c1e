// Reading the values of the tool's options: a value outside what the option accepts is a usage
// error that names what it accepts.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <vector>

class QJsonObject;

namespace tessel::cli {

// The type of what a command writes to standard output, where no extension names it.
inline const QString kType = QStringLiteral("type");

// The option's whole-number value from lowest to highest; empty (after reporting a usage
// error) when it is not a number or lies outside.
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name, int lowest,
                             int highest);
// The option's value, one of choices.
std::optional<int> ChoiceOption(const QCommandLineParser& parser, const QString& name,
                                const std::vector<int>& choices);

// Prints an object as one line of JSON on stdout: the command's one answer.
void PrintJson(const QJsonObject& object);

}  // namespace tessel::cli
