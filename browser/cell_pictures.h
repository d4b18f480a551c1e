// The fixed pictures of the browser's cells (the empty frame, folders, drives, desktop and
// documents) and the badges that tell a design file's kind.
#pragma once

#include <QImage>

namespace tessel {

constexpr int kCellHeight = 128;
constexpr int kPlainCellWidth = 128;
// With the information lines beside the picture.
constexpr int kInformationCellWidth = 256;

enum StripCell : int {
    kCellEmptyFrame = 0,
    kCellFolder = 1,
    kCellFixedDrive = 4,
    kCellCdDrive = 5,
    kCellRemovableDrive = 6,
    kCellDesktop = 7,
    kCellDocuments = 8,
};

constexpr int CellWidth(bool showInformation) {
    return showInformation ? kInformationCellWidth : kPlainCellWidth;
}

// Cell index of the strip, cellWidth x 128 with a transparent background.
QImage StripCellPicture(int index, int cellWidth);

// The badge of a design file: which picture by file type and design class, and the 56 x 26
// picture itself.
int BadgeId(int fileType, int designClass);
QImage BadgePicture(int badgeId);

}  // namespace tessel
