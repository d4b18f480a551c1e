/*
 * Ties the editing screen's parts to the document and to the Qt widget. Events go to the pointer,
 * insertion and command parts, which share one state struct owned by the view. An edit ends in
 * Changed, which marks the document, repaints, records the undo step and updates the design list.
 * OnUpdate is the way in for changes announced through the host: it rereads the hoop, picks the
 * area's colour and redraws the background if it was marked dirty.
 */
#include "screens/editing/emb_edit_view.h"

#include "document/document_host.h"
#include "document/hoop_table.h"
#include "document/tessel_tool_doc.h"
#include "screens/editing/edit_record_kinds.h"

#include <QGestureEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <QShowEvent>
#include <QWheelEvent>

namespace tessel {
namespace {

constexpr COLORREF kLightDesignBack = MakeColorRef(180, 180, 180);
constexpr COLORREF kWhite = MakeColorRef(255, 255, 255);

}  // namespace

// The parts keep to the same state object, which is declared before them in the class, so it is
// constructed first and destroyed last.
CEmbEditView::CEmbEditView(CTesselToolRDoc* document, CDocumentHost& host, CUserPrompt& prompt,
                           tagEditScreenServices services, QWidget* parent)
    : CEmbView(parent),
      document(document),
      host(host),
      prompt(prompt),
      services(std::move(services)),
      painter(*this, state),
      pointer(*this, state),
      insertion(*this, state),
      commands(*this, state),
      designList(*this) {
    zoomPercent = 70;
    margins = {40, 40, 40, 40};
    hoopBackColor = MakeColorRef(200, 200, 200);
    centerInWindow = 1;
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    viewport()->grabGesture(Qt::PinchGesture);
    // A finger drawn across the screen scrolls it, held to one axis when it runs mostly along
    // that axis, and carries on a little after the finger leaves.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    // The scroller hands out a copy of its properties, so the new threshold takes effect only when
    // the copy is set back.
    QScrollerProperties panning = QScroller::scroller(viewport())->scrollerProperties();
    panning.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.7);
    QScroller::scroller(viewport())->setScrollerProperties(panning);
    setFocusPolicy(Qt::StrongFocus);
    ReadHoop();
    // The callback captures this view, so the destructor has to take it off the document again.
    if (document) document->EmbCtrl().elementsChanged = [this] { OnElementsChanged(); };
}

CEmbEditView::~CEmbEditView() {
    if (document) document->EmbCtrl().elementsChanged = nullptr;
}

int CEmbEditView::ElementCount() const { return document ? int(document->Patterns().size()) : 0; }

bool CEmbEditView::AnySelected() const { return document && document->EmbCtrl().HasSelection(); }

POINT CEmbEditView::ClientPositionOf(const CEmbNode& element) const {
    const POINT p = element.GetPositionPoint();
    const RECT r = LogicalToDeviceRect({p.x, p.y, p.x, p.y});
    return {r.left, r.top};
}

RECT CEmbEditView::FrameOf(const CEmbNode& element) const {
    RECT r = element.GetRect();
    const int m = document->EmbCtrl().selectionMargin;
    // Design coordinates run upwards, so growing the frame adds to top and takes from bottom: with
    // a margin of 5, {-50, 30, 50, -30} becomes {-55, 35, 55, -35}.
    r = {r.left - m, r.top + m, r.right + m, r.bottom - m};
    return LogicalToDeviceRect(r);
}

void CEmbEditView::ReadHoop() {
    const HoopEntry& hoop = HoopTable(document ? document->HoopIndex() : kHoopT13);
    const RECT hoopExtents{hoop.left, hoop.top, hoop.right, hoop.bottom};
    // An unchanged hoop stops here, which spares the scroll sizes and the background on ordinary
    // updates.
    if (hoopExtents == hoopRect) return;
    hoopRect = hoopExtents;
    // The four extents are distances from the hoop centre, so opposite ones add up to a size: 500
    // and 500 give 1000, or 100 mm.
    state.hoopWidth = hoop.left + hoop.right;
    state.hoopHeight = hoop.top + hoop.bottom;
    // The constructor also calls this, before the first show; OnInitialUpdate then works out the
    // sizes for the first time.
    if (scrollSizesKnown) UpdateScrollSizes();
    state.backgroundDirty = 1;
}

void CEmbEditView::OnInitialUpdate() {
    scrollSizesKnown = true;
    CEmbView::OnInitialUpdate();
}

void CEmbEditView::OnUpdate(int hint) {
    state.sewingOrderMode = 0;
    // While refreshOnAnyHint is 0, other hints end the sewing order mode and do nothing more.
    if (hint != kHintPatternsChanged && !state.refreshOnAnyHint) return;
    ReadHoop();
    if (document && state.userBackColor == 0) {
        const COLORREF automatic =
            document->EmbCtrl().AnyAllLightColors() ? kLightDesignBack : kWhite;
        // Comparing first keeps the background from being drawn again when the automatic colour
        // stays the same.
        if (automatic != state.areaBackColor) {
            state.areaBackColor = automatic;
            state.backgroundDirty = 1;
        }
    }
    if (state.backgroundDirty) RedrawBackground();
    viewport()->update();
    designList.Rebuild();
}

