// Makes the cells of design files on worker threads, those in view first, and keeps them by
// path, size, modification time and cell options, so that a large folder shows its first screen
// at once and the window never waits for the rest.
#pragma once

#include "render/draw_ctrl.h"

#include <deque>

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace tessel {

struct tagThumbnailRequest {
    QString path;
    qint64 fileSize = 0;
    QDateTime modified;
};

// Reading a design and drawing its cell happen on the loader's own threads; the cache, the
// queues and the signal stay on the thread the loader lives in, which the finished cells are
// handed to.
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
    // The cells of a newly listed folder, made in order once those in view are done. Work for
    // the folder listed before is dropped.
    void QueueFolder(std::vector<tagThumbnailRequest> requests);
    bool IsIdle() const { return visible.empty() && waiting.empty() && inFlight.isEmpty(); }

signals:
    // Cells were made; their rows may repaint.
    void cellsMade();

private:
    QString KeyOf(const tagThumbnailRequest& request) const;
    // Hands queued requests to the threads while fewer than a few per thread are under way, so
    // that a cell coming into view waits behind few others.
    void Dispatch();
    void Take(const QString& key, QImage cell);

    CDrawCtrl drawCtrl;
    bool largeImages = false;
    bool showInformation = true;
    QCache<QString, QImage> cells;
    std::deque<tagThumbnailRequest> visible;
    std::deque<tagThumbnailRequest> waiting;
    QSet<QString> inFlight;
    QThreadPool workers;
};

}  // namespace tessel
