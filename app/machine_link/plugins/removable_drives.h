// The removable drives that are mounted: the places a design is usually written to.
#pragma once

#include <QList>
#include <QString>

namespace tessel {

struct tagDrive {
    QString rootPath;
    QString name;
    qint64 bytesFree = 0;
    bool readOnly = false;
};

// Volumes mounted where the desktop mounts removable media, and those mounted under /mnt whose
// disk is removable or on USB.
QList<tagDrive> RemovableDrives();

// True when the block device ("/dev/sdb1") is, or is a partition of, a disk that the system under
// sysRoot ("/sys") knows as removable or finds on USB.
bool IsRemovableDevice(const QString& device, const QString& sysRoot);

// True for a folder where removable drives are mounted that lies on no such drive: what a drive
// that was taken out leaves behind, an empty folder on the internal disk.
bool IsLeftByRemovedDrive(const QString& folder);

}  // namespace tessel
