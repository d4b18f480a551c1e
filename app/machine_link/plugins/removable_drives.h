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

// Volumes mounted where the desktop mounts removable media.
QList<tagDrive> RemovableDrives();

}  // namespace tessel
