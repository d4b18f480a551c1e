#include "screens/editing/design_insertion.h"

#include "document/document_host.h"
#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/user_prompt.h"
#include "files/emb_file.h"
#include "model/design_tree/emb_group.h"
#include "screens/editing/edit_limits.h"
#include "screens/editing/edit_record_kinds.h"
#include "screens/editing/edit_screen_state.h"
#include "screens/editing/emb_edit_view.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tessel {
namespace {

// Hoop background used once a design with only light threads has been inserted.
constexpr COLORREF kLightDesignHoop = MakeColorRef(180, 180, 180);
// The largest design file read whole: far above any design the machines can sew, so that a
// dropped file of another kind cannot take the memory.
constexpr qint64 kMaxDesignFileBytes = 64 * 1024 * 1024;

// An element that is neither a block nor a group counts as not light.
bool IsAllLight(const CEmbNode& e) {
    if (const CEmbData* data = e.AsData()) return data->IsAllLightColors();
    if (const CEmbGroup* group = e.AsGroup()) return group->IsAllLightColors();
    return false;
}

// The bytes of a local, ordinary file of bounded size, or why it cannot be read whole.
struct tagFileBytes {
    // Set only when the whole file was read; otherwise failure holds the reason.
    std::optional<QByteArray> bytes;
    QString failure;
};

// Existence, kind and size are checked before the file is opened, so an unsuitable path costs no
// memory. The texts returned end up in the message of ReportUnreadable.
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
    // Catches a read that broke off as well as a file whose length changed after it was checked.
    if (bytes.size() != info.size())
        return {std::nullopt, QStringLiteral("The file could not be read to its end.")};
    return {std::move(bytes), {}};
}

const QString kNotADesign = QStringLiteral("It is not a design file, or it is damaged.");

}  // namespace

CDesignInsertion::CDesignInsertion(CEmbEditView& view, tagEditScreenState& state)
    : view(view), state(state) {}

CDesignInsertion::InsertOutcome CDesignInsertion::InsertDesignImage(const std::uint8_t* data,
                                                                    std::size_t length,
                                                                    int formatCode) {
    CTesselToolRDoc* document = view.Document();
    if (!document || !data || length == 0) return InsertOutcome::kNotADesign;
    const CEditLimits limits(*document, view.Prompt());
    CEmbCtrl& ctrl = document->EmbCtrl();
    const std::size_t countBefore = document->Patterns().size();

    auto read = std::make_unique<CEmbData>();
    CEmbFile reader;
    reader.SetFileType(formatCode);
    if (!reader.ReadMemory(data, length, read.get())) return InsertOutcome::kNotADesign;
    read->UpdateBounds();
    if (!limits.CheckDesignKind(read->designClass) || !limits.CheckInsideArea(read->GetRect()) ||
        !limits.CheckStitchCount(read->GetRecordCount()) ||
        !limits.CheckLayerCount(read->GetLayerCount()))
        return InsertOutcome::kRefused;

    bool light = false;
    const auto append = [&ctrl](std::unique_ptr<CEmbNode> element) {
        ctrl.ClearSelection();
        element->selected = 1;
        ctrl.AddElement(std::move(element));
    };
    const int patternCount = reader.GetEditRecordCount();
    if (patternCount == 0) {
        if (!limits.CheckPatternCount(1)) return InsertOutcome::kRefused;
        read->CenterOrigin();
        read->FillUnsetThreads(1);
        light = read->IsAllLightColors();
        append(std::move(read));
    } else {
        // A combination of patterns comes apart into the patterns it was made of.
        read.reset();
        if (!limits.CheckPatternCount(patternCount)) return InsertOutcome::kRefused;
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
        view.Prompt().ShowMessage(
            MessageFromTable(kIdsSizeOutsideRange, kIdsWarning, MessageIcon::kExclamation));
    if (light && view.hoopBackColor != kLightDesignHoop) {
        view.hoopBackColor = kLightDesignHoop;
        state.backgroundDirty = 1;
    }
    if (state.backgroundDirty) {
        view.RedrawBackground();
        view.viewport()->update();
    }
    view.RefreshRibbonBoxes();
    return InsertOutcome::kInserted;
}

bool CDesignInsertion::InsertDesignFile(const QString& path, QStringList& unreadable) {
    const tagFileBytes file = ReadWholeFile(path);
    QString failure = file.failure;
    if (file.bytes) {
        const InsertOutcome outcome = InsertDesignImage(
            reinterpret_cast<const std::uint8_t*>(file.bytes->constData()),
            std::size_t(file.bytes->size()), CEmbFile::GetFileType(path.toStdString()));
        if (outcome == InsertOutcome::kInserted) return true;
        // A refusal has already said why.
        if (outcome == InsertOutcome::kRefused) return false;
        failure = kNotADesign;
    }
    unreadable << QDir::toNativeSeparators(path) + QStringLiteral("\n") + failure;
    return false;
}

void CDesignInsertion::ReportUnreadable(const QStringList& unreadable) const {
    if (unreadable.isEmpty()) return;
    tagMessage message = MessageFromTable(kIdsOpenFailed, kIdsWarning, MessageIcon::kExclamation);
    message.text += "\n\n" + unreadable.join(QStringLiteral("\n\n")).toStdString();
    view.Prompt().ShowMessage(message);
}

bool CDesignInsertion::InsertChosenDesign(const std::string& path) {
    QStringList unreadable;
    const bool inserted = InsertDesignFile(QString::fromStdString(path), unreadable);
    ReportUnreadable(unreadable);
    if (!inserted) return false;
    view.Document()->UndoHistory().Add(kRecordInserted);
    return true;
}

bool CDesignInsertion::InsertDroppedFiles(const QStringList& paths) {
    CTesselToolRDoc* document = view.Document();
    if (!document) return false;
    bool inserted = false;
    QStringList unreadable;
    for (const QString& path : paths) inserted |= InsertDesignFile(path, unreadable);
    ReportUnreadable(unreadable);
    if (!inserted) return false;
    document->SetModifiedFlag();
    view.viewport()->update();
    document->UndoHistory().Add(kRecordInserted);
    view.Host().UpdateAllViews(CEmbEditView::kHintPatternsChanged);
    return true;
}

void CDesignInsertion::DragEnter(QDragEnterEvent& event) const {
    if (view.Document() && event.mimeData()->hasUrls()) event.acceptProposedAction();
}

void CDesignInsertion::DragMove(QDragMoveEvent& event) const {
    if (view.Document() && event.mimeData()->hasUrls()) event.acceptProposedAction();
}

void CDesignInsertion::Drop(QDropEvent& event) {
    QStringList paths;
    // Only files on this machine; anything else a drag may carry is no design file.
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    InsertDroppedFiles(paths);
    event.acceptProposedAction();
}

}  // namespace tessel
