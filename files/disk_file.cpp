/*
 * Moves bytes through a descriptor it owns, counting the position itself from 0, so the descriptor
 * must arrive at the start of its file. A write marks the file unflushed, a successful fsync
 * clears the mark, and Close flushes only while it is set.
 */
#include "files/disk_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {

CDiskFile::CDiskFile(int fd, CDiskSync sync) : descriptor(fd), sync(sync) {}

CDiskFile::~CDiskFile() {
    if (descriptor >= 0) ::close(descriptor);
}

std::size_t CDiskFile::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(descriptor, out + done, count - done);
        // A signal can interrupt the call before any byte moves, so it is repeated; end of file
        // and a real error both end in a short count.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    position += done;
    return done;
}

bool CDiskFile::Write(const void* data, std::size_t count) {
    unflushed = true;
    const auto* in = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(descriptor, in + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing sets no errno, so callers are given a full disk as the
            // cause.
            if (n == 0) errno = ENOSPC;
            position += done;
            return false;
        }
        done += std::size_t(n);
    }
    position += done;
    return true;
}

bool CDiskFile::Seek(std::uint64_t to) {
    if (to > std::uint64_t(INT64_MAX)) return false;
    if (::lseek(descriptor, off_t(to), SEEK_SET) < 0) return false;
    position = to;
    return true;
}

std::uint64_t CDiskFile::GetLength() const {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) return 0;
    return std::uint64_t(info.st_size);
}

bool CDiskFile::Flush() {
    // Every write() has already handed its bytes to the system.
    if (sync == CDiskSync::kToSystem) return true;
    // EINVAL means the descriptor does not support syncing, as with a pipe, and is not a failure.
    if (::fsync(descriptor) != 0 && errno != EINVAL) return false;
    unflushed = false;
    // What is read next comes from the volume, not from the copy the system still holds of it:
    // a read-back then proves the bytes reached the drive.
    const int saved = errno;
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    errno = saved;
    return true;
}

bool CDiskFile::Close() {
    if (descriptor < 0) return true;
    const bool flushed = !unflushed || Flush();
    // Runs even after a failed flush, so the descriptor is not leaked.
    const bool closed = ::close(descriptor) == 0;
    descriptor = -1;
    return flushed && closed;
}

}  // namespace tessel
