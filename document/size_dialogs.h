// The "Editing Size" dialog as the layout screens open it: initial sizes and limits per mode, and
// the layout refresh that re-applies the stored overall size.
#pragma once

#include "document/layout_types.h"
#include "document/set_range_dlg.h"

namespace tessel {

class CTesselToolRDoc;

// The multiple-layout screen's dialog for the overall size: modes MultipleDesignLayout and
// CreateOriginalDesigns, and MultipleSetting with the saved design's smallest pattern as minimum.
CSetRangeDlg OverallSizeDialog(const CTesselToolRDoc& doc, LayoutMode mode);

// The single-pattern screen's dialog in AdjustLastPatternSize: 90 % to 110 % of the design, no
// larger than the hoop.
CSetRangeDlg LastPatternSizeDialog(const CTesselToolRDoc& doc);

// Re-applies the stored overall size, or 500 x 500 mm when either side lies outside 100..3300.
bool RefreshLayoutSize(CTesselToolRDoc& doc);

}  // namespace tessel
