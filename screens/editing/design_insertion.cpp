// Bringing designs onto the editing screen, from the design select screen or dropped from the
// file manager, and the limits each insertion is checked against.
#include "screens/editing/emb_edit_view.h"

#include "document/document_host.h"
#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/text_format.h"
#include "document/user_prompt.h"
#include "files/emb_file.h"
#include "model/design_tree/emb_group.h"
#include "model/stitch_stream/stream_limits.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tessel {
namespace {

constexpr int kIdsStipplingDesign = 10525;
constexpr int kIdsCutworkDesign = 10528;
constexpr COLORREF kLightDesignHoop = MakeColorRef(180, 180, 180);
// The largest design file read whole: far above any design the machines can sew, so that a
// dropped file of another kind cannot take the memory.
constexpr qint64 kMaxDesignFileBytes = 64 * 1024 * 1024;

bool IsAllLight(const CEmbNode& e) {
    if (const CEmbData* data = e.AsData()) return data->IsAllLightColors();
    if (const CEmbGroup* group = e.AsGroup()) return group->IsAllLightColors();
    return false;
}

// The bytes of a local, ordinary file of bounded size; empty when it cannot be read whole.
std::optional<QByteArray> ReadWholeFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxDesignFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() != info.size()) return std::nullopt;
    return bytes;
}

}  // namespace

bool CEmbEditView::CheckDesignKind(int designClass) {
    int refusal = 0;
    if (designClass == CEmbData::kTesselDesign) refusal = kIdsStipplingDesign;
    if (designClass == CEmbData::kCutworkDesign) refusal = kIdsCutworkDesign;
    if (refusal == 0) return true;
    prompt.ShowMessage(MessageFromTable(refusal, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEmbEditView::CheckInsideArea(const RECT& r) {
    const EditingArea& area = document->editingArea;
    if (-r.left <= area.left && r.right <= area.right && r.top <= area.top &&
        -r.bottom <= area.bottom)
        return true;
    prompt.ShowMessage(
        MessageFromTable(kIdsLargerThanHoop, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEmbEditView::CheckPatternCount(int count) {
    if (ElementCount() + count < kMaxPatterns + 1) return true;
    prompt.ShowMessage(
        MessageFromTable(kIdsTooManyPatterns, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEmbEditView::CheckStitchCount(int count) {
    int sum = count;
    for (const auto& e : document->patterns) sum += e->GetRecordCount();
    if (sum <= document->StitchLimit()) return true;
    tagMessage message =
        MessageFromTable(kIdsTooManyStitches, kIdsConfirm, MessageIcon::kInformation);
    message.text = FormatText(message.text.c_str(), document->StitchLimit());
    prompt.ShowMessage(message);
    return false;
}

bool CEmbEditView::CheckLayerCount(int count) {
    int sum = count;
    for (const auto& e : document->patterns) sum += e->GetLayerCount();
    if (sum < kMaxLayers + 1) return true;
    prompt.ShowMessage(MessageFromTable(kIdsTooManyLayers, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

bool CEmbEditView::InsertDesignImage(const std::uint8_t* data, std::size_t length, int formatCode) {
    if (!document || !data || length == 0) return false;
    CEmbCtrl& ctrl = document->embCtrl;
    const std::size_t countBefore = document->patterns.size();

    auto read = std::make_unique<CEmbData>();
    CEmbFile reader;
    reader.SetFileType(formatCode);
    if (!reader.ReadMemory(data, length, read.get())) return false;
    read->UpdateBounds();
    if (!CheckDesignKind(read->designClass) || !CheckInsideArea(read->GetRect()) ||
        !CheckStitchCount(read->GetRecordCount()) || !CheckLayerCount(read->GetLayerCount()))
        return false;

    bool light = false;
    const auto append = [&ctrl](std::unique_ptr<CEmbNode> element) {
        ctrl.ClearSelection();
        element->selected = 1;
        ctrl.AddElement(std::move(element));
    };
    const int patternCount = reader.GetEditRecordCount();
    if (patternCount == 0) {
        if (!CheckPatternCount(1)) return false;
        read->CenterOrigin();
        read->FillUnsetThreads(1);
        light = read->IsAllLightColors();
        append(std::move(read));
    } else {
        // A combination of patterns comes apart into the patterns it was made of.
        read.reset();
        if (!CheckPatternCount(patternCount)) return false;
        for (int i = 0; i < patternCount; ++i) {
            std::unique_ptr<CEmbNode> pattern = reader.CreateElement(i);
            if (!pattern) continue;
            if (CEmbData* block = pattern->AsData()) block->FillUnsetThreads(1);
            light = light || IsAllLight(*pattern);
            append(std::move(pattern));
        }
    }

    if (ctrl.IsLimitSet() && !ctrl.IsInsideLimit(ctrl.GetUnionRect(false))) ctrl.PushInsideLimit();
    if (document->AnyPatternOutsideScaleRange(countBefore))
        prompt.ShowMessage(
            MessageFromTable(kIdsSizeOutsideRange, kIdsWarning, MessageIcon::kExclamation));
    if (light && hoopBackColor != kLightDesignHoop) {
        hoopBackColor = kLightDesignHoop;
        backgroundDirty = 1;
    }
    if (backgroundDirty) {
        RedrawBackground();
        viewport()->update();
    }
    RefreshRibbonBoxes();
    return true;
}

bool CEmbEditView::InsertChosenDesign(const std::string& path, int, int) {
    const QString name = QString::fromStdString(path);
    const std::optional<QByteArray> bytes = ReadWholeFile(name);
    if (!bytes) return false;
    if (!InsertDesignImage(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                           std::size_t(bytes->size()), CEmbFile::GetFileType(path)))
        return false;
    records.AddRecord(kRecordInserted);
    return true;
}

bool CEmbEditView::InsertDroppedFiles(const QStringList& paths) {
    if (!document) return false;
    bool inserted = false;
    for (const QString& path : paths) {
        const std::optional<QByteArray> bytes = ReadWholeFile(path);
        if (!bytes) continue;
        inserted |= InsertDesignImage(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                      std::size_t(bytes->size()),
                                      CEmbFile::GetFileType(path.toStdString()));
    }
    if (!inserted) return false;
    document->SetModifiedFlag();
    viewport()->update();
    records.AddRecord(kRecordInserted);
    host.UpdateAllViews(kHintPatternsChanged);
    return true;
}

void CEmbEditView::dragEnterEvent(QDragEnterEvent* event) {
    if (document && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CEmbEditView::dragMoveEvent(QDragMoveEvent* event) {
    if (document && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CEmbEditView::dropEvent(QDropEvent* event) {
    QStringList paths;
    // Only files on this machine; anything else a drag may carry is no design file.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    InsertDroppedFiles(paths);
    event->acceptProposedAction();
}

}  // namespace tessel
