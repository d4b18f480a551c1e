/*
 * Paints a frame in up to two parts chosen by style bits, outline first and corner circles second,
 * and hands the painter back with its pen and brush as they were.
 */
#include "screens/editing/edit_tracker.h"

#include <QPainter>

namespace tessel {

void CEditTracker::Draw(QPainter& dc) const {
    dc.save();
    if (style & kSolidLine) {
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(QRect(QPoint(rect.left - 1, rect.top - 1), QPoint(rect.right, rect.bottom)));
    }
    if (style & kResizeOutside) {
        constexpr int kRadius = 4;
        // Changed only after the outline, which uses the incoming pen.
        dc.setPen(QPen(Qt::black, 1));
        dc.setBrush(Qt::white);
        for (const POINT c : {POINT{rect.left, rect.top}, POINT{rect.right, rect.top},
                              POINT{rect.right, rect.bottom}, POINT{rect.left, rect.bottom}})
            dc.drawEllipse(QPoint(c.x, c.y), kRadius, kRadius);
    }
    dc.restore();
}

}  // namespace tessel
