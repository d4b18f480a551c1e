/*
 * Moves design files between memory and a path or the standard streams, and puts each failure into
 * words. Reading goes through ReadDesign, which hands a path to the file reader and tries several
 * types on the bytes of standard input. The reader's lastError and lastErrorDetail stay in
 * CReadDesign, where ReadFailure finds them. Writing needs a type from OutputType first;
 * WriteDesignFile then writes to the path, or builds the file in memory and passes it to
 * WriteOutputFile. ReadDesign leaves reporting to its caller, while ReadDesignFile and the two
 * writing functions have already called Fail when they return false.
 */
#include "cli/design_io.h"

#include "cli/command.h"
#include "files/dst_record.h"
#include "files/memory_file.h"
#include "files/whole_file_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <span>
#include <vector>

#include <QFile>

namespace tessel::cli {

const QString kDesignFileTypes = QStringLiteral(".qst, .qst+, .qsi, .tly, .dst or .exp");

namespace {

// Fits a system message behind a colon: "No such file or directory" becomes "no such file or
// directory". Empty text is left alone, as it has no first character to change.
QString LowerFirst(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

QString MalformedText(std::int32_t code) {
    switch (code) {
        case CEmbFile::kShortHeader:
            return QStringLiteral("the header runs past the end of the file");
        case CEmbFile::kBadStitchOffset:
            return QStringLiteral("the stitch table is said to begin outside the file");
        case CEmbFile::kNoColors:
            return QStringLiteral("the header records no colours");
        case CEmbFile::kNoRecords:
            return QStringLiteral("the header records no stitches");
        case CEmbFile::kTablesReachStitches:
            return QStringLiteral("the colour tables run into the stitch table");
        case CEmbFile::kTooFewRecords:
            return QStringLiteral("fewer stitch records than its colours need");
        case CEmbFile::kLayersNotAllocated:
            return QStringLiteral("more colours than can be loaded");
        case CEmbFile::kShortStandardTable:
            return QStringLiteral("the colour table runs past the end of the file");
        case CEmbFile::kShortCodeTable:
            return QStringLiteral("the thread code table runs past the end of the file");
        case CEmbFile::kRecordsNotAllocated:
            return QStringLiteral("more stitch records than can be loaded");
        case CEmbFile::kShortStream:
            return QStringLiteral("the stitch table runs past the end of the file");
        case CEmbFile::kStreamRejected:
            return QStringLiteral("its stitches are malformed");
        case CEmbFile::kBadExtension:
            return QStringLiteral("an extension block is malformed");
        case CEmbFile::kUnknownType:
            // OutputType borrows this text for an output name whose extension is not known.
            return QStringLiteral("not a design file type (%1)").arg(kDesignFileTypes);
        case CEmbFile::kCutRecord:
            return QStringLiteral("the file ends inside a stitch record");
        case CEmbFile::kOutOfMemory:
            return QStringLiteral("too large to load");
        // A code without a case of its own still reaches the user as a number. kNotOpened does not
        // come here from ReadFailure, which handles it first.
        default:
            return QStringLiteral("malformed design file (error %1)").arg(code);
    }
}

bool ReadStandardInput(CReadDesign& read) {
    // The whole input is collected first, because a pipe cannot be rewound and each type tried
    // below has to start at the first byte.
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), stdin)) > 0) {
        // Only the part of the chunk that was filled is kept: 70000 bytes may come as 65536 and
        // then 4464.
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(got));
    }
    // fread gives 0 both at the end of the input and on an error; only ferror tells them apart.
    // Without this test a broken read would pass for a complete, shorter file.
    if (std::ferror(stdin)) {
        read.file.lastError = CEmbFile::kNotOpened;
        return false;
    }
    // The bytes carry no name to tell their type: the most particular type that reads them. Our
    // own types check their headers; a DST is known by the label that opens its 512-byte text
    // header; EXP has no header at all and takes almost any bytes, so it comes last.
    const auto readAs = [&](std::int32_t type) {
        read.file.SetFileType(type);
        // A new memory file for each try starts reading at the beginning again. All tries share
        // the same read, so an error worth keeping must be saved before the next one.
        CMemoryFile memory(bytes.data(), bytes.size());
        return read.file.Read(&memory, &read.design, &read.info);
    };
    std::int32_t firstError = CEmbFile::kReadOk;
    std::string firstDetail;
    for (const std::int32_t type : {CEmbFile::kQsi, CEmbFile::kQstPlus, CEmbFile::kQst}) {
        if (readAs(type)) {
            // A layout file is byte for byte a design-with-picture file: only the layout record
            // it carries tells them apart.
            if (type == CEmbFile::kQsi && read.info.savedX.valid) {
                read.file.SetFileType(CEmbFile::kTly);
            }
            return true;
        }
        // Keeps the error of the first type that failed; kReadOk means that none is kept yet.
        if (firstError == CEmbFile::kReadOk) {
            firstError = read.file.lastError;
            firstDetail = read.file.lastErrorDetail;
        }
    }
    if (StartsAsDst(bytes)) {
        // A DST that does not read is reported as the DST it says it is.
        return readAs(CEmbFile::kDst);
    }
    if (readAs(CEmbFile::kExp)) return true;
    // The EXP try has left its own error in read, so the one kept from the loop is put back for
    // ReadFailure to report.
    read.file.lastError = firstError;
    read.file.lastErrorDetail = firstDetail;
    return false;
}

}  // namespace

QString ShownPath(const QString& path) {
    return path == QLatin1String("-") ? QStringLiteral("standard input") : path;
}

QString ShownOutput(const QString& path) {
    return path == QLatin1String("-") ? QStringLiteral("standard output") : path;
}

