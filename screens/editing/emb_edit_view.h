// The editing screen, screen 3: designs placed inside the editing area of the hoop, moved,
// turned, scaled, mirrored, copied and put in sewing order by the ribbon, the keys, the mouse and
// touch, with an undo step after every edit.
#pragma once

#include "gui_interfaces/screen_view.h"
#include "render/draw_ctrl.h"
#include "screens/editing/area_rules.h"
#include "screens/editing/edit_screen_services.h"
#include "screens/editing/gesture_rules.h"
#include "screens/editing/resize_tracker.h"
#include "screens/emb_view.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QCursor>
#include <QPointer>
#include <QStringList>

class QGestureEvent;

namespace tessel {

class CDesignListCtrl;
class CEmbNode;
class CDocumentHost;
class CTesselToolRDoc;
class CUserPrompt;

class CEmbEditView : public CEmbView, public CScreenView {
    Q_OBJECT

public:
    // The mouse gesture in progress.
    enum DragMode : std::int32_t {
        kDragNone = 0,
        kDragMove = 1,
        kDragRotate = 2,
        kDragScale = 3,
        kDragBand = 5,
    };

    // The hint the screens send with UpdateAllViews after changing designs.
    static constexpr int kHintPatternsChanged = 3;

    // Undo snapshot kinds of the screen's edits.
    enum RecordKind : std::int32_t {
        kRecordInserted = 101,
        kRecordMoved = 102,
        kRecordRotated = 103,
        kRecordMirrored = 104,
        kRecordScaled = 105,
        kRecordCopied = 106,
        kRecordDeleted = 107,
        kRecordColors = 109,
        kRecordSewingOrder = 112,
        kRecordEditingSize = 114,
        kRecordCentered = 115,
        kRecordCornered = 116,
    };

    // Without a document every command does nothing. The host, the prompt and the document
    // must outlive the view.
    CEmbEditView(CTesselToolRDoc* document, CDocumentHost& host, CUserPrompt& prompt,
                 tagEditScreenServices services, QWidget* parent = nullptr);
    ~CEmbEditView() override;

    // CScreenView.
    QWidget* Widget() override { return this; }
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    void OnScreenShown() override;
    bool InsertChosenDesign(const std::string& path, int first, int second) override;
    bool OnCommand(int id) override;
    std::optional<tagCommandState> OnUpdateCommand(int id) const override;

    // Adds the designs of a design file image (formatCode as CEmbFile types); the caller takes
    // the undo snapshot. A refusal (a limit, a kind that cannot be edited) is told to the user
    // here; bytes that are no design are left to the caller to report.
    enum class InsertOutcome { kInserted, kRefused, kNotADesign };
    InsertOutcome InsertDesignImage(const std::uint8_t* data, std::size_t length, int formatCode);
    // Files dropped from the file manager, in order; those that cannot be read are skipped and
    // named in one message with the reason. True when at least one was inserted.
    bool InsertDroppedFiles(const QStringList& paths);
    void RefreshRibbonBoxes();

    // From the design list: select the designs at these indices; move the selection before one.
    void SelectElements(const std::vector<int>& indices);
    void MoveSelectionBefore(int index);
    // The list in the "Design List" pane, which the screen keeps in step with its designs.
    void SetDesignList(CDesignListCtrl* list);

    // The two-finger turn: the gesture's centre in client pixels, and the turn so far
    // in radians, counter-clockwise positive.
    void OnRotateGestureBegin(POINT centre);
    void OnRotateGestureUpdate(double angle);
    void OnRotateGestureEnd();

    // The limit checks before designs are added; each refusal has shown its message.
    // Inserts the designs of one file; a file that gives no design is added to unreadable with
    // the reason, for ReportUnreadable to name in one message.
    bool InsertDesignFile(const QString& path, QStringList& unreadable);
    void ReportUnreadable(const QStringList& unreadable);
    bool CheckDesignKind(int designClass);
    bool CheckInsideArea(const RECT& r);
    bool CheckPatternCount(int count);
    bool CheckStitchCount(int count);
    bool CheckLayerCount(int count);

