/*
 * Finds room for the scale-check square in the page body and draws it there with its label.
 * DrawScaleCheck leaves the whole choice to ScaleCheckPlace, which judges candidates through the
 * caller's outlineMeeting callback: first by whether the square as a whole is free, and only as a
 * last step by how many lines its sides and label would cover. Coordinates have y growing upward,
 * so the top() of a square here is its lower edge on the page.
 */
#include "print/scale_check.h"

#include "print/page_text.h"
#include "print/print_pens.h"

#include <array>
#include <vector>

#include <QPainter>

namespace tessel {
namespace {

// Kept from the edges of the page body.
constexpr int kInset = 30;
constexpr int kLineWidth = 2;
// The places tried beyond the corners lie on a lattice of this step.
constexpr int kSearchStep = 100;
// Outline lines this close to a side are covered by it.
constexpr double kSideReach = 5;

// Normalizing lets a frame given with a negative height be compared too; rectangles that only
// share an edge do not overlap.
bool Overlap(const QRectF& a, const QRectF& b) {
    return !a.normalized().intersected(b.normalized()).isEmpty();
}

QRectF LabelBox(const QRectF& square) {
    const QSizeF size = TextSize(PrintFont(kPageTextHeight), QString::fromLatin1(kScaleCheckLabel));
    return QRectF(square.center().x() - size.width() / 2, square.center().y() - size.height() / 2,
                  size.width(), size.height());
}

// The outline lines that the square's sides and its label would cover.
int Crossings(const QRectF& square, const OutlineMeeting& outlineMeeting) {
    // Four strips centred on the sides, each 10 wide: a left side at x = 30 is covered from 25 to
    // 35. A line that reaches into several parts counts once in each.
    const double r = kSideReach;
    const std::array<QRectF, 5> covered{{
        {square.left() - r, square.top() - r, square.width() + 2 * r, 2 * r},
        {square.left() - r, square.bottom() - r, square.width() + 2 * r, 2 * r},
        {square.left() - r, square.top() - r, 2 * r, square.height() + 2 * r},
        {square.right() - r, square.top() - r, 2 * r, square.height() + 2 * r},
        LabelBox(square),
    }};
    int crossings = 0;
    for (const QRectF& part : covered) crossings += outlineMeeting(part);
    return crossings;
}

}  // namespace

std::optional<QRectF> ScaleCheckPlace(const tagPageRect& rect, const QRectF& frame,
                                      const OutlineMeeting& outlineMeeting) {
    const double room = kScaleCheckSide + 2 * kInset;
    if (rect.Width() < room || rect.BodyHeight() < room) return std::nullopt;
    const double left = rect.left + kInset;
    const double right = rect.right - kInset - kScaleCheckSide;
    const double bottom = rect.BodyBottom() + kInset;
    const double top = rect.BodyTop() - kInset - kScaleCheckSide;
    const auto square = [](double x, double y) {
        return QRectF(x, y, kScaleCheckSide, kScaleCheckSide);
    };
    // The order of the corners is the order of preference, and they must stay the first four
    // entries because the lattice search below starts at index 4.
    std::vector<QRectF> places{square(left, bottom), square(right, bottom), square(left, top),
                               square(right, top)};
    const auto free = [&](const QRectF& place) {
        return outlineMeeting(place.adjusted(-kSideReach, -kSideReach, kSideReach, kSideReach)) ==
               0;
    };
    for (const QRectF& corner : places) {
        if (!Overlap(corner, frame) && free(corner)) return corner;
    }
    for (const QRectF& corner : places) {
        if (free(corner)) return corner;
    }
    for (double y = bottom; y <= top; y += kSearchStep) {
        for (double x = left; x <= right; x += kSearchStep) places.push_back(square(x, y));
    }
    for (std::size_t i = 4; i < places.size(); ++i) {
        if (free(places[i])) return places[i];
    }
    const QRectF* best = &places.front();
    int fewest = Crossings(*best, outlineMeeting);
    for (const QRectF& place : places) {
        // Zero is possible although no place was free: a line may lie wholly inside the square,
        // clear of its sides and label.
        if (fewest == 0) break;
        const int crossings = Crossings(place, outlineMeeting);
        if (crossings < fewest) {
            best = &place;
            fewest = crossings;
        }
    }
    return *best;
}

void DrawScaleCheck(QPainter& dc, const tagPageRect& rect, const QRectF& frame,
                    const OutlineMeeting& outlineMeeting) {
    const std::optional<QRectF> square = ScaleCheckPlace(rect, frame, outlineMeeting);
    if (!square) return;
    dc.save();
    QPen pen = SolidPen(kScaleCheckColour, kLineWidth);
    // Dash and gap in pen widths, so that each side begins and ends in a dash.
    const double gap =
        double(kScaleCheckSide - kScaleCheckDashes * kScaleCheckDash) / (kScaleCheckDashes - 1);
    // With 11 dashes of 30 the gaps are (500 - 330) / 10 = 17, which gives 15 and 8.5 in pen
    // widths of 2.
    pen.setDashPattern({double(kScaleCheckDash) / kLineWidth, gap / kLineWidth});
    dc.setPen(pen);
    // Each side on its own, so that the dashes begin again at every corner.
    const std::array<QPointF, 5> corners{square->topLeft(), square->topRight(),
                                         square->bottomRight(), square->bottomLeft(),
                                         square->topLeft()};
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) dc.drawLine(corners[i], corners[i + 1]);
    const QRectF label = LabelBox(*square);
    // bottom() is the larger y and so the label's upper edge, which is where DrawTextAt starts.
    DrawTextAt(dc, PrintFont(kPageTextHeight), label.left(), label.bottom(),
               QString::fromLatin1(kScaleCheckLabel), kScaleCheckColour);
    dc.restore();
}

}  // namespace tessel