void CEmbEditView::ReadAreaFromDocument() {
    // Cleared first, so that axes that are not valid leave an empty area and not the previous one.
    state.areaRect = {};
    if (!document->CurrentX().valid || !document->CurrentY().valid) return;
    document->ComputeEditArea();
    const EditingArea& area = document->EditArea();
    state.areaRect = {area.left, area.top, area.right, area.bottom};
}

void CEmbEditView::OnScreenShown() {
    if (!document) return;
    ReadAreaFromDocument();
    // Set before UpdateAllViews, whose hint passes the check in OnUpdate, so the background is
    // drawn with the area just read.
    state.backgroundDirty = 1;
    state.areaResizable = document->Mode() == EditDesigns && !document->IsEditingSizeLocked();
    if (state.areaResizable && document->IsFreshStart()) {
        // A fresh start edits on the whole hoop.
        const HoopEntry& hoop = HoopTable(document->HoopIndex());
        RECT& area = state.areaRect;
        area = {hoop.left, hoop.top, hoop.right, hoop.bottom};
        document->SetSingleEditingSize(area.left, area.top, area.right, area.bottom);
    }
    host.UpdateAllViews(kHintPatternsChanged);
    // Undo never goes back before the moment the screen was shown.
    document->UndoHistory().Restart();
}

void CEmbEditView::RefreshRibbonBoxes() {
    designList.Refresh();
    if (!services.setBoxValue) return;
    std::optional<int> scale, angle;
    // With none or several designs selected both values stay empty, and the boxes are told there
    // is nothing to show.
    if (document && document->EmbCtrl().CountSelected() == 1) {
        for (const auto& e : document->Patterns()) {
            if (!e->selected) continue;
            scale = e->scale;
            angle = e->angle;
        }
    }
    services.setBoxValue(ID_EDIT_RESIZE, scale);
    services.setBoxValue(ID_EDIT_ROTATE, angle);
}

void CEmbEditView::SelectElements(const std::vector<int>& indices) {
    if (!document) return;
    document->EmbCtrl().ClearSelection();
    for (const int i : indices) {
        // Indices outside the pattern list are skipped, so a list out of step with the document
        // cannot reach past its end.
        if (i >= 0 && i < ElementCount()) document->Patterns()[std::size_t(i)]->selected = 1;
    }
    viewport()->update();
    RefreshRibbonBoxes();
}

void CEmbEditView::MoveSelectionBefore(int index) {
    // A move that changes nothing returns false and leaves no undo step and no modified mark.
    if (!document || !document->EmbCtrl().MoveSelectionBefore(index)) return;
    document->SetModifiedFlag();
    viewport()->update();
    document->UndoHistory().Add(kRecordSewingOrder);
    designList.Rebuild();
}

// Uses the document without a null check, so callers must have one. With extendRun, several steps
// of one kind, such as repeated small turns, can be undone together.
void CEmbEditView::Changed(std::int32_t kind, bool extendRun) {
    document->SetModifiedFlag();
    viewport()->update();
    if (extendRun)
        document->UndoHistory().AddOrExtend(kind);
    else
        document->UndoHistory().Add(kind);
    // Turning and scaling change only the rows' texts; the pictures show designs untransformed.
    if (kind == kRecordRotated || kind == kRecordScaled)
        designList.Refresh();
    else
        designList.Rebuild();
}

void CEmbEditView::OnElementsChanged() {
    // The pointer part lets go of its designs before the list is told, so that nothing reached
    // from there meets a freed one.
    pointer.ForgetElements();
    designList.ElementsChanged();
}

void CEmbEditView::showEvent(QShowEvent* event) {
    // The base class comes first, as the first show runs OnInitialUpdate and the parts below then
    // find a laid out screen.
    CEmbView::showEvent(event);
    designList.ScreenShown();
    if (services.restoreDesignList) services.restoreDesignList();
    RefreshRibbonBoxes();
}

void CEmbEditView::hideEvent(QHideEvent* event) {
    // Leaving the screen ends the mode, so a later click after coming back edits normally.
    state.sewingOrderMode = 0;
    designList.ScreenHidden();
    CEmbView::hideEvent(event);
}

bool CEmbEditView::event(QEvent* e) {
    if (e->type() == QEvent::Gesture) {
        pointer.Gesture(*static_cast<QGestureEvent*>(e));
        return true;
    }
    return CEmbView::event(e);
}

void CEmbEditView::keyPressEvent(QKeyEvent* event) {
    if (!pointer.KeyPress(*event)) CEmbView::keyPressEvent(event);
}

void CEmbEditView::keyReleaseEvent(QKeyEvent* event) {
    if (!pointer.KeyRelease(*event)) CEmbView::keyReleaseEvent(event);
}

void CEmbEditView::wheelEvent(QWheelEvent* event) {
    if (pointer.HoldsWheel(*event)) {
        event->accept();
        return;
    }
    CEmbView::wheelEvent(event);
}

bool CEmbEditView::InsertChosenDesign(const std::string& path, int, int) {
    return insertion.InsertChosenDesign(path);
}

void CEmbEditView::RedrawBackground() {
    QImage& background = BackgroundBitmap();
    // Without a bitmap the dirty flag stays set, and a later call does the drawing.
    if (background.isNull()) return;
    painter.DrawBackground(background, scrollSizesKnown);
    // The tracker works in client pixels, so it has to be placed again whenever zoom, scrolling or
    // size has led to a redraw.
    pointer.PlaceAreaTracker();
    state.backgroundDirty = 0;
}

}  // namespace tessel
