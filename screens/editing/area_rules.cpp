/*
 * Works out the size of the editing area from dragged rectangles, in tenths of a millimetre. Each
 * side is handled as a reach, its distance from the centre, so left and bottom are negated first.
 */
#include "screens/editing/area_rules.h"

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

// What v lies beyond its whole millimetre.
int Excess(int v) { return v - v / 10 * 10; }

// 123 becomes 130, while 120 stays.
int RaiseToMillimetre(int v) { return Excess(v) != 0 ? v / 10 * 10 + 10 : v; }

int ClampReach(int v, int largest, int smallest) {
    return v > largest ? largest : std::max(v, smallest);
}

}  // namespace

tagAreaSize MinimumAreaSize(const RECT& designs) {
    if (designs.IsAllZero()) return {1000, 1000};
    // The larger reach counts for both sides: left -123 and right 87 give 130, so a width of 260.
    const int hw = RaiseToMillimetre(std::max(-designs.left, designs.right));
    const int hh = RaiseToMillimetre(std::max(-designs.bottom, designs.top));
    return {2 * hw, 2 * hh};
}

void SnapAreaReaches(int* near, int* far) {
    int& L = *near;
    int& R = *far;
    const int eL = Excess(L), eR = Excess(R);
    if (eL != 0) {
        // Moving the near side's excess to the far side keeps the total: 128 and 88 become 120 and
        // 96.
        R += eL;
        L -= eL;
    }
    if (Excess(R) == 0) return;
    if (eL + eR > 10) {
        // With 128 and 88 the excesses sum to 16, so the last 6 round up on the near side, giving
        // 130 and 90.
        if (Excess(R) >= 5) L += 10;
        R -= Excess(R);
    }
    const int f = Excess(R);
    R -= f;
    // With 123 and 84 the sum is only 7, so the far side rounds instead: 120 and 87 become 120 and
    // 90.
    if (f >= 5) R += 10;
}

RECT SnappedArea(const RECT& dragged, tagAreaSize hoop, tagAreaSize minimum) {
    int L = -dragged.left, R = dragged.right;
    int T = dragged.top, B = -dragged.bottom;
    SnapAreaReaches(&L, &R);
    SnapAreaReaches(&T, &B);
    const int halfW = hoop.width / 2, halfH = hoop.height / 2;
    // The result holds reaches, not coordinates. The far side takes what halving leaves, so an odd
    // width loses nothing.
    return {ClampReach(L, halfW, minimum.width / 2), ClampReach(T, halfH, minimum.height / 2),
            ClampReach(R, hoop.width - halfW, minimum.width - minimum.width / 2),
            ClampReach(B, hoop.height - halfH, minimum.height - minimum.height / 2)};
}

tagAreaSize TrackingReadout(const RECT& dragged, tagAreaSize hoop) {
    int L = -dragged.left, R = dragged.right;
    int T = dragged.top, B = -dragged.bottom;
    for (auto [near, far] : {std::pair{&L, &R}, std::pair{&T, &B}}) {
        const int e = Excess(*near);
        *far += e;
        *near -= e;
        *far -= Excess(*far);
    }
    // The total is cut down, not rounded: 128 and 88 show 21 mm.
    return {std::min(L + R, hoop.width) / 10, std::min(T + B, hoop.height) / 10};
}

}  // namespace tessel
