#include "data/collection/motif_families.h"

#include "data/collection/pass_motif.h"
#include "data/collection/stipple_motif.h"
#include "document/layout_build/built_in_designs.h"

#include <cmath>
#include <numbers>

namespace tessel {
namespace {

using std::numbers::pi;

// A length of about `length` that divides the width into whole parts, so that a wander traced
// from each hooping's left edge runs on across the next.
double Period(double length, double width) {
    return width / std::max(1.0, std::round(width / length));
}

// Parallel waves, all in step, so that neighbouring passes stay a spacing apart straight down.
double Wave(int, double u, double spacing, double width) {
    return 0.42 * spacing * std::sin(2 * pi * u / Period(4 * spacing, width));
}

// Rows of arcs, each row's arcs over the joins of the row below. The arcs' feet are rounded a
// little, so that the running stitches round them keep their length.
double Clamshell(int pass, double u, double spacing, double width) {
    constexpr double kFoot = 0.2;
    const double s = std::sin(pi * u / Period(1.5 * spacing, width) + (pass % 2) * pi / 2);
    const double arch =
        (std::sqrt(s * s + kFoot * kFoot) - kFoot) / (std::sqrt(1 + kFoot * kFoot) - kFoot);
    return 0.3 * spacing * (2 * arch - 1);
}

// Zigzag lines with rounded points, all in step.
double Chevron(int, double u, double spacing, double width) {
    constexpr double kRounding = 0.97;
    return 0.35 * spacing * 2 / pi *
           std::asin(kRounding * std::sin(2 * pi * u / Period(3 * spacing, width)));
}

struct CFamilyMotif {
    CPassMotif passes;
    CMotifTraits traits;
};

constexpr int kMeander = 1;
// The families after the loops and the meander, in the order of kMotifFamilies.
constexpr CFamilyMotif kPassFamilies[] = {
    {{120, Clamshell}, {40, 100}},
    {{120, Wave}, {40, 100}},
    {{120, Chevron}, {40, 100}},
};
static_assert(std::size(kPassFamilies) + 2 == kMotifFamilies.size());

// The loops reach the top and bottom edges; their loops cross their own strands.
constexpr CMotifTraits kLoopTraits = {0, 10};
// The stipple's strands stand at least its lattice spacing apart, less what the running stitches
// cut off its rounded corners and the rounding of the needle points; its outer strands half a
// spacing inside the edges.
constexpr CMotifTraits kMeanderTraits = {kStippleLeastSpacing - 5, 40};

}  // namespace

CMotifTraits MotifTraits(int family) {
    if (family == 0) return kLoopTraits;
    if (family == kMeander) return kMeanderTraits;
    return kPassFamilies[family - 2].traits;
}

std::vector<MotifPoint> TraceMotif(int family, int width, int height) {
    if (family == 0) return TraceLoopMotif(width, height);
    if (family == kMeander) return TraceStippleMotif(width, height);
    if (family < 0 || std::size_t(family) >= kMotifFamilies.size()) return {};
    return TracePassMotif(kPassFamilies[family - 2].passes, width, height);
}

}  // namespace tessel
