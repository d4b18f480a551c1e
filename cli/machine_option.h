// The machine model a command works for: --machine, else the model stored in the user's
// settings, as the program takes it; and the overall sizes of a layout, in mm or inches.
#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessel::cli {

struct tagMachineChoice {
    enum Source { kGiven, kUserSettings, kInstallationSettings, kProgramDefault };
    int machineType = 0;
    Source source = kGiven;
};

// Declares --machine, for the commands whose result depends on the model's hoop; effect says
// what the model changes for the command.
void AddMachineOption(QCommandLineParser& parser, const QString& effect);
// The model the program would work for: --machine, else the user's stored model, else the
// installation's that its first start copies, else its default. Empty after reporting a usage
// error (a --machine that is no model) or a failure (a stored model that is none): the exit code
// is MachineFailureCode's.
std::optional<tagMachineChoice> MachineOption(const QCommandLineParser& parser);
int MachineFailureCode(const QCommandLineParser& parser);
// The hoop code the model quilts in.
int HoopOf(const tagMachineChoice& machine);
// "machine model 5 (from your settings), hoop 180 x 180 mm"; the same as the keys of a JSON
// answer: machine, machineChosenBy and hoop (width and height in mm).
QString MachineText(const tagMachineChoice& machine);
QJsonObject MachineJson(const tagMachineChoice& machine);
// "hoop 180 x 180 mm", for a hoop code.
QString HoopText(int hoop);

// A length of the layout in whole millimetres, as the Editing Size dialog takes it: tenths of a
// millimetre, or inches with unit "in", rounded to the millimetre; from 100 to 3300 mm.
std::optional<int> LayoutLengthOption(const QCommandLineParser& parser, const QString& name,
                                      const QString& unit);

}  // namespace tessel::cli
