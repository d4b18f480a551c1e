// Reading the values of the tool's options, with a usage error for a value that is not a number
// and a failure for one outside the range the program accepts.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace tessel::cli {

// The option's whole-number value; empty (after reporting a usage error) when it is missing or
// not a number.
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name);

// False, after reporting the failure "--NAME must be LOWEST to HIGHEST UNIT", when the value lies
// outside lowest..highest.
bool CheckRange(const QString& name, int value, int lowest, int highest, const QString& unit);

// Prints an object as one line of JSON on stdout.
void PrintJson(const class QJsonObject& object);

}  // namespace tessel::cli
