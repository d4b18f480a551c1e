// The layout document: the overall area, its grid of patterns along each axis, the editing area,
// the patterns and the merged design built from them, and the document's own commands.
#pragma once

#include "document/controller/emb_ctrl.h"
#include "document/grid_rule.h"
#include "document/layout_types.h"
#include "document/pattern_area.h"
#include "document/undo/undo_history.h"
#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_node.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel {

class CDocumentHost;
class CMachineLink;
class CSettingsStore;
class CUserPrompt;

// Codes of lastError; ShowLastError turns them into messages.
enum DocumentError : std::int32_t {
    kErrorNone = 0,
    kErrorHoopDeclined = 1,
    kErrorOutOfMemory = 2,
    kErrorDesignData = 3,
    kErrorOutsideEditingArea = 4,
    kErrorHoopSizeDiffers = 5,
    kErrorTooManyStitches = 6,
    kErrorTooManyLayers = 7,
    kErrorTooManyPatterns = 8,
    kErrorOpenFailed = 9,
    kErrorNotLayoutFile = 10,
};

class CTesselToolRDoc {
public:
    // The settings are read here (unit, machine model); the prompt and the host must outlive the
    // document.
    CTesselToolRDoc(CSettingsStore& settings, CUserPrompt& prompt, CDocumentHost& host);
    virtual ~CTesselToolRDoc();
    CTesselToolRDoc(const CTesselToolRDoc&) = delete;
    CTesselToolRDoc& operator=(const CTesselToolRDoc&) = delete;

    // Grid of a new overall size (mm). In MultipleSetting the saved design is refitted and the
    // user is asked about empty space; false when the user cancels, or when a side is not 1 to
    // kMaxLayoutLength mm (the dialogs never offer that), leaving everything as it was.
    bool ApplyLayoutSize(int width, int height);
    void SnapshotReferenceAxes();
    const MultipleDesignInfo& StoreMultipleDesignInfo();
    // The editing area of the axes' pattern before scaling; false, leaving the area as it was,
    // when the axes give none.
    bool ComputeEditArea();
    // Only in EditDesigns: one pattern of the given area (0.1 mm from the hoop centre).
    void SetSingleEditingSize(std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom);
    // Only in AdjustLastPatternSize: the pattern's new size in mm. A new size is a change of the
    // saved layout, so the document counts as modified.
    void SetLastPatternSize(int width, int height, bool clearLayoutSize);
    // A tracked area of the last pattern rounded to whole millimetres and held within 90 % to
    // 110 % of the opened design and within the hoop.
    PatternArea HeldLastPatternArea(const PatternArea& tracked) const;
    // The sizes across and down, with their whole percents, that releasing a dragged handle at
    // the tracked area gives.
    std::pair<tagWholePercentSize, tagWholePercentSize> TrackedLastPatternSize(
        const PatternArea& tracked) const;
    // The readout while a handle is dragged: the size that releasing it gives.
    void ShowTrackedLastPatternSize(const PatternArea& tracked);
    // The drag of a handle ends: the pattern takes the size of the area (the overall size stays).
    void ResizeLastPattern(const PatternArea& area);
    // The area of the current pattern about the hoop centre, at the size that is sewn.
    PatternArea LastPatternArea() const;
    // The overall size and both axes of a layout known to be good, as a layout file restores them.
    void RestoreLayout(std::int32_t width, std::int32_t height, const LayoutAxis& x,
                       const LayoutAxis& y);
    // Create Original Designs: the user's own pattern is made at the pattern size, not stretched.
    void UseOwnPatternSize();
    // Edit Designs: the single pattern has no overall area.
    void ClearLayoutSize();
    // An axis that whole patterns cannot fill well takes the grid of the longest shorter length
    // they do fill, the rest staying empty; false when a side is shorter than one pattern.
    bool AcceptGaps();
    // Width and height of the sewing area of the document's hoop, 0.1 mm.
    std::pair<std::int32_t, std::int32_t> HoopSize() const;
    int StitchLimit() const;
    bool AnyPatternOutsideScaleRange(std::size_t first) const;
    // Shows the size-range warning when a pattern lies outside 90 % to 110 %.
    void WarnIfOutsideScaleRange() const;