    void RedrawBackground() override;

    CDrawCtrl drawSettings;
    COLORREF areaBackColor = MakeColorRef(255, 255, 255);
    std::uint8_t userBackColor = 0;
    std::uint8_t backgroundDirty = 0;
    std::int32_t hoopWidth = 0;
    std::int32_t hoopHeight = 0;
    // The editing area, 0.1 mm from the hoop centre.
    RECT areaRect;
    // The area shows handles and can be dragged to a new size.
    std::uint8_t areaResizable = 0;
    std::int32_t sewingOrderMode = 0;
    std::int32_t dragMode = kDragNone;
    std::int32_t dragMoved = 0;
    std::uint8_t refreshOnAnyHint = 1;

    // Client pixels.
    POINT dragLastPoint;
    RECT bandRect;
    POINT dragAnchor;
    std::int32_t dragStartValue = 0;
    CResizeTracker areaTracker;

protected:
    void DrawComposition(QPainter& dc) override;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The commands of the ribbon.
    void OnCopyPaste();
    void OnDelete();
    void OnDeleteAll();
    void OnUndoRedo(bool undo);
    void OnMirror(bool vertical);
    void OnResizeBox();
    void OnRotateBox();
    void OnCenter();
    void OnCorner();
    void OnSewingOrder();
    void OnEditingSize();
    void OnBackColor();
    void OnColors();
    void OnCustomColors();
    void OnNext();
    // The pattern, stitch and layer checks for adding copies of the selection, times the copies.
    bool CheckRoomForCopies(int copies);
    // After a change of the designs: modified, repaint and an undo step.
    void Changed(std::int32_t kind, bool replaceSameKind = false);
    void RestoreFromRecord();
    int ElementCount() const;

    void OnLeftPress(POINT p, bool ctrl);
    void OnLeftRelease();
    void OnRightPress(POINT p);
    void OnRightRelease(POINT p);
    void OnPointerMove(POINT p);
    bool ApplyHandleScale(POINT p, CHandleScale& limiter, std::optional<QCursor>& saved);
    void SetHoverCursor(POINT p);
    void TrackAreaTo(POINT p);
    void EndAreaTracking();
    // Escape or the right button gives the drag up: the area and the readout stay as they were.
    void CancelAreaTracking();
    void BeginAreaTracking(POINT p);
    void OnGesture(QGestureEvent* event);
    POINT ClientPositionOf(const CEmbNode& element) const;
    // The frame of a design on the window, client pixels: its rectangle and the selection
    // margin.
    RECT FrameOf(const CEmbNode& element) const;
    bool AnySelected() const;
    void RebuildDesignList();
    void RefreshDesignList();
    // The document's set of designs changed, perhaps while the screen was hidden: the list lets
    // go of its rows at once and is rebuilt once the change is done.
    void OnElementsChanged();

    void ReadHoop();
    void DrawSelectionFrames(QPainter& dc);
    void DrawLockConnections(QPainter& dc) const;
    void DrawDesigns(QPainter& dc) const;

    CTesselToolRDoc* document;
    CDocumentHost& host;
    CUserPrompt& prompt;
    tagEditScreenServices services;
    QPointer<CDesignListCtrl> designList;
    bool scrollSizesKnown = false;
    bool areaTracking = false;
    // The smallest area the designs allowed when the area drag began, 0.1 mm.
    tagAreaSize areaMinimum;
    // A left-button and a right-button end of a corner-handle drag each keep their own memory
    // of the previous scale and of the refusal shown.
    CHandleScale handleScale;
    CHandleScale rightHandleScale;
    // The cursor that the not-allowed cursor replaced while a handle drag is refused.
    std::optional<QCursor> savedCursor;
    std::optional<QCursor> rightSavedCursor;
    CEmbNode* gestureTarget = nullptr;
    double gestureStartAngle = 0;
    bool gestureTurned = false;
    bool designListRebuildPosted = false;
};

}  // namespace tessel
