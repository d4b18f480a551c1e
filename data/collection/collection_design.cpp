#include "data/collection/collection_design.h"

#include "data/collection/motif_families.h"
#include "data/collection/running_stitches.h"
#include "model/stitch_stream/jump_records.h"

#include <cmath>
#include <vector>

namespace tessel {
namespace {

// Tie stitches are this long (0.1 mm) and go there and back this many times, along the motif's
// own first (or last) stitch so that the motif covers them.
constexpr double kTieStitchLength = 10;
constexpr int kTieRoundTrips = 2;

// A tie stitch from `from` towards `towards`.
POINT TieStitch(POINT from, POINT towards) {
    const double dx = towards.x - from.x, dy = towards.y - from.y;
    const double length = std::hypot(dx, dy);
    return {RoundHalfAway(dx * kTieStitchLength / length),
            RoundHalfAway(dy * kTieStitchLength / length)};
}

void AppendTie(std::vector<tagStatchData>* records, POINT tie) {
    for (int i = 0; i < kTieRoundTrips; ++i) {
        records->push_back(MakeStitch(tie.x, tie.y));
        records->push_back(MakeStitch(-tie.x, -tie.y));
    }
}

}  // namespace

bool BuildCollectionDesign(int family, int widthMm, int heightMm, CEmbData* out) {
    const std::vector<POINT> points = PlaceRunningStitches(
        TraceMotif(family, widthMm * 10, heightMm * 10), kCollectionStitchLength);
    if (points.size() < 2) return false;
    const POINT entry = points.front(), exit = points.back();

    std::vector<tagStatchData> records(std::size_t(BuildJumpRecords(nullptr, entry.x, entry.y)));
    BuildJumpRecords(records.data(), entry.x, entry.y);
    AppendTie(&records, TieStitch(entry, points[1]));
    // The displacements after both marks are zero, so that two designs joined at their marks
    // continue one line.
    records.push_back(MakeCommand(kLockInEnd));
    records.push_back(MakeStitch(0, 0));
    for (std::size_t i = 1; i < points.size(); ++i)
        records.push_back(MakeStitch(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    records.push_back(MakeCommand(kLockOutStart));
    records.push_back(MakeStitch(0, 0));
    AppendTie(&records, TieStitch(exit, points[points.size() - 2]));
    records.push_back(MakeCommand(kEnd));

    out->Clear();
    if (!out->AllocLayers(1)) return false;
    out->records = std::move(records);
    return out->Analyze();
}

}  // namespace tessel
