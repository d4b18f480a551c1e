#include "browser/thumbnail_loader.h"

#include "browser/thumbnail_cell.h"
#include "files/emb_file.h"

#include <QElapsedTimer>

namespace tessel {
namespace {

// About 400 cells with information, 800 without.
constexpr qsizetype kCacheBytes = 48 * 1024 * 1024;

}  // namespace

CThumbnailLoader::CThumbnailLoader(QObject* parent) : QObject(parent), cells(kCacheBytes) {
    turn.setSingleShot(true);
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, &CThumbnailLoader::MakeSome);
}

void CThumbnailLoader::SetOptions(bool large, bool information) {
    largeImages = large;
    showInformation = information;
}

QString CThumbnailLoader::KeyOf(const tagThumbnailRequest& request) const {
    return QStringLiteral("%1|%2|%3|%4%5")
        .arg(request.path)
        .arg(request.fileSize)
        .arg(request.modified.toMSecsSinceEpoch())
        .arg(int(largeImages))
        .arg(int(showInformation));
}

const QImage* CThumbnailLoader::Cell(const tagThumbnailRequest& request) const {
    return cells.object(KeyOf(request));
}

void CThumbnailLoader::RequestVisible(const tagThumbnailRequest& request) {
    const QString key = KeyOf(request);
    if (cells.contains(key)) return;
    if (requested.contains(key)) {
        // Already waiting in folder order: in view now, so it goes first.
        auto same = std::find_if(visible.begin(), visible.end(),
                                 [&](const auto& r) { return r.path == request.path; });
        if (same != visible.end()) return;
    }
    requested.insert(key);
    visible.push_back(request);
    Schedule();
}

void CThumbnailLoader::QueueFolder(std::vector<tagThumbnailRequest> requests) {
    visible.clear();
    waiting.assign(requests.begin(), requests.end());
    requested.clear();
    for (const auto& request : waiting) requested.insert(KeyOf(request));
    Schedule();
}

void CThumbnailLoader::Schedule() {
    if (!IsIdle() && !turn.isActive()) turn.start();
}

void CThumbnailLoader::MakeSome() {
    QElapsedTimer clock;
    clock.start();
    bool made = false;
    while (!IsIdle() && (!made || clock.elapsed() < kTurnBudgetMs)) {
        std::deque<tagThumbnailRequest>& queue = visible.empty() ? waiting : visible;
        const tagThumbnailRequest request = queue.front();
        queue.pop_front();
        if (cells.contains(KeyOf(request))) continue;
        Make(request);
        made = true;
    }
    if (made) emit cellsMade();
    Schedule();
}

void CThumbnailLoader::Make(const tagThumbnailRequest& request) {
    const std::string path = request.path.toStdString();
    CEmbFile file;
    CEmbData design;
    QImage cell;
    if (file.ReadFile(path, &design))
        cell = MakeThumbnailCell(drawCtrl, design, CEmbFile::GetFileType(path), request.hoopCode,
                                 largeImages, showInformation);
    if (cell.isNull()) cell = MakeUnreadableCell(showInformation);
    const auto bytes = qsizetype(cell.sizeInBytes());
    cells.insert(KeyOf(request), new QImage(std::move(cell)), bytes);
}

}  // namespace tessel
