// The real disk, except for the system calls a test tells to fail, so that every error path of a
// save can be seen: a file that cannot be opened or made, a drive that fills up, a rename that
// fails, and a drive that keeps other bytes than it was given.
#pragma once

#include "files/file_system.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <memory>

namespace tessel::test {

class CFailingFileSystem : public CFileSystem {
public:
    bool failOpen = false;
    bool failCreate = false;
    // The error a refused create reports: a folder or file the user may not write.
    int createError = EACCES;
    bool failRename = false;
    // Writes fail with ENOSPC once this many bytes have been written; negative: never.
    long failWriteAfter = -1;
    // Every write succeeds but the first byte of each reaches the drive changed.
    bool garbleWrites = false;

    std::unique_ptr<CFileStream> OpenForReading(const std::filesystem::path& path) override {
        if (!failOpen) return Disk().OpenForReading(path);
        errno = EACCES;
        return nullptr;
    }
    std::unique_ptr<CFileStream> CreateBeside(const std::filesystem::path& target,
                                              std::filesystem::path* created) override {
        if (failCreate) {
            errno = createError;
            return nullptr;
        }
        auto inner = Disk().CreateBeside(target, created);
        if (!inner || (failWriteAfter < 0 && !garbleWrites)) return inner;
        return std::make_unique<CFaultyStream>(std::move(inner), failWriteAfter, garbleWrites);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!failRename) return Disk().Rename(from, to);
        errno = EIO;
        return false;
    }
    bool Remove(const std::filesystem::path& path) override { return Disk().Remove(path); }

private:
    class CFaultyStream : public CFileStream {
    public:
        CFaultyStream(std::unique_ptr<CFileStream> stream, long room, bool garble)
            : inner(std::move(stream)), left(room), garble(garble) {}
        std::size_t Read(void* b, std::size_t n) override { return inner->Read(b, n); }
        bool Write(const void* d, std::size_t n) override {
            if (left >= 0) {
                if (long(n) > left) {
                    errno = ENOSPC;
                    return false;
                }
                left -= long(n);
            }
            if (!garble || n == 0) return inner->Write(d, n);
            const unsigned char changed = static_cast<const unsigned char*>(d)[0] ^ 0x5a;
            return inner->Write(&changed, 1) &&
                   inner->Write(static_cast<const unsigned char*>(d) + 1, n - 1);
        }
        bool Seek(std::uint64_t p) override { return inner->Seek(p); }
        std::uint64_t GetPosition() const override { return inner->GetPosition(); }
        std::uint64_t GetLength() const override { return inner->GetLength(); }
        bool Flush() override { return inner->Flush(); }
        bool Close() override { return inner->Close(); }

    private:
        std::unique_ptr<CFileStream> inner;
        long left;
        bool garble;
    };
};

}  // namespace tessel::test
