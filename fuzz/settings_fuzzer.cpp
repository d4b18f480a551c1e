// Feeds arbitrary bytes to the settings store as the user's hive file, then reads and writes it
// as a start of the program would. The files are held in memory, so that every input costs
// parsing and mending, not syncs.
#include "document/settings.h"
#include "files/memory_file_system.h"
#include "platform/ini_settings_store.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessel::CMemoryFileSystem files;
    files.files["user.ini"].assign(data, data + size);
    tessel::CIniSettingsStore store(QStringLiteral("user.ini"), QStringLiteral("machine.ini"),
                                    files);
    tessel::ReadUnitMode(store);
    tessel::ReadUserSettingsString(store, tessel::kDesignFolderValue);
    store.ReadDword(tessel::SettingsHive::kCurrentUser, tessel::kProductKey,
                    tessel::kMachineTypeValue);
    tessel::CopyFirstStartSettings(store);
    // Whatever the file held, the store must now hold the user's settings key.
    bool created = true;
    if (!store.CreateKey(tessel::SettingsHive::kCurrentUser, tessel::kSettingsKey, &created) ||
        created)
        std::abort();
    // Mending keeps the hive sound: read again, it is damaged no more.
    store.CheckHives();
    tessel::CIniSettingsStore again(QStringLiteral("user.ini"), QStringLiteral("machine.ini"),
                                    files);
    if (!again.CheckHives().empty()) std::abort();
    return 0;
}
