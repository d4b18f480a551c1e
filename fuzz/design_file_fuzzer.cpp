// Arbitrary bytes through the reader of each design file type, the elements of its edit records,
// and a write and read of whatever was read.
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    if (size < 1) return 0;
    // First byte: the type; the rest: the file.
    constexpr std::int32_t kTypes[] = {CEmbFile::kQst, CEmbFile::kQstPlus, CEmbFile::kQsi,
                                       CEmbFile::kTly};
    const std::int32_t type = kTypes[data[0] % 4];
    CEmbTesselFile file;
    file.SetFileType(type);
    CEmbData design;
    MultipleDesignInfo info;
    CMemoryFile input(data + 1, size - 1);
    if (!file.Read(&input, &design, &info)) {
        // A failed read hands out nothing.
        if (!design.records.empty() || !design.layers.empty() || file.GetEditRecordCount() != 0) {
            __builtin_trap();
        }
        return 0;
    }
    if (!design.IsAnalyzed()) __builtin_trap();
    CEmbTesselFile::ElementList elements;
    for (int i = 0; i < file.GetEditRecordCount(); ++i) {
        if (auto element = file.CreateElement(i)) elements.push_back(std::move(element));
    }

    // Whatever was read can be written again, and what is written reads back.
    CMemoryFile output;
    if (!file.Write(&output, &design, &elements, &info, false)) __builtin_trap();
    CEmbFile again;
    again.SetFileType(type);
    CEmbData reread;
    if (!again.ReadMemory(output.Data(), output.GetLength(), &reread)) __builtin_trap();
    if (reread.records.size() != design.records.size()) __builtin_trap();
    return 0;
}
