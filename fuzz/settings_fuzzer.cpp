// Feeds arbitrary bytes to the settings store as the user's hive file, then reads and writes it
// as a start of the program would.
#include "document/settings.h"
#include "platform/ini_settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new name for every input: the INI reader caches files by name and modification time.
    static int input = 0;
    const QString base = QDir::tempPath() + QStringLiteral("/settings_fuzzer_%1_%2")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(++input);
    const QString userFile = base + QStringLiteral("_user.ini");
    {
        QFile file(userFile);
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    tessel::CIniSettingsStore store(userFile, base + QStringLiteral("_machine.ini"));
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
    QFile::remove(userFile);
    QFile::remove(userFile + QStringLiteral(".corrupt"));
    return 0;
}
