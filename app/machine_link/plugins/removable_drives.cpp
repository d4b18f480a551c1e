#include "app/machine_link/plugins/removable_drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace tessel {

namespace {

// Where the desktop mounts the media it finds removable.
bool UnderDesktopMediaRoot(const QString& path) {
    return path.startsWith(QLatin1String("/media/")) ||
           path.startsWith(QLatin1String("/run/media/"));
}

// /mnt is where drives are mounted by hand: internal disks and network shares as often as sticks.
bool UnderHandMountRoot(const QString& path) { return path.startsWith(QLatin1String("/mnt/")); }

bool UnderRemovableRoot(const QString& path) {
    return UnderDesktopMediaRoot(path) || UnderHandMountRoot(path);
}

}  // namespace

bool IsRemovableDevice(const QString& device, const QString& sysRoot) {
    if (!device.startsWith(QLatin1String("/dev/"))) return false;
    // The device may be named through a link (/dev/disk/by-label/...).
    const QString resolved = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(resolved.isEmpty() ? device : resolved).fileName();
    const QString block =
        QFileInfo(sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (block.isEmpty()) return false;
    if (block.contains(QLatin1String("/usb"))) return true;
    // A partition says nothing itself: its disk is the folder that holds it.
    for (const QString& disk : {block, QFileInfo(block).path()}) {
        QFile removable(disk + QStringLiteral("/removable"));
        if (removable.open(QIODevice::ReadOnly)) return removable.readAll().trimmed() == "1";
    }
    return false;
}

// With a drive mounted at /media/u/STICK the volume root is that path and the result is false.
// Once it is unmounted the folder belongs to a volume such as /, and the result is true.
bool IsLeftByRemovedDrive(const QString& folder) {
    return UnderRemovableRoot(folder) && !UnderRemovableRoot(QStorageInfo(folder).rootPath());
}

QList<tagDrive> RemovableDrives() {
    QList<tagDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid() || !volume.isReady()) continue;
        const bool removable =
            UnderDesktopMediaRoot(root) ||
            (UnderHandMountRoot(root) &&
             IsRemovableDevice(QString::fromLocal8Bit(volume.device()), QStringLiteral("/sys")));
        if (!removable) continue;
        drives.push_back({root, volume.name().isEmpty() ? root : volume.name(),
                          volume.bytesAvailable(), volume.isReadOnly()});
    }
    return drives;
}

}  // namespace tessel
