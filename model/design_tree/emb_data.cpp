#include "model/design_tree/emb_data.h"

#include "model/stitch_stream/jump_records.h"
#include "model/stitch_stream/stream_walk.h"
#include "model/stitch_stream/stitch_transform.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tessel {
namespace {

// Rounds away from zero so that a box built from the values always encloses the stitches. It
// never decreases as v grows, so the box of the rounded points is the rounded box of the points.
std::int32_t Enclose(double v) { return std::int32_t(v >= 0 ? std::ceil(v) : std::floor(v)); }

// Calls stitch(r) for each plain stitch and move(dx, dy) for each move taken together with the
// jumps straight after it and the stitch that lands them: the intermediate points of a move are
// not part of the extents.
template <class Stitch, class Move>
void ForEachLanding(const std::vector<tagStatchData>& records, Stitch stitch, Move move) {
    CStreamWalk walk(records);
    tagStreamMove step;
    for (;;) {
        walk.Stitches(stitch);
        if (!walk.Next(&step)) return;
        if (step.kind != tagStreamMove::kCommand) move(step.dx, step.dy);
    }
}

// Without a turn or a scale the points are whole units and need no rounding; a mirror only
// swaps the sides of the box.
RECT WholeUnitExtents(const std::vector<tagStatchData>& records, int signX, int signY);

RECT TurnedExtents(const std::vector<tagStatchData>& records, CStitchTransform& transform) {
    transform.PrepareRecords(records.size());
    double px = 0, py = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto land = [&](double tx, double ty) {
        px += tx;
        py += ty;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    };
    auto moveBy = [&](int dx, int dy) {
        double tx, ty;
        transform.Apply(dx, dy, &tx, &ty);
        land(tx, ty);
    };
    if (transform.Prepared()) {
        ForEachLanding(
            records,
            [&](tagStatchData r) {
                double tx, ty;
                transform.ApplyRecord(r, &tx, &ty);
                land(tx, ty);
            },
            moveBy);
    } else {
        ForEachLanding(
            records, [&](tagStatchData r) { moveBy(r.dx, r.dy); }, moveBy);
    }
    return {-Enclose(minX), Enclose(maxY), Enclose(maxX), -Enclose(minY)};
}

}  // namespace

// True only when a lock-in end comes before the first lock-out start and no end command precedes
// that start.
bool CEmbData::HasLockMarks() const {
    bool lockInSeen = false;
    const std::size_t n = records.size();
    for (std::size_t i = 0; i < n; ++i) {
        const tagStatchData r = records[i];
        if (!IsCommand(r)) continue;
        switch (CommandCode(r)) {
            case kLockInEnd:
                lockInSeen = true;
                // The record after this command is its displacement, so it is stepped over and not
                // tested as a command.
                ++i;
                break;
            case kColorChange:
            case kJump:
            case kJumpAlternate:
                ++i;
                break;
            case kEnd:
                return false;
            case kLockOutStart:
                return lockInSeen;
            default:
                break;
        }
    }
    return false;
}

RECT CEmbData::GetExtents(int angleArg, bool mirrorHArg, bool mirrorVArg, int scaleArg) const {
    // The extents under the block's own transform are measured once for each change of it or
    // of the stream; the writers ask for them again for every record they write.
    const bool ownTransform = angleArg == angle && mirrorHArg == (mirrorH != 0) &&
                              mirrorVArg == (mirrorV != 0) &&
                              PlacedPercent(scaleArg) == PlacedPercent(scale);
    if (ownTransform && !boundsDirty) return extents;
    return MeasureExtents(angleArg, mirrorHArg, mirrorVArg, scaleArg);
}

RECT CEmbData::MeasureExtents(int angleArg, bool mirrorHArg, bool mirrorVArg, int scaleArg) const {
    if (!IsAnalyzed()) return {};
    const int percent = PlacedPercent(scaleArg);
    CStitchTransform transform((mirrorVArg ? -1.0 : 1.0) * percent,
                               (mirrorHArg ? -1.0 : 1.0) * percent, angleArg);
    if (transform.IsWholeUnit()) {
        return WholeUnitExtents(records, transform.SignX(), transform.SignY());
    }
    return TurnedExtents(records, transform);
}

RECT CEmbData::GetBoundRect(int angleArg, bool mirrorHArg, bool mirrorVArg, int scaleArg) const {
    return ExtentsToRect(GetExtents(angleArg, mirrorHArg, mirrorVArg, scaleArg));
}

void CEmbData::UpdateBounds() {
    if (!boundsDirty) return;
    boundsDirty = 0;
    extents = MeasureExtents(angle, mirrorH, mirrorV, scale);
}

// Null when Copy fails, which includes a source without layers and one whose stream does not pass
// the check.
std::unique_ptr<CEmbNode> CEmbData::Clone() const {
    auto copy = std::make_unique<CEmbData>();
    if (!copy->Copy(*this)) return nullptr;
    return copy;
}

bool CEmbData::GetThreadIndex(int*) const { return false; }

bool CEmbData::GetCustomColor(tagColorData*) const { return false; }

