// The settings store: typed values under key paths such as "software\Corvel\TesselTool", kept in
// a user hive and a machine-wide hive. Key paths and value names match without regard to case.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

enum class SettingsHive { kCurrentUser, kLocalMachine };

class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;

    // Opens the key, creating it and every missing key above it; wasCreated tells whether the
    // key itself is new. False when the hive cannot be written.
    virtual bool CreateKey(SettingsHive hive, std::string_view key, bool* wasCreated) = 0;
    // Empty when the key or value is missing or the value holds the other type.
    virtual std::optional<std::uint32_t> ReadDword(SettingsHive hive, std::string_view key,
                                                   std::string_view name) const = 0;
    virtual std::optional<std::string> ReadString(SettingsHive hive, std::string_view key,
                                                  std::string_view name) const = 0;
    // Writes into an existing key only; false when it does not exist, cannot be written, or the
    // name is empty (there is no unnamed value).
    virtual bool WriteDword(SettingsHive hive, std::string_view key, std::string_view name,
                            std::uint32_t value) = 0;
    virtual bool WriteString(SettingsHive hive, std::string_view key, std::string_view name,
                             std::string_view value) = 0;
    // Removes the key with all its values and subkeys; false when there was no such key.
    virtual bool DeleteTree(SettingsHive hive, std::string_view key) = 0;
    // Runs changes, whose changes to the hive land together: all of them when it returns true
    // and the hive can be written, none of them otherwise; tells whether they landed. Inside it,
    // reads of the hive see the changes made so far, no other store changes the hive from the
    // first change on, and a change that needs the hive written reports success: a hive on a
    // file is written once, at the end. Not to be nested.
    virtual bool ChangeTogether(SettingsHive hive, const std::function<bool()>& changes) = 0;
};

// The form in which stores compare key paths: components split at '\' or '/', empty ones
// dropped, ASCII letters lower-cased, joined by '/'. Empty for a path without components.
std::string NormalizeKeyPath(std::string_view key);

// Value names compare the same way (a name has no separators).
std::string NormalizeValueName(std::string_view name);

}  // namespace tessel
