// Makes the cells of design files on worker threads, those in view first, and keeps them by
// path, size, modification time and cell options, so that a large folder shows its first screen
// at once and the window never waits for the rest.
#pragma once

#include "render/draw_ctrl.h"

#include <deque>
#include <vector>

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace tessel {

struct tagThumbnailRequest {
    QString path;
    qint64 fileSize = 0;
    qint64 modifiedMs = 0;
};

// What a cell is made of: the file as it was listed, and the cell options.
struct tagCellKey {
    QString path;
    qint64 fileSize = 0;
    qint64 modifiedMs = 0;
    bool largeImages = false;
    bool showInformation = true;

    bool operator==(const tagCellKey&) const = default;
};
size_t qHash(const tagCellKey& key, size_t seed = 0);

// Reading a design and drawing its cell happen on the loader's own threads, which take the next
// request themselves, those in view first; the cache and the signal stay on the thread the loader
// lives in, which the finished cells are handed to a batch at a time.
class CThumbnailLoader : public QObject {
    Q_OBJECT

public:
    explicit CThumbnailLoader(QObject* parent = nullptr);
    // Waits for the cells being made; those not begun are dropped.
    ~CThumbnailLoader() override;

    // Options of every cell made from now on; cells made with other options stay cached.
    void SetOptions(bool largeImages, bool showInformation);
    // The cell when it is made; null otherwise.
    const QImage* Cell(const tagThumbnailRequest& request) const;
    // Asks for a cell in view: it is made before those merely waiting.
    void RequestVisible(const tagThumbnailRequest& request);
    // The cells of a newly listed folder, made in order once those in view are done, as many as
    // the cache keeps; the others are made when they come into view. Work for the folder listed
    // before is dropped.
    void QueueFolder(const std::vector<tagThumbnailRequest>& requests);
    // Has each thread load the fonts of the information lines once, while nothing is asked of
    // them yet, so that the cells of the first folder do not load them while the window paints
    // its first screen; painting waits on the lock of the font database that loading holds.
    void PrepareThreads();
    bool IsIdle() const;

signals:
    // Cells were made; rows that showed them empty may repaint.
    void cellsMade();

private:
    tagCellKey KeyOf(const tagThumbnailRequest& request) const;
    // Starts another worker while more cells are asked for than workers take them. Under guard.
    void StartWorkers();
    // A worker's loop: the next cell in view, else the next waiting one, until none is left.
    void TakeJobs();
    // On the loader's thread: the finished cells go into the cache.
    void HandOver();

    // Read by the workers, never changed.
    const CDrawCtrl drawCtrl;
    bool largeImages = false;
    bool showInformation = true;
    QCache<tagCellKey, QImage> cells;

    // Shared with the workers.
    mutable QMutex guard;
    std::deque<tagCellKey> visible;
    QSet<tagCellKey> visibleKeys;
    std::deque<tagCellKey> waiting;
    // Taken by a worker and not yet in the cache.
    QSet<tagCellKey> busy;
    // Put in the cache since the folder was queued: waiting requests for them are passed over.
    QSet<tagCellKey> done;
    std::vector<std::pair<tagCellKey, QImage>> made;
    bool handOverPosted = false;
    int workersRunning = 0;
    bool threadsPrepared = false;

    QThreadPool workers;
};

}  // namespace tessel
