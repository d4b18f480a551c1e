// Watches the mounted volumes and reports when one arrives or leaves, as the platform sends no
// device broadcasts to windows.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tessel {

class CVolumeWatch : public QObject {
    Q_OBJECT

public:
    explicit CVolumeWatch(QObject* parent = nullptr);

    // Compares the mounted volumes with the last look; emits volumesChanged on a difference.
    void Check();

signals:
    void volumesChanged();

private:
    static QStringList MountedRoots();

    QStringList roots;
    QTimer timer;
};

}  // namespace tessel
