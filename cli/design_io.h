// Reading and writing design files for the tool's commands, with one-line messages on failure.
#pragma once

#include "files/emb_tessel_file.h"

#include <QByteArray>
#include <QString>

namespace tessel::cli {

// The extensions of the design files the tool reads, for its help and messages.
extern const QString kDesignFileTypes;

// A design file read with the layout-aware reader.
struct CReadDesign {
    CEmbTesselFile file;
    CEmbData design;
    MultipleDesignInfo info;
};

// Reads path into read; on failure reports "<path>: <reason>" and returns false.
bool ReadDesignFile(const QString& path, CReadDesign& read);

// Writes a design in the type of path's extension; on failure reports why and returns false.
bool WriteDesignFile(const QString& path, const CEmbData& design,
                     const CEmbTesselFile::ElementList* elements, const MultipleDesignInfo* info,
                     std::int32_t hoopCode);

// Writes bytes as the file at path, all or nothing, and only once they are on the drive; on
// failure reports "<path>: cannot be written (<reason>)" and returns false.
bool WriteOutputFile(const QString& path, const QByteArray& bytes);

// Why a read failed, in words.
QString ReadErrorText(std::int32_t code);

}  // namespace tessel::cli
