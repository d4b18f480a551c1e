// What the editing screen shows: the hoop with the editing area in the background, then the
// designs, their selection frames and handles, the lock marks that meet the selected design, the
// area's handles and the band.
#include "screens/editing/emb_edit_view.h"

#include "document/tessel_tool_doc.h"
#include "model/design_tree/emb_group.h"
#include "render/qt_conversions.h"
#include "screens/editing/edit_tracker.h"

#include <QPainter>

namespace tessel {

void CEmbEditView::RedrawBackground() {
    QImage& background = BackgroundBitmap();
    if (background.isNull()) return;
    background.fill(ToQColor(windowBackColor));
    if (scrollSizesKnown) {
        if (hoopBackColor != windowBackColor) FillHoop(hoopBackColor);
        const int z = zoomPercent;
        const QRectF area(QPointF(-z * areaRect.left / 100, z * areaRect.top / 100),
                          QPointF(z * areaRect.right / 100, -z * areaRect.bottom / 100));
        {
            QPainter dc(&background);
            dc.setWorldTransform(HoopTransform());
            dc.fillRect(area.normalized(), ToQColor(areaBackColor));
        }
        DrawGrid(gridInsideHoop != 0, gridStepX, gridStepY);
        DrawHoopFrame();
        QPainter dc(&background);
        dc.setWorldTransform(HoopTransform());
        QPen outline(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
        outline.setCosmetic(true);
        dc.setPen(outline);
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(area.normalized());
    }
    areaTracker.style = areaResizable ? CRectTracker::kResizeOutside : 0;
    if (!areaTracking)
        areaTracker.rect =
            LogicalToDeviceRect({-areaRect.left, areaRect.top, areaRect.right, -areaRect.bottom});
    backgroundDirty = 0;
}

void CEmbEditView::DrawDesigns(QPainter& dc) const {
    dc.save();
    dc.setWorldTransform(HoopTransform());
    for (const auto& e : document->Patterns()) {
        if (const CEmbData* block = e->AsData())
            drawSettings.DrawData(*block, dc, zoomPercent);
        else if (const CEmbGroup* group = e->AsGroup())
            drawSettings.DrawGroup(*group, dc, zoomPercent);
    }
    dc.restore();
}

// Where the design sewn before the selected one ends and the one after it begins, and the marks
// of the selected design that meet them.
void CEmbEditView::DrawLockConnections(QPainter& dc) const {
    const CEmbCtrl& embCtrl = document->EmbCtrl();
    if (embCtrl.CountSelected() != 1) return;
    const auto& elements = embCtrl.elements;
    std::size_t i = 0;
    while (!elements[i]->selected) ++i;
    const CEmbData* selected = elements[i]->AsData();
    if (!selected || !selected->HasLockMarks()) return;
    const CEmbData* previous = i > 0 ? elements[i - 1]->AsData() : nullptr;
    const CEmbData* next = i + 1 < elements.size() ? elements[i + 1]->AsData() : nullptr;
    const bool prevHas = previous && previous->HasLockMarks();
    const bool nextHas = next && next->HasLockMarks();
    dc.save();
    dc.setWorldTransform(HoopTransform());
    if (prevHas) drawSettings.DrawLockMarks(*previous, dc, zoomPercent, false, true);
    if (nextHas) drawSettings.DrawLockMarks(*next, dc, zoomPercent, true, false);
    drawSettings.DrawLockMarks(*selected, dc, zoomPercent, prevHas, nextHas);
    dc.restore();
}

void CEmbEditView::DrawSelectionFrames(QPainter& dc) {
    const CEmbCtrl& embCtrl = document->EmbCtrl();
    dc.save();
    QPen green(QColor(0, 255, 0), 1);
    green.setCosmetic(true);
    dc.setPen(green);
    for (const auto& e : embCtrl.elements) {
        if (!e->selected) continue;
        CEditTracker frame;
        frame.rect = FrameOf(*e);
        frame.style = CRectTracker::kSolidLine;
        if (e.get() == embCtrl.currentElement) frame.style |= CRectTracker::kResizeOutside;
        frame.Draw(dc);
    }
    dc.restore();
}

void CEmbEditView::DrawComposition(QPainter& dc) {
    if (!document) return;
    if (!document->Patterns().empty()) {
        DrawDesigns(dc);
        if (document->EmbCtrl().AnyHasLockMarks()) DrawLockConnections(dc);
    }
    if (AnySelected())
        DrawSelectionFrames(dc);
    else
        areaTracker.Draw(dc);
    if (!(bandRect == RECT{})) {
        dc.save();
        dc.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        dc.setPen(QPen(Qt::white, 1));
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(QRect(QPoint(bandRect.left, bandRect.top),
                          QPoint(bandRect.right - 1, bandRect.bottom - 1)));
        dc.restore();
    }
}

}  // namespace tessel
