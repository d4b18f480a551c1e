// The USB driver installer of a model's family: where it lies beside the program, and its start.
#pragma once

#include <QString>

namespace tessel {

inline constexpr char kDriverInstallerName[] = "DrvSetup";

// The installer in the driver folder of the model's family, in the folder that contains the
// program's folder. Empty when the program folder has no parent or the family has no installer.
QString DriverInstallerPath(const QString& programFolder, int machineType);

// Starts the installer on its own, without a shell; false when it could not be started.
bool StartDriverInstaller(const QString& installerPath);

}  // namespace tessel
