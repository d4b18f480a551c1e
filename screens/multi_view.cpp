/*
 * Draws the whole quilt as a grid of pattern cells and answers the commands that zoom it, resize
 * it or move on to the next screen. The document holds the grid in millimetres; dividing a length
 * by zoom gives pixels, so a smaller zoom makes a larger picture. A change of zoom or layout size
 * first recomputes the scroll ranges and then asks for a repaint. Painting also records where the
 * handles lie, which the mouse code tests, and shows the rubber band and live size that a drag
 * keeps in the shared members.
 */
#include "screens/multi_view.h"

#include "document/document_host.h"
#include "document/settings.h"
#include "document/size_dialogs.h"
#include "document/tessel_tool_doc.h"
#include "document/units.h"
#include "document/user_prompt.h"
#include "render/qt_conversions.h"

#include <algorithm>

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tessel {
namespace {

// Pixels around the area in the scrollable size.
constexpr int kScrollMargin = 200;
// Pixels from the area to the edge of its coloured surround, and to the white frame.
constexpr int kSurround = 40;
constexpr int kFrameGap = 20;
// Two pixels more than kFrameGap, so the handles sit just outside the white frame; with
// kHandleSize they end 32 pixels out, still inside the surround of 40.
constexpr int kHandleGap = 22;

const QColor kSurroundColor(254, 222, 135);
const QColor kPatternColor(192, 192, 192);
const QColor kPatternOutlineColor(63, 72, 204);
const QColor kCrossColor(255, 0, 0);

// Flat caps and mitred joins keep the corners of two-pixel outlines sharp.
QPen SquarePen(QColor colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// A square filled with fill and bordered inside by a line of two pixels.
void DrawBorderedSquare(QPainter& dc, const QRect& square, QColor fill, QColor border) {
    dc.fillRect(square, fill);
    dc.setPen(SquarePen(border, 2));
    dc.setBrush(Qt::NoBrush);
    // A two-pixel pen spreads one pixel to each side of its path, so moving the path in by one
    // keeps the border within the filled square.
    dc.drawRect(QRectF(square).adjusted(1, 1, -1, -1));
}

// The first index i >= 0 whose cell, at origin + i step and step wide, reaches from.
int FirstVisible(int origin, double step, int from) {
    // The step must be positive. With origin -420, step 100 and from 0, the quotient 4.2 truncates
    // to 4 and the result is 3: one cell early, so rounding can't drop a cell that is partly in
    // view.
    if (origin + step > from) return 0;
    return std::max(0, TruncToInt32((from - origin) / step) - 1);
}

}  // namespace

CMultiView::CMultiView(tagScreenContext context, QWidget* parent)
    : CEmbView(parent), context(context) {
    windowBackColor = backColor;
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // when the mouse passes over a handle.
    viewport()->setMouseTracking(true);
    showStitches =
        ReadUserDword(context.doc.SettingsStore(), kSettingsKey, kShowStitchesValue, 0) == 1;
}

void CMultiView::OnInitialUpdate() {
    CTesselToolRDoc& doc = context.doc;
    // The scroll sizes below are computed from the axes' totals, so a missing grid has to be laid
    // out first.
    if (!doc.CurrentX().valid || !doc.CurrentY().valid)
        doc.ApplyLayoutSize(doc.LayoutWidth(), doc.LayoutHeight());
    UpdateMultiScrollSizes();
    OfferFamilies();
}

void CMultiView::OnScreenShown() {
    patternsChanged = true;
    OfferFamilies();
}

// Every hint marks the joined patterns as stale, so the next stitched drawing outside
// MultipleDesignLayout joins them again. Only kHintLayoutSize goes on to refresh the size, the
// scroll ranges and the window.
void CMultiView::OnUpdate(int hint) {
    patternsChanged = true;
    OfferFamilies();
    if (hint != kHintLayoutSize) return;
    RefreshLayoutSize(context.doc);
    UpdateMultiScrollSizes();
    viewport()->update();
}

bool CMultiView::OnCommand(int id) {
    switch (id) {
        case ID_ZOOM_IN:
            SetZoomStep(zoom - 1);
            return true;
        case ID_ZOOM_OUT:
            SetZoomStep(zoom + 1);
            return true;
        case ID_SETUP_RANGE:
            OnSetupRange();
            return true;
        case ID_STEP_NEXT:
            OnStepNext();
            return true;
        case ID_VIEW_STITCHES:
            ToggleStitches();
            return true;
        case ID_MOTIF_FAMILY:
            // With no drop-down attached nothing is chosen, yet the command still counts as
            // handled.
            if (familyBox) ChooseFamily();
            return true;
        default:
            return false;
    }
}

std::optional<tagCommandState> CMultiView::OnUpdateCommand(int id) const {
    switch (id) {
        case ID_ZOOM_IN:
            return tagCommandState{zoom > kFinestZoom};
        case ID_ZOOM_OUT:
            return tagCommandState{zoom < kCoarsestZoom};
        case ID_SETUP_RANGE:
        case ID_STEP_NEXT:
            return tagCommandState{true};
        case ID_VIEW_STITCHES:
            return tagCommandState{true, showStitches};
        case ID_MOTIF_FAMILY:
            // Only Multiple Design Layout lays out the built-in designs.
            return tagCommandState{familyBox && context.host.Mode() == MultipleDesignLayout};
        case ID_ARRANGE_SEWINGORDER:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
        case ID_NEW_EDIT_DESIGN:
        case ID_USB_WRITE:
            // These commands get a definite answer from this screen, whereas an id it doesn't know
            // yields nullopt.
            return tagCommandState{};
        default:
            return std::nullopt;
    }
}

void CMultiView::SetZoomStep(int newZoom) {
    // At either limit the clamped value equals the current zoom, so a further step returns without
    // a repaint.
    newZoom = std::clamp(newZoom, kFinestZoom, kCoarsestZoom);
    if (newZoom == zoom) return;
    zoom = newZoom;
    UpdateMultiScrollSizes();
    viewport()->update();
}

void CMultiView::UpdateMultiScrollSizes() {
    const CTesselToolRDoc& doc = context.doc;
    const QSize view = viewport()->size();
    QSize total(1, 1);
    if (!view.isEmpty()) {
        // A 2000 mm width at zoom 5 gives 400 pixels, 600 with the margin; in a window 500 wide
        // the bar then runs from 0 to 100. A grid with no extent takes the window's own size,
        // which leaves nothing to scroll.
        const int width = TruncToInt32(doc.CurrentX().totalSize / zoom);
        const int height = TruncToInt32(doc.CurrentY().totalSize / zoom);
        total =
            width > 0 && height > 0 ? QSize(width + kScrollMargin, height + kScrollMargin) : view;
    }
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, total.width() - view.width()));
    across->setPageStep(std::max(1, view.width()));
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, total.height() - view.height()));
    down->setPageStep(std::max(1, view.height()));
}

