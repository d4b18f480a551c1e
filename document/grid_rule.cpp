/*
 * Finds the count, whole percent and unit size with which patterns best fill a length in mm, by
 * trying the candidates and comparing them pairwise. ChooseBaseSize takes the winner of each
 * built-in base from BestOfBase and compares these winners, and AxisWithGaps repeats that on ever
 * shorter lengths. FitDesign searches for one given base, trying fewer and larger patterns in
 * turn. Both searches ask CompareFill first, so a filled result beats an unfilled one whatever its
 * count or percent. The remaining functions round a requested size to a whole percent and build
 * the axis of a single pattern. The functions share no changing state, only the constants.
 */
#include "document/grid_rule.h"

#include "document/hoop_table.h"
#include "document/units.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace tessel {
namespace {

constexpr std::array<int, 4> kBaseSizesT5 = {110, 135, 165, 200};
constexpr std::array<int, 4> kBaseSizesT13 = {95, 115, 135, 165};
constexpr int kLowestPercent = 90;
constexpr int kHighestPercent = 110;

struct Candidate {
    int percent = 0;
    int count = 0;
    int size = 0;
    int remainder = 0;
};

// The two 5 mm tests that come first in every comparison: a filled candidate beats an unfilled
// best, an unfilled one never replaces a filled best.
enum class FillVerdict { kTake, kKeep, kUndecided };

// Undecided means that both are filled or both are not; the caller must then apply its own
// tie-break.
FillVerdict CompareFill(double bestRemainder, double candidateRemainder) {
    const bool bestFilled = IsFilledRemainder(bestRemainder);
    const bool candidateFilled = IsFilledRemainder(candidateRemainder);
    if (!bestFilled && candidateFilled) return FillVerdict::kTake;
    if (bestFilled && !candidateFilled) return FillVerdict::kKeep;
    return FillVerdict::kUndecided;
}

// Fewer patterns first, then the percent nearer 100, then the smaller remainder.
bool BeatsOnCountPercentRemainder(int count, int percent, double remainder, int bestCount,
                                  int bestPercent, double bestRemainder) {
    // Percents equally far from 100, such as 95 and 105, are tied and fall through to the
    // remainder. The last comparison is strict, so on a complete tie the earlier best stays.
    if (count != bestCount) return count < bestCount;
    const int distance = std::abs(percent - 100);
    const int bestDistance = std::abs(bestPercent - 100);
    if (distance != bestDistance) return distance < bestDistance;
    return remainder < bestRemainder;
}

// The best candidate of one base size; false when no percent gives a pattern.
bool BestOfBase(int length, int base, int largestPattern, Candidate& best) {
    bool found = false;
    for (int percent = kLowestPercent; percent <= kHighestPercent; ++percent) {
        const int size = ScaledSize(percent, base);
        // Sizes never shrink as the percent rises, so once one is too large the rest are too. Base
        // 165 under a limit of 180 ends at 109 %, which gives 180; 110 % would give 182.
        if (size > largestPattern) break;
        const int count = length / size;
        // A length of no pattern at all, or a negative one, gives no candidate.
        if (count <= 0) break;
        const Candidate candidate{percent, count, size, length - count * size};
        if (!found) {
            best = candidate;
            found = true;
            continue;
        }
        // Nearness to 100 % plays no part within one base. At an equal count the smaller remainder
        // wins, which means the larger pattern: for length 240 and base 110 the choice is two of
        // 120 at 109 %, since 110 % gives 121 and only one fits.
        const FillVerdict verdict = CompareFill(best.remainder, candidate.remainder);
        if (verdict == FillVerdict::kTake ||
            (verdict == FillVerdict::kUndecided &&
             (candidate.count < best.count ||
              (candidate.count == best.count && candidate.remainder < best.remainder)))) {
            best = candidate;
        }
    }
    return found;
}

// The spans point at constants that live as long as the program. An empty span makes
// ChooseBaseSize skip its loop and return an invalid axis.
std::span<const int> BaseSizesFor(int hoopIndex) {
    if (hoopIndex == kHoopT5) return kBaseSizesT5;
    if (hoopIndex == kHoopT13) return kBaseSizesT13;
    return {};
}

}  // namespace

// The test is strict: 9 mm over both sides is filled, 10 mm is not. A negative remainder would
// pass as well, so the caller must make sure that the patterns fit the length.
bool IsFilledRemainder(double remainder) { return remainder / 2 < 5; }

int LargestPatternFor(int hoopIndex) {
    if (hoopIndex == kHoopT5) return 220;
    if (hoopIndex == kHoopT13) return 180;
    return 0;
}

