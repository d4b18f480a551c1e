// Reading the values of the tool's options, with a usage error for a value that is not a number.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace tessel::cli {

// The option's whole-number value; empty (after reporting a usage error) when it is missing or
// not a number.
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name);

// Prints an object as one line of JSON on stdout.
void PrintJson(const class QJsonObject& object);

}  // namespace tessel::cli
