/*
 * Derives the paths of the installation, the design catalogue and the manual from a given folder,
 * and picks the name of the working folder by machine type. The functions keep no state and do not
 * report whether a resulting file exists.
 */
#include "app/app_folders.h"

#include "document/hoop_table.h"

#include <QDir>

namespace tessel {

QString InstallFolderOf(const QString& programFolder) {
    QDir folder(QDir::cleanPath(programFolder));
    // cdUp moves only to a folder that exists; otherwise the path stays at the program's folder.
    folder.cdUp();
    return folder.absolutePath();
}

QString DesignCatalogPath(const QString& installFolder, int hoopIndex) {
    const QString data = QDir(installFolder).filePath(QStringLiteral("DataFiles"));
    if (hoopIndex == kHoopT5) return data + QStringLiteral("/DesignCatalog.pdf");
    if (hoopIndex == kHoopT13) return data + QStringLiteral("/DesignCatalog(180x180).pdf");
    // OnDesignCollection accepts this path as well, since its existence test also passes for a
    // folder.
    return data;
}

QString HelpFileOf(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("TesselToolHelp/index.html"));
}

QString WorkingFolderName(int machineType) {
    switch (machineType) {
        case 5:
        case 6:
        case 7:
        case 10:
            return QStringLiteral("StitchDesk");
        default:
            return QStringLiteral("Hoopworks");
    }
}

}  // namespace tessel
