#include "document/layout_hints.h"

#include "document/grid_rule.h"

namespace tessel {
namespace {

bool Fills(const LayoutAxis& axis, int length, int largestPattern) {
    LayoutAxis trial = axis;
    return FitDesign(trial, length, largestPattern);
}

// Walks from start in steps of step to the first filled length, then on while filled; gives the
// first and the last filled length of that run, or {0, 0}. The walk never leaves 1..3300: above
// that the filled lengths need not end, and the dialog refuses them anyway.
void FindRun(const LayoutAxis& axis, int start, int step, int largestPattern, int& first,
             int& last) {
    first = 0;
    last = 0;
    int length = start;
    while (length >= 1 && length <= kMaxLayoutLength && !Fills(axis, length, largestPattern))
        length += step;
    if (length < 1 || length > kMaxLayoutLength) return;
    first = length;
    while (length + step >= 1 && length + step <= kMaxLayoutLength &&
           Fills(axis, length + step, largestPattern))
        length += step;
    last = length;
}

int RaiseToMinimum(int low, int minimumLength) {
    return low != 0 && low < minimumLength ? minimumLength : low;
}

}  // namespace

LayoutHint FindLayoutHint(const LayoutAxis& axis, int length, int largestPattern,
                          int minimumLength) {
    LayoutHint hint;
    FindRun(axis, length, -1, largestPattern, hint.highBelow, hint.lowBelow);
    FindRun(axis, length, +1, largestPattern, hint.lowAbove, hint.highAbove);
    hint.lowBelow = RaiseToMinimum(hint.lowBelow, minimumLength);
    hint.lowAbove = RaiseToMinimum(hint.lowAbove, minimumLength);
    return hint;
}

}  // namespace tessel
