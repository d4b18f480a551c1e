#include "files/file_system.h"

#include "files/disk_file.h"

#include <atomic>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

class CDiskFileSystem : public CFileSystem {
public:
    std::unique_ptr<CFileStream> OpenForReading(const std::filesystem::path& path) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat info {};
        // A folder opens for reading but has no bytes to give.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<CDiskFile>(fd);
    }

    std::unique_ptr<CFileStream> CreateBeside(const std::filesystem::path& target,
                                              std::filesystem::path* created) override {
        // Replacing by rename needs no write access to the old file; a save over a file the user
        // may not write must still fail.
        if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
            return nullptr;
        }
        static std::atomic<unsigned> counter{std::random_device{}()};
        const std::filesystem::path folder = target.parent_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name(".");
            name += target.filename().string();
            name += '.';
            name += std::to_string(::getpid());
            name += '-';
            name += std::to_string(counter++);
            name += ".tmp";
            const std::filesystem::path candidate =
                folder.empty() ? std::filesystem::path(name) : folder / name;
            // 0666 lets the user's umask decide, as for any file the user creates.
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return nullptr;
            }
            struct stat old {};
            if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
                ::fchmod(fd, old.st_mode & 07777);
            }
            *created = candidate;
            return std::make_unique<CDiskFile>(fd);
        }
        return nullptr;
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool Remove(const std::filesystem::path& path) override { return ::unlink(path.c_str()) == 0; }
};

}  // namespace

CFileSystem& CFileSystem::Disk() {
    static CDiskFileSystem disk;
    return disk;
}

}  // namespace tessel
