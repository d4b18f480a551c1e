/*
 * Gives a design file a usable layout record: the saved one once it has been checked, or a single
 * copy of the design when none was saved. ReadLayoutRecord reads the file and refreshes the
 * bounds, and LayoutOf then decides between the two. An empty result means that the failure has
 * been reported.
 */
#include "cli/drawing/layout_record.h"

#include "cli/command.h"
#include "cli/design_io.h"
#include "document/layout_file/layout_restore.h"
#include "files/emb_tessel_file.h"
#include "model/design_tree/emb_data.h"

#include <cmath>

namespace tessel::cli {

std::optional<MultipleDesignInfo> LayoutOf(const MultipleDesignInfo& saved,
                                           const CEmbData& design) {
    MultipleDesignInfo layout;
    layout.infoPresent = 1;
    if (saved.savedX.valid && saved.savedY.valid) {
        // The lengths are checked first because each axis is restored against its own. One bad
        // value rejects the whole record, with no falling back to a single copy.
        const std::optional<std::int32_t> width = SavedLength(saved.savedWidth);
        const std::optional<std::int32_t> height = SavedLength(saved.savedHeight);
        if (!width || !height) return std::nullopt;
        const std::optional<LayoutAxis> x = RestoredAxis(saved.savedX, *width);
        const std::optional<LayoutAxis> y = RestoredAxis(saved.savedY, *height);
        if (!x || !y) return std::nullopt;
        layout.savedX = *x;
        layout.savedY = *y;
        layout.savedWidth = *width;
        layout.savedHeight = *height;
        return layout;
    }
    const RECT rect = design.GetRect();
    // The pairs hold pointers, so the loop writes into layout itself. Top minus bottom gives the
    // height because y grows upwards.
    for (auto [axis, extent] : {std::pair{&layout.savedX, rect.right - rect.left},
                                std::pair{&layout.savedY, rect.top - rect.bottom}}) {
        axis->valid = true;
        axis->count = 1;
        // From 0.1 mm to whole millimetres, rounded up so the design fits: 1234 becomes 123.4 and
        // then 124.
        axis->unitSize = axis->totalSize = axis->baseSize = std::ceil(extent / 10.0);
    }
    return layout;
}

std::optional<MultipleDesignInfo> ReadLayoutRecord(const QString& path, CReadDesign& read) {
    if (!ReadDesignFile(path, read)) return std::nullopt;
    // LayoutOf may measure the design with GetRect, so the bounds are brought up to date first.
    read.design.UpdateBounds();
    const std::optional<MultipleDesignInfo> layout = LayoutOf(read.info, read.design);
    if (!layout) Fail(QStringLiteral("%1: its layout record is damaged").arg(ShownPath(path)));
    return layout;
}

}  // namespace tessel::cli