    void UpdateStatusReadout();
    // The readout while the user drags a size of width x height mm.
    void UpdateStatusReadout(int width, int height);
    void ShowLastError();
    // After a failed open of path: a file that could not be read as a layout is named in the
    // message; any other failure shows as ShowLastError shows it.
    void ShowOpenError(const std::string& path);
    void ChangeUnit();

    // Commands that change the working mode.
    void OnStartPage();
    void OnClearDesign();
    // After a layout file was opened for MultipleSetting or AdjustLastPatternSize.
    void EnterRefitMode(LayoutMode mode);
    // The mode that opening a layout file leads to.
    LayoutMode ModeAfterOpeningLayout() const;

    // A new, empty document: no path, the untitled title, no saved layout, no design.
    void ResetDocument();

    // Patterns, the layout build, the machine write and the layout file.
    bool LoadBuiltInDesign();
    // Reads the built-in design of the current base sizes into out, quietly: false when there
    // is none to read.
    bool ReadBuiltInDesign(CEmbData* out) const;
    bool ReloadLayoutPatterns();
    bool BuildLayoutDesign();
    // The patterns as they lie, joined at their lock marks where they have them, into out: the
    // merged design before the build stretches it by the layout's percents.
    bool FlattenPatterns(CEmbData* out) const;
    // True when the machine-link library reports the design written.
    bool WriteLayoutToMachine();
    // Asks for a DST or EXP file and writes the design "Write a Design" would send into it.
    bool ExportLayoutDesign();
    // False (after a message) unless the path names a DST or EXP file and the design is written.
    bool ExportLayoutFile(const std::string& path);
    bool OpenLayout();
    bool LoadLayout(const std::string& path);
    bool LoadLayoutFromPath(const std::string& path);
    bool SaveLayout();
    bool SaveLayoutAs();
    bool SaveLayoutFile(const std::string& path);
    // Offers to save a modified layout; false when the user cancels.
    bool AskSaveChanges();
    void SetModifiedFlag(bool isModified = true) { modified = isModified; }
    bool IsModified() const { return modified; }
    LayoutMode Mode() const;
    // Where the screens keep their view settings beside the document's own.
    CSettingsStore& SettingsStore() const { return settings; }
    // The editing screen's undo steps of the patterns; a reset of the document empties it.
    CUndoHistory& UndoHistory() { return undoHistory; }
    const CUndoHistory& UndoHistory() const { return undoHistory; }

    // The write dialog of the machine's library; none until the application binds one.
    void BindMachineLink(CMachineLink* link) { machineLink = link; }
    // The folder that holds the program's own folder; the built-in designs lie beside it.
    const std::filesystem::path& InstallFolder() const { return installFolder; }
    void SetInstallFolder(const std::filesystem::path& folder) { installFolder = folder; }
    // From now on the built-in designs are read from this folder instead of the installed
    // collection of the hoop.
    void UseDesignCollection(const std::filesystem::path& folder) { builtInDesignFolder = folder; }
    // The motif family of the built-in designs (an index into kMotifFamilies); the stored one at
    // first.
    int MotifFamily() const { return motifFamily; }
    // The user chooses the family of the built-in designs; the choice is kept for the next start.
    void ChooseMotifFamily(int family);

    // The file the layout was opened from or saved to, and the name it goes by.
    const std::string& PathName() const { return pathName; }
    const std::string& Title() const { return title; }
    // The layout is known by this file from now on; its title is the file's name.
    void SetPathName(const std::string& path);
    void SetTitle(const std::string& name) { title = name; }

    std::int32_t LastError() const { return lastError; }
    std::int32_t UnitMode() const { return unitMode; }  // 1 millimetres, 0 inches
    std::int32_t HoopIndex() const { return hoopIndex; }
    int MachineType() const { return machineType; }  // as read at creation; 0 when none stored
    // "Clear Design" keeps the single editing size of the patterns it cleared.
    bool IsEditingSizeLocked() const { return editingSizeLocked != 0; }
    // Until the user sets the editing size, the editing screen of Edit Designs starts on the
    // whole hoop.
    bool IsFreshStart() const { return freshStart != 0; }
    void EndFreshStart() { freshStart = 0; }
    // The folder the machine's write dialog offers first: the one it was left at last time.
    const std::string& WriteFolder() const { return writeFolder; }
    void SetWriteFolder(const std::string& folder) { writeFolder = folder; }
    // The two values the write dialog keeps from one write to the next.
    std::pair<std::int32_t, std::int32_t> WriteValues() const {
        return {writeFirstValue, writeSecondValue};
    }

