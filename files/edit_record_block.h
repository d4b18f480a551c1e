// The edit-record block: flags, the records and their data blobs, guarded by a checksum.
#pragma once

#include "files/byte_io.h"
#include "files/emb_edit_data.h"

#include <cstdint>
#include <vector>

namespace tessel {

// Which transforms the elements of a block use; the flags never exceed kAllEditFlags.
enum EditFlags : std::int32_t {
    kEditScaled = 1,
    kEditTurned = 2,
    kEditMirroredV = 4,
    kEditMirroredH = 8,
    kEditArcLayout = 16,
};
constexpr std::int32_t kAllEditFlags = 31;

// The sum of every blob byte as an unsigned byte, modulo 2^32.
std::uint32_t EditChecksum(const std::vector<CEmbEditData>& records);

// On any failure (a short read, a count the file cannot hold, a wrong checksum) out is left empty
// and flags 0.
bool ReadEditRecordBlock(CByteReader& in, std::vector<CEmbEditData>* out, std::int32_t* flags);
void WriteEditRecordBlock(CByteWriter& out, std::int32_t flags,
                          const std::vector<CEmbEditData>& records);

}  // namespace tessel
