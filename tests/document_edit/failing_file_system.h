// A disk that fails the chosen system call, so that tests can see each error path of a save.
#pragma once

#include "files/file_system.h"

#include <filesystem>
#include <memory>

namespace tessel::test {

// Forwards to Disk() unless one of the switches is set, so a test can break a single step of a
// save while the other steps run normally. Set failWriteAfter before the file is created, because
// only CreateBeside reads it.
class CFailingFileSystem : public CFileSystem {
public:
    bool failCreate = false;
    // Writes succeed until this many bytes have gone out; negative never fails.
    long failWriteAfter = -1;
    bool failRename = false;

    std::unique_ptr<CFileStream> OpenForReading(const std::filesystem::path& path) override {
        return Disk().OpenForReading(path);
    }
    std::unique_ptr<CFileStream> CreateBeside(const std::filesystem::path& target,
                                              std::filesystem::path* created) override {
        // Fails before the disk is touched: no file appears and created is not filled in.
        if (failCreate) return nullptr;
        auto file = Disk().CreateBeside(target, created);
        if (!file || failWriteAfter < 0) return file;
        // A negative value has already returned above; converted to std::size_t it would become a
        // huge limit.
        return std::make_unique<CShortWriteFile>(std::move(file), std::size_t(failWriteAfter));
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !failRename && Disk().Rename(from, to);
    }
    bool Remove(const std::filesystem::path& path) override { return Disk().Remove(path); }

private:
    class CShortWriteFile : public CFileStream {
    public:
        CShortWriteFile(std::unique_ptr<CFileStream> inner, std::size_t room)
            : inner(std::move(inner)), room(room) {}
        std::size_t Read(void* buffer, std::size_t count) override {
            return inner->Read(buffer, count);
        }
        bool Write(const void* data, std::size_t count) override {
            // A write that does not fit is refused whole and uses up nothing: with 10 bytes of
            // room, writing 8 succeeds, 3 then fails, and 2 would still go through.
            if (count > room) return false;
            room -= count;
            return inner->Write(data, count);
        }
        bool Seek(std::uint64_t position) override { return inner->Seek(position); }
        std::uint64_t GetPosition() const override { return inner->GetPosition(); }
        std::uint64_t GetLength() const override { return inner->GetLength(); }
        bool Flush() override { return inner->Flush(); }
        bool Close() override { return inner->Close(); }

    private:
        std::unique_ptr<CFileStream> inner;
        std::size_t room;
    };
};

}  // namespace tessel::test
