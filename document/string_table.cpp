/*
 * Finds the program's texts by number in an array that is complete at build time. LoadString
 * searches it by halves, which works only while the ids rise, so a static_assert stops the build
 * when an entry is out of place or repeated. A new text therefore goes where its id belongs, not
 * at the end. Code that uses an id by name takes it from string_ids.h; nothing here compares those
 * numbers with the table, so a changed id has to be changed in both places.
 */
#include "document/string_table.h"

#include <algorithm>
#include <array>

namespace tessel {
namespace {

// Pairs an id with its text. Long texts are split into adjacent literals that the compiler joins
// without adding anything, so the space between two words has to stand inside one of the pieces.
// Texts are stored unformatted: 10536 keeps its %i for the caller to fill in, while 10511 and
// 10513 spell out their limits of 100 and 200 and must be edited by hand if those limits change.
struct StringEntry {
    int id;
    // Views a string literal, so the characters last as long as the program and copying an entry
    // copies no text. An entry of a single space, such as 10004, is still a present text and not
    // the same as a missing id.
    std::string_view text;
};

// In rising order of id, each id once.
constexpr std::array kStrings = {
    StringEntry{100,
                "OLE initialization failed.  Make sure that the OLE libraries are the correct "
                "version."},
    StringEntry{104, "Windows sockets initialization failed."},
    StringEntry{128, "TesselTool\n\nTesselTool\n\n\nTesselTool.Document\nTesselTool.Document"},
    StringEntry{155, "Design List"},
    StringEntry{156, "Folders"},
    StringEntry{306, "Edit"},
    StringEntry{10002, "Tessel Multiple Design Layout"},
    StringEntry{10003,
                "Optimize the size and number of Tessel designs to fill the allotted embroidery "
                "area."},
    StringEntry{10004, " "},
    StringEntry{10005, "Create Original Tessel Designs"},
    StringEntry{10006, "Create an original Tessel design of appropriate size for the quilt."},
    StringEntry{10007, " "},
    StringEntry{10008, "Edit Designs"},
    StringEntry{10009,
                "Create a single pattern. The pattern can be used to sew a series of design "
                "patterns to make a border design."},
    StringEntry{10010, " "},
    StringEntry{10011, "Multiple Setting"},
    StringEntry{10012,
                "Arrange the layout to create Tessel designs and optimize the design size to fill "
                "the quilt."},
    StringEntry{10013, " "},
    StringEntry{10014, "Adjust Last Pattern Size"},
    StringEntry{10015,
                "If the outer edges of the designs sewn do not align with each other due to the "
                "fabric shrinkage,"},
    StringEntry{10016, "adjust the pattern size of the outermost section."},
    StringEntry{10150, "Design"},
    StringEntry{10151, "Size"},
    StringEntry{10152, "Angle"},
    StringEntry{10153, "Layer"},
    StringEntry{10155, "Color Name"},
    StringEntry{10156, "Custom Color"},
    StringEntry{10158, "Thumbnail"},
    StringEntry{10159, "Information"},
    StringEntry{10160, "No."},
    StringEntry{10304, "Design Folder"},
    StringEntry{10308, "Documents"},
    StringEntry{10311, "PC"},
    StringEntry{10320, "Desktop"},
    StringEntry{10403, "Untitled"},
    StringEntry{10501, "Confirm"},
    StringEntry{10502, "Warning"},
    StringEntry{10503, "Error"},
    StringEntry{10504, "Confirm Deleting"},
    StringEntry{10511, "Number of the imported pattern exceeds the limit (100 patterns)."},
    StringEntry{10513, "Number of layers (sections) exceeds the limit (200 layers)."},
    StringEntry{10515, "Failed to open the file."},
    StringEntry{10516, "Failed to save the file."},
    StringEntry{10517,
                "The design size exceeds or falls short of the range (90% to 110% of its original "
                "size).\nIt is recommended to change the design size within the 90% to 110% of "
                "its original size."},
    StringEntry{10519, "Failed to create design data."},
    StringEntry{10520, "There will be an empty space on the fabric.\nDo you accept?"},
    StringEntry{10522, "To View the documents in PDF, Adobe Reader is required."},
    StringEntry{10524, "Please select folder of Design Folder."},
    StringEntry{10525, "Tessel stippling design cannot be edited."},
    StringEntry{10528, "Cutwork design cannot be edited."},
    StringEntry{10531, "Missing the help file  ->  "},
    StringEntry{10532, "Are you sure you want to delete the selected Custom Color?"},
    StringEntry{10533, "The color cannot be changed. Multiple designs are selected."},
    StringEntry{10534, "The embroidery design is larger than the hoop size."},
    StringEntry{10535, "Program might be damaged.\nInstall the application program again."},
    StringEntry{10536, "Stitch counts exceed the limit (%i stitches)."},
    StringEntry{10537, "The current hoop size is different from the saved hoop size."},
    StringEntry{10538, "Do you want to open the file using the current hoop size?"},
    StringEntry{10539, "Failed to allocate memory."},
    StringEntry{12011, "Invalid value."},
    StringEntry{12012,
                "Error in loading MachDlgK3.dll.\nWrite a Design function is limited.\nReinstall "
                "the application to solve this problem."},
    StringEntry{12013,
                "Error in loading MachDlgK2g.dll.\nWrite a Design function is limited.\nReinstall "
                "the application to solve this problem."},
    StringEntry{12014,
                "Error in loading MachUsbK3.dll.\nUSB communication function is "
                "disabled.\nReinstall the application to solve this problem."},
    StringEntry{12015,
                "Error in loading MachUsbK2g.dll.\nUSB communication function is "
                "disabled.\nReinstall the application to solve this problem."},
    StringEntry{12016,
                "Error in loading MachDlgK4.dll.\nWrite a Design function is limited.\nReinstall "
                "the application to solve this problem."},
    StringEntry{12017,
                "Error in loading MachUsbK4.dll.\nUSB communication function is "
                "disabled.\nReinstall the application to solve this problem."},
    // Tips of the design select screen's commands, kept under the command ids.
    StringEntry{32815, "Enlarge the thumbnail to fit the button size.\nLarge"},
    StringEntry{32816, "Display the design file attribute.\nAttribute"},
    StringEntry{32817, "Go up to parent folder.\nUp"},
    StringEntry{32818, "Exit this menu.\nExit"},
    StringEntry{59143, "Layout Size"},
    StringEntry{59146, "Single Unit Size"},
    StringEntry{59147, "Overall Embroidery Area Size"},
    StringEntry{59148, "Model"},
};

// adjacent_find returns the first neighbouring pair that breaks the order, or end() when there is
// none. Checking neighbours is enough, since an order that holds for each pair holds for the whole
// array.
static_assert(std::adjacent_find(kStrings.begin(), kStrings.end(),
                                 [](const StringEntry& a, const StringEntry& b) {
                                     // Equality counts as a break too: 155 before 156 passes, 156
                                     // before 156 does not. With a repeated id the search would
                                     // stop at the first entry and the second text could not be
                                     // reached.
                                     return a.id >= b.id;
                                 }) == kStrings.end());

}  // namespace

// The returned view points into static storage and may be kept without copying. An unknown id
// gives an empty optional, so a caller that dereferences the result directly, as the document does
// for its untitled title, relies on that id staying in the table.
std::optional<std::string_view> LoadString(int id) {
    // Yields the first entry whose id is not below the one sought, which is the match only if the
    // id exists. lower_bound calls the comparison with the entry first and the key second, so the
    // parameter order is fixed.
    const auto it = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                                     [](const StringEntry& e, int key) { return e.id < key; });
    // The end test has to come first, because end() must not be dereferenced: an id above 59148
    // lands there. The second test catches gaps: 10154 stops at 10155 and would otherwise return
    // "Color Name".
    if (it == kStrings.end() || it->id != id) return std::nullopt;
    return it->text;
}

}  // namespace tessel
