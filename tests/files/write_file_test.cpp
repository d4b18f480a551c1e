// Saving to disk: the new file takes the old one's place only after a complete write, whatever
// system call fails on the way.
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "tests/files/file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

namespace fs = std::filesystem;

// Ten bytes that are no design. The tests only ask whether they are still there after a save.
const std::vector<std::uint8_t> kOldBytes = {'o', 'l', 'd', ' ', 'l', 'a', 'y', 'o', 'u', 't'};

// The reference for a save to disk: the same design and elements written to memory, with no design
// information and the clock stopped at the same time.
std::vector<std::uint8_t> ExpectedBytes(std::int32_t type, const CEmbData& design,
                                        const CEmbTesselFile::ElementList& elements) {
    const test::CFixedClock clock;
    CEmbTesselFile file;
    file.SetFileType(type);
    file.SetClock(&clock);
    CMemoryFile out;
    EXPECT_TRUE(file.Write(&out, &design, &elements, nullptr, false));
    return out.TakeBytes();
}

// Counts hidden names too, since directory_iterator skips only "." and "..". A temporary file left
// by a save therefore raises the count. Subfolders count as one entry and are not entered.
std::size_t EntriesIn(const fs::path& folder) {
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(DesignFileSave, WritesTheSameBytesAsToMemoryAndReadsBack) {
    const test::CTempFolder folder;
    const test::CFixedClock clock;
    auto design = test::MakeDesign(3, 101);
    CEmbTesselFile::ElementList elements;
    elements.push_back(design->Clone());
    // No type is set here: WriteFile and ReadFile take it from the extension, in either case.
    for (const char* name : {"a.qst", "b.QST+", "c.qsi", "d.tly"}) {
        SCOPED_TRACE(name);
        const fs::path path = folder.path / name;
        CEmbTesselFile file;
        file.SetClock(&clock);
        ASSERT_TRUE(file.WriteFile(path, design.get(), &elements, nullptr, false));
        EXPECT_EQ(test::ReadBytes(path),
                  ExpectedBytes(CEmbFile::GetFileType(name), *design, elements));
        CEmbFile reader;
        CEmbData out;
        EXPECT_TRUE(reader.ReadFile(path, &out));
        EXPECT_EQ(out.GetRecordCount(), 101);
    }
    // One entry for each of the four names, so no save left a temporary file beside its result.
    EXPECT_EQ(EntriesIn(folder.path), 4u);
}

TEST(DesignFileSave, FailedSaveLeavesTheOldFileAndNoLeftovers) {
    auto design = test::MakeDesign(2, 400);
    CEmbTesselFile::ElementList elements;
    elements.push_back(design->Clone());
    struct tagCase {
        const char* what;
        bool failCreate;
        long failWriteAfter;
        bool failRename;
    };
    // -1 means that writes do not fail, 0 that the first one does, and other numbers are a limit
    // in bytes. At two bytes each, the 400 records take 800 bytes, so a limit of 300 is reached
    // before the stitches are complete.
    for (const tagCase& c : {tagCase{"the new file cannot be made", true, -1, false},
                             {"the first write fails", false, 0, false},
                             {"the disk fills inside the stitches", false, 300, false},
                             {"the disk fills inside the edit records", false, 1000, false},
                             {"the rename fails", false, -1, true}}) {
        SCOPED_TRACE(c.what);
        // Made anew for each case. Its path depends only on the process and the test, so a second
        // folder alive in the same test would empty the first.
        const test::CTempFolder folder;
        const fs::path path = folder.path / "layout.tly";
        test::WriteBytes(path, kOldBytes);
        // Declared before the file object, which is given its address, so that it is destroyed
        // after it.
        test::CFailingFileSystem disk;
        disk.failCreate = c.failCreate;
        disk.failWriteAfter = c.failWriteAfter;
        disk.failRename = c.failRename;
        CEmbTesselFile file;
        file.SetFileSystem(&disk);
        EXPECT_FALSE(file.WriteFile(path, design.get(), &elements, nullptr, false));
        EXPECT_EQ(test::ReadBytes(path), kOldBytes);
        EXPECT_EQ(EntriesIn(folder.path), 1u);
    }
}

TEST(DesignFileSave, RefusesWithoutTouchingTheDisk) {
    const test::CTempFolder folder;
    auto design = test::MakeDesign(1, 10);
    // Has no layers or records and was never analysed, so it must be refused before a file is
    // made.
    CEmbData unanalysed;
    CEmbTesselFile file;
    EXPECT_FALSE(file.WriteFile(folder.path / "layout.txt", design.get(), nullptr, nullptr, false));
    EXPECT_FALSE(file.WriteFile(folder.path / "layout.tly", &unanalysed, nullptr, nullptr, false));
    EXPECT_FALSE(file.WriteFile(folder.path / "layout.tly", nullptr, nullptr, nullptr, false));
    // The parent folder does not exist and must not be created on the way. The count of 0 below
    // covers that too.
    EXPECT_FALSE(file.WriteFile(folder.path / "missing" / "layout.tly", design.get(), nullptr,
                                nullptr, false));
    EXPECT_EQ(EntriesIn(folder.path), 0u);
}

TEST(DesignFileSave, ReplacingKeepsPermissionsAndWritesThroughLinks) {
    const test::CTempFolder folder;
    auto design = test::MakeDesign(1, 10);
    const fs::path real = folder.path / "real.qsi";
    // The mode is set by hand after this, because the one a new file gets depends on the umask.
    // 0640 is unlike the usual 0644, so a replacement with default permissions would be noticed.
    test::WriteBytes(real, kOldBytes);
    ::chmod(real.c_str(), 0640);
    const fs::path link = folder.path / "link.qsi";
    fs::create_symlink(real, link);
    CEmbTesselFile file;
    ASSERT_TRUE(file.WriteFile(link, design.get(), nullptr, nullptr, false));
    // A rename onto the link's own name would put a plain file in its place and leave real.qsi as
    // it was. The save must resolve the link first and replace its target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(test::ReadBytes(real), kOldBytes);
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(DesignFileSave, AFileTheUserMayNotWriteIsNotReplaced) {
    const test::CTempFolder folder;
    auto design = test::MakeDesign(1, 10);
    const fs::path path = folder.path / "locked.tly";
    test::WriteBytes(path, kOldBytes);
    ::chmod(path.c_str(), 0444);
    // The superuser may write every file; the disk refuses as it refuses a plain user.
    test::CFailingFileSystem disk;
    disk.failCreate = true;
    disk.createError = EACCES;
    CEmbTesselFile file;
    file.SetFileSystem(&disk);
    EXPECT_FALSE(file.WriteFile(path, design.get(), nullptr, nullptr, false));
    EXPECT_EQ(test::ReadBytes(path), kOldBytes);
    EXPECT_EQ(EntriesIn(folder.path), 1u);
}

TEST(DesignFileSave, ReadFileReportsAFileThatCannotBeOpened) {
    const test::CTempFolder folder;
    CEmbFile reader;
    CEmbData out;
    EXPECT_FALSE(reader.ReadFile(folder.path / "absent.qst", &out));
    EXPECT_EQ(reader.lastError, CEmbFile::kNotOpened);
    // On POSIX a folder can be opened for reading, so a successful open alone does not make it a
    // file. It has to be reported like one that is absent.
    EXPECT_FALSE(reader.ReadFile(folder.path, &out));
    EXPECT_EQ(reader.lastError, CEmbFile::kNotOpened);

    const fs::path path = folder.path / "a.qst";
    test::WriteBytes(path, kOldBytes);
    test::CFailingFileSystem disk;
    // The file exists this time and only the disk refuses, which shows that ReadFile goes through
    // the file system it was given.
    disk.failOpen = true;
    reader.SetFileSystem(&disk);
    EXPECT_FALSE(reader.ReadFile(path, &out));
    EXPECT_EQ(reader.lastError, CEmbFile::kNotOpened);
}

TEST(MemoryFile, GrowsInWholeStepsAndFillsGapsWithZeros) {
    CMemoryFile file;
    const std::uint8_t byte = 7;
    ASSERT_TRUE(file.Write(&byte, 1));
    // One byte already takes a whole step of kGrowBytes, so capacity and length are different
    // things.
    EXPECT_EQ(file.Capacity(), CMemoryFile::kGrowBytes);
    // Seeking beyond the end is allowed. The write that follows makes the length 5000 + 1 = 5001,
    // and the bytes from 1 to 4999 must read as zero.
    ASSERT_TRUE(file.Seek(5000));
    ASSERT_TRUE(file.Write(&byte, 1));
    EXPECT_EQ(file.GetLength(), 5001u);
    EXPECT_EQ(file.Capacity() % CMemoryFile::kGrowBytes, 0u);
    EXPECT_GE(file.Capacity(), 5001u);
    EXPECT_EQ(file.Data()[4999], 0);

    file.Seek(4998);
    std::uint8_t back[8] = {};
    // Eight bytes are asked for, but only 4998, 4999 and 5000 are left. A short read returns what
    // there is, with the 7 in the third place, and the next read at the end returns 0.
    EXPECT_EQ(file.Read(back, sizeof back), 3u);
    EXPECT_EQ(back[2], 7);
    EXPECT_EQ(file.Read(back, 1), 0u);

    // Built over the caller's memory, the file can only be read: a write is refused and the length
    // stays at the 8 bytes given.
    CMemoryFile borrowed(back, sizeof back);
    EXPECT_FALSE(borrowed.Write(&byte, 1));
    EXPECT_EQ(borrowed.GetLength(), sizeof back);
}

}  // namespace
}  // namespace tessel
