// Makes the cells of design files a few at a time between events, those in view first, and
// keeps them by path, size, modification time and cell options, so that a large folder shows
// its first screen at once and the window never waits for the rest.
#pragma once

#include "render/draw_ctrl.h"

#include <deque>

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

namespace tessel {

struct tagThumbnailRequest {
    QString path;
    int hoopCode = 0;
    qint64 fileSize = 0;
    QDateTime modified;
};

class CThumbnailLoader : public QObject {
    Q_OBJECT

public:
    explicit CThumbnailLoader(QObject* parent = nullptr);

    // Options of every cell made from now on; cells made with other options stay cached.
    void SetOptions(bool largeImages, bool showInformation);
    // The cell when it is made; null otherwise.
    const QImage* Cell(const tagThumbnailRequest& request) const;
    // Asks for a cell in view: it is made before those merely waiting.
    void RequestVisible(const tagThumbnailRequest& request);
    // The cells of a newly listed folder, made in order once those in view are done. Work for
    // the folder listed before is dropped.
    void QueueFolder(std::vector<tagThumbnailRequest> requests);
    bool IsIdle() const { return visible.empty() && waiting.empty(); }

    // The longest stretch one turn may spend making cells before it lets events through.
    static constexpr int kTurnBudgetMs = 8;

signals:
    // Cells were made; their rows may repaint.
    void cellsMade();

private:
    QString KeyOf(const tagThumbnailRequest& request) const;
    void Schedule();
    void MakeSome();
    void Make(const tagThumbnailRequest& request);

    CDrawCtrl drawCtrl;
    bool largeImages = false;
    bool showInformation = true;
    QCache<QString, QImage> cells;
    std::deque<tagThumbnailRequest> visible;
    std::deque<tagThumbnailRequest> waiting;
    QSet<QString> requested;
    QTimer turn;
};

}  // namespace tessel
