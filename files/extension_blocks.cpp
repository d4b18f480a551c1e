/*
 * Reads and writes the blocks around the stitches, with each reader taking the fields in the order
 * its writer puts them. Tagged blocks are checked by their tag before anything else is used; the
 * design information record has no tag and is only checked for being complete. The picture reader
 * takes in its payload itself, while the enhance reader leaves payloads to its callback and keeps
 * charge of the position.
 */
#include "files/extension_blocks.h"

#include <cstring>
#include <new>

namespace tessel {
namespace {

constexpr char kCorvelTag[8] = {'C', 'O', 'R', 'V', 'E', 'L', 0, 0};
// No terminator here: the eighth byte of the block is the entry count.
constexpr char kEnhanceTag[7] = {'E', 'N', 'H', 'A', 'N', 'C', 'E'};
constexpr char kPictureTag[4] = {'Q', 'S', 'I', 0};

}  // namespace

bool ReadCorvelExtension(CByteReader& in, tagCorvelExtension* out) {
    char tag[8];
    *out = {};
    if (!in.Bytes(tag, sizeof tag)) return false;
    if (std::memcmp(tag, kCorvelTag, sizeof tag) != 0) return true;
    // Filled apart from out, so that a block cut after the version leaves out zeroed, not half
    // filled.
    tagCorvelExtension read;
    if (!in.Int32(&read.version) || !in.Int32(&read.editRecordOffset)) return false;
    *out = read;
    return true;
}

void WriteCorvelExtension(CByteWriter& out, std::int32_t editRecordOffset) {
    out.Bytes(kCorvelTag, sizeof kCorvelTag);
    out.Int32(1);
    out.Int32(editRecordOffset);
}

bool ReadEnhanceBlock(CByteReader& in, const std::function<bool(const tagEnhanceEntry&)>& handle) {
    std::uint8_t tag[8];
    if (!in.Bytes(tag, sizeof tag) || std::memcmp(tag, kEnhanceTag, sizeof kEnhanceTag) != 0) {
        return false;
    }
    std::vector<tagEnhanceEntry> entries(tag[7]);
    // All entries come before the first payload, so the whole table is read before any payload is
    // handled.
    for (tagEnhanceEntry& e : entries) {
        if (!in.Int32(&e.kind) || !in.Int32(&e.length)) return false;
    }
    for (const tagEnhanceEntry& e : entries) {
        // The next payload is found from this start and the recorded length, so handle may read
        // less or more than its share. With a start of 100 and a length of 24, the next begins at
        // 124 either way.
        const std::uint64_t start = in.Position();
        if (!handle(e)) return false;
        // A payload that claims to reach beyond the end leaves nothing after it to read.
        if (e.length < 0 || start + std::uint64_t(e.length) > in.Length()) break;
        in.Seek(start + std::uint64_t(e.length));
    }
    return true;
}

void WriteEnhanceEntries(CByteWriter& out, const std::vector<tagEnhanceEntry>& entries) {
    out.Bytes(kEnhanceTag, sizeof kEnhanceTag);
    const std::uint8_t count = std::uint8_t(entries.size());
    out.Bytes(&count, 1);
    for (const tagEnhanceEntry& e : entries) {
        out.Int32(e.kind);
        out.Int32(e.length);
    }
}

bool ReadDesignInfoRecord(CByteReader& in, tagDesignInfo* out) {
    tagDesignInfo r;
    // The chain runs left to right and stops at the first short read, so its order is the file
    // layout.
    if (!in.Int32(&r.acrossPercent) || !in.Int32(&r.downPercent) || !in.Int32(&r.acrossCount) ||
        !in.Int32(&r.downCount) || !in.Int32(&r.infoFlag) || !in.Double(&r.overallWidth) ||
        !in.Double(&r.overallHeight) || !in.Double(&r.acrossUnitSize) ||
        !in.Double(&r.downUnitSize)) {
        return false;
    }
    *out = r;
    return true;
}

void WriteDesignInfoRecord(CByteWriter& out, const tagDesignInfo& info) {
    out.Int32(info.acrossPercent);
    out.Int32(info.downPercent);
    out.Int32(info.acrossCount);
    out.Int32(info.downCount);
    out.Int32(info.infoFlag);
    out.Double(info.overallWidth);
    out.Double(info.overallHeight);
    out.Double(info.acrossUnitSize);
    out.Double(info.downUnitSize);
}

bool ReadPictureBlock(CByteReader& in, std::int32_t values[2], std::vector<std::uint8_t>* data) {
    char tag[4];
    std::int32_t size, first, second;
    if (!in.Bytes(tag, sizeof tag) || std::memcmp(tag, kPictureTag, sizeof tag) != 0 ||
        !in.Int32(&size) || !in.Int32(&first) || !in.Int32(&second)) {
        return false;
    }
    // Checked before the allocation, so that a damaged size cannot ask for more memory than the
    // file has bytes left.
    if (size < 0 || std::uint64_t(size) > in.Remaining()) return false;
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(std::size_t(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!in.Bytes(bytes.data(), bytes.size())) return false;
    values[0] = first;
    values[1] = second;
    // Swapped in only after the last step that can fail.
    data->swap(bytes);
    return true;
}

std::int64_t WritePictureBlock(CByteWriter& out, const std::int32_t values[2],
                               const std::vector<std::uint8_t>& data) {
    // 5 bytes need 3 more; for 8 bytes the outer remainder turns 4 into 0.
    const std::size_t padding = (4 - data.size() % 4) % 4;
    out.Bytes(kPictureTag, sizeof kPictureTag);
    // The recorded size leaves out the padding, so ReadPictureBlock stops right after the data.
    out.Int32(std::int32_t(data.size()));
    out.Int32(values[0]);
    out.Int32(values[1]);
    out.Bytes(data.data(), data.size());
    out.Zeros(padding);
    // The tag and three integers take 16 bytes; 5 bytes of data then give 16 + 5 + 3 = 24.
    return 16 + std::int64_t(data.size() + padding);
}

}  // namespace tessel
