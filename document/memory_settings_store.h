// A settings store held in memory, for tests and for runs that must leave no settings behind.
#pragma once

#include "document/settings_store.h"

#include <map>
#include <string>
#include <variant>

namespace tessel {

class CMemorySettingsStore : public CSettingsStore {
public:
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

    // A read-only hive refuses every change, as a hive without write access does.
    void SetReadOnly(SettingsHive hive, bool readOnly);
    bool KeyExists(SettingsHive hive, std::string_view key) const;

private:
    using Value = std::variant<std::uint32_t, std::string>;
    using Key = std::map<std::string, Value>;
    struct Hive {
        std::map<std::string, Key> keys;  // by normalized path
        bool readOnly = false;
    };

    const Hive& HiveOf(SettingsHive hive) const;
    Hive& HiveOf(SettingsHive hive);
    const Value* Find(SettingsHive hive, std::string_view key, std::string_view name) const;
    bool Write(SettingsHive hive, std::string_view key, std::string_view name, Value value);

    Hive user;
    Hive machine;
};

}  // namespace tessel
