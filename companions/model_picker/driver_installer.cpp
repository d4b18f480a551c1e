// The USB driver installer of a model's family: where it lies beside the program, and its start.
#include "companions/model_picker/driver_installer.h"

#include "companions/model_picker/model_table.h"

#include <QDir>
#include <QProcess>

namespace tessel {

QString DriverInstallerPath(const QString& programFolder, int machineType) {
    const char* driverFolder = ModelForMachineType(machineType).driverFolder;
    QDir folder(QDir::cleanPath(QDir(programFolder).absolutePath()));
    if (driverFolder == nullptr || folder.isRoot()) return {};
    const QString installationFolder = QDir::cleanPath(folder.filePath(QStringLiteral("..")));
    return QDir(installationFolder)
        .filePath(QLatin1String(driverFolder) + QLatin1Char('/') +
                  QLatin1String(kDriverInstallerName));
}

bool StartDriverInstaller(const QString& installerPath) {
    return QProcess::startDetached(installerPath, {});
}

}  // namespace tessel
