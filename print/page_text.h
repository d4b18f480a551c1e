// Texts on printed pages, placed and measured in the 0.1 mm, y-up mapping.
#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tessel {

// Heights of the page texts: header and page number, and the summary.
constexpr int kPageTextHeight = 36;
constexpr int kSummaryTextHeight = 40;

// A light sans-serif face whose characters are height (0.1 mm) tall.
QFont PrintFont(int height);
// The size the text takes on the page, 0.1 mm.
QSizeF TextSize(const QFont& font, const QString& text);
// Draws text with its top-left corner at (x, y), upright although y grows upward.
void DrawTextAt(QPainter& dc, const QFont& font, double x, double y, const QString& text,
                QColor colour = Qt::black);

}  // namespace tessel
