// Saving the layout file, and the question about unsaved changes.
#include "document/tessel_tool_doc.h"

#include "document/document_host.h"
#include "document/layout_build/unlock_preview.h"
#include "document/string_ids.h"
#include "document/string_table.h"
#include "document/text_format.h"
#include "document/user_prompt.h"
#include "files/emb_tessel_file.h"

#include <filesystem>
#include <system_error>

namespace tessel {
namespace {

// Only an existing, writable layout file is saved over without asking for a name; a layout
// opened from a design-with-picture file is saved as a new layout file.
bool CanSaveInPlace(const std::string& path) {
    if (path.empty() || CEmbFile::GetFileType(path) != CEmbFile::kTly) return false;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) return false;
    return (status.permissions() & std::filesystem::perms::owner_write) !=
           std::filesystem::perms::none;
}

}  // namespace

bool CTesselToolRDoc::PrepareLayoutForSaving() {
    WarnIfOutsideScaleRange();
    if (!BuildLayoutDesign()) {
        ShowLastError();
        return false;
    }
    if (host.ShownScreen() == kEditingScreen && embCtrl.AnyHasLockMarks()) {
        CUnlockPreview preview(design);
        if (!prompt.RunUnlockPreview(preview)) return false;
    }
    return true;
}

bool CTesselToolRDoc::SaveLayout() {
    if (!CanSaveInPlace(pathName)) return SaveLayoutAs();
    if (!PrepareLayoutForSaving()) return false;
    return SaveLayoutFile(pathName);
}

bool CTesselToolRDoc::SaveLayoutAs() {
    if (!PrepareLayoutForSaving()) return false;
    const std::optional<std::string> path =
        prompt.ChooseFileToSave({"TLY File (*.tly)|*.tly||", "tly", title});
    if (!path || !SaveLayoutFile(*path)) return false;
    host.AddToRecentFiles(*path);
    return true;
}

bool CTesselToolRDoc::SaveLayoutFile(const std::string& path) {
    StoreMultipleDesignInfo();
    const std::int32_t type = CEmbFile::GetFileType(path);
    if (type == CEmbFile::kNoType) return false;
    // DST and EXP cannot hold the patterns or the layout: saving there would lose them.
    if (CEmbFile::IsExchangeType(type)) {
        prompt.ShowMessage(MessageFromTable(kIdsSaveFailed, 0, MessageIcon::kNone));
        return false;
    }
    CEmbTesselFile writer;
    // Setting the type starts the file object afresh, so the hoop comes after it.
    writer.SetFileType(type);
    writer.hoopCode = hoopIndex;
    if (!writer.WriteFile(path, &design, &patterns, &multipleDesignInfo,
                          embCtrl.AnyHasLockMarks())) {
        prompt.ShowMessage(MessageFromTable(kIdsSaveFailed, 0, MessageIcon::kNone));
        return false;
    }
    lastError = kErrorNone;
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CTesselToolRDoc::AskSaveChanges() {
    if (patterns.empty()) SetModifiedFlag(false);
    if (!IsModified()) return true;
    std::string name = std::filesystem::path(pathName).filename().string();
    if (name.empty()) name = title;
    if (name.empty()) name = LoadString(kIdsUntitled).value_or("Untitled");
    tagMessage question;
    question.text = FormatText(kSaveChangesText.data(), name.c_str());
    switch (prompt.AskYesNoCancel(question)) {
        case PromptAnswer::kYes:
            SaveLayout();
            return !IsModified();
        case PromptAnswer::kNo:
            return true;
        case PromptAnswer::kCancel:
            return false;
    }
    return false;
}

}  // namespace tessel
