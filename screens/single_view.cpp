#include "screens/single_view.h"

#include "document/document_host.h"
#include "document/hoop_table.h"
#include "document/size_dialogs.h"
#include "document/tessel_tool_doc.h"
#include "document/units.h"
#include "document/user_prompt.h"

#include <QPainter>

namespace tessel {
namespace {

// The hoop is grey behind a design of light threads alone, which would not show on white.
const COLORREF kPlainArea = MakeColorRef(255, 255, 255);
const COLORREF kAreaBehindLightThreads = MakeColorRef(180, 180, 180);

}  // namespace

CSingleView::CSingleView(tagScreenContext context, QWidget* parent)
    : CEmbView(parent), context(context) {
    zoomPercent = kStartZoom;
    margins = QMargins(kMarginPixels, kMarginPixels, kMarginPixels, kMarginPixels);
    // The one hooping is what the quilter looks at: it stays in the middle of a large window.
    centerInWindow = 1;
    tracker.window = viewport();
    tracker.onTracking = [this](const RECT& tracked) { OnPatternTracking(tracked); };
    viewport()->setMouseTracking(true);
}

// The application's first update and the view's first showing both lay out the hoop.
void CSingleView::OnInitialUpdate() { CEmbView::OnInitialUpdate(); }

void CSingleView::OnScreenShown() {
    context.doc.StoreMultipleDesignInfo();
    patternArea = context.doc.LastPatternArea();
    adjustMode = context.host.Mode() == AdjustLastPatternSize;
    tracker.style = adjustMode ? CRectTracker::kResizeOutside : 0;
    context.host.UpdateAllViews(kHintSinglePattern);
}

void CSingleView::OnUpdate(int hint) {
    if (hint != kHintSinglePattern) return;
    const HoopEntry& hoop = HoopTable(context.doc.HoopIndex());
    hoopRect = {hoop.left, hoop.top, hoop.right, hoop.bottom};
    hoopBackColor = context.doc.Design().IsAllLightColors() ? kAreaBehindLightThreads : kPlainArea;
    UpdateScrollSizes();
    RedrawBackground();
    viewport()->update();
}

bool CSingleView::OnCommand(int id) {
    switch (id) {
        case ID_ZOOM_IN:
            SetZoom(zoomPercent + kZoomStep);
            return true;
        case ID_ZOOM_OUT:
            SetZoom(zoomPercent - kZoomStep);
            return true;
        case ID_SETUP_RANGE:
            // The application also opens the dialog on entering the screen, whatever the mode.
            if (context.host.Mode() != AdjustLastPatternSize) return false;
            OnSetupRange();
            return true;
        case ID_STEP_PREV:
            OnStepPrevious();
            return true;
        default:
            return false;
    }
}

std::optional<tagCommandState> CSingleView::OnUpdateCommand(int id) const {
    const bool adjusting = context.host.Mode() == AdjustLastPatternSize;
    switch (id) {
        case ID_ZOOM_IN:
            return tagCommandState{zoomPercent < kMaxZoom};
        case ID_ZOOM_OUT:
            return tagCommandState{zoomPercent > kMinZoom};
        case ID_SETUP_RANGE:
            return tagCommandState{adjusting};
        case ID_STEP_PREV:
            return tagCommandState{!adjusting};
        case ID_ARRANGE_SEWINGORDER:
            return tagCommandState{};
        default:
            return std::nullopt;
    }
}

void CSingleView::OnSetupRange() {
    CTesselToolRDoc& doc = context.doc;
    CSetRangeDlg dialog = LastPatternSizeDialog(doc);
    dialog.OnInitDialog();
    if (!context.prompt.RunEditingSize(dialog)) return;
    doc.SetLastPatternSize(dialog.acceptedWidth, dialog.acceptedHeight, true);
    LandPatternArea();
    ReloadPatterns();
}

void CSingleView::OnStepPrevious() {
    switch (context.host.Mode()) {
        case MultipleDesignLayout:
        case MultipleSetting:
            context.host.ShowScreen(kMultipleLayoutScreen, false);
            break;
        case CreateOriginalDesigns:
        case EditDesigns:
            context.host.ShowScreen(kEditingScreen, false);
            break;
        default:
            break;
    }
}

void CSingleView::ReloadPatterns() {
    // The rebuilt design is what "Write a Design" sends, so a failed rebuild must be told.
    if (!context.doc.ReloadLayoutPatterns()) context.doc.ShowLastError();
}

void CSingleView::DrawComposition(QPainter& dc) {
    CTesselToolRDoc& doc = context.doc;
    dc.save();
    dc.setWorldTransform(HoopTransform());
    if (doc.Design().GetRecordCount() > 0) {
        dc.save();
        // While a handle is dragged the stitches follow the live size: the design the build made
        // at the pattern's size, stretched about the hoop's centre to the size being dragged.
        if (tracker.IsTracking()) {
            const auto [across, down] = doc.TrackedLastPatternSize(TrackedArea(tracker.rect));
            dc.scale(double(across.percent) / doc.CurrentX().percent,
                     double(down.percent) / doc.CurrentY().percent);
        }
        drawCtrl.DrawData(doc.Design(), dc, zoomPercent);
        dc.restore();
    }

    const MultipleDesignInfo& info = doc.StoreMultipleDesignInfo();
    const int halfWidth = TruncToInt32(info.savedX.unitSize * 0.5 * 10 * zoomPercent / 100);
    const int halfHeight = TruncToInt32(info.savedY.unitSize * 0.5 * 10 * zoomPercent / 100);
    QPen outline(Qt::black, 0, Qt::DashDotDotLine);
    outline.setCosmetic(true);
    dc.setPen(outline);
    dc.setBrush(Qt::NoBrush);
    dc.drawRect(QRectF(-halfWidth, -halfHeight, 2.0 * halfWidth, 2.0 * halfHeight));
    dc.restore();

    // While a handle is dragged the status bar shows the tracked size instead.
    if (!tracker.IsTracking()) {
        PlaceTracker();
        doc.UpdateStatusReadout();
    }
    tracker.Draw(dc);
}

void CSingleView::PlaceTracker() {
    tracker.rect = LogicalToDeviceRect(
        {-patternArea.left, patternArea.top, patternArea.right, -patternArea.bottom});
}

}  // namespace tessel
