#include "model/design_tree/emb_data.h"

#include "model/stitch_stream/jump_records.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tessel {
namespace {

// A stitch vector under an element's transform: mirror, then scale, then turn by minus the angle.
class CStitchTransform {
public:
    CStitchTransform(int angle, bool mirrorH, bool mirrorV, int scale)
        : signX(mirrorV ? -1 : 1), signY(mirrorH ? -1 : 1), scale(scale) {
        const double theta = -angle * kPi / 180;
        cosTheta = std::cos(theta);
        sinTheta = std::sin(theta);
    }

    // In doubles: a move summed over a long jump sequence, times the scale, can leave int.
    void Apply(int dx, int dy, double* x, double* y) const {
        const double vx = double(dx) * signX * scale / 100;
        const double vy = double(dy) * signY * scale / 100;
        *x = cosTheta * vx - sinTheta * vy;
        *y = sinTheta * vx + cosTheta * vy;
    }

private:
    int signX;
    int signY;
    int scale;
    double cosTheta = 1;
    double sinTheta = 0;
};

// Rounds away from zero so that a box built from the values always encloses the stitches.
std::int32_t Enclose(double v) { return std::int32_t(v >= 0 ? std::ceil(v) : std::floor(v)); }

}  // namespace

bool CEmbData::HasLockMarks() const {
    bool lockInSeen = false;
    const std::size_t n = records.size();
    for (std::size_t i = 0; i < n; ++i) {
        const tagStatchData r = records[i];
        if (!IsCommand(r)) continue;
        switch (CommandCode(r)) {
            case kLockInEnd:
                lockInSeen = true;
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
    if (!IsAnalyzed()) return {};
    // A generated element is regenerated at its size rather than scaled.
    const CStitchTransform transform(angleArg, mirrorHArg, mirrorVArg,
                                     IsCompData() ? 100 : scaleArg);
    double px = 0, py = 0;
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto moveBy = [&](int dx, int dy) {
        double tx, ty;
        transform.Apply(dx, dy, &tx, &ty);
        px += tx;
        py += ty;
        const std::int32_t ix = Enclose(px), iy = Enclose(py);
        minX = std::min(minX, ix);
        maxX = std::max(maxX, ix);
        minY = std::min(minY, iy);
        maxY = std::max(maxY, iy);
    };

    const std::size_t n = records.size();
    std::size_t i = 0;
    while (i < n) {
        const tagStatchData r = records[i];
        if (!IsCommand(r)) {
            moveBy(r.dx, r.dy);
            ++i;
            continue;
        }
        if (CommandCode(r) == kEnd) break;
        if (!IsMoveCommand(r)) {
            ++i;
            continue;
        }
        // A move and the jumps straight after it land once: their intermediate points are not
        // part of the extents.
        int sumX = 0, sumY = 0;
        if (i + 1 < n) {
            sumX += records[i + 1].dx;
            sumY += records[i + 1].dy;
        }
        i += 2;
        while (i < n) {
            const tagStatchData next = records[i];
            if (IsJump(next)) {
                if (i + 1 < n) {
                    sumX += records[i + 1].dx;
                    sumY += records[i + 1].dy;
                }
                i += 2;
            } else if (!IsCommand(next)) {
                sumX += next.dx;
                sumY += next.dy;
                ++i;
                break;
            } else if (CommandCode(next) == kColorChange || CommandCode(next) == kEnd) {
                break;
            } else {
                ++i;
            }
        }
        moveBy(sumX, sumY);
    }
    return {-minX, maxY, maxX, -minY};
}

RECT CEmbData::GetBoundRect(int angleArg, bool mirrorHArg, bool mirrorVArg, int scaleArg) const {
    return ExtentsToRect(GetExtents(angleArg, mirrorHArg, mirrorVArg, scaleArg));
}

void CEmbData::UpdateBounds() {
    if (!boundsDirty) return;
    boundsDirty = 0;
    extents = GetExtents(angle, mirrorH, mirrorV, scale);
}

std::unique_ptr<CEmbNode> CEmbData::Clone() const {
    auto copy = std::make_unique<CEmbData>();
    if (!copy->Copy(*this)) return nullptr;
    return copy;
}

bool CEmbData::GetThreadIndex(int*) const { return false; }

bool CEmbData::GetCustomColor(tagColorData*) const { return false; }

void CEmbData::Clear() {
    layers.clear();
    layers.shrink_to_fit();
    records.clear();
    records.shrink_to_fit();
    status = 0;
    designClass = 0;
    boundsDirty = 1;
}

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

std::int32_t CEmbData::CheckStream() {
    if (layers.empty() || records.empty()) return kNoArrays;
    const int layerCount = int(layers.size());
    layers[0].startRecord = 0;
    layers[0].startX = layers[0].startY = 0;
    int x = 0, y = 0;
    int section = 1;
    const std::size_t n = records.size();
    // The displacement that must follow a colour change or a jump.
    auto takeMove = [&](std::size_t at) {
        if (at >= n) throw kMissingEnd;
        if (IsCommand(records[at])) throw kCommandAfterMove;
        x += records[at].dx;
        y += records[at].dy;
    };
    try {
        for (std::size_t i = 0; i < n; ++i) {
            const tagStatchData r = records[i];
            if (!IsCommand(r)) {
                x += r.dx;
                y += r.dy;
                continue;
            }
            switch (CommandCode(r)) {
                case kColorChange:
                    if (section >= layerCount) throw kLayerCountMismatch;
                    layers[section].startRecord = std::int32_t(i);
                    layers[section].startX = x;
                    layers[section].startY = y;
                    ++section;
                    takeMove(++i);
                    break;
                case kJump:
                case kJumpAlternate:
                    takeMove(++i);
                    break;
                case kEnd:
                    if (section != layerCount) throw kLayerCountMismatch;
                    if (i + 1 != n) throw kEndNotLast;
                    return IsJump(records[0]) ? kStartsWithJump : kStartsWithStitch;
                default:
                    break;
            }
        }
    } catch (status_code code) {
        return code;
    }
    return kMissingEnd;
}

bool CEmbData::Analyze() {
    status = CheckStream();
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

    std::vector<tagStatchData> centred;
    try {
        const int leadIn = BuildJumpRecords(nullptr, startX - cx, startY - cy);
        centred.resize(std::size_t(leadIn) + (n - k));
        BuildJumpRecords(centred.data(), startX - cx, startY - cy);
        std::copy(records.begin() + std::ptrdiff_t(k), records.end(),
                  centred.begin() + leadIn);
    } catch (const std::bad_alloc&) {
        return false;
    }
    centred.swap(records);
    if (Analyze()) {
        Offset(cx, cy);
        return true;
    }
    centred.swap(records);
    status = 0;
    boundsDirty = 1;
    Analyze();
    return false;
}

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
    if (index < 0 || index >= 79 || layers.empty()) return;
    if (IsCompData()) {
        int threadIndex = 0;
        tagColorData custom{};
        if (GetThreadIndex(&threadIndex)) {
            layers[0].standardIndex = threadIndex;
            layers[0].chartColorFlag = 0;
        } else if (GetCustomColor(&custom)) {
            layers[0].chartColor = custom;
            layers[0].standardIndex = 1;
            layers[0].chartColorFlag = 1;
        }
    }
    for (CLayerInfo& layer : layers) {
        if (layer.standardIndex == 0) layer.standardIndex = index;
    }
}

bool CEmbData::IsAllLightColors() const {
    if (layers.empty()) return false;
    constexpr int kLight = 220;
    return std::all_of(layers.begin(), layers.end(), [](const CLayerInfo& layer) {
        const COLORREF c = layer.GetColor(false);
        return RedOf(c) > kLight && GreenOf(c) > kLight && BlueOf(c) > kLight;
    });
}

}  // namespace tessel
