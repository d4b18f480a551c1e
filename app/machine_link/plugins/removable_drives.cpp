/*
 * Recognises removable volumes by their mount path alone, with one prefix test shared by the drive
 * list and the check for leftover folders.
 */
#include "app/machine_link/plugins/removable_drives.h"

#include <QStorageInfo>

namespace tessel {

namespace {

bool UnderRemovableRoot(const QString& path) {
    return path.startsWith(QLatin1String("/media/")) ||
           path.startsWith(QLatin1String("/run/media/")) || path.startsWith(QLatin1String("/mnt/"));
}

}  // namespace

// With a drive mounted at /media/u/STICK the volume root is that path and the result is false.
// Once it is unmounted the folder belongs to a volume such as /, and the result is true.
bool IsLeftByRemovedDrive(const QString& folder) {
    return UnderRemovableRoot(folder) && !UnderRemovableRoot(QStorageInfo(folder).rootPath());
}

QList<tagDrive> RemovableDrives() {
    QList<tagDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!UnderRemovableRoot(root) || !volume.isValid() || !volume.isReady()) continue;
        drives.push_back({root, volume.name().isEmpty() ? root : volume.name(),
                          volume.bytesAvailable(), volume.isReadOnly()});
    }
    return drives;
}

}  // namespace tessel
