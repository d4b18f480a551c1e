// Deleting everything TesselTool, its companions and its window state keep for the current user.
#pragma once

namespace tessel {

class CSettingsStore;

// Deletes the product's key of the user's settings with all its values and subkeys. A missing key,
// or one that cannot be deleted, is left as it is.
void DeleteProductSettings(CSettingsStore& store);

}  // namespace tessel
