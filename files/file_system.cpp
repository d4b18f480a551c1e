#include "files/file_system.h"

#include "files/disk_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

// A save writes ".<name>.<process id>-<number>.tmp" beside its target. The process id in the
// name tells, after a crash or a kill, that no writer owns the file any longer.
std::string TemporaryName(const std::filesystem::path& target, unsigned number) {
    return "." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
           std::to_string(number) + ".tmp";
}

// The process id of a name TemporaryName made, or 0 for any other name.
pid_t WriterOf(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 8 || name[0] != '.' || !name.ends_with(kEnd)) return 0;
    name.remove_suffix(kEnd.size());
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || dash + 1 == name.size()) return 0;
    for (const char c : name.substr(dash + 1)) {
        if (c < '0' || c > '9') return 0;
    }
    const std::size_t dot = name.rfind('.', dash);
    // The name of the target itself comes between the leading '.' and this one.
    if (dot == std::string_view::npos || dot < 2) return 0;
    pid_t writer = 0;
    const std::string_view digits = name.substr(dot + 1, dash - dot - 1);
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || writer <= 0)
        return 0;
    return writer;
}

// A process that has ended, or has been killed and not yet collected by its parent, never
// writes again.
bool WriterIsGone(pid_t writer) {
    if (::kill(writer, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(writer) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // "<pid> (<name>) <state> ...": the name may hold anything, so the state follows the last ')'.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// Removes the temporary files in folder that saves of this program left when they were killed:
// their writer process is gone, so nothing will ever finish or remove them.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const pid_t writer = WriterOf(entries->path().filename().native());
        if (writer == 0 || writer == ::getpid()) continue;
        if (!WriterIsGone(writer)) continue;
        std::error_code ignored;
        if (entries->is_regular_file(ignored) && !entries->is_symlink(ignored))
            std::filesystem::remove(entries->path(), ignored);
    }
}

// A new name in the folder survives a pulled drive or a power cut only once the folder is
// synced.
bool SyncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

class CDiskFileSystem : public CFileSystem {
public:
    explicit CDiskFileSystem(CDiskSync sync) : sync(sync) {}

    std::unique_ptr<CFileStream> OpenForReading(const std::filesystem::path& path) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat info {};
        // A folder opens for reading but has no bytes to give.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            errno = EISDIR;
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
        const std::filesystem::path folder = target.parent_path();
        RemoveAbandonedTemporaries(folder);
        static std::atomic<unsigned> counter{std::random_device{}()};
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = TemporaryName(target, counter++);
            const std::filesystem::path candidate =
                folder.empty() ? std::filesystem::path(name) : folder / name;
            // 0666 lets the user's umask decide, as for any file the user creates. Read access
            // lets the writer read back what reached the drive.
            const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return nullptr;
            }
            struct stat old {};
            if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
                ::fchmod(fd, old.st_mode & 07777);
            }
            *created = candidate;
            return std::make_unique<CDiskFile>(fd, sync);
        }
        return nullptr;
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 &&
               (sync == CDiskSync::kToSystem || SyncFolderOf(to));
    }

    bool Remove(const std::filesystem::path& path) override { return ::unlink(path.c_str()) == 0; }

private:
    CDiskSync sync;
};

}  // namespace

CFileSystem& CFileSystem::Disk() {
    static CDiskFileSystem disk(CDiskSync::kToDrive);
    return disk;
}

CFileSystem& CFileSystem::SystemCachedDisk() {
    static CDiskFileSystem disk(CDiskSync::kToSystem);
    return disk;
}

}  // namespace tessel
