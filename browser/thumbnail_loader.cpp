#include "browser/thumbnail_loader.h"

#include "browser/cell_pictures.h"
#include "browser/thumbnail_cell.h"
#include "document/hoop_table.h"
#include "files/emb_file.h"

#include <algorithm>
#include <latch>
#include <memory>

namespace tessel {
namespace {

// A folder of 500 designs with their information lines, or twice as many without.
constexpr qsizetype kCacheBytes = 80 * 1024 * 1024;
// Room kept in the cache for the cells in view when a folder is queued.
constexpr qsizetype kCellsInViewReserve = 64;
constexpr int kMostThreads = 4;

QImage MakeCell(const CDrawCtrl& drawCtrl, const tagCellKey& key) {
    const std::string path = key.path.toStdString();
    CEmbFile file;
    CEmbData design;
    QImage cell;
    if (file.ReadFile(path, &design))
        cell = MakeThumbnailCell(drawCtrl, design, CEmbFile::GetFileType(path), file.hoopCode,
                                 key.largeImages, key.showInformation);
    if (cell.isNull()) cell = MakeUnreadableCell(key.showInformation);
    return cell;
}

}  // namespace

size_t qHash(const tagCellKey& key, size_t seed) {
    return qHashMulti(seed, key.path, key.fileSize, key.modifiedMs, key.largeImages,
                      key.showInformation);
}

CThumbnailLoader::CThumbnailLoader(QObject* parent) : QObject(parent), cells(kCacheBytes) {
    // One core is left to the window. More threads buy little: each one loads the fonts of the
    // information lines for itself, and the painter hands large fills to a pool of its own.
    workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostThreads));
    // Threads that stay keep their fonts.
    workers.setExpiryTimeout(-1);
}

CThumbnailLoader::~CThumbnailLoader() {
    {
        const QMutexLocker lock(&guard);
        visible.clear();
        waiting.clear();
    }
    // Cells handed over after this are dropped with the loader's queued calls.
    workers.waitForDone();
}

void CThumbnailLoader::SetOptions(bool large, bool information) {
    largeImages = large;
    showInformation = information;
}

tagCellKey CThumbnailLoader::KeyOf(const tagThumbnailRequest& request) const {
    return {request.path, request.fileSize, request.modifiedMs, largeImages, showInformation};
}

const QImage* CThumbnailLoader::Cell(const tagThumbnailRequest& request) const {
    // The cache owns the image and may delete it at a later insert, so the pointer is for
    // immediate use.
    return cells.object(KeyOf(request));
}

bool CThumbnailLoader::IsIdle() const {
    const QMutexLocker lock(&guard);
    return visible.empty() && waiting.empty() && busy.isEmpty() && made.empty() &&
           workersRunning == 0;
}

void CThumbnailLoader::PrepareThreads() {
    const QMutexLocker lock(&guard);
    if (threadsPrepared || workersRunning > 0) return;
    threadsPrepared = true;
    const int count = workers.maxThreadCount();
    auto together = std::make_shared<std::latch>(count);
    workersRunning += count;
    for (int i = 0; i < count; ++i) {
        workers.start([this, together] {
            MakeThumbnailCell(drawCtrl, CEmbData(), CEmbFile::kQst, kHoopT5, false, true);
            // Each on a thread of its own: the threads stay, and keep their fonts.
            together->arrive_and_wait();
            TakeJobs();
        });
    }
}

void CThumbnailLoader::RequestVisible(const tagThumbnailRequest& request) {
    tagCellKey key = KeyOf(request);
    if (cells.contains(key)) return;
    const QMutexLocker lock(&guard);
    if (busy.contains(key) || visibleKeys.contains(key)) return;
    // Made before and since pushed out of the cache.
    done.remove(key);
    visibleKeys.insert(key);
    visible.push_back(std::move(key));
    StartWorkers();
}

void CThumbnailLoader::QueueFolder(const std::vector<tagThumbnailRequest>& requests) {
    const qsizetype cellBytes = qsizetype(CellWidth(showInformation)) * kCellHeight * 4;
    const qsizetype room = std::max<qsizetype>(kCacheBytes / cellBytes - kCellsInViewReserve, 0);
    std::deque<tagCellKey> queued;
    for (const tagThumbnailRequest& request : requests) {
        if (qsizetype(queued.size()) == room) break;
        tagCellKey key = KeyOf(request);
        if (!cells.contains(key)) queued.push_back(std::move(key));
    }
    const QMutexLocker lock(&guard);
    visible.clear();
    visibleKeys.clear();
    done.clear();
    waiting = std::move(queued);
    StartWorkers();
}

void CThumbnailLoader::StartWorkers() {
    const auto asked = qsizetype(visible.size() + waiting.size());
    while (workersRunning < workers.maxThreadCount() && workersRunning < asked) {
        ++workersRunning;
        workers.start([this] { TakeJobs(); });
    }
}

void CThumbnailLoader::TakeJobs() {
    QMutexLocker lock(&guard);
    for (;;) {
        std::deque<tagCellKey>& queue = !visible.empty() ? visible : waiting;
        if (queue.empty()) break;
        tagCellKey key = std::move(queue.front());
        queue.pop_front();
        if (&queue == &visible) visibleKeys.remove(key);
        if (busy.contains(key) || done.contains(key)) continue;
        busy.insert(key);
        lock.unlock();
        QImage cell = MakeCell(drawCtrl, key);
        lock.relock();
        made.emplace_back(std::move(key), std::move(cell));
        if (!handOverPosted) {
            handOverPosted = true;
            QMetaObject::invokeMethod(this, &CThumbnailLoader::HandOver, Qt::QueuedConnection);
        }
    }
    --workersRunning;
}

void CThumbnailLoader::HandOver() {
    std::vector<std::pair<tagCellKey, QImage>> finished;
    {
        const QMutexLocker lock(&guard);
        finished.swap(made);
        handOverPosted = false;
        for (const auto& [key, cell] : finished) {
            busy.remove(key);
            done.insert(key);
        }
    }
    for (auto& [key, cell] : finished) {
        const auto bytes = qsizetype(cell.sizeInBytes());
        cells.insert(key, new QImage(std::move(cell)), bytes);
    }
    emit cellsMade();
}

}  // namespace tessel
