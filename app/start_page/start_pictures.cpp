/*
 * Draws the pictures of the start entries in code, on one opaque strip filled with the pure green
 * that the list later makes transparent. DrawGrid and DrawMotif work on the painter of
 * StartPagePictures and leave their own pen and brush set, so the drawing between them sets what
 * it needs first.
 */
#include "app/start_page/start_pictures.h"

#include <QPainter>

namespace tessel {
namespace {

constexpr int kRows = 5;
const QColor kTransparentGreen(0, 255, 0);
const QColor kQuilt(254, 222, 135);
const QColor kPattern(192, 192, 192);
const QColor kPatternEdge(63, 72, 204);

// A grid of columns x rows patterns inside the cell, with each pattern's red cross.
void DrawGrid(QPainter& p, QRect area, int columns, int rows, bool withQuilt) {
    if (withQuilt) {
        p.setPen(Qt::NoPen);
        p.setBrush(kQuilt);
        p.drawRect(area);
        area.adjust(6, 6, -6, -6);
    }
    // Whole pixels only: an 80 x 62 cell loses 12 each way to the quilt border, leaving 68 x 50,
    // so four columns are 17 wide and three rows 16 high, with 2 pixels left over below.
    const int w = area.width() / columns;
    const int h = area.height() / rows;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const QRect cell(area.left() + i * w, area.top() + j * h, w, h);
            p.setPen(QPen(kPatternEdge, 1));
            p.setBrush(kPattern);
            p.drawRect(cell);
            p.setPen(QPen(Qt::red, 1));
            p.drawLine(cell.center().x(), cell.top(), cell.center().x(), cell.bottom());
            p.drawLine(cell.left(), cell.center().y(), cell.right(), cell.center().y());
        }
    }
}

// A loop motif as quilting shows it.
void DrawMotif(QPainter& p, QPointF centre, double radius, QColor colour) {
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        // Each ellipse runs from the centre out to the radius, at 45, 135, 225 and 315 degrees;
        // save and restore keep the turns from adding up.
        p.save();
        p.translate(centre);
        p.rotate(45.0 + 90.0 * k);
        p.drawEllipse(QRectF(0, -radius / 4, radius, radius / 2));
        p.restore();
    }
}

}  // namespace

QImage StartPagePictures() {
    QImage strip(kStartPictureWidth * kRows, kStartPictureHeight, QImage::Format_RGB32);
    strip.fill(kTransparentGreen);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    // The 4 pixel margin leaves room for strokes that go 2 pixels outside a cell.
    const auto cell = [](int k) {
        return QRect(k * kStartPictureWidth + 4, 4, kStartPictureWidth - 8,
                     kStartPictureHeight - 8);
    };
    DrawGrid(p, cell(0), 4, 3, true);
    DrawGrid(p, cell(1), 3, 2, true);
    DrawMotif(p, QRectF(cell(1)).center(), 16, QColor(200, 30, 90));
    p.setPen(QPen(kPatternEdge, 1));
    p.setBrush(Qt::white);
    p.drawRect(cell(2).adjusted(14, 0, -14, 0));
    DrawMotif(p, QRectF(cell(2)).center(), 22, QColor(30, 110, 200));
    DrawGrid(p, cell(3), 4, 3, true);
    p.setPen(QPen(QColor(30, 140, 60), 2, Qt::DashLine));
    // DrawGrid left its grey brush set, which would fill the frame and cover the grid.
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell(3).adjusted(-2, -2, 2, 2));
    DrawGrid(p, cell(4), 3, 3, false);
    p.setPen(QPen(QColor(30, 140, 60), 2));
    const QRect last = cell(4);
    p.drawLine(last.right() - 6, last.bottom() - 14, last.right() + 2, last.bottom() - 14);
    p.drawLine(last.right() - 14, last.bottom() - 6, last.right() - 14, last.bottom() + 2);
    return strip;
}

}  // namespace tessel
