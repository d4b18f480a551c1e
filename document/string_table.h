// The program's texts by string id, shared by the window, the command-line tool and the tests.
#pragma once

#include <optional>
#include <string_view>

namespace tessel {

// The text of a string id; empty when the table has no such id.
std::optional<std::string_view> LoadString(int id);

// Texts of the printed layout summary that have no id of their own.
inline constexpr std::string_view kEditingSizeText = "Editing Size";
inline constexpr std::string_view kNumberOfPatternsText = "Number of Patterns";
inline constexpr std::string_view kOverallDimensionText = "Overall Dimension";
// The question before unsaved changes are lost, with the file's title.
inline constexpr std::string_view kSaveChangesText = "Save changes to %s";
// Beneath "Failed to open the file." when a file chosen to open could not be read as a layout.
inline constexpr std::string_view kNotALayoutText =
    "\"%s\" is not a layout file, or it is damaged.";
inline constexpr std::string_view kFileMissingText = "\"%s\" cannot be found.";
// After "Write a Design" wrote the design, with the file's full path.
inline constexpr std::string_view kDesignWrittenText =
    "The design was written to\n%s\n\nThe drive may now be removed.";

}  // namespace tessel
