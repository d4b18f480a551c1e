// Opening a layout file: the design, its patterns and the layout record, checked against the
// machine's limits and the hoop.
#include "document/tessel_tool_doc.h"

#include "document/document_host.h"
#include "document/hoop_table.h"
#include "document/layout_file/layout_restore.h"
#include "document/string_ids.h"
#include "document/string_table.h"
#include "document/user_prompt.h"
#include "files/emb_tessel_file.h"
#include "model/stitch_stream/stream_limits.h"

namespace tessel {
namespace {

const tagFileDialog kOpenDialog{"TLY File (*.tly)|*.tly|QSI File (*.qsi)|*.qsi||", "tly", ""};

}  // namespace

bool CTesselToolRDoc::OpenLayout() {
    if (!AskSaveChanges()) return false;
    const std::optional<std::string> path = prompt.ChooseFileToOpen(kOpenDialog);
    if (!path) return false;
    editingSizeLocked = 0;
    ResetDocument();
    if (!LoadLayout(*path)) {
        ResetDocument();
        ShowLastError();
        return false;
    }
    pathName = *path;
    title = std::filesystem::path(*path).filename().string();
    host.AddToRecentFiles(*path);
    return true;
}

bool CTesselToolRDoc::LoadLayout(const std::string& path) {
    const std::int32_t type = CEmbFile::GetFileType(path);
    if (type != CEmbFile::kQsi && type != CEmbFile::kTly) {
        lastError = kErrorNotLayoutFile;
        return false;
    }
    return LoadLayoutFromPath(path);
}

bool CTesselToolRDoc::LoadLayoutFromPath(const std::string& path) {
    CEmbTesselFile reader;
    if (!reader.ReadFile(path, &design, &multipleDesignInfo)) {
        lastError = kErrorDesignData;
        return false;
    }
    if (!CheckDesignLimits()) return false;

    embCtrl.DeleteAll();
    const int count = reader.GetEditRecordCount();
    if (count > kMaxPatterns) {
        lastError = kErrorTooManyPatterns;
        return false;
    }
    if (count < 1) {
        auto whole = std::make_unique<CEmbData>();
        whole->Copy(design);
        whole->CenterOrigin();
        whole->FillUnsetThreads(1);
        embCtrl.AddElement(std::move(whole));
    }
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CEmbNode> element = reader.CreateElement(i);
        if (!element) continue;
        if (CEmbData* data = element->AsData()) data->FillUnsetThreads(1);
        embCtrl.AddElement(std::move(element));
    }
    // Records that are each unusable are skipped, but a layout with none left has nothing to
    // show or to sew.
    if (patterns.empty()) {
        lastError = kErrorOpenFailed;
        return false;
    }

    const HoopEntry& hoop = HoopTable(hoopIndex);
    editingArea = {hoop.left, hoop.top, hoop.right, hoop.bottom};
    design.UpdateBounds();
    if (!embCtrl.IsInsideLimit(design.GetRect())) {
        lastError = kErrorOutsideEditingArea;
        return false;
    }

    const MultipleDesignInfo& saved = multipleDesignInfo;
    const std::optional<std::int32_t> width = SavedLength(saved.savedWidth);
    const std::optional<std::int32_t> height = SavedLength(saved.savedHeight);
    std::optional<LayoutAxis> x, y;
    if (saved.savedX.valid && saved.savedY.valid && width && height) {
        x = RestoredAxis(saved.savedX, *width);
        y = RestoredAxis(saved.savedY, *height);
    }
    if (!x || !y) {
        lastError = kErrorOpenFailed;
        return false;
    }
    layoutWidth = *width;
    layoutHeight = *height;

    if (reader.hoopCode != hoopIndex) {
        tagMessage question = MessageFromTable(kIdsHoopSizeDiffers, 0, MessageIcon::kNone);
        question.textId = 0;
        question.text += "\n";
        question.text += LoadString(kIdsOpenWithCurrentHoop).value_or("");
        if (prompt.AskYesNo(question) != PromptAnswer::kYes) {
            lastError = kErrorHoopDeclined;
            return false;
        }
        x = ShrunkAxis(*x, hoop.width / 10, layoutWidth);
        y = ShrunkAxis(*y, hoop.height / 10, layoutHeight);
    }
    currentX = *x;
    currentY = *y;

    freshStart = 0;
    host.SetMode(ModeAfterOpeningLayout());
    host.ShowScreen(kEditingScreen, false);
    UpdateStatusReadout();
    return true;
}

}  // namespace tessel
