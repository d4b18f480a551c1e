// Small designs and layouts for the document tests: rectangles of stitches of any size, placed
// where a test needs them.
#pragma once

#include "document/controller/emb_ctrl.h"
#include "document/tessel_tool_doc.h"
#include "files/design_info.h"
#include "tests/support/design_builder.h"

#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

namespace tessel {

inline std::ostream& operator<<(std::ostream& out, const POINT& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

}  // namespace tessel

namespace tessel::test {

// Five patterns of 200 mm over 1000 mm, at the design's own size.
constexpr LayoutAxis kFiveOf200{.valid = true,
                                .percent = 100,
                                .count = 5,
                                .baseSize = 200,
                                .unitSize = 200,
                                .totalSize = 1000,
                                .remainder = 0};

// The layout of doc, its design stretched by acrossPercent and downPercent.
inline void StretchLayout(CTesselToolRDoc& doc, int acrossPercent, int downPercent) {
    LayoutAxis x = doc.CurrentX();
    LayoutAxis y = doc.CurrentY();
    x.percent = acrossPercent;
    y.percent = downPercent;
    doc.RestoreLayout(doc.LayoutWidth(), doc.LayoutHeight(), x, y);
}

// Appends a straight run to (dx, dy) in stitches of at most 100 units along each axis.
inline void AppendRun(std::vector<tagStatchData>& records, int dx, int dy) {
    const int steps = std::max(1, std::max(std::abs(dx), std::abs(dy)) / 100 + 1);
    int doneX = 0, doneY = 0;
    for (int i = 1; i <= steps; ++i) {
        const int x = dx * i / steps, y = dy * i / steps;
        records.push_back(S(x - doneX, y - doneY));
        doneX = x;
        doneY = y;
    }
}

// The outline of a rectangle left..right x bottom..top about the block's origin, in the given
// number of colour sections (one outline per section).
inline std::unique_ptr<CEmbData> MakeRect(int left, int bottom, int right, int top,
                                          int layers = 1) {
    std::vector<tagStatchData> records;
    for (int layer = 0; layer < layers; ++layer) {
        if (layer == 0) {
            AppendRun(records, left, bottom);
        } else {
            records.push_back(ColorChange());
            records.push_back(S(0, 0));
        }
        AppendRun(records, right - left, 0);
        AppendRun(records, 0, top - bottom);
        AppendRun(records, left - right, 0);
        AppendRun(records, 0, bottom - top);
    }
    records.push_back(End());
    return MakeBlock(std::move(records), layers);
}

// A rectangle of 2 x halfWidth by 2 x halfHeight centred on its origin, placed at (x, y).
inline std::unique_ptr<CEmbData> MakeRectAt(int x, int y, int halfWidth, int halfHeight) {
    auto block = MakeRect(-halfWidth, -halfHeight, halfWidth, halfHeight);
    block->SetPosition(x, y);
    block->UpdateBounds();
    return block;
}

inline std::unique_ptr<CEmbData> MakeSquareAt(int x, int y, int half) {
    return MakeRectAt(x, y, half, half);
}

// Turned stitches are enclosed outward, so a half turn may grow a box by one unit per edge.
inline bool NearRect(const RECT& a, const RECT& b) {
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}

inline CEmbNode& At(CEmbCtrl& ctrl, std::size_t i) { return *ctrl.elements[i]; }

inline std::vector<POINT> Positions(const CEmbCtrl& ctrl) {
    std::vector<POINT> out;
    for (const auto& e : ctrl.elements) out.push_back(e->GetPositionPoint());
    return out;
}

}  // namespace tessel::test