void CMultiView::ApplySize(int width, int height) {
    // The document may settle on another total than the one asked for, so the scroll sizes are
    // read back from it afterwards.
    context.doc.ApplyLayoutSize(width, height);
    UpdateMultiScrollSizes();
    viewport()->update();
}

void CMultiView::OnSetupRange() {
    CSetRangeDlg dialog = OverallSizeDialog(context.doc, context.host.Mode());
    dialog.OnInitDialog();
    if (context.prompt.RunEditingSize(dialog))
        ApplySize(dialog.acceptedWidth, dialog.acceptedHeight);
}

void CMultiView::OnStepNext() {
    CTesselToolRDoc& doc = context.doc;
    switch (context.host.Mode()) {
        case MultipleDesignLayout:
            // The screen changes only when the design was loaded; otherwise the user stays here.
            if (doc.LoadBuiltInDesign()) context.host.ShowScreen(kSinglePatternScreen, false);
            break;
        case CreateOriginalDesigns:
            doc.UseOwnPatternSize();
            context.host.ShowScreen(kEditingScreen, false);
            break;
        case MultipleSetting:
            if (doc.ReloadLayoutPatterns())
                context.host.ShowScreen(kSinglePatternScreen, false);
            else
                doc.ShowLastError();
            break;
        default:
            break;
    }
}

