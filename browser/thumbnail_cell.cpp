/*
 * Builds the fixed-layout cell of a design file on the empty frame picture. MakeThumbnailCell
 * chooses the half extents, has the design rendered as a square, scales that into the picture
 * square, then adds the edge lines and, when asked, the text and badge. A design that renders to
 * nothing gives a null image, for which the loader's MakeCell substitutes MakeUnreadableCell. Both
 * cells take their width from the same option, so either fits the row.
 */
#include "browser/thumbnail_cell.h"

#include "browser/cell_pictures.h"
#include "document/hoop_table.h"
#include "model/design_tree/emb_data.h"
#include "render/design_thumbnail.h"
#include "render/tenth_mm_mapping.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tessel {
namespace {

constexpr QRect kPictureSquare(10, 10, 108, 108);
constexpr int kInfoX = 123;
constexpr int kInfoTop = 10;
constexpr int kInfoLineStep = 15;
// Pixels of the em square, so that a line of text is about 15 pixels high.
constexpr int kInfoFontPixels = 12;
constexpr QPoint kBadgeAt(123, 55);
// The painter hands a fill of 96 rows or more to a pool of threads it shares with the window's
// own painting; cells are made on threads of their own, so they draw the picture in bands of
// fewer rows and leave that pool to the window. Each pixel is the same either way.
constexpr int kPictureBandRows = 54;

double ScreenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int ToScreenPixels(int tenthMm) {
    return int(tenthMm * ScreenDotsPerInch() / kTenthMmPerInch + 0.5);
}

void DrawInformation(QPainter& dc, const CEmbData& design, int fileType) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kInfoFontPixels);
    dc.setFont(font);
    dc.setPen(Qt::black);
    const QFontMetrics metrics(font);
    int y = kInfoTop;
    for (const QString& line : InformationLines(design)) {
        // Text is placed by its baseline, so the ascent is added to make y the top of the line.
        // The three lines start at 10, 25 and 40, which leaves 55 for the badge.
        dc.drawText(QPoint(kInfoX, y + metrics.ascent()), line);
        y += kInfoLineStep;
    }
    const QImage badge = BadgePicture(BadgeId(fileType, design.designClass));
    if (!badge.isNull()) dc.drawImage(kBadgeAt, badge);
}

}  // namespace

tagHalfExtents ThumbnailHalfExtents(const CEmbData& design, int hoopCode, bool largeImages) {
    if (!largeImages && hoopCode >= 0 && hoopCode < kHoopCount) {
        const HoopEntry& hoop = HoopTable(hoopCode);
        return {hoop.width / 2, hoop.height / 2};
    }
    // Top is positive upwards here. The larger distance from the origin counts on each axis, which
    // keeps the origin centred: left -300 and right 500 give a half width of 500, unless the
    // minimum is larger.
    const RECT r = design.GetRect();
    return {std::max({-r.left, r.right, kThumbnailMinHalfExtent}),
            std::max({r.top, -r.bottom, kThumbnailMinHalfExtent})};
}

QStringList InformationLines(const CEmbData& design) {
    const RECT r = design.GetRect();
    const int layers = design.GetLayerCount();
    // Adding 5 before the division rounds to whole millimetres: 1234 gives 123, 1235 gives 124.
    return {QStringLiteral("W : %1 x H : %2 mm")
                .arg((r.right - r.left + 5) / 10)
                .arg((r.top - r.bottom + 5) / 10),
            QStringLiteral("%1 st").arg(design.GetRecordCount()),
            (layers < 2 ? QStringLiteral("%1 Color") : QStringLiteral("%1 Colors")).arg(layers)};
}

QImage MakeThumbnailCell(const CDrawCtrl& drawCtrl, const CEmbData& design, int fileType,
                         int hoopCode, bool largeImages, bool showInformation) {
    const tagHalfExtents half = ThumbnailHalfExtents(design, hoopCode, largeImages);
    // The longer axis sets the side, so the picture is square and fills the square target
    // undistorted.
    const int side = std::max(ToScreenPixels(half.width), ToScreenPixels(half.height));
    const QImage picture = MakeDesignThumbnail(drawCtrl, design, half.width, half.height, side);
    if (picture.isNull()) return {};

    QImage cell = StripCellPicture(kCellEmptyFrame, CellWidth(showInformation));
    QPainter dc(&cell);
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    // The bands start at rows 10 and 64. Each pass draws the whole picture to the same target and
    // changes just the clip, so the scaling matches where they meet.
    for (int top = kPictureSquare.top(); top <= kPictureSquare.bottom(); top += kPictureBandRows) {
        dc.setClipRect(QRect(kPictureSquare.left(), top, kPictureSquare.width(), kPictureBandRows));
        dc.drawImage(kPictureSquare, picture);
    }
    // The edge lines at 9 and the text from 123 lie outside the last band's clip.
    dc.setClipping(false);
    dc.setPen(QColor(153, 153, 153));
    dc.drawLine(9, 9, 9, 117);
    dc.setPen(QColor(127, 127, 127));
    dc.drawLine(9, 9, 117, 9);
    if (showInformation) DrawInformation(dc, design, fileType);
    return cell;
}

QImage MakeUnreadableCell(bool showInformation) {
    QImage cell = StripCellPicture(kCellEmptyFrame, CellWidth(showInformation));
    QPainter dc(&cell);
    dc.fillRect(kPictureSquare, QColor(245, 225, 225));
    dc.setPen(QColor(160, 40, 40));
    // The cross spans rows 40 to 67, clear of the text box that starts at row 70.
    dc.drawLine(kPictureSquare.topLeft() + QPoint(30, 30),
                kPictureSquare.bottomRight() - QPoint(30, 50));
    dc.drawLine(kPictureSquare.topRight() + QPoint(-30, 30),
                kPictureSquare.bottomLeft() + QPoint(30, -50));
    QFont font = dc.font();
    font.setPixelSize(13);
    dc.setFont(font);
    dc.drawText(kPictureSquare.adjusted(4, 60, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("cannot be read"));
    return cell;
}

}  // namespace tessel
