/*
 * Makes the page font, measures texts with it and draws them through a painter whose y axis grows
 * upward.
 */
#include "print/page_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tessel {

QFont PrintFont(int height) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::ExtraLight);
    font.setPixelSize(height);
    return font;
}

QSizeF TextSize(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void DrawTextAt(QPainter& dc, const QFont& font, double x, double y, const QString& text,
                QColor colour) {
    dc.save();
    // Moving the origin first makes (x, y) the fixed point of the flip; y then grows downward, so
    // the ascent sets the baseline.
    dc.translate(x, y);
    dc.scale(1, -1);
    dc.setFont(font);
    dc.setPen(colour);
    dc.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
    dc.restore();
}

}  // namespace tessel