// Drops the stream and its sections but leaves the placement alone, so Copy resets that
// separately. Status 0 makes the block count as not analyzed.
void CEmbData::Clear() {
    layers.clear();
    layers.shrink_to_fit();
    records.clear();
    records.shrink_to_fit();
    status = 0;
    designClass = 0;
    boundsDirty = 1;
}

// Zero is accepted and leaves no layers; a negative count is refused before anything changes.
bool CEmbData::AllocLayers(int n) {
    if (n < 0) return false;
    try {
        layers.assign(std::size_t(n), CLayerInfo{});
    } catch (const std::bad_alloc&) {
        layers.clear();
        return false;
    }
    return true;
}

// The old records and status go first, so a refused count or a failed allocation leaves an empty
// block that is not analyzed. The new records are blank and need filling before Analyze.
bool CEmbData::AllocRecords(int n) {
    records.clear();
    records.shrink_to_fit();
    status = 0;
    boundsDirty = 1;
    if (n < 1) return false;
    try {
        records.assign(std::size_t(n), tagStatchData{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

namespace {

// The box of the landing points in whole units, unmirrored.
struct tagWholeUnitBox {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;

    void Take(int x, int y) {
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }
    // A mirror negates a coordinate, which swaps the two distances: x from -3 to 10 gives left 3
    // and right 10, or left 10 and right 3 when signX is negative.
    RECT Extents(int signX, int signY) const {
        int left = -minX, right = maxX, up = maxY, down = -minY;
        if (signX < 0) std::swap(left, right);
        if (signY < 0) std::swap(up, down);
        return {left, up, right, down};
    }
};

// Checks the stream and indexes its layers; failedAt is the record (from 0) at which a check
// failed, -1 when it passed. With a box, the same pass measures the landing points as
// ForEachLanding reads them.
template <bool kMeasure>
std::int32_t CheckStream(const std::vector<tagStatchData>& records, std::vector<CLayerInfo>& layers,
                         tagWholeUnitBox* box, std::int32_t& failedAt) {
    failedAt = -1;
    if (layers.empty() || records.empty()) return CEmbData::kNoArrays;
    const std::size_t n = records.size();
    auto fail = [&](CEmbData::status_code code, std::size_t at) {
        failedAt = std::int32_t(std::min(at, n));
        return code;
    };
    const std::size_t layerCount = layers.size();
    layers[0].startRecord = 0;
    layers[0].startX = layers[0].startY = 0;
    int x = 0, y = 0;
    std::size_t section = 1;
    CStreamWalk walk(records);
    tagStreamMove move;
    for (;;) {
        walk.Stitches([&](tagStatchData r) {
            x += r.dx;
            y += r.dy;
            if constexpr (kMeasure) box->Take(x, y);
        });
        if (!walk.Next(&move)) break;
        if (move.kind == tagStreamMove::kCommand) continue;
        if (move.kind == tagStreamMove::kColorChange) {
            if (section >= layerCount) return fail(CEmbData::kLayerCountMismatch, move.at);
            CLayerInfo& layer = layers[section++];
            layer.startRecord = std::int32_t(move.at);
            layer.startX = x;
            layer.startY = y;
        }
        if (move.brokenAt != tagStreamMove::kWellFormed) {
            return fail(move.brokenAt < n ? CEmbData::kCommandAfterMove : CEmbData::kMissingEnd,
                        move.brokenAt);
        }
        x += move.dx;
        y += move.dy;
        if constexpr (kMeasure) box->Take(x, y);
    }
    if (!walk.AtEnd()) return fail(CEmbData::kMissingEnd, n);
    const std::size_t end = walk.Position();
    if (section != layerCount) return fail(CEmbData::kLayerCountMismatch, end);
    if (end + 1 != n) return fail(CEmbData::kEndNotLast, end);
    return IsJump(records[0]) ? CEmbData::kStartsWithJump : CEmbData::kStartsWithStitch;
}

// Replaces the first count records by leadIn; raises bad_alloc before changing anything.
void ReplaceLeadIn(std::vector<tagStatchData>& records, std::size_t count,
                   const std::vector<tagStatchData>& leadIn) {
    const auto end = records.begin() + std::ptrdiff_t(count);
    if (leadIn.size() > count) {
        records.insert(end, leadIn.size() - count, tagStatchData{});
    } else {
        records.erase(records.begin() + std::ptrdiff_t(leadIn.size()), end);
    }
    std::copy(leadIn.begin(), leadIn.end(), records.begin());
}

// Makes its own pass because GetExtents may be asked about mirrors and angles other than the
// block's own, for a stream that has already been checked.
RECT WholeUnitExtents(const std::vector<tagStatchData>& records, int signX, int signY) {
    int x = 0, y = 0;
    tagWholeUnitBox box;
    auto moveBy = [&](int dx, int dy) {
        x += dx;
        y += dy;
        box.Take(x, y);
    };
    ForEachLanding(
        records, [&](tagStatchData r) { moveBy(r.dx, r.dy); }, moveBy);
    return box.Extents(signX, signY);
}

}  // namespace

bool CEmbData::Analyze() {
    // Most blocks are neither turned nor scaled: their extents come from the checking pass.
    const int percent = PlacedPercent(scale);
    const CStitchTransform transform((mirrorV ? -1.0 : 1.0) * percent,
                                     (mirrorH ? -1.0 : 1.0) * percent, angle);
    if (transform.IsWholeUnit()) {
        tagWholeUnitBox box;
        status = CheckStream<true>(records, layers, &box, checkFailedAt);
        extents = IsAnalyzed() ? box.Extents(transform.SignX(), transform.SignY()) : RECT{};
        boundsDirty = 0;
        return IsAnalyzed();
    }
    status = CheckStream<false>(records, layers, nullptr, checkFailedAt);
    boundsDirty = 1;
    UpdateBounds();
    return IsAnalyzed();
}

bool CEmbData::CenterOrigin() {
    if (!IsAnalyzed()) return false;
    const std::size_t n = records.size();
    // The lead-in: the jumps at the start and the stitch they land on become one new move.
    int startX = 0, startY = 0;
    std::size_t k = 0;
    if (IsJump(records[0])) {
        k = 1;
        if (k < n) {
            startX += records[k].dx;
            startY += records[k].dy;
            ++k;
        }
        while (k < n && IsJump(records[k])) {
            if (k + 1 < n) {
                startX += records[k + 1].dx;
                startY += records[k + 1].dy;
            }
            k += 2;
        }
        if (k < n && !IsCommand(records[k])) {
            startX += records[k].dx;
            startY += records[k].dy;
            ++k;
        }
        k = std::min(k, n);
    }

    int x = startX, y = startY;
    int minX = x, maxX = x, minY = y, maxY = y;
    for (std::size_t i = k; i < n; ++i) {
        const tagStatchData r = records[i];
        if (IsCommand(r)) {
            if (CommandCode(r) == kEnd) break;
            continue;
        }
        x += r.dx;
        y += r.dy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const int cx = minX + (maxX - minX) / 2;
    const int cy = maxY + (minY - maxY) / 2;

    // The new lead-in takes the old one's place in the stream itself: only the few records of the
    // old one are kept aside to put back, rather than a copy of the whole stream.
    std::vector<tagStatchData> leadIn;
    std::vector<tagStatchData> oldLeadIn;
    try {
        leadIn.resize(std::size_t(BuildJumpRecords(nullptr, startX - cx, startY - cy)));
        BuildJumpRecords(leadIn.data(), startX - cx, startY - cy);
        oldLeadIn.assign(records.begin(), records.begin() + std::ptrdiff_t(k));
        ReplaceLeadIn(records, k, leadIn);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (Analyze()) {
        Offset(cx, cy);
        return true;
    }
    // The stream is no longer than it was, so putting the old lead-in back needs no memory.
    ReplaceLeadIn(records, leadIn.size(), oldLeadIn);
    status = 0;
    boundsDirty = 1;
    Analyze();
    return false;
}

// The placement is taken over before the closing Analyze, which measures the extents with it. On
// failure the block keeps what was copied so far and does not return to its earlier state.
bool CEmbData::Copy(const CEmbData& src) {
    if (&src == this) return true;
    ResetPlacement();
    Clear();
    CopyPlacement(src);
    if (src.layers.empty()) return false;
    if (!AllocLayers(int(src.layers.size()))) return false;
    std::copy(src.layers.begin(), src.layers.end(), layers.begin());
    if (!AllocRecords(int(src.records.size()))) return false;
    std::copy(src.records.begin(), src.records.end(), records.begin());
    return Analyze();
}

void CEmbData::FillUnsetThreads(int index) {
    // 0 also marks an unset thread, so passing it leaves unset layers unset.
    if (index < 0 || index >= 79 || layers.empty()) return;
    if (IsCompData()) {
        int threadIndex = 0;
        tagColorData custom{};
        // A thread index wins over a custom colour, and either one goes to the first layer only.
        if (GetThreadIndex(&threadIndex)) {
            layers[0].standardIndex = threadIndex;
            layers[0].chartColorFlag = 0;
        } else if (GetCustomColor(&custom)) {
            layers[0].chartColor = custom;
            // Being non-zero, this index keeps the loop below from treating the layer as unset.
            layers[0].standardIndex = 1;
            layers[0].chartColorFlag = 1;
        }
    }
    for (CLayerInfo& layer : layers) {
        if (layer.standardIndex == 0) layer.standardIndex = index;
    }
}

bool CEmbData::IsAllLightColors() const {
    // all_of is true for an empty range, so a block without layers is ruled out first.
    if (layers.empty()) return false;
    constexpr int kLight = 220;
    return std::all_of(layers.begin(), layers.end(), [](const CLayerInfo& layer) {
        const COLORREF c = layer.GetColor(false);
        // Each component has to exceed 220: 221, 221, 221 is light, while 220, 255, 255 is not.
        return RedOf(c) > kLight && GreenOf(c) > kLight && BlueOf(c) > kLight;
    });
}

}  // namespace tessel
