/*
 * Saves designs in each of the formats and reads them with their layout information. WriteFile
 * takes the type from the extension, writes to a temporary file and renames it over the target
 * only when both Write and Close succeed, so a failed save leaves the old file in place. Write
 * runs the format's own writer, then WriteEditRecords adds the edit records for QST+, QSI and TLY.
 */
#include "files/emb_tessel_file.h"

#include "files/edit_record_block.h"
#include "files/edit_record_builder.h"

#include <system_error>

namespace tessel {
namespace {

// Offsets in every format are int32: larger designs cannot be stored.
constexpr std::size_t kMaxStorableCount = std::size_t(1) << 26;

// A null design is refused here too, so callers need no test of their own. At the limit of 2^26
// records a DST body, with two 3-byte records for each and one for the end, takes 402,653,187
// bytes, well inside int32.
bool CanStore(const CEmbData* design) {
    return design && design->IsAnalyzed() && design->records.size() <= kMaxStorableCount &&
           design->layers.size() <= kMaxStorableCount;
}

// Saving through a link replaces the file it points to, not the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

}  // namespace

bool CEmbTesselFile::Read(CFileStream* file, CEmbData* out, MultipleDesignInfo* info) {
    // Cleared before reading, so that a failed read cannot leave the saved positions of an earlier
    // one marked valid.
    if (info) info->savedX.valid = info->savedY.valid = false;
    return file && out && ReadDesign(*file, out, info, true);
}

bool CEmbTesselFile::ReadFile(const std::filesystem::path& path, CEmbData* out,
                              MultipleDesignInfo* info) {
    if (info) info->savedX.valid = info->savedY.valid = false;
    return ReadPath(path, out, info, true);
}

bool CEmbTesselFile::WriteFile(const std::filesystem::path& path, const CEmbData* design,
                               const ElementList* elements, const MultipleDesignInfo* info,
                               bool stripLockMarks) {
    SetFileType(GetFileType(path.string()));
    if (FileType() == kNoType || !CanStore(design)) return false;
    // Has to follow SetFileType, which clears the label when the type changes. The name comes from
    // the path as given, not from a link's target: "rose.dst" gives "rose".
    label = path.stem().string();
    const std::filesystem::path target = ResolvedTarget(path);
    std::filesystem::path temporary;
    // The temporary file lies beside the resolved target, so the rename stays within one folder.
    std::unique_ptr<CFileStream> file = Files().CreateBeside(target, &temporary);
    if (!file) return false;
    const bool written = Write(file.get(), design, elements, info, stripLockMarks);
    // Closed even after a failed write, and always before the rename or removal; a failure to
    // close counts as a failed save.
    const bool closed = file->Close();
    if (written && closed && Files().Rename(temporary, target)) return true;
    Files().Remove(temporary);
    return false;
}

bool CEmbTesselFile::Write(CFileStream* file, const CEmbData* design, const ElementList* elements,
                           const MultipleDesignInfo* info, bool stripLockMarks) {
    // Records kept from an earlier read are dropped first, even if the write is then refused.
    editRecords.clear();
    if (!file) return false;
    if (file->GetPosition() != 0 && !file->Seek(0)) return false;
    const std::int32_t type = FileType();
    if (type != kQst && type != kQstPlus && type != kQsi && type != kTly && !IsExchangeType(type)) {
        file->Flush();
        return false;
    }
    if (!CanStore(design)) return false;
    // Taken once, so the design and its edit records carry the same date even if the day changes
    // during the save.
    const std::string stamp = DateStamp(dateClock ? *dateClock : CDateClock::System());
    CByteWriter out(*file);
    switch (type) {
        case kQst:
            WriteQst(out, *design, stamp);
            break;
        case kQstPlus:
            WriteQstPlus(out, *design, stamp);
            break;
        case kDst:
            WriteDst(out, *design);
            break;
        case kExp:
            WriteExp(out, *design);
            break;
        // Only QSI and TLY get here, as the test above has turned away every other type.
        default:
            WriteQsi(out, *design, info, stamp);
            break;
    }
    if (type != kQst && !IsExchangeType(type) && elements) {
        // A layout file keeps its lock marks; only the image for the machine loses them.
        WriteEditRecords(out, *elements, type == kQsi && stripLockMarks, stamp);
    }
    // The writers above return nothing, so a failure on their way shows only in out.Ok().
    return file->Flush() && out.Ok();
}

void CEmbTesselFile::WriteEditRecords(CByteWriter& out, const ElementList& elements,
                                      bool stripLockMarks, const std::string& stamp) const {
    // QST+ stores long blobs, the other types short ones. Leaving out the block is not an error:
    // Write can still succeed, and the file then holds the design without edit records.
    tagEditRecordForm form;
    form.blobForm = FileType() == kQstPlus ? StitchBlobForm::kLong : StitchBlobForm::kShort;
    form.stripLockMarks = stripLockMarks;
    form.hoopCode = hoopCode;
    form.dateStamp = stamp;
    std::vector<CEmbEditData> records;
    std::int32_t flags = 0;
    // Without a record for every element the design cannot be taken apart again: no block.
    if (elements.empty() || !BuildEditRecords(elements, form, &records, &flags)) return;
    WriteEditRecordBlock(out, flags, records);
}

}  // namespace tessel
