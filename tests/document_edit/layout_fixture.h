// A layout document on a scripted user and host, with a recording machine link, a folder of its
// own for files, and readers of what the document wrote.
#pragma once

#include "document/machine_link/machine_link.h"
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "tests/colour/temp_folder.h"
#include "tests/document/document_fixture.h"
#include "tests/document_edit/fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test {

// Records every write call with a copy of the image, and changes the kept values as a library
// would.
class RecordingMachineLink : public CMachineLink {
public:
    bool IsUsbLibraryLoaded() const override { return usbLoaded; }
    int WriteSendDialog(const tagWriteSendCall& call) override {
        calls.push_back(call);
        images.emplace_back(call.data, call.data + call.length);
        *call.folder = "/media/quilt-stick";
        *call.firstValue += 1;
        return result;
    }

    bool usbLoaded = true;
    int result = 1;
    std::vector<tagWriteSendCall> calls;
    std::vector<std::vector<std::uint8_t>> images;
};

// A design-with-picture image or layout file as the reader gives it back.
struct ReadBack {
    bool ok = false;
    CEmbData design;
    MultipleDesignInfo info;
    std::int32_t hoopCode = 0;
    std::vector<std::unique_ptr<CEmbNode>> patterns;
};

inline void TakePatterns(const CEmbTesselFile& reader, ReadBack& out) {
    for (int i = 0; i < reader.GetEditRecordCount(); ++i)
        out.patterns.push_back(reader.CreateElement(i));
}

inline std::unique_ptr<ReadBack> ReadImage(const std::vector<std::uint8_t>& image) {
    auto back = std::make_unique<ReadBack>();
    ReadBack& out = *back;
    CEmbTesselFile reader;
    reader.SetFileType(CEmbFile::kQsi);
    CMemoryFile file(image.data(), image.size());
    out.ok = reader.Read(&file, &out.design, &out.info);
    out.hoopCode = reader.hoopCode;
    TakePatterns(reader, out);
    return back;
}

inline std::unique_ptr<ReadBack> ReadLayoutFile(const std::filesystem::path& path) {
    auto back = std::make_unique<ReadBack>();
    ReadBack& out = *back;
    CEmbTesselFile reader;
    out.ok = reader.ReadFile(path, &out.design, &out.info);
    out.hoopCode = reader.hoopCode;
    TakePatterns(reader, out);
    return back;
}

// Writes a file of the design-file family, with patterns and layout record when given.
inline bool WriteDesignFile(const std::filesystem::path& path, const CEmbData& design,
                            const std::vector<std::unique_ptr<CEmbNode>>* patterns,
                            const MultipleDesignInfo* info, int hoopCode) {
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::GetFileType(path.string()));
    writer.hoopCode = hoopCode;
    return writer.WriteFile(path, &design, patterns, info, false);
}

class LayoutTest : public testing::DocumentTest {
protected:
    CTesselToolRDoc& MakeLayoutDocument(std::optional<std::uint32_t> machineType = 3) {
        CTesselToolRDoc& doc = MakeDocument(machineType);
        doc.BindMachineLink(&link);
        doc.SetInstallFolder(folder.path());
        return doc;
    }

    // Expects the image to read back as the document's design, patterns and layout record.
    void ExpectImageOfDocument(const std::vector<std::uint8_t>& image) {
        const CTesselToolRDoc& doc = *document;
        const std::unique_ptr<ReadBack> read = ReadImage(image);
        const ReadBack& back = *read;
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.hoopCode, doc.HoopIndex());
        EXPECT_EQ(Pairs(back.design.records), Pairs(doc.Design().records));
        EXPECT_EQ(back.design.GetLayerCount(), doc.Design().GetLayerCount());
        ASSERT_EQ(back.patterns.size(), doc.Patterns().size());
        for (std::size_t i = 0; i < doc.Patterns().size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(back.patterns[i], nullptr);
            EXPECT_EQ(back.patterns[i]->GetRecordCount(), doc.Patterns()[i]->GetRecordCount());
            EXPECT_EQ(back.patterns[i]->GetPositionPoint(), doc.Patterns()[i]->GetPositionPoint());
        }
        EXPECT_EQ(StoredDesignInfo(back.info), StoredDesignInfo(doc.SavedLayoutInfo()));
    }

    ::tessel::testing::TempFolder folder;
    RecordingMachineLink link;
};

}  // namespace tessel::test
