/*
 * Makes thumbnail cells on a thread pool and caches them. A request moves from one of two queues
 * through Dispatch to a worker, and the finished cell returns to the loader's thread in Take,
 * which caches it and dispatches again. Queues, cache and inFlight are touched on that thread
 * alone and so need no lock.
 */
#include "browser/thumbnail_loader.h"

#include "browser/thumbnail_cell.h"
#include "files/emb_file.h"

#include <algorithm>

namespace tessel {
namespace {

// About 400 cells with information, 800 without.
constexpr qsizetype kCacheBytes = 48 * 1024 * 1024;
constexpr int kMostThreads = 4;
// Requests under way per thread.
constexpr int kQueuedPerThread = 2;

// Runs on a worker and uses nothing but its arguments. A failed read or an empty picture still
// yields a cell, so the failure is cached like any other result.
QImage MakeCell(const CDrawCtrl& drawCtrl, const tagThumbnailRequest& request, bool largeImages,
                bool showInformation) {
    const std::string path = request.path.toStdString();
    CEmbFile file;
    CEmbData design;
    QImage cell;
    if (file.ReadFile(path, &design))
        cell = MakeThumbnailCell(drawCtrl, design, CEmbFile::GetFileType(path), file.hoopCode,
                                 largeImages, showInformation);
    if (cell.isNull()) cell = MakeUnreadableCell(showInformation);
    return cell;
}

}  // namespace

CThumbnailLoader::CThumbnailLoader(QObject* parent) : QObject(parent), cells(kCacheBytes) {
    // One core is left to the window. More threads buy little: each one loads the fonts of the
    // information lines for itself, under the font database's lock the window paints with too.
    workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostThreads));
    // Threads that stay keep their fonts.
    workers.setExpiryTimeout(-1);
}

CThumbnailLoader::~CThumbnailLoader() {
    // Dropping queued jobs first keeps the wait short. The wait itself is needed because running
    // jobs still use this object to hand over their cell.
    workers.clear();
    workers.waitForDone();
}

void CThumbnailLoader::SetOptions(bool large, bool information) {
    largeImages = large;
    showInformation = information;
}

QString CThumbnailLoader::KeyOf(const tagThumbnailRequest& request) const {
    // An edited file gets a new key through its size or time. The last two digits are the options:
    // "01" means fitted pictures off, information on.
    return QStringLiteral("%1|%2|%3|%4%5")
        .arg(request.path)
        .arg(request.fileSize)
        .arg(request.modified.toMSecsSinceEpoch())
        .arg(int(largeImages))
        .arg(int(showInformation));
}

const QImage* CThumbnailLoader::Cell(const tagThumbnailRequest& request) const {
    // The cache owns the image and may delete it at a later insert, so the pointer is for
    // immediate use.
    return cells.object(KeyOf(request));
}

void CThumbnailLoader::RequestVisible(const tagThumbnailRequest& request) {
    const QString key = KeyOf(request);
    if (cells.contains(key) || inFlight.contains(key)) return;
    // A cell already waiting in folder order is in view now, so it goes first as well.
    auto same = std::find_if(visible.begin(), visible.end(),
                             [&](const auto& r) { return r.path == request.path; });
    if (same != visible.end()) return;
    // A copy in the waiting queue stays there; Dispatch skips it once the key is in flight or
    // cached.
    visible.push_back(request);
    Dispatch();
}

void CThumbnailLoader::QueueFolder(std::vector<tagThumbnailRequest> requests) {
    // Jobs already in flight are not stopped, and their cells still enter the cache.
    visible.clear();
    waiting.assign(std::make_move_iterator(requests.begin()),
                   std::make_move_iterator(requests.end()));
    Dispatch();
}

void CThumbnailLoader::Dispatch() {
    // Four threads allow eight jobs under way; the remainder stays in the queues, where order can
    // still change.
    while ((!visible.empty() || !waiting.empty()) &&
           inFlight.size() < kQueuedPerThread * workers.maxThreadCount()) {
        std::deque<tagThumbnailRequest>& queue = visible.empty() ? waiting : visible;
        const tagThumbnailRequest request = queue.front();
        queue.pop_front();
        const QString key = KeyOf(request);
        if (cells.contains(key) || inFlight.contains(key)) continue;
        inFlight.insert(key);
        // Options and drawing control are captured by value, so a later SetOptions cannot alter a
        // job whose key is already fixed.
        workers.start([this, key, request, ctrl = drawCtrl, large = largeImages,
                       information = showInformation] {
            QImage cell = MakeCell(ctrl, request, large, information);
            QMetaObject::invokeMethod(
                this, [this, key, cell = std::move(cell)]() mutable { Take(key, std::move(cell)); },
                Qt::QueuedConnection);
        });
    }
}

void CThumbnailLoader::Take(const QString& key, QImage cell) {
    inFlight.remove(key);
    // Read before the move below, which empties the image; the size is its cost in the cache.
    const auto bytes = qsizetype(cell.sizeInBytes());
    cells.insert(key, new QImage(std::move(cell)), bytes);
    // Emitted after the insert, so a directly connected slot already finds the cell.
    emit cellsMade();
    Dispatch();
}

}  // namespace tessel
