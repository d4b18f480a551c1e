// Write, read back and compare the whole design, its extra blocks and its elements, for each of
// the four formats; a second write of what was read must give the same bytes.
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "tests/files/file_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessel {
namespace {

// One row per format. The name labels failures and seed files, expectedClass is the design class a
// read must give whatever the design had before, and keepsRecords tells whether the elements come
// back as edit records.
struct tagRoundTripCase {
    const char* name;
    std::int32_t type;
    std::int32_t expectedClass;
    bool keepsRecords;
};

// The order matters beyond this test: a row's index becomes the first byte of its fuzz seed, so
// moving rows changes what existing seeds stand for.
constexpr std::array<tagRoundTripCase, 4> kCases{{
    {"qst", CEmbFile::kQst, 0, false},
    {"qstplus", CEmbFile::kQstPlus, 0, true},
    {"qsi", CEmbFile::kQsi, CEmbData::kTesselDesign, true},
    {"tly", CEmbFile::kTly, CEmbData::kTesselDesign, true},
}};

// Three elements: a plain one, one turned, scaled and mirrored both ways, one with lock marks.
CEmbTesselFile::ElementList MakeElements() {
    CEmbTesselFile::ElementList elements;
    auto plain = test::MakeDesign(2, 31);
    plain->SetPosition(-250, 120);
    // The colour is set while plain still owns the design; the pointer is empty after the move
    // into the list.
    test::SetChartColor(plain.get(), 1, test::ChartColor(4, 1802, "Sky"));
    elements.push_back(std::move(plain));

    auto turned = test::MakeDesign(1, 18);
    turned->SetPosition(310, -45);
    turned->SetScale(110);
    turned->SetMirror(true, true);
    turned->SetAngle(45);
    elements.push_back(std::move(turned));

    auto locked = std::make_unique<CEmbData>();
    locked->AllocLayers(1);
    locked->records = {MakeCommand(kJump), MakeStitch(5, 5),  MakeCommand(kLockInEnd),
                       MakeStitch(3, 4),   MakeStitch(20, 0), MakeCommand(kLockOutStart),
                       MakeStitch(0, 2),   MakeStitch(1, 1),  MakeCommand(kEnd)};
    locked->Analyze();
    elements.push_back(std::move(locked));
    // The comparison includes the extents, so they must match the final position, scale, mirroring
    // and angle. Hence the update after all the setters.
    for (auto& e : elements) e->UpdateBounds();
    return elements;
}

// The values for X and Y differ wherever it matters, so a mix-up of the two would show. The
// fractions .5 and .25 are exact in binary.
MultipleDesignInfo MakeInfo() {
    MultipleDesignInfo info;
    info.savedX = {true, 95, 4, 0, 118, 472, 3};
    info.savedY = {true, 104, 3, 0, 131, 393, 2};
    info.infoPresent = 1;
    info.savedWidth = 475.5;
    info.savedHeight = 395.25;
    return info;
}

void SaveFuzzSeed(const tagRoundTripCase& c, const std::vector<std::uint8_t>& bytes) {
    // TESSEL_FUZZ_SEED_DIR=fuzz/corpus/design_file_fuzzer renews the fuzzer's seeds.
    const char* folder = std::getenv("TESSEL_FUZZ_SEED_DIR");
    if (!folder) return;
    // The index comes from the address of c, so c must be a reference to an element of kCases
    // itself; with a copy the subtraction would be meaningless. "qsi" gives 2. The file's bytes
    // follow this one.
    std::vector<std::uint8_t> seed{std::uint8_t(&c - kCases.data())};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    test::WriteBytes(std::filesystem::path(folder) / (std::string("round_trip_") + c.name), seed);
}

TEST(DesignFileRoundTrip, EveryFormatReadsBackTheWholeDesign) {
    const test::CFixedClock clock;
    const CEmbTesselFile::ElementList elements = MakeElements();
    const MultipleDesignInfo info = MakeInfo();
    // An odd record count, so that the stitches are padded.
    auto design = test::MakeDesign(5, 1001);
    test::SetChartColor(design.get(), 0, test::ChartColor(10, 5, "Snow"));
    test::SetChartColor(design.get(), 3, test::ChartColor(2, 1005, "Rust"));

    for (const tagRoundTripCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const bool hasPicture = c.type == CEmbFile::kQsi || c.type == CEmbFile::kTly;
        CEmbTesselFile writer;
        // The type comes first, because changing it resets the hoop code and the picture set
        // below.
        writer.SetFileType(c.type);
        writer.hoopCode = 43;
        writer.SetClock(&clock);
        if (hasPicture) {
            writer.pictureValues[0] = 64;
            writer.pictureValues[1] = 48;
            writer.picture = {9, 8, 7, 6, 5};
        }
        CMemoryFile written;
        ASSERT_TRUE(writer.Write(&written, design.get(), &elements, &info, false));
        const std::vector<std::uint8_t> bytes = written.TakeBytes();
        SaveFuzzSeed(c, bytes);

        CEmbTesselFile reader;
        reader.SetFileType(c.type);
        CEmbData readBack;
        MultipleDesignInfo readInfo;
        ASSERT_TRUE(reader.ReadMemory(bytes.data(), bytes.size(), &readBack));
        EXPECT_EQ(reader.lastError, CEmbFile::kReadOk);
        EXPECT_EQ(reader.hoopCode, 43);

        // The expected design is the original with only its class replaced, since the format
        // decides the class. Comparing dumps as text lets a failure show which field differs.
        CEmbData expected;
        expected.Copy(*design);
        expected.designClass = c.expectedClass;
        EXPECT_EQ(test::Dump(readBack), test::Dump(expected));

        if (hasPicture) {
            EXPECT_EQ(reader.designInfo, StoredDesignInfo(info));
            EXPECT_EQ(reader.picture, writer.picture);
            EXPECT_EQ(reader.pictureValues[0], 64);
            EXPECT_EQ(reader.pictureValues[1], 48);
        }
        // Fatal, because the loop below uses i as an index into elements and more than three
        // records would run past its end.
        ASSERT_EQ(reader.GetEditRecordCount(), c.keepsRecords ? 3 : 0);
        CEmbTesselFile::ElementList rebuilt;
        for (int i = 0; i < reader.GetEditRecordCount(); ++i) {
            SCOPED_TRACE(i);
            std::unique_ptr<CEmbNode> element = reader.CreateElement(i);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(test::Dump(*element->AsData()),
                      test::Dump(*elements[std::size_t(i)]->AsData()));
            // Kept for the second write, which must store the elements as read and not the
            // originals. For plain QST the list stays empty, and the bytes must match all the
            // same.
            rebuilt.push_back(std::move(element));
        }

        // The layout reader delivers the design information into the caller's record.
        CMemoryFile again(bytes.data(), bytes.size());
        // The same reader and design are used a second time, so a repeated read must replace the
        // earlier content and not add to it.
        ASSERT_TRUE(reader.Read(&again, &readBack, &readInfo));
        if (hasPicture) {
            EXPECT_TRUE(readInfo.savedX.valid && readInfo.savedY.valid);
            EXPECT_EQ(StoredDesignInfo(readInfo), StoredDesignInfo(info));
        }

        // What was read holds everything that was written: writing it again changes no byte.
        CMemoryFile rewritten;
        // The same fixed time as in the first write, so that the current time cannot make the
        // bytes differ. The hoop code and picture are not set again: they must have stayed in the
        // reader.
        reader.SetClock(&clock);
        ASSERT_TRUE(
            reader.Write(&rewritten, &readBack, &rebuilt, hasPicture ? &readInfo : nullptr, false));
        EXPECT_EQ(rewritten.GetLength(), bytes.size());
        EXPECT_EQ(rewritten.TakeBytes(), bytes);
    }
}

}  // namespace
}  // namespace tessel
