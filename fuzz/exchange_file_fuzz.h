// The body of the DST and EXP fuzzers: arbitrary bytes through the reader, then a write and read
// of whatever was read: once written, a design comes back to the same bytes.
#pragma once

#include "files/emb_tessel_file.h"
#include "files/memory_file.h"

#include <cstdint>

namespace tessel {

inline int FuzzExchangeFile(std::int32_t type, const std::uint8_t* data, std::size_t size) {
    CEmbFile file;
    file.SetFileType(type);
    CEmbData design;
    if (!file.ReadMemory(data, size, &design)) {
        // A failed read hands out nothing.
        if (!design.records.empty() || !design.layers.empty()) __builtin_trap();
        return 0;
    }
    if (!design.IsAnalyzed()) __builtin_trap();
    CEmbTesselFile writer;
    writer.SetFileType(type);
    CMemoryFile output;
    if (!writer.Write(&output, &design, nullptr, nullptr, false)) __builtin_trap();
    CEmbData reread;
    if (!file.ReadMemory(output.Data(), output.GetLength(), &reread)) __builtin_trap();
    CMemoryFile again;
    if (!writer.Write(&again, &reread, nullptr, nullptr, false)) __builtin_trap();
    if (again.GetLength() != output.GetLength()) __builtin_trap();
    for (std::size_t i = 0; i < output.GetLength(); ++i) {
        if (again.Data()[i] != output.Data()[i]) __builtin_trap();
    }
    return 0;
}

}  // namespace tessel
