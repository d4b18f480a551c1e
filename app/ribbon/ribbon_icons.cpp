/*
 * Builds each ribbon icon at 16 and 32 pixels, once for an available command and once for a
 * disabled one. RibbonIcon takes the picture from the style or, for the two ids past
 * SP_CustomBase, from ThreadColors or Help, which paint on a transparent square. Faded then
 * derives the disabled picture from the normal one, so a new picture needs no second drawing.
 */
#include "app/ribbon/ribbon_icons.h"

#include <array>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace tessel {
namespace {

constexpr std::array<int, 2> kSides = {16, 32};
// How much of a picture a command that is not available keeps.
constexpr double kDisabledOpacity = 0.35;

// A colour wheel of thread colours.
QPixmap ThreadColors(int side) {
    static const std::array<QColor, 6> kThreads = {QColor(220, 30, 40),  QColor(245, 150, 20),
                                                   QColor(250, 220, 30), QColor(40, 170, 60),
                                                   QColor(30, 100, 210), QColor(140, 60, 170)};
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter dc(&picture);
    dc.setRenderHint(QPainter::Antialiasing);
    const QRectF wheel(1, 1, side - 2, side - 2);
    // drawPie counts in sixteenths of a degree: six colours give 360 * 16 / 6 = 960, or 60 degrees
    // each. The first slice starts at 90 degrees, twelve o'clock, and the rest follow
    // counter-clockwise.
    constexpr int kSlice = 360 * 16 / int(kThreads.size());
    for (std::size_t i = 0; i < kThreads.size(); ++i) {
        dc.setPen(Qt::NoPen);
        dc.setBrush(kThreads[i]);
        dc.drawPie(wheel, 90 * 16 + int(i) * kSlice, kSlice);
    }
    dc.setBrush(Qt::white);
    dc.setPen(QPen(QColor(60, 60, 60), side / 16.0));
    dc.drawEllipse(wheel.center(), side / 7.0, side / 7.0);
    dc.setBrush(Qt::NoBrush);
    dc.drawEllipse(wheel);
    return picture;
}

// A white question mark on a blue disc, readable on light and dark tab rows alike.
QPixmap Help(int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter dc(&picture);
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setPen(QPen(Qt::white, side / 16.0));
    dc.setBrush(QColor(30, 90, 180));
    dc.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    QFont font = dc.font();
    font.setBold(true);
    font.setPixelSize(side * 3 / 4);
    dc.setFont(font);
    dc.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

QPixmap Faded(const QPixmap& picture) {
    // ARGB32 keeps colour and alpha apart, unlike the premultiplied format, so the grey can be
    // written without scaling it by the alpha. An opaque pixel ends with alpha int(255 * 0.35) =
    // 89.
    QImage faded = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, int(qAlpha(line[x]) * kDisabledOpacity));
        }
    }
    return QPixmap::fromImage(faded);
}

}  // namespace

QIcon RibbonIcon(const QStyle& style, QStyle::StandardPixmap picture) {
    // The ids from SP_CustomBase on are unknown to the style, so it is not asked for them.
    const QIcon standard = picture < QStyle::SP_CustomBase ? style.standardIcon(picture) : QIcon();
    QIcon icon;
    for (const int side : kSides) {
        const QPixmap normal = picture == kThreadColorsIcon ? ThreadColors(side)
                               : picture == kHelpIcon       ? Help(side)
                                                            : standard.pixmap(side, side);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(Faded(normal), QIcon::Disabled);
    }
    return icon;
}

}  // namespace tessel
