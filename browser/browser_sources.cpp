/*
 * Tells a file browser where it can start: two standard folders and the volumes worth showing.
 * Paths are compared as text, so root paths are first brought to end in a slash, which keeps a
 * prefix match on whole folder names. The volume list is asked for again on each call and not
 * cached, so VolumeAt and VolumeOf answer for the mounts of that moment.
 */
#include "browser/browser_sources.h"

#include <algorithm>

#include <QStandardPaths>
#include <QStorageInfo>

namespace tessel {
namespace {

QString WithSeparator(QString path) {
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

// The place itself does not count as under it: for /media/, the root /media/usb/ passes and
// /media/ does not.
bool IsUnder(const QString& root, QStringView place) {
    return root.startsWith(place) && root.size() > place.size();
}

// Pseudo and image file systems that a file manager does not offer as a place to browse.
bool IsSystemFileSystem(const QByteArray& type) {
    static const QByteArray kHidden[] = {"squashfs", "tmpfs",    "devtmpfs", "overlay", "proc",
                                         "sysfs",    "efivarfs", "autofs",   "ramfs"};
    return std::find(std::begin(kHidden), std::end(kHidden), type) != std::end(kHidden);
}

SourceKind KindOf(const QStorageInfo& volume, const QString& root) {
    const QByteArray type = volume.fileSystemType();
    // Tested before the mount place, so that a disc mounted under /media/ is a CD drive and not a
    // removable one.
    if (type == "iso9660" || type == "udf") return KindCdDrive;
    if (IsUnder(root, u"/media/") || IsUnder(root, u"/run/media/")) return KindRemovableDrive;
    return KindFixedDrive;
}

}  // namespace

CBrowserSources::CBrowserSources()
    : CBrowserSources(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                      &CBrowserSources::MountedVolumes) {}

CBrowserSources::CBrowserSources(QString desktop, QString documents, VolumeLister volumes)
    : desktop(std::move(desktop)), documents(std::move(documents)), volumes(std::move(volumes)) {}

std::vector<tagVolume> CBrowserSources::Volumes() const {
    // Calling an empty std::function would throw, so a missing lister means no volumes.
    std::vector<tagVolume> list = volumes ? volumes() : std::vector<tagVolume>{};
    for (tagVolume& volume : list) volume.rootPath = WithSeparator(volume.rootPath);
    std::stable_sort(list.begin(), list.end(), [](const tagVolume& a, const tagVolume& b) {
        return a.rootPath < b.rootPath;
    });
    return list;
}

std::optional<tagVolume> CBrowserSources::VolumeAt(const QString& root) const {
    for (const tagVolume& volume : Volumes())
        if (volume.rootPath == WithSeparator(root)) return volume;
    return std::nullopt;
}

std::optional<tagVolume> CBrowserSources::VolumeOf(const QString& path) const {
    std::optional<tagVolume> best;
    // With / and /media/usb/ mounted, /media/usb/designs starts with both roots and the longer one
    // wins. The added slash lets a volume's own root match and keeps /media/usb2 from matching
    // /media/usb/.
    const QString folder = WithSeparator(path);
    for (const tagVolume& volume : Volumes())
        if (folder.startsWith(volume.rootPath) &&
            (!best || volume.rootPath.size() > best->rootPath.size()))
            best = volume;
    return best;
}

std::vector<tagVolume> CBrowserSources::MountedVolumes() {
    std::vector<tagVolume> list;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready stands for a drive without its medium.
        if (!volume.isValid() || !volume.isReady()) continue;
        if (IsSystemFileSystem(volume.fileSystemType())) continue;
        const QString root = WithSeparator(volume.rootPath());
        // A separate partition such as /home/ is left out here, so VolumeOf can only find a
        // shorter root, such as /, for its paths.
        const bool shown = root == u"/" || IsUnder(root, u"/media/") ||
                           IsUnder(root, u"/run/media/") || IsUnder(root, u"/mnt/");
        if (!shown) continue;
        const QString name = volume.name().isEmpty() ? volume.displayName() : volume.name();
        list.push_back({KindOf(volume, root), root, name});
    }
    return list;
}

CBrowserSources& CBrowserSources::Default() {
    static CBrowserSources sources;
    return sources;
}

}  // namespace tessel
