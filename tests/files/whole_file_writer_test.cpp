// Writing a whole file: reported written only when it is on the drive as given, the old file
// untouched by any failure, and the leftovers of saves that were killed removed by the next save.
#include "files/whole_file_writer.h"
#include "tests/files/file_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace tessel {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kOldBytes(700, 'o');
const std::vector<std::uint8_t> kNewBytes(5000, 'n');

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(WholeFileWrite, ReportsTheFailingStepAndLeavesTheOldFile) {
    struct tagCase {
        const char* what;
        bool failCreate;
        long failWriteAfter;
        bool garble;
        bool failRename;
        int error;
    };
    for (const tagCase& c :
         {tagCase{"written", false, -1, false, false, 0},
          {"the folder refuses a new file", true, -1, false, false, EACCES},
          {"the drive is full", false, 0, false, false, ENOSPC},
          {"the drive fills midway", false, 4096, false, false, ENOSPC},
          {"the drive keeps other bytes", false, -1, true, false, kReadBackDiffers},
          {"the rename fails", false, -1, false, true, EIO}}) {
        SCOPED_TRACE(c.what);
        const test::CTempFolder folder;
        const fs::path path = folder.path / "quilt.qsi";
        test::WriteBytes(path, kOldBytes);
        test::CFailingFileSystem disk;
        disk.failCreate = c.failCreate;
        disk.failWriteAfter = c.failWriteAfter;
        disk.garbleWrites = c.garble;
        disk.failRename = c.failRename;
        EXPECT_EQ(WriteWholeFile(path, kNewBytes, disk), c.error);
        EXPECT_EQ(test::ReadBytes(path), c.error == 0 ? kNewBytes : kOldBytes);
        EXPECT_EQ(Names(folder.path), std::set<std::string>{"quilt.qsi"});
    }
}

// The disk that leaves its files to the system to store replaces a file as the one that waits for
// the drive does: whole, in one step, with the old file's permissions, nothing left beside it.
TEST(WholeFileWrite, BothDisksReplaceTheFileWithItsPermissions) {
    for (CFileSystem* disk : {&CFileSystem::Disk(), &CFileSystem::SystemCachedDisk()}) {
        SCOPED_TRACE(disk == &CFileSystem::Disk() ? "onto the drive" : "to the system");
        const test::CTempFolder folder;
        const fs::path path = folder.path / "quilt.png";
        test::WriteBytes(path, kOldBytes);
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(WriteWholeFile(path, kNewBytes, *disk), 0);
        EXPECT_EQ(test::ReadBytes(path), kNewBytes);
        EXPECT_EQ(fs::status(path).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(Names(folder.path), std::set<std::string>{"quilt.png"});
    }
}

// A child process that begins a save into folder and is killed before it ends, as by kill -9
// or a power cut; or, with stay, one that keeps writing until the test ends it.
pid_t BeginSave(const fs::path& target, bool stay) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        fs::path temporary;
        auto file = CFileSystem::Disk().CreateBeside(target, &temporary);
        if (file) file->Write(kNewBytes.data(), kNewBytes.size());
        const char done = 'x';
        (void)!::write(ready[1], &done, 1);
        if (stay) ::pause();
        ::raise(SIGKILL);
    }
    char done = 0;
    (void)!::read(ready[0], &done, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
}

// Ends the child process when the test ends, however it ends.
struct tagChild {
    pid_t pid;
    ~tagChild() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

TEST(WholeFileWrite, NextSaveRemovesWhatKilledSavesLeft) {
    const test::CTempFolder folder;
    const fs::path path = folder.path / "quilt.qsi";
    const tagChild writing{BeginSave(folder.path / "other.qsi", true)};
    ASSERT_GT(writing.pid, 0);
    {
        const tagChild killed{BeginSave(path, false)};
        ASSERT_GT(killed.pid, 0);
    }
    // Killed and not yet collected by its parent: it writes no more either. Its own save
    // removed what the first one left.
    const tagChild zombie{BeginSave(path, false)};
    ASSERT_GT(zombie.pid, 0);
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, id_t(zombie.pid), &ended, WEXITED | WNOWAIT), 0);
    // Names that only look like ours, and the user's own hidden files, are not ours to remove.
    const std::set<std::string> others = {".notes.tmp", ".quilt.qsi.12x-3.tmp", ".quilt.qsi.-3.tmp",
                                          ".x"};
    for (const std::string& name : others) test::WriteBytes(folder.path / name, kOldBytes);
    ASSERT_EQ(Names(folder.path).size(), 2u + others.size());

    EXPECT_EQ(WriteWholeFile(path, kNewBytes), 0);
    std::set<std::string> left = Names(folder.path);
    EXPECT_EQ(left.erase("quilt.qsi"), 1u);
    for (const std::string& name : others) EXPECT_EQ(left.erase(name), 1u) << name;
    // Only the save still running keeps its file.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->rfind(".other.qsi." + std::to_string(writing.pid) + "-", 0), 0u);
}

}  // namespace
}  // namespace tessel
