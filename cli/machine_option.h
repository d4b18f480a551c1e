// The machine model a command works for: --machine, else the model stored in the user's
// settings, as the program takes it; and the overall sizes of a layout, in mm or inches.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace tessel::cli {

struct tagMachineChoice {
    enum Source { kGiven, kUserSettings, kInstallationSettings, kProgramDefault };
    int machineType = 0;
    Source source = kGiven;
};

// The model the program would work for: the user's stored model, else the installation's that
// its first start copies, else its default. Empty after reporting a usage error (a --machine
// that is no model) or a failure (a stored model that is none).
std::optional<tagMachineChoice> MachineOption(const QCommandLineParser& parser,
                                              const QString& name);
// "machine model 5 (from your settings), hoop 180 x 180 mm"; how the model was chosen for JSON.
QString MachineText(const tagMachineChoice& machine, std::pair<int, int> hoopTenthMm);
QString MachineSourceKey(const tagMachineChoice& machine);

// A length of the layout in whole millimetres, as the Editing Size dialog takes it: tenths of a
// millimetre, or inches with unit "in", rounded to the millimetre; from 100 to 3300 mm.
std::optional<int> LayoutLengthOption(const QCommandLineParser& parser, const QString& name,
                                      const QString& unit);

}  // namespace tessel::cli
