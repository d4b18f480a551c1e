// The pictures of the two quilting hoops shown by the model picker, each with the hoop's name.
#include "companions/model_picker/hoop_picture.h"

#include "companions/model_picker/model_table.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace tessel {

namespace {

struct HoopLook {
    const char* name;
    int sewingMm;  // the square sewing area, in millimetres
};

constexpr HoopLook kT5{"T5", 220};
constexpr HoopLook kT13{"T13", 180};

constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 230;
constexpr int kLabelHeight = 34;
// Both hoops share one scale, so the smaller hoop looks smaller.
constexpr double kPixelsPerMm = 0.52;

// Draws the frame, the bracket that holds the hoop on the machine, and the dashed sewing area
// with its centre marks, centred in the area.
void DrawHoop(QPainter& painter, const QRectF& area, double sewingSide) {
    const double frameWidth = sewingSide * 0.09;
    const QRectF sewing(area.center().x() - sewingSide / 2, area.center().y() - sewingSide / 2,
                        sewingSide, sewingSide);
    const QRectF outer =
        sewing.adjusted(-2 * frameWidth, -2 * frameWidth, 2 * frameWidth, 2 * frameWidth);
    const QRectF inner = sewing.adjusted(-frameWidth, -frameWidth, frameWidth, frameWidth);

    const QRectF bracket(outer.center().x() - outer.width() * 0.3, outer.top() - frameWidth,
                         outer.width() * 0.6, frameWidth * 1.6);
    painter.setPen(QPen(QColor(60, 60, 70), 1.5));
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(bracket, 3, 3);

    QPainterPath ring;
    ring.addRoundedRect(outer, frameWidth * 1.5, frameWidth * 1.5);
    ring.addRoundedRect(inner, frameWidth * 0.8, frameWidth * 0.8);
    painter.setBrush(QColor(215, 225, 240));
    painter.drawPath(ring);

    painter.setBrush(QColor(250, 248, 240));
    painter.drawRoundedRect(inner, frameWidth * 0.8, frameWidth * 0.8);

    QPen dashed(QColor(200, 60, 60), 1, Qt::DashLine);
    dashed.setCapStyle(Qt::FlatCap);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sewing);
    const QPointF centre = sewing.center();
    const double mark = sewingSide * 0.06;
    painter.drawLine(QPointF(centre.x() - mark, centre.y()),
                     QPointF(centre.x() + mark, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - mark),
                     QPointF(centre.x(), centre.y() + mark));
}

QPixmap DrawPicture(const HoopLook& hoop) {
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF hoopArea(0, 0, kPictureWidth, kPictureHeight - kLabelHeight);
    DrawHoop(painter, hoopArea, hoop.sewingMm * kPixelsPerMm);

    const QRectF label(0, kPictureHeight - kLabelHeight, kPictureWidth, kLabelHeight);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        label, Qt::AlignCenter,
        QStringLiteral("%1  (%2 x %2 mm)").arg(QLatin1String(hoop.name)).arg(hoop.sewingMm));
    return picture;
}

}  // namespace

QPixmap HoopPicture(int pictureId) { return DrawPicture(pictureId == kHoopT5Picture ? kT5 : kT13); }

}  // namespace tessel
