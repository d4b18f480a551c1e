// The settings store on INI files, one per hive. Every change is written through at once under
// the file's lock and merged with what other processes wrote meanwhile. A damaged file is mended:
// every value that still reads is kept, a copy of the damage is set aside, and what was lost is
// kept for the program to tell the user once.
#pragma once

#include "document/settings_store.h"
#include "files/file_system.h"
#include "platform/ini_text.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <vector>

namespace tessel {

// What one damaged hive file cost.
struct tagSettingsDamage {
    QString file;
    QString copy;  // where the damaged file was set aside; empty when it was left in place
    QStringList lostValues;
    int unreadableLines = 0;
    bool oversized = false;     // far larger than settings ever are: only its beginning was read
    bool installation = false;  // the installation's defaults, which the program never changes
};

class CIniSettingsStore : public CSettingsStore {
public:
    CIniSettingsStore(QString userFile, QString machineFile,
                      CFileSystem& files = CFileSystem::Disk());

    bool CreateKey(SettingsHive hive, std::string_view key, bool* wasCreated) override;
    std::optional<std::uint32_t> ReadDword(SettingsHive hive, std::string_view key,
                                           std::string_view name) const override;
    std::optional<std::string> ReadString(SettingsHive hive, std::string_view key,
                                          std::string_view name) const override;
    bool WriteDword(SettingsHive hive, std::string_view key, std::string_view name,
                    std::uint32_t value) override;
    bool WriteString(SettingsHive hive, std::string_view key, std::string_view name,
                     std::string_view value) override;
    bool DeleteTree(SettingsHive hive, std::string_view key) override;
    bool ChangeTogether(SettingsHive hive, const std::function<bool()>& changes) override;

    const QString& HiveFile(SettingsHive hive) const;

    // Reads both hives, mending what is damaged, and hands over the damage found since the store
    // was made that was not handed over before.
    std::vector<tagSettingsDamage> CheckHives();

private:
    // The hive's values. A damaged user file is set aside as a copy named by the time and
    // written again with every value that still reads.
    IniEntries& Load(SettingsHive hive) const;
    // Writes the hive's values as Load gave them, changed in place.
    bool Save(SettingsHive hive) const;
    // Holds the hive for one whole operation against every other store, in this process or
    // another, so that a read never meets a half-done change and no change is merged into a
    // stale copy of the file. Empty when the hive's folder cannot hold the lock (a read-only
    // machine-wide hive), or when the files are not on the disk: the operation then goes on
    // unguarded.
    std::unique_ptr<QLockFile> Guard(SettingsHive hive) const;
    // The hive's values for an operation that changes nothing, read without the lock: every
    // change replaces the whole file at once, so the file read is always a whole one, and taking
    // the lock costs a file made and removed, some milliseconds on some disks, for each of the
    // many reads of a start. Null when the file is damaged: it is mended under the lock.
    const IniEntries* ReadUnguarded(SettingsHive hive) const;
    // The hive's values for a change, with guard holding the hive; inside ChangeTogether, the
    // values as changed so far, held by the batch.
    IniEntries& ForChange(SettingsHive hive, std::unique_ptr<QLockFile>& guard);
    // Saves the change just made to the values ForChange gave, or inside ChangeTogether keeps it
    // for the one save at the end.
    bool Changed(SettingsHive hive);
    std::optional<QString> ReadTyped(SettingsHive hive, std::string_view key, std::string_view name,
                                     const QString& type) const;
    bool Write(SettingsHive hive, std::string_view key, std::string_view name,
               const QString& encoded);

    QString userFile;
    QString machineFile;
    CFileSystem& files;
    std::filesystem::path hivePaths[2];
    // The last text read or written of each hive and its values: most operations find the file
    // as they left it and need not parse it again.
    struct tagParsedHive {
        QByteArray text;
        IniEntries entries;
    };
    mutable tagParsedHive parsed[2];
    // A ChangeTogether under way on the hive: whether it holds the hive since its first change,
    // with which lock, and whether its values changed.
    struct tagBatch {
        bool open = false;
        bool holding = false;
        bool changed = false;
        std::unique_ptr<QLockFile> guard;
    };
    tagBatch batches[2];
    mutable std::vector<tagSettingsDamage> damage;
};

// The one message that tells the user what damaged settings cost; empty when nothing did.
QString SettingsDamageMessage(const std::vector<tagSettingsDamage>& damage);

// The store of this user and this machine, in the folders of settings_folders.h.
std::unique_ptr<CIniSettingsStore> OpenSettingsStore();

}  // namespace tessel
