/*
 * Draws the browser's fixed pictures in code or from the style's icons and keeps each result for
 * the life of the program. StripCellPicture and BadgePicture build a key and go through DrawnOnce,
 * which calls DrawStripCell or DrawBadge only when that key has no stored image yet. One mutex
 * guards the store, so several threads may ask at once. BadgeId maps a file's type and design
 * class to the id that BadgePicture expects.
 */
#include "browser/cell_pictures.h"

#include "files/emb_file.h"

#include <functional>

#include <QApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QStyle>

namespace tessel {
namespace {

constexpr int kPictureInset = 10;
constexpr int kPictureSide = 108;
constexpr int kBadgeWidth = 56;
constexpr int kBadgeHeight = 26;
// Badges and strip cells share one store of drawn pictures.
constexpr qint64 kBadgeKey = qint64(1) << 62;

// The style's folder, file and disc icons come in large sizes; the others are drawn here.
void DrawPicture(QPainter& dc, int index, const QRect& square) {
    // The square comes from DrawStripCell as 80 by 80 pixels at (24, 24), which puts this centre
    // at (63, 63). The offsets below are fixed pixels from it, so a square of another size moves
    // the shapes but does not scale them.
    const QPoint c = square.center();
    dc.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case kCellDesktop:
            dc.setPen(QPen(QColor(60, 60, 70), 3));
            dc.setBrush(QColor(70, 130, 200));
            dc.drawRoundedRect(QRect(c.x() - 40, c.y() - 34, 80, 54), 4, 4);
            dc.setBrush(QColor(60, 60, 70));
            dc.drawRect(QRect(c.x() - 6, c.y() + 20, 12, 12));
            dc.drawRect(QRect(c.x() - 22, c.y() + 32, 44, 4));
            return;
        case kCellDocuments: {
            QApplication::style()->standardIcon(QStyle::SP_FileIcon).paint(&dc, square);
            dc.setPen(QPen(QColor(120, 140, 170), 3));
            // Five text lines, 10 pixels apart: with the centre at 63 they lie at 45, 55, 65, 75
            // and 85.
            for (int y = c.y() - 18; y <= c.y() + 24; y += 10)
                dc.drawLine(c.x() - 24, y, c.x() + 22, y);
            return;
        }
        case kCellFixedDrive:
            dc.setPen(QPen(QColor(90, 90, 90), 2));
            dc.setBrush(QColor(200, 200, 205));
            dc.drawRoundedRect(QRect(c.x() - 42, c.y() - 18, 84, 36), 6, 6);
            dc.setBrush(QColor(60, 190, 80));
            dc.drawEllipse(QPoint(c.x() + 28, c.y() + 6), 4, 4);
            return;
        case kCellCdDrive:
            QApplication::style()->standardIcon(QStyle::SP_DriveCDIcon).paint(&dc, square);
            return;
        case kCellRemovableDrive:
            dc.setPen(QPen(QColor(90, 90, 90), 2));
            dc.setBrush(QColor(200, 200, 205));
            dc.drawRect(QRect(c.x() - 12, c.y() - 42, 24, 18));
            dc.setBrush(QColor(50, 90, 160));
            dc.drawRoundedRect(QRect(c.x() - 20, c.y() - 24, 40, 66), 6, 6);
            return;
        default:
            QApplication::style()->standardIcon(QStyle::SP_DirIcon).paint(&dc, square);
            return;
    }
}

QImage DrawStripCell(int index, int cellWidth) {
    QImage cell(cellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter dc(&cell);
    // The inset on both sides and the picture side add up to the cell height: 10 + 108 + 10 = 128.
    // In a wider cell the square stays at the left and the rest remains transparent.
    const QRect square(kPictureInset, kPictureInset, kPictureSide, kPictureSide);
    if (index == kCellEmptyFrame) {
        dc.fillRect(square, Qt::white);
        dc.setPen(QColor(200, 200, 200));
        // With a one pixel pen this outline covers pixels 9 to 118, while the white area covers 10
        // to 117, so the frame lies just outside the white and takes nothing from the picture
        // area.
        dc.drawRect(square.adjusted(-1, -1, 0, 0));
        return cell;
    }
    DrawPicture(dc, index, square.adjusted(14, 14, -14, -14));
    return cell;
}

struct tagBadge {
    int id;
    const char* label;
    QRgb colour;
};

// Tessel's own designs and layouts are blue, cutwork red, other kinds grey or green; designs from
// other programs' exchange formats amber.
constexpr tagBadge kBadges[] = {
    {340, "QSI", qRgb(40, 90, 180)},   {341, "QST", qRgb(90, 140, 60)},
    {342, "QST+", qRgb(60, 120, 120)}, {347, "QSI", qRgb(110, 110, 110)},
    {351, "QSI", qRgb(180, 50, 40)},   {354, "TLY", qRgb(120, 70, 160)},
    {367, "TLY", qRgb(40, 90, 180)},   {390, "DST", qRgb(190, 120, 20)},
    {391, "EXP", qRgb(190, 120, 20)},
};

QImage DrawBadge(int badgeId) {
    for (const tagBadge& badge : kBadges) {
        if (badge.id != badgeId) continue;
        QImage picture(kBadgeWidth, kBadgeHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter dc(&picture);
        dc.setRenderHint(QPainter::Antialiasing);
        dc.setPen(Qt::NoPen);
        dc.setBrush(QColor(badge.colour));
        // The half pixel offsets keep the antialiased edge inside the image: the shape runs from
        // 0.5 to 55.5 across and from 0.5 to 25.5 down.
        dc.drawRoundedRect(QRectF(0.5, 0.5, kBadgeWidth - 1, kBadgeHeight - 1), 5, 5);
        QFont font = dc.font();
        font.setBold(true);
        font.setPixelSize(13);
        dc.setFont(font);
        dc.setPen(Qt::white);
        dc.drawText(picture.rect(), Qt::AlignCenter, QString::fromLatin1(badge.label));
        return picture;
    }
    // An id that is not in the table, such as the 0 of BadgeId, gives a null image.
    return {};
}

// The fixed pictures are drawn once and shared by the window and the thumbnail threads, which so
// need no fonts of their own for the badges.
QImage DrawnOnce(qint64 key, const std::function<QImage()>& draw) {
    static QMutex guard;
    static QHash<qint64, QImage> drawn;
    // The lock is held while draw runs, so a picture is drawn once even if two threads ask for it
    // together. The mutex is not recursive: a draw function that called DrawnOnce itself would
    // deadlock.
    const QMutexLocker lock(&guard);
    auto found = drawn.constFind(key);
    if (found != drawn.cend()) return *found;
    return *drawn.insert(key, draw());
}

}  // namespace

QImage StripCellPicture(int index, int cellWidth) {
    // The index fills the upper half of the key and the width the lower, so cell 4 at widths 128
    // and 256 is stored twice. Bit 62 of the badge keys is far above the strip's small indices,
    // which keeps the two kinds of key apart.
    return DrawnOnce(qint64(index) << 32 | cellWidth,
                     [=] { return DrawStripCell(index, cellWidth); });
}

int BadgeId(int fileType, int designClass) {
    switch (fileType) {
        case CEmbFile::kQst:
            return 341;
        case CEmbFile::kQstPlus:
            return 342;
        case CEmbFile::kQsi:
            return designClass == 3 ? 340 : designClass == 1 ? 351 : 347;
        case CEmbFile::kTly:
            return designClass == 5 ? 354 : 367;
        case CEmbFile::kDst:
            return 390;
        case CEmbFile::kExp:
            return 391;
        default:
            return 0;
    }
}

QImage BadgePicture(int badgeId) {
    return DrawnOnce(kBadgeKey | badgeId, [=] { return DrawBadge(badgeId); });
}

}  // namespace tessel
