// The pens of the printed pages. Lengths are 0.1 mm on the page; every pen ends its lines flat
// at their end points, so that a line measures exactly what it stands for.
#pragma once

#include <QColor>
#include <QPen>

namespace tessel {

// The frames of sections and patterns: a hairline of 0.1 mm (never a single printer dot, which
// would vanish on paper) in 2 mm dashes each followed by two dots.
QPen DashDotDotPen();
// The page grid and the centre lines of the summary's cells.
QPen DottedPen(QColor colour);
QPen SolidPen(QColor colour, int width);

}  // namespace tessel
