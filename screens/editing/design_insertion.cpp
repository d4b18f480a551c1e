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

#include <QDir>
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

// The bytes of a local, ordinary file of bounded size, or why it cannot be read whole.
struct tagFileBytes {
    std::optional<QByteArray> bytes;
    QString failure;
};

tagFileBytes ReadWholeFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {std::nullopt, QStringLiteral("The file does not exist.")};
    if (!info.isFile()) return {std::nullopt, QStringLiteral("It is not a file.")};
    if (info.size() <= 0) return {std::nullopt, QStringLiteral("The file is empty.")};
    if (info.size() > kMaxDesignFileBytes)
        return {std::nullopt, QStringLiteral("The file is too large to be a design.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
    QByteArray bytes = file.readAll();
    if (bytes.size() != info.size())
        return {std::nullopt, QStringLiteral("The file could not be read to its end.")};
    return {std::move(bytes), {}};
}

const QString kNotADesign = QStringLiteral("It is not a design file, or it is damaged.");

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
    const EditingArea& area = document->EditArea();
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
    for (const auto& e : document->Patterns()) sum += e->GetRecordCount();
    if (sum <= document->StitchLimit()) return true;
    tagMessage message =
        MessageFromTable(kIdsTooManyStitches, kIdsConfirm, MessageIcon::kInformation);
    message.text = FormatText(message.text.c_str(), document->StitchLimit());
    prompt.ShowMessage(message);
    return false;
}

bool CEmbEditView::CheckLayerCount(int count) {
    int sum = count;
    for (const auto& e : document->Patterns()) sum += e->GetLayerCount();
    if (sum < kMaxLayers + 1) return true;
    prompt.ShowMessage(MessageFromTable(kIdsTooManyLayers, kIdsConfirm, MessageIcon::kInformation));
    return false;
}

CEmbEditView::InsertOutcome CEmbEditView::InsertDesignImage(const std::uint8_t* data,
                                                             std::size_t length, int formatCode) {
    if (!document || !data || length == 0) return InsertOutcome::kNotADesign;
    CEmbCtrl& ctrl = document->EmbCtrl();
    const std::size_t countBefore = document->Patterns().size();

    auto read = std::make_unique<CEmbData>();
    CEmbFile reader;
    reader.SetFileType(formatCode);
    if (!reader.ReadMemory(data, length, read.get())) return InsertOutcome::kNotADesign;
    read->UpdateBounds();
    if (!CheckDesignKind(read->designClass) || !CheckInsideArea(read->GetRect()) ||
        !CheckStitchCount(read->GetRecordCount()) || !CheckLayerCount(read->GetLayerCount()))
        return InsertOutcome::kRefused;

    bool light = false;
    const auto append = [&ctrl](std::unique_ptr<CEmbNode> element) {
        ctrl.ClearSelection();
        element->selected = 1;
        ctrl.AddElement(std::move(element));
    };
    const int patternCount = reader.GetEditRecordCount();
    if (patternCount == 0) {
        if (!CheckPatternCount(1)) return InsertOutcome::kRefused;
        read->CenterOrigin();
        read->FillUnsetThreads(1);
        light = read->IsAllLightColors();
        append(std::move(read));
    } else {
        // A combination of patterns comes apart into the patterns it was made of.
        read.reset();
        if (!CheckPatternCount(patternCount)) return InsertOutcome::kRefused;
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
    return InsertOutcome::kInserted;
}

bool CEmbEditView::InsertDesignFile(const QString& path, QStringList& unreadable) {
    const tagFileBytes file = ReadWholeFile(path);
    QString failure = file.failure;
    if (file.bytes) {
        const InsertOutcome outcome =
            InsertDesignImage(reinterpret_cast<const std::uint8_t*>(file.bytes->constData()),
                              std::size_t(file.bytes->size()),
                              CEmbFile::GetFileType(path.toStdString()));
        if (outcome == InsertOutcome::kInserted) return true;
        // A refusal has already said why.
        if (outcome == InsertOutcome::kRefused) return false;
        failure = kNotADesign;
    }
    unreadable << QDir::toNativeSeparators(path) + QStringLiteral("\n") + failure;
    return false;
}

void CEmbEditView::ReportUnreadable(const QStringList& unreadable) {
    if (unreadable.isEmpty()) return;
    tagMessage message = MessageFromTable(kIdsOpenFailed, kIdsWarning, MessageIcon::kExclamation);
    message.text += "\n\n" + unreadable.join(QStringLiteral("\n\n")).toStdString();
    prompt.ShowMessage(message);
}

bool CEmbEditView::InsertChosenDesign(const std::string& path, int, int) {
    QStringList unreadable;
    const bool inserted = InsertDesignFile(QString::fromStdString(path), unreadable);
    ReportUnreadable(unreadable);
    if (!inserted) return false;
    document->UndoHistory().Add(kRecordInserted);
    return true;
}

bool CEmbEditView::InsertDroppedFiles(const QStringList& paths) {
    if (!document) return false;
    bool inserted = false;
    QStringList unreadable;
    for (const QString& path : paths) inserted |= InsertDesignFile(path, unreadable);
    ReportUnreadable(unreadable);
    if (!inserted) return false;
    document->SetModifiedFlag();
    viewport()->update();
    document->UndoHistory().Add(kRecordInserted);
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
