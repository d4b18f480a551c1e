// Where the browser's sources are on this machine: the desktop and documents folders and the
// mounted volumes a user would see in a file manager.
#pragma once

#include "browser/source_kind.h"

#include <functional>
#include <optional>
#include <vector>

#include <QString>

namespace tessel {

struct tagVolume {
    SourceKind kind = KindFixedDrive;
    // Always ends with the separator, as a drive's root does.
    QString rootPath;
    QString displayName;
};

class CBrowserSources {
public:
    using VolumeLister = std::function<std::vector<tagVolume>()>;

    // The platform's folders and volumes.
    CBrowserSources();
    // Fixed folders and volumes, for tests.
    CBrowserSources(QString desktop, QString documents, VolumeLister volumes);

    const QString& DesktopFolder() const { return desktop; }
    const QString& DocumentsFolder() const { return documents; }
    // Volumes that hold a medium, ordered by their root folder.
    std::vector<tagVolume> Volumes() const;
    // The volume whose root is root; empty name when it is gone.
    std::optional<tagVolume> VolumeAt(const QString& root) const;
    // The volume that holds path: the one with the longest root that the path starts with.
    std::optional<tagVolume> VolumeOf(const QString& path) const;

    // The mounted volumes that a file manager lists: the system's root and anything mounted
    // below the usual places for media and manual mounts.
    static std::vector<tagVolume> MountedVolumes();

    // Shared by everything that browses without being told otherwise.
    static CBrowserSources& Default();

private:
    QString desktop;
    QString documents;
    VolumeLister volumes;
};

}  // namespace tessel
