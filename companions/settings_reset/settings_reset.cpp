// Deleting everything TesselTool, its companions and its window state keep for the current user.
#include "companions/settings_reset/settings_reset.h"

#include "document/settings.h"
#include "document/settings_store.h"

namespace tessel {

void DeleteProductSettings(CSettingsStore& store) {
    // The key names the whole product: its values, "settings" and the window state below it.
    store.DeleteTree(SettingsHive::kCurrentUser, kProductKey);
}

}  // namespace tessel
