// Where the program finds its data and keeps its work: the installation folder around the
// program's folder, the data files, the design catalogues, the help and the working folder.
#pragma once

#include <QString>

namespace tessel {

// The folder that contains the program's own folder.
QString InstallFolderOf(const QString& programFolder);
// The catalogue of the hoop's designs; for a hoop without one, only the data folder.
QString DesignCatalogPath(const QString& installFolder, int hoopIndex);
// The first page of the bundled manual.
QString HelpFileOf(const QString& programFolder);
// "StitchDesk" for the models of the large hoop, "Hoopworks" for every other.
QString WorkingFolderName(int machineType);

}  // namespace tessel
