// Show Stitches on the multiple-layout screen: each cell of the grid with the pattern it sews,
// where and as large as its hooping sews it, and its hooping number.
#include "document/document_host.h"
#include "document/grid_rule.h"
#include "document/settings.h"
#include "document/tessel_tool_doc.h"
#include "screens/multi_view.h"

#include <QPainter>

namespace tessel {
namespace {

const QColor kStitchedCellColor(250, 250, 250);
const QColor kStitchedCellOutline(170, 180, 230);

bool HasStitches(const CEmbData& design) {
    return design.IsAnalyzed() && !design.records.empty() && !design.layers.empty();
}

// The axis the grid rule gives for a length being dragged; the current one when the length
// cannot be filled.
LayoutAxis LiveAxis(const CTesselToolRDoc& doc, LayoutMode mode, const LayoutAxis& current,
                    const LayoutAxis& reference, int length) {
    LayoutAxis live = reference;
    if (mode == MultipleSetting) {
        if (!FitDesign(live, length, LargestPatternFor(doc.HoopIndex()))) return current;
    } else {
        live = ChooseBaseSize(length, doc.HoopIndex());
    }
    return live.valid && live.count > 0 ? live : current;
}

}  // namespace

void CMultiView::ToggleStitches() {
    showStitches = !showStitches;
    context.doc.SettingsStore().WriteDword(SettingsHive::kCurrentUser, kSettingsKey,
                                           kShowStitchesValue, showStitches ? 1 : 0);
    viewport()->update();
}

void CMultiView::RefreshStitchedDesign() {
    const CTesselToolRDoc& doc = context.doc;
    if (context.host.Mode() != MultipleDesignLayout) {
        builtInBase = {-1, -1, -1};
        if (!patternsChanged) return;
        patternsChanged = false;
        // The patterns unstretched, as the build joins them: the picture stretches them by the
        // percents of the grid it draws.
        const bool flattened = doc.FlattenPatterns(&shownDesign) && HasStitches(shownDesign);
        quilt.SetDesign(flattened ? &shownDesign : nullptr);
        return;
    }
    patternsChanged = true;
    const std::tuple base(doc.MotifFamily(), doc.CurrentX().baseSize, doc.CurrentY().baseSize);
    if (base != builtInBase) {
        builtInBase = base;
        const bool read = doc.ReadBuiltInDesign(&shownDesign) && HasStitches(shownDesign);
        quilt.SetDesign(read ? &shownDesign : nullptr);
    }
}

std::pair<tagQuiltAxis, tagQuiltAxis> CMultiView::StitchedAxes() const {
    const CTesselToolRDoc& doc = context.doc;
    const LayoutMode mode = context.host.Mode();
    if (!dragging)
        return {QuiltAxisOf(AxisAsBuilt(mode, doc.CurrentX())),
                QuiltAxisOf(AxisAsBuilt(mode, doc.CurrentY()))};
    return {QuiltAxisOf(AxisAsBuilt(
                mode, LiveAxis(doc, mode, doc.CurrentX(), doc.ReferenceX(), liveWidth))),
            QuiltAxisOf(AxisAsBuilt(
                mode, LiveAxis(doc, mode, doc.CurrentY(), doc.ReferenceY(), liveHeight)))};
}

void CMultiView::DrawStitchedGrid(QPainter& dc, int x0, int y0) {
    // Reads or joins the design again only when the family, the base sizes or the patterns
    // changed.
    RefreshStitchedDesign();
    const auto [across, down] = StitchedAxes();
    const double pixelsPerMm = 1.0 / zoom;
    const QRect client(0, 0, clientWidth, clientHeight);
    const QSize quiltSize(across.EdgeAt(across.count, pixelsPerMm),
                          down.EdgeAt(down.count, pixelsPerMm));
    dc.fillRect(QRect(QPoint(x0, y0), quiltSize), kStitchedCellColor);
    dc.setPen(QPen(kStitchedCellOutline, 1));
    for (int i = 0; i <= across.count; ++i) {
        const int x = x0 + across.EdgeAt(i, pixelsPerMm);
        if (x >= 0 && x < clientWidth) dc.drawLine(x, y0, x, y0 + quiltSize.height());
    }
    for (int j = 0; j <= down.count; ++j) {
        const int y = y0 + down.EdgeAt(j, pixelsPerMm);
        if (y >= 0 && y < clientHeight) dc.drawLine(x0, y, x0 + quiltSize.width(), y);
    }
    quilt.SetCellColor(kStitchedCellColor);
    quilt.Draw(dc, across, down, QPoint(x0, y0), pixelsPerMm, client, true);
}

}  // namespace tessel
