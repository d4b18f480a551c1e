/*
 * Picks the reader for a design by its file type and gives every format the same start and the
 * same handling of failures. ReadFile takes the type from the extension, while ReadMemory and Read
 * use the one already set; all of them end in ReadDesign. That clears the old state, rewinds the
 * stream and runs the format's reader, whose exceptions become lastError and a false result.
 */
#include "files/emb_file.h"

#include "files/byte_io.h"
#include "files/memory_file.h"
#include "files/stitch_header.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

namespace tessel {
namespace {

// The state every read starts the caller's block from.
void ResetBlock(CEmbData* block) {
    // A block used before would otherwise lay its old placement over the new stitches.
    block->positionX = block->positionY = 0;
    block->angle = 0;
    block->mirrorH = block->mirrorV = 0;
    block->scale = 100;
    block->extents = {};
    block->boundsDirty = 1;
    block->Clear();
}

}  // namespace

std::int32_t CEmbFile::GetFileType(std::string_view path) {
    // The last dot counts, even one in a folder name: "v1.2/rose" gives the extension "2/rose",
    // which matches no type. "Rose.QST+" gives "qst+".
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return kNoType;
    std::string extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "qst") return kQst;
    if (extension == "qst+") return kQstPlus;
    if (extension == "qsi") return kQsi;
    if (extension == "tly") return kTly;
    if (extension == "dst") return kDst;
    if (extension == "exp") return kExp;
    return kNoType;
}

void CEmbFile::SetFileType(std::int32_t type) {
    // Setting the same type again keeps hoopCode, the label and the other blocks, so values set by
    // the caller survive; a change of type drops them.
    if (type == fileType) return;
    fileType = type;
    hoopCode = kNoHoop;
    ResetBlocks();
}

void CEmbFile::ResetBlocks() {
    editRecords.clear();
    editFlags = 0;
    designInfo = {};
    pictureValues[0] = pictureValues[1] = 0;
    picture.clear();
    label.clear();
}

bool CEmbFile::ReadFile(const std::filesystem::path& path, CEmbData* out) {
    return ReadPath(path, out, nullptr, false);
}

bool CEmbFile::ReadPath(const std::filesystem::path& path, CEmbData* out,
                        MultipleDesignInfo* layout, bool layoutReader) {
    SetFileType(GetFileType(path.string()));
    if (!out) return false;
    std::unique_ptr<CFileStream> file = Files().OpenForReading(path);
    if (!file) {
        // The caller's block has not been touched yet and stays as it was. An unknown extension
        // gets past this point if the file opens, and is reported by ReadDesign as kUnknownType.
        lastError = kNotOpened;
        return false;
    }
    return ReadDesign(*file, out, layout, layoutReader);
}

bool CEmbFile::ReadMemory(const void* buffer, std::size_t length, CEmbData* out) {
    if (!buffer && length > 0) return false;
    CMemoryFile file(buffer, length);
    return Read(&file, out);
}

bool CEmbFile::Read(CFileStream* file, CEmbData* out) {
    return ReadDesign(*file, out, nullptr, false);
}

bool CEmbFile::ReadDesign(CFileStream& file, CEmbData* out, MultipleDesignInfo* layout,
                          bool layoutReader) {
    ResetBlock(out);
    ResetBlocks();
    lastError = kReadOk;
    lastErrorDetail.clear();
    if (file.GetPosition() != 0) file.Seek(0);
    CByteReader in(file);
    try {
        switch (fileType) {
            case kQst:
                ReadQst(in, out);
                break;
            case kQstPlus:
                ReadQstPlus(in, out);
                break;
            // Both types share one reader, the only one that is given layout and layoutReader.
            case kQsi:
            case kTly:
                ReadQsi(in, out, layout, layoutReader);
                break;
            case kDst:
                ReadDst(in, out);
                break;
            case kExp:
                ReadExp(in, out);
                break;
            default:
                // Returning here skips the clean-up below, which is not needed: both resets have
                // run and nothing has been read since.
                lastError = kUnknownType;
                return false;
        }
    } catch (const CReadError& error) {
        lastError = error.code;
        lastErrorDetail = error.detail;
    } catch (const std::bad_alloc&) {
        lastError = kOutOfMemory;
    }
    if (lastError == kReadOk) return true;
    // Nothing half-read is handed out: the caller's block and the extra blocks start afresh.
    ResetBlock(out);
    ResetBlocks();
    return false;
}

}  // namespace tessel
