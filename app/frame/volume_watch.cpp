/*
 * Polls the mounted volumes every 1.5 seconds and emits volumesChanged when the sorted root paths
 * differ from those of the last check.
 */
#include "app/frame/volume_watch.h"

#include <QStorageInfo>

namespace tessel {
namespace {

constexpr int kCheckIntervalMs = 1500;

}  // namespace

CVolumeWatch::CVolumeWatch(QObject* parent) : QObject(parent), roots(MountedRoots()) {
    connect(&timer, &QTimer::timeout, this, &CVolumeWatch::Check);
    timer.start(kCheckIntervalMs);
}

void CVolumeWatch::Check() {
    QStringList now = MountedRoots();
    if (now == roots) return;
    roots = std::move(now);
    emit volumesChanged();
}

QStringList CVolumeWatch::MountedRoots() {
    QStringList found;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) found << volume.rootPath();
    // Check compares in order, so the same volumes listed differently must not look like a change.
    found.sort();
    return found;
}

}  // namespace tessel
