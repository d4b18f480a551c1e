// The editing area that follows from the axes, and the machine's limits.
#include "document/tessel_tool_doc.h"

#include "document/hoop_table.h"
#include "document/string_ids.h"
#include "document/units.h"
#include "document/user_prompt.h"
#include "model/stitch_stream/stream_limits.h"

#include <cmath>
#include <limits>

namespace tessel {
namespace {

constexpr int kLowestScale = 90;
constexpr int kHighestScale = 110;

// The pattern's size before scaling, in 0.1 mm; empty for an axis whose numbers (perhaps read
// from a damaged file) give no usable size.
std::optional<std::int32_t> UnscaledSize(const LayoutAxis& axis) {
    double size = axis.unitSize;
    if (axis.percent != 100) {
        if (axis.percent <= 0) return std::nullopt;
        // Dividing by the percent undoes the stretch, and rounding up makes good the fraction lost
        // when the unit size was rounded: 100 mm at 91 % gives 109.89, so 110 mm.
        size = std::ceil(axis.unitSize * 100 / axis.percent);
    }
    // The product is formed in double so that a huge size is caught by the range test below
    // instead of overflowing. A size of 0 passes.
    const double tenths = double(TruncToInt32(size)) * 10;
    if (!(tenths >= 0) || tenths > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return std::int32_t(tenths);
}

// The axis of the one pattern of size mm that Edit Designs works on.
LayoutAxis SinglePatternAxis(double size) {
    return {.valid = true,
            .percent = 100,
            .count = 1,
            .baseSize = size,
            .unitSize = size,
            .totalSize = size,
            .remainder = 0};
}

}  // namespace

// Both sizes are worked out before the area is touched, so a false result leaves the previous area
// whole. A width of 110 mm becomes 1100 tenths, 550 on each side of the centre.
bool CTesselToolRDoc::ComputeEditArea() {
    if (!currentX.valid || !currentY.valid) return false;
    const std::optional<std::int32_t> width = UnscaledSize(currentX);
    const std::optional<std::int32_t> height = UnscaledSize(currentY);
    if (!width || !height) return false;
    editingArea.left = *width / 2;
    editingArea.right = *width - editingArea.left;
    editingArea.top = *height / 2;
    editingArea.bottom = *height - editingArea.top;
    return true;
}

// The area is taken from the present axes first, because the call below replaces those axes.
// Afterwards they stand at 100 %, so computing the area again gives the same one. On failure both
// axes and area stay as they were.
void CTesselToolRDoc::EditAsSinglePattern() {
    if (!ComputeEditArea()) return;
    SetSingleEditingSize(editingArea.left, editingArea.top, editingArea.right, editingArea.bottom);
}

// The distances are in 0.1 mm, the axes in whole millimetres. The sum is made in 64 bits so that
// two large distances cannot overflow, and the integer division drops tenths: 550 + 555 gives an
// axis of 110 mm, while the area keeps both distances exactly.
void CTesselToolRDoc::SetSingleEditingSize(std::int32_t left, std::int32_t top, std::int32_t right,
                                           std::int32_t bottom) {
    const double width = (std::int64_t(left) + right) / 10;
    const double height = (std::int64_t(top) + bottom) / 10;
    currentX = SinglePatternAxis(width);
    currentY = SinglePatternAxis(height);
    editingArea = {left, top, right, bottom};
}

std::pair<std::int32_t, std::int32_t> CTesselToolRDoc::HoopSize() const {
    // The size is that of the sewing area, summed from its edge distances, and not the entry's own
    // width and height.
    const HoopEntry& hoop = HoopTable(hoopIndex);
    return {hoop.left + hoop.right, hoop.top + hoop.bottom};
}

int CTesselToolRDoc::StitchLimit() const { return MaxStitchRecordsFor(machineType); }

// Both bounds are allowed: 90 and 110 pass, 89 and 111 do not. Patterns before first are skipped,
// and a first at or past the end of the list gives false.
bool CTesselToolRDoc::AnyPatternOutsideScaleRange(std::size_t first) const {
    for (std::size_t i = first; i < patterns.size(); ++i) {
        const std::int32_t scale = patterns[i]->scale;
        if (scale < kLowestScale || scale > kHighestScale) return true;
    }
    return false;
}

void CTesselToolRDoc::WarnIfOutsideScaleRange() const {
    if (AnyPatternOutsideScaleRange(0))
        prompt.ShowMessage(
            MessageFromTable(kIdsSizeOutsideRange, kIdsWarning, MessageIcon::kExclamation));
}

}  // namespace tessel