// For length 400 on hoop 31, base 110 offers four of 100, base 135 three of 132 and base 200 two
// of 200, all filled, while base 165 leaves at least 36 mm. The fewest patterns win, so the result
// is base 200 at 100 %.
LayoutAxis ChooseBaseSize(int length, int hoopIndex) {
    LayoutAxis axis;
    const int largestPattern = LargestPatternFor(hoopIndex);
    bool found = false;
    Candidate best;
    int bestBase = 0;
    for (const int base : BaseSizesFor(hoopIndex)) {
        Candidate candidate;
        if (!BestOfBase(length, base, largestPattern, candidate)) continue;
        bool take = !found;
        if (found) {
            const FillVerdict verdict = CompareFill(best.remainder, candidate.remainder);
            take = verdict == FillVerdict::kTake ||
                   (verdict == FillVerdict::kUndecided &&
                    BeatsOnCountPercentRemainder(candidate.count, candidate.percent,
                                                 candidate.remainder, best.count, best.percent,
                                                 best.remainder));
        }
        if (take) {
            best = candidate;
            bestBase = base;
            found = true;
        }
    }
    // A filled candidate is never displaced by an unfilled one, so an unfilled winner proves that
    // no base and percent fills this length.
    if (!found || best.count == 0 || !IsFilledRemainder(best.remainder)) return axis;
    axis.valid = 1;
    axis.percent = best.percent;
    axis.count = best.count;
    axis.baseSize = bestBase;
    axis.unitSize = best.size;
    axis.totalSize = double(best.count) * best.size;
    axis.remainder = length - axis.totalSize;
    return axis;
}

LayoutAxis AxisWithGaps(int length, int hoopIndex) {
    for (int filled = length; filled > 0; --filled) {
        LayoutAxis axis = ChooseBaseSize(filled, hoopIndex);
        if (!axis.valid) continue;
        // ChooseBaseSize measured the remainder from the shortened length. Measured from the full
        // one it includes the millimetres given up, so total and remainder add up to length again.
        // It may then be too large to count as filled.
        axis.remainder = length - axis.totalSize;
        return axis;
    }
    return {};
}

// Adding a half before truncating rounds to the nearest millimetre: 95 % of 110 is 104.5 and gives
// 105, 91 % is 100.1 and gives 100.
int ScaledSize(int percent, double base) { return TruncToInt32(percent * base / 100 + 0.5); }

// For a base of 110, a size of 104 is 94.5 %, cut to 94 %, which gives 103 mm. A size of 200 is
// held at 110 % and gives 121 mm.
tagWholePercentSize WholePercentSize(int size, double base) {
    if (!(base > 0)) return {100, size};
    // Truncating keeps the size at or below the one asked for, so a size inside the hoop stays
    // inside it; only the rounding of the smallest size can fall below 90 %.
    const int percent =
        std::clamp(TruncToInt32(size * 100.0 / base), kLowestPercent, kHighestPercent);
    return {percent, ScaledSize(percent, base)};
}

// Only the percent changes; the unit and total size keep the values of the grid. The axis is a
// copy, so the caller's own is untouched.
LayoutAxis AxisAsBuilt(LayoutMode mode, LayoutAxis axis) {
    if (mode == CreateOriginalDesigns) axis.percent = 100;
    return axis;
}

LayoutAxis LastPatternAxis(int size, double base) {
    const tagWholePercentSize landed = WholePercentSize(size, base);
    const double unit = landed.size;
    return {.valid = true,
            .percent = landed.percent,
            .count = 1,
            .baseSize = base,
            .unitSize = unit,
            .totalSize = unit,
            .remainder = 0};
}

// Only baseSize is read from the record, and valid is left alone. Length 300 with base 110 and a
// limit of 220 starts from three of 99 at 90 %, moves to three of 100 at 91 %, and rejects two of
// 121 because 58 mm stay empty.
bool FitDesign(LayoutAxis& axis, int length, int largestPattern) {
    const double base = axis.baseSize;
    int highest = kHighestPercent;
    if (base * kHighestPercent / 100 > largestPattern)
        highest = TruncToInt32(largestPattern * 100.0 / base);

    // The smallest size is the first best. It also gives the largest count that can fit, from
    // which the search below counts down.
    axis.percent = kLowestPercent;
    axis.unitSize = ScaledSize(kLowestPercent, base);
    // A base read from a damaged layout file may be 0, negative or absurd: nothing fits it.
    if (!(axis.unitSize >= 1)) {
        axis.count = 0;
        axis.totalSize = 0;
        axis.remainder = length;
        return false;
    }
    axis.count = TruncToInt32(length / axis.unitSize);
    axis.totalSize = axis.count * axis.unitSize;
    axis.remainder = length - axis.totalSize;
    if (axis.count < 1) return false;

    // The percent at which a single pattern would span the whole length; a larger one could not
    // fit even once.
    const int startPercent = std::min(TruncToInt32(length / base * 100), highest);
    for (int count = axis.count; count >= 1; --count) {
        int percent = startPercent;
        int size = ScaledSize(percent, base);
        // Lowers the percent until this many patterns fit. The count was found at 90 %, so at that
        // percent they do.
        while (percent >= kLowestPercent + 1 && double(count) * size > length) {
            --percent;
            size = ScaledSize(percent, base);
        }
        const double total = double(count) * size;
        const double remainder = length - total;
        const FillVerdict verdict = CompareFill(axis.remainder, remainder);
        if (verdict == FillVerdict::kTake ||
            (verdict == FillVerdict::kUndecided &&
             BeatsOnCountPercentRemainder(count, percent, remainder, axis.count, axis.percent,
                                          axis.remainder))) {
            axis.percent = percent;
            axis.count = count;
            axis.unitSize = size;
            axis.totalSize = total;
            axis.remainder = remainder;
        }
        // At the highest percent a smaller count could not make the patterns larger, only leave
        // more of the length empty. The check follows the comparison so that this count is still
        // judged.
        if (percent == highest) break;
    }
    axis.remainder = length - axis.totalSize;
    return IsFilledRemainder(axis.remainder);
}

}  // namespace tessel
