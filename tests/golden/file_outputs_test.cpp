// The writers of the four design formats held to the exact bytes they wrote before they were made
// fast, and the readers to the designs and edit records they read back from them.
#include "files/emb_tessel_file.h"
#include "model/convert/emb_convert.h"
#include "tests/files/file_test_support.h"
#include "tests/golden/random_designs.h"
#include "tests/support/output_hash.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

// The number of designs and the order of the types are part of both digests; changing either
// changes the expected values.
constexpr int kDesigns = 120;
constexpr std::int32_t kTypes[] = {CEmbFile::kQst, CEmbFile::kQstPlus, CEmbFile::kQsi,
                                   CEmbFile::kTly};

TEST(FileOutputs, EveryFormatWritesAndReadsBackWhatItDidBefore) {
    CGoldenDesigns random(2221);
    const CFixedClock clock;
    // Two digests tell the sides apart. If only read differs, the reader changed; if written
    // differs, read may differ merely because it was fed other bytes.
    COutputHash written, read;
    for (int d = 0; d < kDesigns; ++d) {
        const CEmbTesselFile::ElementList elements =
            d % 2 ? random.LockRow() : random.Tree();
        CEmbData design;
        ASSERT_TRUE(CEmbConvert().Convert(&design, Pointers(elements)));
        if (random.Between(0, 2) == 0) SetChartColor(&design, 0, ChartColor(10, d, "Snow"));
        design.designClass = random.Between(0, 3);
        MultipleDesignInfo info;
        info.savedX = {true, random.Between(90, 110), random.Between(1, 9), 220, 219.5, 1500, 3};
        info.savedY = {true, random.Between(90, 110), random.Between(1, 9), 180, 181, 1200, 0};
        // Drawn before the loop over the types, so that all four formats write the same design,
        // information and flag. Adding, dropping or moving a draw shifts the random sequence for
        // everything after it.
        const bool strip = random.Between(0, 1);
        for (std::int32_t type : kTypes) {
            CEmbTesselFile writer;
            writer.SetFileType(type);
            writer.hoopCode = 43;
            // Without a fixed clock the date stamp would change the bytes, and so the digest, from
            // run to run.
            writer.SetClock(&clock);
            CMemoryFile file;
            // The result of Write goes into the digest instead of being asserted, so a refusal
            // would count as part of the recorded behaviour.
            written.Int(writer.Write(&file, &design, &elements, &info, strip));
            const std::vector<std::uint8_t> bytes = file.TakeBytes();
            written.Bytes(bytes.data(), bytes.size());

            CEmbTesselFile reader;
            reader.SetFileType(type);
            CEmbData back;
            read.Int(reader.ReadMemory(bytes.data(), bytes.size(), &back));
            read.Design(back);
            for (int i = 0; i < reader.GetEditRecordCount(); ++i) {
                const auto element = reader.CreateElement(i);
                // Whether there is an element is recorded first, so a record that yields none
                // still leaves its mark in the digest.
                read.Int(element != nullptr);
                if (element) read.Element(*element);
            }
        }
    }
    EXPECT_EQ(written.value, 11338158578219574270ull);
    EXPECT_EQ(read.value, 14852271853268998920ull);
}

}  // namespace
}  // namespace tessel
