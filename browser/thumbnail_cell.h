// The cell of one design file: its picture at the scale of its hoop (or fitted, with "Large"),
// the information lines and the badge of its kind.
#pragma once

#include <QImage>
#include <QStringList>

namespace tessel {

class CDrawCtrl;
class CEmbData;

struct tagHalfExtents {
    int width = 0;
    int height = 0;
};

// 0.1 mm. Without largeImages every design is drawn at the scale of the hoop recorded in its
// file, so designs of one hoop compare by size; a hoop code the table does not know draws the
// design fitted, as "Large" does.
tagHalfExtents ThumbnailHalfExtents(const CEmbData& design, int hoopCode, bool largeImages);

// Size in whole millimetres, stitch count, colour count.
QStringList InformationLines(const CEmbData& design);

QImage MakeThumbnailCell(const CDrawCtrl& drawCtrl, const CEmbData& design, int fileType,
                         int hoopCode, bool largeImages, bool showInformation);
// The cell of a listed file that cannot be read whole.
QImage MakeUnreadableCell(bool showInformation);

}  // namespace tessel
