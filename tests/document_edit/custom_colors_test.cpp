/*
 * Checks the file of custom colours and the list that edits it. The file is a four-byte count
 * followed by 40-byte records, and small helpers build those bytes by hand, so that the writer can
 * be checked independently of the reader. The first tests cover the path, the layout, damaged
 * input and failed writes. The later ones go through CCustomColorList, which writes the file on
 * each change, and look at the result on disk. The files lie in a temporary folder, and
 * CFailingFileSystem makes a chosen step of a write fail.
 */
#include "document/custom_colors/custom_color_file.h"
#include "document/custom_colors/custom_color_list.h"

#include "colour/color_name.h"
#include "tests/colour/temp_folder.h"
#include "tests/support/failing_file_system.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace tessel {
namespace {

using testing::TempFolder;

// Opened as binary so that no platform translates line ends, since the tests compare byte for
// byte. A missing file reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the low byte first whatever the byte order of the host: 0x01020304 becomes 04 03 02 01.
std::string Int32Bytes(std::uint32_t v) {
    return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

// Green, blue and brand are fixed, so the tests tell colours apart by red, thread number and name.
// The brand is not 0, which later shows that Modify keeps it.
tagColorData Colour(std::uint8_t red, std::int32_t threadNumber, std::string_view name) {
    tagColorData c;
    c.red = red;
    c.green = 2;
    c.blue = 3;
    c.brand = 4;
    c.threadNumber = threadNumber;
    SetColorName(c, name);
    return c;
}

// The whole name array goes into the record, including the bytes behind the end of the name, so
// those count in the comparison too.
std::string RecordBytes(const tagColorData& c) {
    std::string out{char(c.red), char(c.green), char(c.blue), char(c.brand)};
    out += Int32Bytes(std::uint32_t(c.threadNumber));
    out.append(c.name, sizeof c.name);
    return out;
}

// Counts what lies directly in the folder, to find temporary files left behind. The folder has to
// exist, or the iterator throws.
int EntryCount(const std::filesystem::path& folder) {
    return int(std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator()));
}

TEST(CustomColorFile, LiesInTheFolderOfTheMachinesSiblingProgram) {
    const std::filesystem::path docs = "/home/q/Documents";
    for (int type : {5, 6, 7, 10}) {
        EXPECT_EQ(CustomColorFilePath(docs, type), docs / "StitchDesk" / "UserDef.clr") << type;
    }
    // 0 is handled like 1 and 3 and still gives a complete path.
    for (int type : {1, 3, 0}) {
        EXPECT_EQ(CustomColorFilePath(docs, type), docs / "Hoopworks" / "UserDef.clr") << type;
    }
}

TEST(CustomColorFile, WritesTheCountAndRecordsByteForByteAndReadsThemBack) {
    TempFolder folder;
    const auto path = folder.path() / "Hoopworks" / "UserDef.clr";
    // -1 must come out as four 0xff bytes, and the four different bytes of 0x01020304 would reveal
    // a wrong byte order.
    const std::vector<tagColorData> colors{Colour(250, -1, "Sky"), Colour(1, 0x01020304, "Moss")};
    ASSERT_EQ(WriteCustomColors(path, colors), 0) << "the missing folder is created";
    EXPECT_EQ(ReadBytes(path), Int32Bytes(2) + RecordBytes(colors[0]) + RecordBytes(colors[1]));
    std::vector<tagColorData> read;
    EXPECT_TRUE(ReadCustomColors(path, &read));
    EXPECT_EQ(read, colors);
    EXPECT_EQ(EntryCount(path.parent_path()), 1) << "no temporary file is left";
}

TEST(CustomColorFile, DamagedFilesReadAsTheirWholeColoursOnly) {
    const std::string first = RecordBytes(Colour(10, -1, "One"));
    const std::string second = RecordBytes(Colour(20, -1, "Two"));
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t colors;
    };
    // The count is only an upper bound on what is read. With a count of 3, two whole records and
    // two stray bytes give two colours. A count above 80 is not cut down to 80 but discards the
    // file's colours altogether.
    const std::array cases{
        Case{"empty file", "", 0},
        Case{"count cut short", "\x02\x00", 0},
        Case{"count above 80", Int32Bytes(81) + first, 0},
        Case{"count of four billion", Int32Bytes(0xffffffffu) + first, 0},
        Case{"third of three records cut short", Int32Bytes(3) + first + second + "\x05\x06", 2},
        Case{"fewer records than the count", Int32Bytes(3) + first, 1},
        Case{"exactly 80",
             Int32Bytes(80) +
                 [&] {
                     // 80 is the highest count accepted, so all 80 records of 40 bytes have to
                     // come back.
                     std::string all;
                     for (int i = 0; i < 80; ++i) all += first;
                     return all;
                 }(),
             80},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector starts with an old entry so that a reader that only appended would be
        // noticed: its red is 1, while the first record read has 10.
        std::vector<tagColorData> read{Colour(1, 1, "stale")};
        // Damage is not reported as a failure. The result is true for each of these files and
        // false for the missing one below, which empties the vector as well.
        EXPECT_TRUE(ReadCustomColors(folder.Write("UserDef.clr", c.bytes), &read));
        EXPECT_EQ(read.size(), c.colors);
        if (!read.empty()) {
            EXPECT_EQ(read[0].red, 10);
        }
    }
    std::vector<tagColorData> read{Colour(1, 1, "stale")};
    EXPECT_FALSE(ReadCustomColors(folder.path() / "missing.clr", &read));
    EXPECT_TRUE(read.empty());
}

