/*
 * Copies the layout record between the document's form, grouped by axis, and the flat form of the
 * files. Only the saved percents, counts, unit sizes and overall sizes travel; base size, total
 * size and remainder do not.
 */
#include "files/design_info.h"

namespace tessel {

tagDesignInfo StoredDesignInfo(const MultipleDesignInfo& layout) {
    tagDesignInfo stored;
    stored.acrossPercent = layout.savedX.percent;
    stored.downPercent = layout.savedY.percent;
    stored.acrossCount = layout.savedX.count;
    stored.downCount = layout.savedY.count;
    // Set whatever infoPresent holds, and the valid flags of the axes are not consulted.
    stored.infoFlag = 1;
    stored.overallWidth = layout.savedWidth;
    stored.overallHeight = layout.savedHeight;
    stored.acrossUnitSize = layout.savedX.unitSize;
    stored.downUnitSize = layout.savedY.unitSize;
    return stored;
}

void TakeDesignInfo(const tagDesignInfo& stored, MultipleDesignInfo* layout) {
    layout->savedX.percent = stored.acrossPercent;
    layout->savedY.percent = stored.downPercent;
    layout->savedX.count = stored.acrossCount;
    layout->savedY.count = stored.downCount;
    // The conversion keeps zero as zero, while -1 becomes 4294967295.
    layout->infoPresent = std::uint32_t(stored.infoFlag);
    layout->savedWidth = stored.overallWidth;
    layout->savedHeight = stored.overallHeight;
    layout->savedX.unitSize = stored.acrossUnitSize;
    layout->savedY.unitSize = stored.downUnitSize;
    layout->savedX.valid = true;
    layout->savedY.valid = true;
}

}  // namespace tessel
