#include "app/machine_link/plugins/removable_drives.h"

#include <QStorageInfo>

namespace tessel {

QList<tagDrive> RemovableDrives() {
    QList<tagDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const bool removable = root.startsWith(QLatin1String("/media/")) ||
                               root.startsWith(QLatin1String("/run/media/")) ||
                               root.startsWith(QLatin1String("/mnt/"));
        if (!removable || !volume.isValid() || !volume.isReady()) continue;
        drives.push_back({root, volume.name().isEmpty() ? root : volume.name(),
                          volume.bytesAvailable(), volume.isReadOnly()});
    }
    return drives;
}

}  // namespace tessel
