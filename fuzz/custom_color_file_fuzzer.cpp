// Arbitrary bytes as the custom colour file: read, then written and read back unchanged.
#include "document/custom_colors/custom_color_file.h"
#include "files/memory_file_system.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    CMemoryFileSystem files;
    // The input becomes the file's whole content, so an empty input stands for an empty file.
    files.files["UserDef.clr"].assign(data, data + size);
    std::vector<tagColorData> colors;
    // A refusal counts as a failure too: damaged content must still read as some list of colours.
    if (!ReadCustomColors("UserDef.clr", &colors, files)) std::abort();
    if (colors.size() > std::size_t(kMaxCustomColors)) std::abort();
    if (WriteCustomColors("UserDef.clr", colors, files) != 0) std::abort();
    // Two colours, for example, must give a file of 84 bytes.
    if (files.files["UserDef.clr"].size() != 4 + 40 * colors.size()) std::abort();
    std::vector<tagColorData> again;
    if (!ReadCustomColors("UserDef.clr", &again, files) || again != colors) std::abort();
    return 0;
}
