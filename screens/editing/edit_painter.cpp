/*
 * Paints the editing screen in two layers. DrawBackground fills a bitmap with the hoop, the grid
 * and the editing area, and DrawComposition draws the changeable things over a copy of it. Designs
 * are drawn through the hoop transform, while frames, handles and the band are drawn without it,
 * so each helper that changes the painter saves and restores it.
 */
#include "screens/editing/edit_painter.h"

#include "document/tessel_tool_doc.h"
#include "model/design_tree/emb_group.h"
#include "render/qt_conversions.h"
#include "screens/editing/edit_screen_state.h"
#include "screens/editing/edit_tracker.h"
#include "screens/editing/emb_edit_view.h"

#include <QPainter>

namespace tessel {

CEditPainter::CEditPainter(CEmbEditView& view, const tagEditScreenState& state)
    : view(view), state(state) {}

void CEditPainter::DrawBackground(QImage& background, bool hoopPlaced) const {
    background.fill(ToQColor(view.windowBackColor));
    if (!hoopPlaced) return;
    // The fill above has already laid the window colour, so the hoop needs its own fill only when
    // its colour differs.
    if (view.hoopBackColor != view.windowBackColor) view.FillHoop(view.hoopBackColor);
    const RECT& areaRect = state.areaRect;
    const int z = view.zoomPercent;
    // The area's distances become signed coordinates, cut to whole units by the integer division:
    // a left of 505 at zoom 50 gives -252. Top is the larger y here, so the rectangle has a
    // negative height until normalized().
    const QRectF area(QPointF(-z * areaRect.left / 100, z * areaRect.top / 100),
                      QPointF(z * areaRect.right / 100, -z * areaRect.bottom / 100));
    {
        // The inner block ends this painter before the view draws the grid and the frame, because
        // a paint device takes only one active painter at a time.
        QPainter dc(&background);
        dc.setWorldTransform(view.HoopTransform());
        dc.fillRect(area.normalized(), ToQColor(state.areaBackColor));
    }
    view.DrawGrid(view.gridInsideHoop != 0, view.gridStepX, view.gridStepY);
    view.DrawHoopFrame();
    QPainter dc(&background);
    dc.setWorldTransform(view.HoopTransform());
    QPen outline(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
    // A cosmetic pen stays one pixel wide whatever scale the transform holds.
    outline.setCosmetic(true);
    dc.setPen(outline);
    dc.setBrush(Qt::NoBrush);
    dc.drawRect(area.normalized());
}

void CEditPainter::DrawDesigns(QPainter& dc) const {
    dc.save();
    dc.setWorldTransform(view.HoopTransform());
    // List order is painting order, so a later design covers an earlier one.
    for (const auto& e : view.Document()->Patterns()) {
        if (const CEmbData* block = e->AsData())
            drawSettings.DrawData(*block, dc, view.zoomPercent);
        else if (const CEmbGroup* group = e->AsGroup())
            drawSettings.DrawGroup(*group, dc, view.zoomPercent);
    }
    dc.restore();
}

// Where the design sewn before the selected one ends and the one after it begins, and the marks
// of the selected design that meet them.
void CEditPainter::DrawLockConnections(QPainter& dc) const {
    const CEmbCtrl& embCtrl = view.Document()->EmbCtrl();
    if (embCtrl.CountSelected() != 1) return;
    const auto& elements = embCtrl.elements;
    // Exactly one element is selected here, so the search needs no end test.
    std::size_t i = 0;
    while (!elements[i]->selected) ++i;
    const CEmbData* selected = elements[i]->AsData();
    if (!selected || !selected->HasLockMarks()) return;
    // A missing neighbour, or one that is not plain data such as a group, counts as having no
    // marks.
    const CEmbData* previous = i > 0 ? elements[i - 1]->AsData() : nullptr;
    const CEmbData* next = i + 1 < elements.size() ? elements[i + 1]->AsData() : nullptr;
    const bool prevHas = previous && previous->HasLockMarks();
    const bool nextHas = next && next->HasLockMarks();
    const int zoom = view.zoomPercent;
    dc.save();
    dc.setWorldTransform(view.HoopTransform());
    // The last two arguments choose the start and the end marks. With the first design selected,
    // prevHas is false, so only its end and the start of the next one can show.
    if (prevHas) drawSettings.DrawLockMarks(*previous, dc, zoom, false, true);
    if (nextHas) drawSettings.DrawLockMarks(*next, dc, zoom, true, false);
    drawSettings.DrawLockMarks(*selected, dc, zoom, prevHas, nextHas);
    dc.restore();
}

void CEditPainter::DrawSelectionFrames(QPainter& dc) const {
    const CEmbCtrl& embCtrl = view.Document()->EmbCtrl();
    dc.save();
    QPen green(QColor(0, 255, 0), 1);
    green.setCosmetic(true);
    dc.setPen(green);
    for (const auto& e : embCtrl.elements) {
        if (!e->selected) continue;
        CEditTracker frame;
        frame.rect = view.FrameOf(*e);
        frame.style = CRectTracker::kSolidLine;
        // Only the current element gets handles, as it is the one a handle drag in CEditPointer
        // starts from.
        if (e.get() == embCtrl.currentElement) frame.style |= CRectTracker::kResizeOutside;
        frame.Draw(dc);
    }
    dc.restore();
}

void CEditPainter::DrawBand(QPainter& dc) const {
    const RECT& band = view.Pointer().BandRect();
    if (band == RECT{}) return;
    dc.save();
    // XOR with white inverts what lies beneath, which keeps the band visible on light and dark
    // colours alike.
    dc.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    dc.setPen(QPen(Qt::white, 1));
    dc.setBrush(Qt::NoBrush);
    dc.drawRect(QRect(QPoint(band.left, band.top), QPoint(band.right - 1, band.bottom - 1)));
    dc.restore();
}

void CEditPainter::DrawComposition(QPainter& dc) const {
    const CTesselToolRDoc* document = view.Document();
    if (!document) return;
    if (!document->Patterns().empty()) {
        DrawDesigns(dc);
        if (document->EmbCtrl().AnyHasLockMarks()) DrawLockConnections(dc);
    }
    if (view.AnySelected())
        DrawSelectionFrames(dc);
    else
        view.Pointer().AreaTracker().Draw(dc);
    DrawBand(dc);
}

}  // namespace tessel
