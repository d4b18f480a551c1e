// The kinds of the browser's sources and rows, shared by the file list and the folder tree.
#pragma once

#include <cstdint>

#include <QString>

namespace tessel {

// The numbers take part in the order of the rows: sources sort by kind, drives by their root.
enum SourceKind : std::int32_t {
    kKindDesignFile = -1,
    kKindFolder = 0,
    KindPcRoot = 7,
    KindDesktop = 8,
    KindDocuments = 9,
    KindDesignFolder = 10,
    KindFixedDrive = 11,
    KindCdDrive = 12,
    KindRemovableDrive = 13,
};

constexpr bool IsLocalSource(int kind) { return kind >= KindDesktop && kind <= KindRemovableDrive; }
constexpr bool IsDriveKind(int kind) {
    return kind >= KindFixedDrive && kind <= KindRemovableDrive;
}
// A drive whose medium can come and go.
constexpr bool IsExchangeableDrive(int kind) {
    return kind == KindCdDrive || kind == KindRemovableDrive;
}

// What each row of the list and each node of the tree carries. A volume has no drive letter on
// this platform: its root folder stands in for it, in the order and in the matching.
struct tagRowData {
    std::int32_t kind = kKindFolder;
    QString driveRoot;
};

// The string ids of the sources' labels.
constexpr int kPcLabelId = 10311;
constexpr int kDesktopLabelId = 10320;
constexpr int kDocumentsLabelId = 10308;
constexpr int kDesignFolderLabelId = 10304;

// The label of a source that is not a drive, from the string table.
QString SourceLabel(int kind);

}  // namespace tessel
