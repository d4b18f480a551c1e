// The settings store on INI files, one per hive. Every change is written through at once under
// the file's lock and merged with what other processes wrote meanwhile.
#pragma once

#include "document/settings_store.h"

#include <QLockFile>
#include <QString>

#include <memory>

class QSettings;

namespace tessel {

class CIniSettingsStore : public CSettingsStore {
public:
    CIniSettingsStore(QString userFile, QString machineFile);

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

    const QString& HiveFile(SettingsHive hive) const;

private:
    // Opens the hive's file. A damaged file is renamed to "<file>.corrupt" and the hive starts
    // empty: the damage is kept for inspection, never read, and never overwritten.
    std::unique_ptr<QSettings> Open(SettingsHive hive) const;
    // Holds the hive for one whole operation against every other store, in this process or
    // another, so that a read never meets a half-done change and no change is merged into a
    // stale copy of the file. Empty when the hive's folder cannot hold the lock (a read-only
    // machine-wide hive): the operation then goes on unguarded.
    std::unique_ptr<QLockFile> Guard(SettingsHive hive) const;
    std::optional<QString> ReadTyped(SettingsHive hive, std::string_view key, std::string_view name,
                                     const QString& type) const;
    bool Write(SettingsHive hive, std::string_view key, std::string_view name,
               const QString& encoded);

    QString userFile;
    QString machineFile;
};

// The store of this user and this machine, in the folders of settings_folders.h.
std::unique_ptr<CIniSettingsStore> OpenSettingsStore();

}  // namespace tessel