    // The layout state.
    const LayoutAxis& CurrentX() const { return currentX; }
    const LayoutAxis& CurrentY() const { return currentY; }
    const LayoutAxis& ReferenceX() const { return referenceX; }
    const LayoutAxis& ReferenceY() const { return referenceY; }
    std::int32_t LayoutWidth() const { return layoutWidth; }
    std::int32_t LayoutHeight() const { return layoutHeight; }
    // The layout record as last stored, or as read from the layout file opened.
    const MultipleDesignInfo& SavedLayoutInfo() const { return multipleDesignInfo; }

    // The merged design of one pattern that the last build left.
    const CEmbData& Design() const { return design; }
    // The element controller holds the patterns, in sewing order, and the editing area they
    // must lie in; the editing screen edits them through its operations.
    CEmbCtrl& EmbCtrl() { return embCtrl; }
    const CEmbCtrl& EmbCtrl() const { return embCtrl; }
    const std::vector<std::unique_ptr<CEmbNode>>& Patterns() const { return embCtrl.elements; }
    const EditingArea& EditArea() const { return embCtrl.areaLimit; }

private:
    // The merged design against the machine's stitch limit and the layer limit; false with
    // lastError set when it exceeds one.
    bool CheckDesignLimits(const CEmbData& merged);
    // The scale warning, the build and, on the editing screen, the lock preview; false when the
    // save cannot or should not go on.
    bool PrepareLayoutForSaving();

    // Gives the user the chance to save a modified layout; false when the user cancels.
    bool HandleUnsavedChanges();
    // One pass of the refit: fits both axes of the saved design into width x height; true when
    // both remainders are below 10 mm.
    bool FitReferenceAxes(int width, int height, LayoutAxis& x, LayoutAxis& y) const;
    bool AcceptsEmptySpace(const LayoutAxis& x, const LayoutAxis& y);
    // The "Editing Size" dialog with the hints of the badly filled axes; false on Cancel.
    bool AskForBetterSize(const LayoutAxis& x, const LayoutAxis& y, int& width, int& height);
    std::string FormatSize(double width, double height) const;
    // The axes become one pattern at 100 % of the editing area they give, as Edit Designs edits
    // it: the size the status bar shows is then the area on the screen.
    void EditAsSinglePattern();

    LayoutAxis currentX;
    LayoutAxis currentY;
    LayoutAxis referenceX;
    LayoutAxis referenceY;
    std::int32_t layoutWidth = 500;  // mm; 0 x 0 is a single pattern without an overall area
    std::int32_t layoutHeight = 500;
    MultipleDesignInfo multipleDesignInfo{{}, {}, 1};
    CEmbData design;
    CEmbCtrl embCtrl;
    std::vector<std::unique_ptr<CEmbNode>>& patterns = embCtrl.elements;
    EditingArea& editingArea = embCtrl.areaLimit;
    std::int32_t lastError = kErrorNone;
    std::string writeFolder;  // kept from one machine write to the next
    std::int32_t writeFirstValue = -1;
    std::int32_t writeSecondValue = 1;
    std::uint8_t editingSizeLocked = 0;
    std::uint8_t freshStart = 1;
    std::int32_t unitMode = 1;
    std::int32_t hoopIndex = 43;
    int machineType = 0;
    std::string pathName;
    std::string title;
    CMachineLink* machineLink = nullptr;
    std::filesystem::path installFolder;
    std::filesystem::path builtInDesignFolder;
    int motifFamily = 0;

    CSettingsStore& settings;
    CUserPrompt& prompt;
    CDocumentHost& host;
    bool modified = false;
    CUndoHistory undoHistory{*this};
};

}  // namespace tessel
