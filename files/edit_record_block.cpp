/*
 * Reads and writes a block of edit records: four int32 fields, then the fixed fields of every
 * record, then every blob in the same order. Reading takes two passes over the records because a
 * blob's length is known only from its record. The result is built in a local vector and handed
 * over only once the checksum matches.
 */
#include "files/edit_record_block.h"

#include <new>

namespace tessel {
namespace {

// Takes the fields in the order WriteEditRecordBlock writes them, so the two lists must change
// together. recordSize must be at least kStoredSize, or rest would wrap to a huge number; a size
// of 40 skips 4 bytes.
bool ReadRecord(CByteReader& in, std::int32_t recordSize, CEmbEditData* r) {
    std::int32_t* const fields[] = {&r->kind,  &r->dataLength, &r->x,       &r->y,       &r->scale,
                                    &r->angle, &r->mirrorV,    &r->mirrorH, &r->reserved};
    for (std::int32_t* field : fields) {
        if (!in.Int32(field)) return false;
    }
    // Records longer than the fields this system knows carry nothing it reads.
    const std::uint64_t rest = std::uint64_t(recordSize - CEmbEditData::kStoredSize);
    return rest <= in.Remaining() && in.Seek(in.Position() + rest);
}

bool ReadBlob(CByteReader& in, CEmbEditData* r) {
    // Checked before the resize, so a damaged length cannot ask for more memory than the file has
    // bytes left.
    if (r->dataLength < 0 || std::uint64_t(r->dataLength) > in.Remaining()) return false;
    r->blob.resize(std::size_t(r->dataLength));
    return in.Bytes(r->blob.data(), r->blob.size());
}

}  // namespace

std::uint32_t EditChecksum(const std::vector<CEmbEditData>& records) {
    std::uint32_t sum = 0;
    for (const CEmbEditData& r : records) {
        for (std::uint8_t b : r.blob) sum += b;
    }
    return sum;
}

bool ReadEditRecordBlock(CByteReader& in, std::vector<CEmbEditData>* out, std::int32_t* flagsOut) {
    out->clear();
    *flagsOut = 0;
    std::int32_t flags, count, recordSize, checksum;
    if (!in.Int32(&flags) || !in.Int32(&count) || !in.Int32(&recordSize) || !in.Int32(&checksum)) {
        return false;
    }
    if (flags > kAllEditFlags || count < 1 || recordSize < CEmbEditData::kStoredSize) return false;
    // Both factors are positive 32-bit values here, so the 64-bit product cannot overflow.
    if (std::uint64_t(count) * std::uint64_t(recordSize) > in.Remaining()) return false;
    std::vector<CEmbEditData> records;
    try {
        records.resize(std::size_t(count));
        for (CEmbEditData& r : records) {
            if (!ReadRecord(in, recordSize, &r)) return false;
        }
        for (CEmbEditData& r : records) {
            if (!ReadBlob(in, &r)) return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (EditChecksum(records) != std::uint32_t(checksum)) return false;
    out->swap(records);
    *flagsOut = flags;
    return true;
}

void WriteEditRecordBlock(CByteWriter& out, std::int32_t flags,
                          const std::vector<CEmbEditData>& records) {
    out.Int32(flags);
    out.Int32(std::int32_t(records.size()));
    out.Int32(CEmbEditData::kStoredSize);
    out.Int32(std::int32_t(EditChecksum(records)));
    // dataLength is written as the record holds it; unless it equals blob.size(), the reader
    // splits the blobs at the wrong places.
    for (const CEmbEditData& r : records) {
        for (std::int32_t field :
             {r.kind, r.dataLength, r.x, r.y, r.scale, r.angle, r.mirrorV, r.mirrorH, r.reserved}) {
            out.Int32(field);
        }
    }
    for (const CEmbEditData& r : records) out.Bytes(r.blob.data(), r.blob.size());
}

}  // namespace tessel