// Learns the reason by opening the path once more and looking at errno. For writing it opens with
// "ab", which leaves the content of an existing file alone where "wb" would empty it.
QString SystemReason(const QString& path, bool forWriting) {
    std::error_code ignored;
    const std::filesystem::path target = path.toStdString();
    // Tested before the probe, since on Linux fopen can open a folder for reading and would then
    // give no reason. The error_code form reports failure without throwing.
    if (!forWriting && std::filesystem::is_directory(target, ignored)) {
        return QStringLiteral("is a folder, not a file");
    }
    errno = 0;
    std::FILE* probe = std::fopen(target.c_str(), forWriting ? "ab" : "rb");
    // Saved at once, because later library calls such as fclose may change errno.
    const int reason = errno;
    // The probe worked, so the system has no reason to give for the earlier failure and a general
    // text takes its place.
    if (probe) {
        std::fclose(probe);
        return forWriting ? QStringLiteral("cannot be written") : QStringLiteral("cannot be read");
    }
    return LowerFirst(QString::fromLocal8Bit(std::strerror(reason)));
}

QString ReadFailure(const QString& path, const CEmbFile& file) {
    // Standard input has no path that could be probed again, so it gets a fixed text.
    if (file.lastError == CEmbFile::kNotOpened) {
        return path == QLatin1String("-") ? QStringLiteral("cannot be read")
                                          : SystemReason(path, false);
    }
    // The reader's own detail goes before the general text for the code.
    if (!file.lastErrorDetail.empty()) return QString::fromStdString(file.lastErrorDetail);
    return MalformedText(file.lastError);
}

bool ReadDesign(const QString& path, CReadDesign& read) {
    if (path == QLatin1String("-")) return ReadStandardInput(read);
    return read.file.ReadFile(path.toStdString(), &read.design, &read.info);
}

bool WriteOutputFile(const QString& path, const QByteArray& bytes, CFileSystem& files) {
    if (path == QLatin1String("-")) {
        // Cleared so that a value left by an earlier call is not taken for the reason; if it is
        // still 0 after a failure, the message falls back to "cannot be written".
        errno = 0;
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
        // The result of fwrite is not needed: ferror shows a write that failed, and the flush
        // brings out errors in bytes that were still buffered.
        if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
        const int reason = errno;
        // Told here, with the system's reason, and not once more as the tool ends.
        std::clearerr(stdout);
        Fail(QStringLiteral("standard output: %1")
                 .arg(reason ? LowerFirst(QString::fromLocal8Bit(std::strerror(reason)))
                             : QStringLiteral("cannot be written")));
        return false;
    }
    const int error =
        WriteWholeFile(QFile::encodeName(path).toStdString(),
                       std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 std::size_t(bytes.size())),
                       files);
    if (error == 0) return true;
    // kReadBackDiffers is this program's own result and not a system error, so strerror has no
    // text for it.
    const QString reason = error == kReadBackDiffers
                               ? QStringLiteral("the drive gave back other bytes")
                               : QString::fromLocal8Bit(std::strerror(error));
    Fail(QStringLiteral("%1: cannot be written (%2)").arg(path, reason));
    return false;
}

bool ReadDesignFile(const QString& path, CReadDesign& read) {
    if (ReadDesign(path, read)) return true;
    Fail(QStringLiteral("%1: %2").arg(ShownPath(path), ReadFailure(path, read.file)));
    return false;
}

std::optional<std::int32_t> OutputType(const QString& path, const QString& named) {
    const bool standardOutput = path == QLatin1String("-");
    // For standard output a name is made up from the type, so that --type dst is looked up as
    // "-.dst" and both cases share the same extension rules.
    const std::int32_t type = CEmbFile::GetFileType(
        standardOutput ? QStringLiteral("-.%1").arg(named).toStdString() : path.toStdString());
    if (type != CEmbFile::kNoType) return type;
    if (standardOutput) {
        UsageFail(QStringLiteral("OUT -: standard output needs --type qst, qst+, qsi, tly, dst or "
                                 "exp, not '%1'")
                      .arg(named));
    } else {
        UsageFail(QStringLiteral("%1: %2").arg(path, MalformedText(CEmbFile::kUnknownType)));
    }
    return std::nullopt;
}

bool WriteDesignFile(const QString& path, std::int32_t type, const CEmbData& design,
                     const CEmbTesselFile::ElementList* elements, const MultipleDesignInfo* info,
                     std::int32_t hoopCode) {
    // The program opens a .tly only with its layout record, which only a layout read in can
    // pass on: written from a plain design it would be a file that nothing opens.
    if (type == CEmbFile::kTly && !info) {
        Fail(QStringLiteral("%1: a plain design holds no layout; a layout is made by tessel layout")
                 .arg(ShownOutput(path)));
        return false;
    }
    CEmbTesselFile writer;
    writer.SetFileType(type);
    writer.hoopCode = hoopCode;
    // A null list, as RunResize passes, counts as unlocked.
    const bool locked = elements && std::any_of(elements->begin(), elements->end(),
                                                [](const auto& e) { return e->HasLockMarks(); });
    if (path == QLatin1String("-")) {
        // The file is built in memory first, so a design that cannot be written sends no partial
        // bytes to standard output.
        CMemoryFile memory;
        if (!writer.Write(&memory, &design, elements, info, locked)) {
            Fail(QStringLiteral("standard output: the design cannot be written"));
            return false;
        }
        return WriteOutputFile(path, QByteArray(reinterpret_cast<const char*>(memory.Data()),
                                                qsizetype(memory.GetLength())));
    }
    if (writer.WriteFile(path.toStdString(), &design, elements, info, locked)) return true;
    Fail(QStringLiteral("%1: %2").arg(path, SystemReason(path, true)));
    return false;
}

}  // namespace tessel::cli
