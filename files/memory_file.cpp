/*
 * Serves reads and writes from one shared position, over the caller's block when the attached
 * pointer is set and over its own vector otherwise. Seek accepts a position past the end: Read
 * then returns 0, and Write fills the gap with zeros.
 */
#include "files/memory_file.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tessel {

CMemoryFile::CMemoryFile(const void* data, std::size_t size)
    : attached(static_cast<const std::uint8_t*>(data)), length(size) {}

std::size_t CMemoryFile::Read(void* buffer, std::size_t count) {
    if (position >= length) return 0;
    const std::size_t n = std::min<std::uint64_t>(count, length - position);
    if (n == 0) return 0;
    std::memcpy(buffer, Data() + position, n);
    position += n;
    return n;
}

bool CMemoryFile::Reserve(std::size_t needed) {
    if (needed <= bytes.capacity()) return true;
    // Whole steps of kGrowBytes, but at least half as much again, so that building a large
    // image copies it only a few times.
    const std::size_t wanted = std::max(needed, bytes.capacity() + bytes.capacity() / 2);
    // With a capacity of 1024 and 1030 bytes needed, wanted is 1536, which rounds up to 2 steps or
    // 2048 bytes.
    const std::size_t steps = wanted / kGrowBytes + (wanted % kGrowBytes != 0);
    try {
        bytes.reserve(steps * kGrowBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool CMemoryFile::Write(const void* data, std::size_t count) {
    if (attached) return false;
    if (count == 0) return true;
    // Testing position first keeps the subtraction from wrapping; together the two tests keep end
    // from overflowing.
    if (position > bytes.max_size() || count > bytes.max_size() - position) return false;
    const std::size_t end = std::size_t(position) + count;
    if (!Reserve(end)) return false;
    if (end > bytes.size()) bytes.resize(end);
    std::memcpy(bytes.data() + position, data, count);
    position = end;
    length = bytes.size();
    return true;
}

bool CMemoryFile::Seek(std::uint64_t to) {
    position = to;
    return true;
}

std::vector<std::uint8_t> CMemoryFile::TakeBytes() {
    std::vector<std::uint8_t> out;
    if (attached) {
        // The attached block stays the caller's, so it is copied; own bytes are swapped out
        // without a copy.
        out.assign(attached, attached + length);
    } else {
        out.swap(bytes);
    }
    attached = nullptr;
    length = 0;
    position = 0;
    return out;
}

}  // namespace tessel
