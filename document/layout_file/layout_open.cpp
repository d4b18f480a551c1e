// Opening a layout file: the design, its patterns and the layout record, checked against the
// machine's limits and the hoop. Everything is read and checked aside; the open layout is
// replaced only once the new one is known good, so a failed or declined open changes nothing.
#include "document/tessel_tool_doc.h"

#include "document/document_host.h"
#include "document/layout_file/layout_restore.h"
#include "document/string_ids.h"
#include "document/string_table.h"
#include "document/user_prompt.h"
#include "document/text_format.h"
#include "files/emb_tessel_file.h"
#include "model/stitch_stream/stream_limits.h"

namespace tessel {
namespace {

const tagFileDialog kOpenDialog{"TLY File (*.tly)|*.tly|QSI File (*.qsi)|*.qsi||", "tly", ""};

}  // namespace

// The question about unsaved changes comes before the file choice, and cancelling either one ends
// quietly. Only a failed load is reported.
bool CTesselToolRDoc::OpenLayout() {
    if (!AskSaveChanges()) return false;
    const std::optional<std::string> path = prompt.ChooseFileToOpen(kOpenDialog);
    if (!path) return false;
    if (!LoadLayout(*path)) {
        ShowOpenError(*path);
        return false;
    }
    host.AddToRecentFiles(*path);
    return true;
}

void CTesselToolRDoc::ShowOpenError(const std::string& path) {
    // These three errors get a text that names the file. The others, such as too many patterns or
    // a declined hoop, are left to ShowLastError.
    if (lastError != kErrorDesignData && lastError != kErrorOpenFailed &&
        lastError != kErrorNotLayoutFile) {
        ShowLastError();
        return;
    }
    tagMessage message = MessageFromTable(kIdsOpenFailed, 0, MessageIcon::kInformation);
    message.textId = 0;
    std::error_code noThrow;
    // The error_code overload keeps a bad path from throwing; a path that cannot be examined is
    // then reported as missing.
    const bool exists = std::filesystem::exists(path, noThrow);
    message.text += "\n" + FormatText(exists ? kNotALayoutText.data() : kFileMissingText.data(),
                                      std::filesystem::path(path).filename().string().c_str());
    prompt.ShowMessage(message);
    lastError = kErrorNone;
}

bool CTesselToolRDoc::LoadLayout(const std::string& path) {
    const std::int32_t type = CEmbFile::GetFileType(path);
    if (type != CEmbFile::kQsi && type != CEmbFile::kTly) {
        lastError = kErrorNotLayoutFile;
        return false;
    }
    return LoadLayoutFromPath(path);
}

// Fills locals first and stops at the first check that fails, with lastError naming it. OpenLayout
// turns that into the message.
bool CTesselToolRDoc::LoadLayoutFromPath(const std::string& path) {
    CEmbTesselFile reader;
    CEmbData readDesign;
    MultipleDesignInfo saved;
    if (!reader.ReadFile(path, &readDesign, &saved)) {
        lastError = kErrorDesignData;
        return false;
    }
    if (!CheckDesignLimits(readDesign)) return false;

    // The patterns are gathered in a controller of their own until the layout is accepted.
    CEmbCtrl read;
    const int count = reader.GetEditRecordCount();
    if (count > kMaxPatterns) {
        lastError = kErrorTooManyPatterns;
        return false;
    }
    // A file without edit records opens as a single pattern made from its whole design. Only the
    // copy is centred, so readDesign keeps its own position for the area check below.
    if (count < 1) {
        auto whole = std::make_unique<CEmbData>();
        whole->Copy(readDesign);
        whole->CenterOrigin();
        whole->FillUnsetThreads(1);
        read.AddElement(std::move(whole));
    }
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CEmbNode> element = reader.CreateElement(i);
        if (!element) continue;
        if (CEmbData* data = element->AsData()) data->FillUnsetThreads(1);
        read.AddElement(std::move(element));
    }
    // Records that are each unusable are skipped, but a layout with none left has nothing to
    // show or to sew.
    if (read.elements.empty()) {
        lastError = kErrorOpenFailed;
        return false;
    }

    // The limit is that of the hoop now in use, not the one named in the file. A design that
    // reaches outside it is refused before the question about differing hoops is asked.
    read.areaLimit = SewingAreaOf(hoopIndex);
    readDesign.UpdateBounds();
    if (!read.IsInsideLimit(readDesign.GetRect())) {
        lastError = kErrorOutsideEditingArea;
        return false;
    }

    const std::optional<std::int32_t> width = SavedLength(saved.savedWidth);
    const std::optional<std::int32_t> height = SavedLength(saved.savedHeight);
    std::optional<LayoutAxis> x, y;
    // Both axes and both lengths must be usable, because the lengths are dereferenced here and
    // again further down. If one is missing, x and y stay empty and the open fails just below.
    if (saved.savedX.valid && saved.savedY.valid && width && height) {
        x = RestoredAxis(saved.savedX, *width);
        y = RestoredAxis(saved.savedY, *height);
    }
    if (!x || !y) {
        lastError = kErrorOpenFailed;
        return false;
    }

    // Any answer but yes declines the file. After a yes, the axes are cut to the current hoop's
    // size where they are larger, while the overall width and height stay as saved.
    if (reader.hoopCode != hoopIndex) {
        tagMessage question = MessageFromTable(kIdsHoopSizeDiffers, 0, MessageIcon::kNone);
        question.textId = 0;
        question.text += "\n";
        question.text += LoadString(kIdsOpenWithCurrentHoop).value_or("");
        if (prompt.AskYesNo(question) != PromptAnswer::kYes) {
            lastError = kErrorHoopDeclined;
            return false;
        }
        const auto [fitX, fitY] = AxesForHoop(*x, *y, hoopIndex, *width, *height);
        x = fitX;
        y = fitY;
    }

    // Replacing the open document starts here, after the last check of the file's content and the
    // last question. The reset comes first so that it cannot wipe what is stored below.
    ResetDocument();
    if (!design.Copy(readDesign)) {
        lastError = kErrorOutOfMemory;
        return false;
    }
    // Kept as read, even when the axes were cut for another hoop. StoreMultipleDesignInfo
    // overwrites it with the current axes before the layout is next saved or sent.
    multipleDesignInfo = saved;
    // Ownership of each pattern moves to the document's controller, so read.elements must not be
    // used after this; only areaLimit is still taken from read.
    for (auto& element : read.elements) embCtrl.AddElement(std::move(element));
    editingArea = read.areaLimit;
    RestoreLayout(*width, *height, *x, *y);
    SetPathName(path);
    editingSizeLocked = 0;
    // Cleared after the layout and path are in place, so closing a layout that was just opened
    // asks nothing.
    SetModifiedFlag(false);

    freshStart = 0;
    host.SetMode(ModeAfterOpeningLayout());
    host.ShowScreen(kEditingScreen, false);
    UpdateStatusReadout();
    return true;
}

}  // namespace tessel