TEST(CustomColorFile, AFailedWriteLeavesTheOldColoursAndNoTemporaryFile) {
    TempFolder folder;
    const auto path = folder.path() / "UserDef.clr";
    ASSERT_EQ(WriteCustomColors(path, {Colour(7, -1, "Old")}), 0);
    const std::string before = ReadBytes(path);
    const std::vector<tagColorData> next{Colour(8, -1, "New"), Colour(9, -1, "Newer")};

    struct Case {
        const char* what;
        void (*arrange)(test::CFailingFileSystem&);
    };
    // One case for each stage of a write. 44 is the count of 4 bytes plus one record of 40, so the
    // first colour still goes through and the second fails.
    const std::array cases{
        Case{"create", [](test::CFailingFileSystem& fs) { fs.failCreate = true; }},
        Case{"count", [](test::CFailingFileSystem& fs) { fs.failWriteAfter = 0; }},
        Case{"second record", [](test::CFailingFileSystem& fs) { fs.failWriteAfter = 44; }},
        Case{"rename", [](test::CFailingFileSystem& fs) { fs.failRename = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::CFailingFileSystem fs;
        c.arrange(fs);
        // The old bytes survive even a failure in mid-record because the new contents go to a
        // temporary file, which takes over the name only at the rename. The single entry shows
        // that it is removed on failure.
        EXPECT_EQ(WriteCustomColors(path, next, fs), -1);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(EntryCount(folder.path()), 1);
    }
}

TEST(CustomColorList, EveryChangeIsInTheFileAtOnce) {
    TempFolder folder;
    const auto path = folder.path() / "StitchDesk" / "UserDef.clr";
    CCustomColorList list(path);
    // Neither the folder nor the file exists yet. The list is empty but usable, and the first Add
    // creates both.
    EXPECT_FALSE(list.Load());
    EXPECT_EQ(list.Count(), 0);

    // The three names test trimming, the cut from 35 to 30 bytes, and the conversion of a two-byte
    // UTF-8 letter into one byte.
    ASSERT_TRUE(list.Add(255, 0, 0, "  Poppy red  "));
    ASSERT_TRUE(list.Add(0, 0, 255, std::string(35, 'b')));
    ASSERT_TRUE(list.Add(0, 255, 0, "Gr\xc3\xbcn"));
    EXPECT_EQ(ColorNameBytes(list.Colors()[0]), "Poppy red");
    EXPECT_EQ(ColorNameBytes(list.Colors()[1]), std::string(30, 'b'));
    EXPECT_EQ(ColorNameBytes(list.Colors()[2]), "Gr\xfcn") << "stored in single-byte text";
    EXPECT_EQ(list.Colors()[0].brand, 0);
    EXPECT_EQ(list.Colors()[0].threadNumber, -1);

    list.Delete(1);
    // A second list on the same path knows only what is on disk, so equal colours prove that the
    // deletion was written.
    CCustomColorList reread(path);
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.Colors(), list.Colors());
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Colors()[1].green, 255) << "later colours move up";

    // Colours made by Add have brand 0 and thread number -1, so they could not show whether Modify
    // keeps these fields. This one is written past the list, and Load then replaces the two
    // colours held before.
    std::vector<tagColorData> charted{Colour(1, 1234, "Charted")};
    ASSERT_EQ(WriteCustomColors(path, charted), 0);
    ASSERT_TRUE(reread.Load());
    ASSERT_TRUE(reread.Modify(0, 9, 8, 7, "Renamed"));
    std::vector<tagColorData> onDisk;
    ASSERT_TRUE(ReadCustomColors(path, &onDisk));
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].red, 9);
    EXPECT_EQ(onDisk[0].brand, 4) << "brand and thread number stay";
    EXPECT_EQ(onDisk[0].threadNumber, 1234);
    EXPECT_EQ(ColorNameBytes(onDisk[0]), "Renamed");
    // Index 1 is one past the end of a list with one colour. Indexes outside the list are refused
    // at both ends.
    EXPECT_FALSE(reread.Modify(1, 0, 0, 0, "none"));
    EXPECT_FALSE(reread.Delete(-1));
}

TEST(CustomColorList, HoldsAtMostEightyAndStartsAfreshFromAnOverfullFile) {
    TempFolder folder;
    const auto path = folder.Write("UserDef.clr", Int32Bytes(81));
    CCustomColorList list(path);
    EXPECT_TRUE(list.Load());
    EXPECT_EQ(list.Count(), 0);
    ASSERT_TRUE(list.Add(1, 2, 3, "First"));
    EXPECT_EQ(ReadBytes(path).substr(0, 4), Int32Bytes(1));

    // Starts at 1 because "First" is already in the list, so 79 more make it full.
    for (int i = 1; i < kMaxCustomColors; ++i) ASSERT_TRUE(list.Add(1, 2, 3, "More"));
    EXPECT_FALSE(list.CanAdd());
    EXPECT_FALSE(list.Add(1, 2, 3, "One too many"));
    EXPECT_EQ(ReadBytes(path).size(), 4u + 80u * 40u);
}

TEST(CustomColorList, AFailedWriteKeepsTheListAndIsRecorded) {
    TempFolder folder;
    test::CFailingFileSystem fs;
    fs.failRename = true;
    // The list keeps using this same object, as the later change to failRename takes effect, so
    // the file system has to outlive the list.
    CCustomColorList list(folder.path() / "UserDef.clr", fs);
    // The result of Add says that the colour is in the list, not that it is on disk. Whether the
    // write worked is found in lastWriteResult, which goes back to 0 with the next write that
    // succeeds.
    EXPECT_TRUE(list.Add(1, 2, 3, "Kept"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.lastWriteResult, -1);
    fs.failRename = false;
    EXPECT_TRUE(list.Add(1, 2, 3, "Both"));
    EXPECT_EQ(list.lastWriteResult, 0);
}

}  // namespace
}  // namespace tessel
