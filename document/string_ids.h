// Names of the string ids that the code itself uses; the table holds every other id as well.
#pragma once

namespace tessel {

enum StringId : int {
    kIdsUntitled = 10403,
    kIdsConfirm = 10501,
    kIdsWarning = 10502,
    kIdsError = 10503,
    kIdsTooManyPatterns = 10511,
    kIdsTooManyLayers = 10513,
    kIdsOpenFailed = 10515,
    kIdsSaveFailed = 10516,
    kIdsSizeOutsideRange = 10517,
    kIdsCreateDataFailed = 10519,
    kIdsEmptySpace = 10520,
    kIdsLargerThanHoop = 10534,
    kIdsTooManyStitches = 10536,
    kIdsHoopSizeDiffers = 10537,
    kIdsOpenWithCurrentHoop = 10538,
    kIdsOutOfMemory = 10539,
    kIdsInvalidValue = 12011,
};

// Status bar panes; the string of each id is the pane's label.
enum StatusPaneId : int {
    kPaneLayoutSize = 59143,
    kPaneSingleUnitSize = 59146,
    kPaneOverallArea = 59147,
    kPaneModel = 59148,
};

}  // namespace tessel
