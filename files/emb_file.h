// The reader of the stitch design formats: our own four (QST, QST+, QSI and the TLY layout file),
// and DST and EXP, which other embroidery programs exchange. Fills a caller's stitch block and
// keeps the file's extra blocks, its edit records among them.
#pragma once

#include "files/design_info.h"
#include "files/emb_edit_data.h"
#include "files/file_stream.h"
#include "files/file_system.h"
#include "model/design_tree/emb_data.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

class CByteReader;
class CEmbNode;

class CEmbFile {
public:
    enum file_type : std::int32_t {
        kNoType = -1,
        kQst = 1,
        kQstPlus = 2,
        kQsi = 3,
        kTly = 6,
        // The exchange formats: stitches and colour changes only, no thread colours.
        kDst = 7,
        kExp = 8,
    };

    // Why the last read failed, in the order the reader checks; 0 after a successful read.
    enum read_error : std::int32_t {
        kReadOk = 0,
        kShortHeader = 1,
        kBadStitchOffset = 2,
        kNoColors = 3,
        kNoRecords = 4,
        kTablesReachStitches = 5,
        kTooFewRecords = 6,
        kLayersNotAllocated = 7,
        kShortStandardTable = 8,
        kShortCodeTable = 9,
        kRecordsNotAllocated = 10,
        kShortStream = 11,
        kStreamRejected = 12,
        kBadExtension = 13,
        // DST and EXP: the file ends inside a stitch record.
        kCutRecord = 14,
        // Failures around the format rather than in it.
        kUnknownType = -1,
        kNotOpened = -2,
        kOutOfMemory = -3,
    };

    static constexpr std::int32_t kNoHoop = 65535;

    CEmbFile() = default;
    CEmbFile(const CEmbFile&) = delete;
    CEmbFile& operator=(const CEmbFile&) = delete;
    virtual ~CEmbFile() = default;

    // The type named by the text after the last ".", without regard to case; kNoType otherwise.
    static std::int32_t GetFileType(std::string_view path);
    // DST and EXP keep no thread colours: a design read from them gets standard colours.
    static bool IsExchangeType(std::int32_t type) { return type == kDst || type == kExp; }
    std::int32_t FileType() const { return fileType; }
    // A different type starts the file object afresh.
    void SetFileType(std::int32_t type);

    bool ReadFile(const std::filesystem::path& path, CEmbData* out);
    // The type must have been set.
    bool ReadMemory(const void* buffer, std::size_t length, CEmbData* out);
    bool Read(CFileStream* file, CEmbData* out);

    // A new element rebuilt from edit record index; null when it cannot be built.
    std::unique_ptr<CEmbNode> CreateElement(int index) const;

    int GetEditRecordCount() const { return int(editRecords.size()); }
    // The disk reached by ReadFile and WriteFile; tests hand in one that fails on demand.
    void SetFileSystem(CFileSystem* system) { fileSystem = system; }

    // The hoop the design was made for, as an index into the hoop table.
    std::int32_t hoopCode = kNoHoop;
    std::vector<CEmbEditData> editRecords;
    // Which transforms the elements of the edit records use (EditFlags), as the file records it.
    std::int32_t editFlags = 0;
    tagDesignInfo designInfo;
    std::int32_t pictureValues[2] = {0, 0};
    std::vector<std::uint8_t> picture;
    // The label of a DST file: read from its header, written from the file's name.
    std::string label;
    // The read_error of the last read, kept beside the bool results.
    std::int32_t lastError = kReadOk;
    // What the reader found, in words, where lastError alone is too coarse; empty otherwise.
    std::string lastErrorDetail;

protected:
    // Reads into out; QSI and TLY design information goes to layout when this is a layout
    // reader, otherwise into designInfo when the block's design class says it is ours.
    bool ReadDesign(CFileStream& file, CEmbData* out, MultipleDesignInfo* layout,
                    bool layoutReader);
    bool ReadPath(const std::filesystem::path& path, CEmbData* out, MultipleDesignInfo* layout,
                  bool layoutReader);
    void ResetBlocks();
    CFileSystem& Files() const { return fileSystem ? *fileSystem : CFileSystem::Disk(); }

private:
    void ReadQst(CByteReader& in, CEmbData* out);
    void ReadQstPlus(CByteReader& in, CEmbData* out);
    void ReadQsi(CByteReader& in, CEmbData* out, MultipleDesignInfo* layout, bool layoutReader);
    void ReadQstEnhance(CByteReader& in, CEmbData* out);
    void ReadDst(CByteReader& in, CEmbData* out);
    void ReadExp(CByteReader& in, CEmbData* out);

    std::int32_t fileType = kNoType;
    CFileSystem* fileSystem = nullptr;
};

}  // namespace tessel
