// Reading and writing design files for the tool's commands, with one-line messages on failure.
// "-" reads a design from standard input.
#pragma once

#include "files/emb_tessel_file.h"
#include "files/file_system.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessel::cli {

// The extensions of the design files the tool reads, for its help and messages.
extern const QString kDesignFileTypes;

// A design file read with the layout-aware reader.
struct CReadDesign {
    CEmbTesselFile file;
    CEmbData design;
    MultipleDesignInfo info;
};

// The name messages give a path: "standard input" for "-" read, "standard output" for "-"
// written.
QString ShownPath(const QString& path);
QString ShownOutput(const QString& path);

// Reads path (standard input for "-", in the first type that takes its bytes) into read.
bool ReadDesign(const QString& path, CReadDesign& read);
// The same, and on failure reports "<path>: <reason>".
bool ReadDesignFile(const QString& path, CReadDesign& read);

// The type a design is written in: path's extension, or for "-" (standard output) the type
// named (qst, qst+, qsi, tly, dst or exp). Empty after a usage error that says why.
std::optional<std::int32_t> OutputType(const QString& path, const QString& named);

// Writes a design in that type to path (standard output for "-"); on failure reports why and
// returns false. A layout (.tly) is written only with the layout record info of one read in.
bool WriteDesignFile(const QString& path, std::int32_t type, const CEmbData& design,
                     const CEmbTesselFile::ElementList* elements, const MultipleDesignInfo* info,
                     std::int32_t hoopCode);

// Writes bytes as the file at path, all or nothing, and only once files holds them (on the drive,
// unless another file system is given); on failure reports "<path>: cannot be written
// (<reason>)" and returns false. For "-" the bytes go to standard output: "standard output:
// <reason>" when it does not take them.
bool WriteOutputFile(const QString& path, const QByteArray& bytes,
                     CFileSystem& files = CFileSystem::Disk());

// Why the read of path failed, in words: the system's reason when it could not be opened, what
// the reader found when the design is malformed.
QString ReadFailure(const QString& path, const CEmbFile& file);

// Why path cannot be opened or written, in the system's words ("no such file or directory").
QString SystemReason(const QString& path, bool forWriting);

}  // namespace tessel::cli
