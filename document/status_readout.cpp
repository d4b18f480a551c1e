// The four status bar panes that describe the layout, and the unit they are shown in.
#include "document/tessel_tool_doc.h"

#include "document/document_host.h"
#include "document/machine_models.h"
#include "document/settings.h"
#include "document/string_ids.h"
#include "document/text_format.h"
#include "document/units.h"
#include "document/user_prompt.h"

namespace tessel {
namespace {

// The overall area and the layout size mean nothing without an overall area.
bool ShowsOverallArea(LayoutMode mode) {
    return mode != StartPage && mode != EditDesigns && mode != AdjustLastPatternSize;
}

}  // namespace

// Takes millimetres whatever the unit, and converts only for display. The leading space is part of
// the text: 500 by 300 gives " 500 x 300mm".
std::string CTesselToolRDoc::FormatSize(double width, double height) const {
    if (unitMode == 0) return FormatText(" %3.2f x %3.2finch", MmToInch(width), MmToInch(height));
    return FormatText(" %d x %dmm", TruncToInt32(width), TruncToInt32(height));
}

void CTesselToolRDoc::UpdateStatusReadout() {
    const LayoutMode mode = host.Mode();
    std::string overall;
    std::string layout;
    std::string unit;
    if (ShowsOverallArea(mode)) {
        overall = FormatSize(layoutWidth, layoutHeight);
        layout = FormatSize(TruncToInt32(currentX.totalSize), TruncToInt32(currentY.totalSize)) +
                 FormatText(" : %d x %d", currentX.count, currentY.count);
    }
    // The single unit size also shows in the two single-pattern modes, where the overall and
    // layout panes stay empty.
    if (mode != StartPage)
        unit = FormatSize(TruncToInt32(currentX.unitSize), TruncToInt32(currentY.unitSize));
    // All four panes are written on each call, so an empty string wipes what an earlier mode left
    // there.
    host.SetPaneText(kPaneOverallArea, overall);
    host.SetPaneText(kPaneLayoutSize, layout);
    host.SetPaneText(kPaneSingleUnitSize, unit);
    host.SetPaneText(kPaneModel, ModelLine(machineType));
}

// The dragged size goes to one pane, chosen by mode: the overall area, or the single unit size in
// EditDesigns and AdjustLastPatternSize. On the start page both are blanked.
void CTesselToolRDoc::UpdateStatusReadout(int width, int height) {
    const LayoutMode mode = host.Mode();
    const std::string size = FormatSize(width, height);
    const bool singlePattern = mode == EditDesigns || mode == AdjustLastPatternSize;
    host.SetPaneText(kPaneOverallArea, ShowsOverallArea(mode) ? size : std::string());
    // The grid has not been worked out for a size still being dragged, so the old layout size is
    // removed. The call without arguments brings it back.
    host.SetPaneText(kPaneLayoutSize, {});
    host.SetPaneText(kPaneSingleUnitSize, singlePattern ? size : std::string());
}

void CTesselToolRDoc::ChangeUnit() {
    const std::optional<int> chosen = prompt.ChooseUnit(unitMode);
    // Without a choice, the unit, the stored setting and the panes stay as they were.
    if (!chosen) return;
    unitMode = *chosen;
    // Stored at once, so that the next document, whose constructor reads this value, starts in the
    // same unit. Lengths in the document remain millimetres; only their display changes.
    settings.WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue,
                        std::uint32_t(unitMode));
    UpdateStatusReadout();
}

}  // namespace tessel
