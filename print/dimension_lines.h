// Dimension lines of the summary page: two extension lines, the line between them and an
// arrowhead at each end.
#pragma once

class QPainter;

namespace tessel {

// A horizontal dimension of length n from (x, y), its extension lines e long downward and the
// dimension line halfway along them; arrowheads of size a.
void DrawWidthDimension(QPainter& dc, int n, int a, int e, int x, int y);
// A vertical dimension of length n downward from (x, y), its extension lines e long to the right.
void DrawHeightDimension(QPainter& dc, int n, int a, int e, int x, int y);

}  // namespace tessel
