/*
 * Writes to a temporary file beside the target, flushes it, compares it with the source, closes it
 * and renames it over the target. The first step that fails sets the result, and later failures do
 * not replace it. After a failure the temporary file is removed.
 */
#include "files/whole_file_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace tessel {
namespace {

// The error of the call that just failed; a stand-in file system that sets none still fails.
int LastError() { return errno != 0 ? errno : EIO; }

bool ReadsBackAs(CFileStream& file, std::span<const std::uint8_t> bytes) {
    if (!file.Seek(0) || file.GetLength() != bytes.size()) return false;
    // Compared in pieces of 16 KiB: 20000 bytes take reads of 16384 and 3616.
    std::array<std::uint8_t, 16 * 1024> chunk;
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t want = std::min(chunk.size(), bytes.size() - done);
        if (file.Read(chunk.data(), want) != want ||
            !std::equal(chunk.begin(), chunk.begin() + std::ptrdiff_t(want),
                        bytes.begin() + std::ptrdiff_t(done)))
            return false;
        done += want;
    }
    return true;
}

}  // namespace

int WriteWholeFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                   CFileSystem& files) {
    // Cleared here and again before the later steps, so that an old value is not reported as their
    // error.
    errno = 0;
    std::filesystem::path temporary;
    std::unique_ptr<CFileStream> file = files.CreateBeside(target, &temporary);
    if (!file) return LastError();
    int error = 0;
    if (!file->Write(bytes.data(), bytes.size()) || !file->Flush()) {
        error = LastError();
    } else if (!ReadsBackAs(*file, bytes)) {
        error = kReadBackDiffers;
    }
    errno = 0;
    // Closed even after an earlier error, and before the rename.
    if (!file->Close() && error == 0) error = LastError();
    file.reset();
    errno = 0;
    if (error == 0 && !files.Rename(temporary, target)) error = LastError();
    if (error != 0) files.Remove(temporary);
    return error;
}

}  // namespace tessel
