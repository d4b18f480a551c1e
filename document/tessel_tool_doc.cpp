/*
 * Sets up the layout document and runs the commands that change its working mode. The constructor
 * reads unit, machine model and motif family once; later changes in the store do not reach the
 * document by themselves. The start page and clear commands first offer to save and, on Cancel,
 * return before changing the mode; otherwise they switch mode and screen through the host and
 * empty the document.
 */
#include "document/tessel_tool_doc.h"

#include "document/document_host.h"
#include "document/machine_models.h"
#include "document/settings.h"
#include "document/string_ids.h"
#include "document/string_table.h"

#include <optional>

namespace tessel {
namespace {

// Views are told to rebuild everything they show.
constexpr int kHintRefreshLayout = 1;

}  // namespace

CTesselToolRDoc::CTesselToolRDoc(CSettingsStore& settings, CUserPrompt& prompt, CDocumentHost& host)
    : settings(settings), prompt(prompt), host(host) {
    unitMode = ReadUnitMode(settings);
    const std::optional<int> storedType = ReadStoredMachineType(settings);
    machineType = storedType.value_or(0);
    // The hoop is chosen from the optional itself, because machineType is 0 both for no stored
    // model and for a stored 0.
    hoopIndex = HoopForMachineType(storedType);
    motifFamily = ReadMotifFamily(settings);
    title = std::string(*LoadString(kIdsUntitled));
}

CTesselToolRDoc::~CTesselToolRDoc() = default;

void CTesselToolRDoc::SetPathName(const std::string& path) {
    pathName = path;
    title = std::filesystem::path(path).filename().string();
}

void CTesselToolRDoc::ChooseMotifFamily(int family) {
    motifFamily = family;
    // Keeps the choice for the next start. The index is not checked here; ReadMotifFamily reads
    // one outside kMotifFamilies as 0.
    settings.WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kMotifFamilyValue,
                        std::uint32_t(family));
}

void CTesselToolRDoc::ResetDocument() {
    pathName.clear();
    title = std::string(*LoadString(kIdsUntitled));
    // Clearing the two flags is enough to drop the saved layout; the rest of the record, the
    // layout size and the axes are not set here.
    multipleDesignInfo.savedX.valid = 0;
    multipleDesignInfo.savedY.valid = 0;
    design.Clear();
    embCtrl.DeleteAll();
    undoHistory.Clear();
}

bool CTesselToolRDoc::HandleUnsavedChanges() { return AskSaveChanges(); }

LayoutMode CTesselToolRDoc::Mode() const { return host.Mode(); }

void CTesselToolRDoc::OnStartPage() {
    if (!HandleUnsavedChanges()) return;
    editingSizeLocked = 0;
    freshStart = 1;
    host.SetMode(StartPage);
    host.UpdateAllViews(kHintRefreshLayout);
    host.ShowScreen(kStartPageScreen, false);
    ResetDocument();
    UpdateStatusReadout();
}

void CTesselToolRDoc::OnClearDesign() {
    if (!HandleUnsavedChanges()) return;
    // patterns refers to the controller's own list, so this test must come before the deletion.
    // The lock is set only when there was something to clear.
    if (!patterns.empty()) {
        embCtrl.DeleteAll();
        editingSizeLocked = 1;
    }
    if (layoutWidth == 0 && layoutHeight == 0) {
        // Adjust Last Pattern Size leaves its percents on the axes; Edit Designs has none.
        host.SetMode(EditDesigns);
        EditAsSinglePattern();
    } else {
        host.SetMode(CreateOriginalDesigns);
    }
    host.ShowScreen(kEditingScreen, false);
    UpdateStatusReadout();
    ResetDocument();
}

void CTesselToolRDoc::EnterRefitMode(LayoutMode mode) {
    // Taken before the screen opens, because the limits for refitting are derived from these axes.
    SnapshotReferenceAxes();
    host.SetMode(mode);
    host.ShowScreen(mode == MultipleSetting ? kMultipleLayoutScreen : kSinglePatternScreen, true);
    UpdateStatusReadout();
}

LayoutMode CTesselToolRDoc::ModeAfterOpeningLayout() const {
    // One side is enough: 500 x 0 still counts as an overall area, and only 0 x 0 leads to
    // EditDesigns.
    return layoutWidth != 0 || layoutHeight != 0 ? CreateOriginalDesigns : EditDesigns;
}

}  // namespace tessel