void CMultiView::DrawComposition(QPainter& dc) {
    CTesselToolRDoc& doc = context.doc;
    // Client position of the area's left edge: scrolled by 100 pixels it is 80 - 100 = -20, partly
    // out of the window.
    const int x0 = kOrigin - horizontalScrollBar()->value();
    const int y0 = kOrigin - verticalScrollBar()->value();
    const double tx = doc.CurrentX().totalSize / zoom;
    const double ty = doc.CurrentY().totalSize / zoom;
    const double ux = doc.CurrentX().unitSize / zoom;
    const double uy = doc.CurrentY().unitSize / zoom;
    const int totalWidth = TruncToInt32(tx);
    const int totalHeight = TruncToInt32(ty);
    const int unitWidth = TruncToInt32(ux);
    const int unitHeight = TruncToInt32(uy);

    // Covers the background that the base class copied in, so the hoop picture never shows on this
    // screen.
    dc.fillRect(QRect(0, 0, clientWidth, clientHeight), ToQColor(backColor));
    dc.fillRect(QRect(x0 - kSurround, y0 - kSurround, totalWidth + 2 * kSurround,
                      totalHeight + 2 * kSurround),
                kSurroundColor);

    // Only the patterns in the window are drawn: a large quilt at a fine zoom has thousands.
    if (showStitches) {
        DrawStitchedGrid(dc, x0, y0);
    } else if (ux > 0 && uy > 0) {
        for (int i = FirstVisible(x0, ux, 0); i < doc.CurrentX().count; ++i) {
            // Each position is truncated from the exact product, so fractions don't add up: with
            // cells of 26.6 pixels, cell 10 starts at 266, not at 260 as ten truncated widths
            // would give.
            const int x = x0 + TruncToInt32(i * ux);
            // Positions grow with the index, so the first cell past the edge ends the loop.
            if (x >= clientWidth) break;
            for (int j = FirstVisible(y0, uy, 0); j < doc.CurrentY().count; ++j) {
                const int y = y0 + TruncToInt32(j * uy);
                if (y >= clientHeight) break;
                DrawBorderedSquare(dc, QRect(x, y, unitWidth, unitHeight), kPatternColor,
                                   kPatternOutlineColor);
                dc.setPen(QPen(kCrossColor, 1));
                const int crossX = x + TruncToInt32(ux / 2);
                const int crossY = y + TruncToInt32(uy / 2);
                // Both end points of a line are drawn, hence the - 1 to stop on the cell's last
                // pixel.
                dc.drawLine(crossX, y, crossX, y + unitHeight - 1);
                dc.drawLine(x, crossY, x + unitWidth - 1, crossY);
            }
        }
    }

    const QPoint frame[] = {{x0 - kFrameGap, y0 - kFrameGap},
                            {x0 + totalWidth + kFrameGap, y0 - kFrameGap},
                            {x0 + totalWidth + kFrameGap, y0 + totalHeight + kFrameGap},
                            {x0 - kFrameGap, y0 + totalHeight + kFrameGap}};
    dc.setPen(SquarePen(Qt::white, 2));
    dc.setBrush(Qt::NoBrush);
    dc.drawPolygon(frame, 4);

    // The order must match DragKind, because HitHandle uses the kind as the index. Storing the
    // corners on each paint keeps hit testing in step with scrolling and zooming.
    handles = {POINT{TruncToInt32(x0 + tx + kHandleGap), TruncToInt32(y0 + ty + kHandleGap)},
               POINT{TruncToInt32(x0 + tx + kHandleGap), TruncToInt32(y0 + ty / 2)},
               POINT{TruncToInt32(x0 + tx / 2), TruncToInt32(y0 + ty + kHandleGap)}};
    for (const POINT& handle : handles)
        DrawBorderedSquare(dc, QRect(handle.x, handle.y, kHandleSize, kHandleSize), Qt::white,
                           Qt::black);

    // Drawn after the handles so that it lies on top, and left unfilled because DrawBorderedSquare
    // has set the brush to NoBrush.
    if (!trackRect.IsAllZero()) {
        dc.setPen(QPen(Qt::black, 1, Qt::DotLine));
        dc.drawRect(ToQRect(trackRect));
    }

    // During a drag the document still holds the old size until the button is released, so the
    // live size is passed in.
    if (dragging)
        doc.UpdateStatusReadout(liveWidth, liveHeight);
    else
        doc.UpdateStatusReadout();
}

void CMultiView::resizeEvent(QResizeEvent* event) {
    CEmbView::resizeEvent(event);
    // Runs after the base class has handled the resize, so the ranges computed from the quilt's
    // size are the ones that remain.
    UpdateMultiScrollSizes();
}

void CMultiView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        CEmbView::wheelEvent(event);
        return;
    }
    // Only the sign counts: a turn of 120 at zoom 5 gives 4, as does any other positive amount,
    // and a purely horizontal turn changes nothing.
    const int delta = event->angleDelta().y();
    if (delta < 0) SetZoomStep(zoom + 1);
    if (delta > 0) SetZoomStep(zoom - 1);
    event->accept();
}

}  // namespace tessel
