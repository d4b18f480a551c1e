#include "app/first_start.h"

#include "document/settings.h"

namespace tessel {

void CopyFirstStartSettingsKeepingModel(CSettingsStore& store) {
    const std::optional<std::uint32_t> chosen =
        store.ReadDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue);
    // Put back in the same save as the copy, so that no file ever holds the default in its place.
    CopyFirstStartSettings(store, [&] {
        if (chosen)
            store.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, *chosen);
    });
}

}  // namespace tessel
