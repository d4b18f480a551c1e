// The program's settings: where each lives, its default, and the copy of the installation's
// defaults into the user's settings on the first start.
#pragma once

#include "document/settings_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessel {

inline constexpr std::string_view kProductKey = "software\\Corvel\\TesselTool";
inline constexpr std::string_view kSettingsKey = "software\\corvel\\TesselTool\\settings";

inline constexpr std::string_view kMachineTypeValue = "MachineType";
inline constexpr std::string_view kLanguageValue = "Language";
inline constexpr std::string_view kUnitModeValue = "UnitMode";
inline constexpr std::string_view kThreadSelectionValue = "ThreadSelection";
inline constexpr std::string_view kDesignFolderValue = "DesignFolder";
inline constexpr std::string_view kDesignFolder180Value = "DesignFolder(180x180)";
// 1 when the multiple-layout screen shows each pattern's stitches over the quilt.
inline constexpr std::string_view kShowStitchesValue = "ShowStitches";
// The motif family whose built-in designs Multiple Design Layout lays out, as its index.
inline constexpr std::string_view kMotifFamilyValue = "MotifFamily";

// The model the application assumes when the user's settings name none.
constexpr std::uint32_t kDefaultMachineType = 3;

// The model the user's settings name; empty when they name none that fits an int. The document
// writes for this model only, and the application offers "Write a Design" only for it.
std::optional<int> ReadStoredMachineType(const CSettingsStore& store);

// A DWORD of the user's settings; defaultValue when it is missing or not a DWORD.
std::uint32_t ReadUserDword(const CSettingsStore& store, std::string_view key,
                            std::string_view name, std::uint32_t defaultValue);

// A string of the user's "settings" key. Empty when it is missing, not a string, or longer than
// the 259 UTF-16 characters that the value's buffer holds beside its terminating zero.
std::string ReadUserSettingsString(const CSettingsStore& store, std::string_view name);

// The stored motif family; the default family when none or one the program lacks is stored.
int ReadMotifFamily(const CSettingsStore& store);

// 1 millimetres, 0 inches; anything else reads as 1.
int ReadUnitMode(const CSettingsStore& store);

// Copies the machine-wide defaults into the user's settings, once: only when the user's
// "settings" key did not exist before this call. Then, on that first start only, afterCopy makes
// its own changes to the user's settings, which land with the copy in the same save.
void CopyFirstStartSettings(CSettingsStore& store, const std::function<void()>& afterCopy = {});

}  // namespace tessel
