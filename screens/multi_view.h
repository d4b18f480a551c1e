// The multiple-layout screen, screen 1: the overall area of the quilt as a grid of patterns,
// resized by dragging three handles or through the "Editing Size" dialog.
#pragma once

#include "colour/color_data.h"
#include "document/layout_types.h"
#include "gui_interfaces/screen_view.h"
#include "model/design_tree/emb_data.h"
#include "model/geometry.h"
#include "render/quilt_picture.h"
#include "screens/emb_view.h"
#include "screens/screen_context.h"

#include <array>
#include <cstdint>
#include <tuple>

class QComboBox;

namespace tessel {

class CMultiView : public CEmbView, public CScreenView {
    Q_OBJECT

public:
    // Millimetres per pixel.
    static constexpr int kFinestZoom = 1;
    static constexpr int kCoarsestZoom = 10;
    // The smallest and largest overall length that a drag gives, mm.
    static constexpr int kShortestSide = 100;
    static constexpr int kLongestSide = 3300;
    // Pixels: where the area starts inside the scrollable area, and what lies around it.
    static constexpr int kOrigin = 80;
    static constexpr int kHandleSize = 10;

    enum DragKind : int { kDragCorner = 0, kDragWidth = 1, kDragHeight = 2 };

    explicit CMultiView(tagScreenContext context, QWidget* parent = nullptr);
    // The drop-down of the motif family (ID_MOTIF_FAMILY) that this screen fills and reads.
    void SetFamilyBox(QComboBox* box);

    QWidget* Widget() override { return this; }
    // Gives the document a grid when it has none yet.
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    void OnScreenShown() override;
    bool OnCommand(int id) override;
    std::optional<tagCommandState> OnUpdateCommand(int id) const override;

    COLORREF backColor = MakeColorRef(235, 255, 255);
    // Top-left corners of the corner, right and bottom handles as last drawn, client pixels.
    std::array<POINT, 3> handles{};
    std::int32_t liveWidth = 500;
    std::int32_t liveHeight = 500;
    std::int32_t startWidth = 0;
    std::int32_t startHeight = 0;
    // The rubber band, client pixels; all zero when there is none.
    RECT trackRect;
    bool dragging = false;
    std::int32_t zoom = 5;
    std::int32_t dragKind = kDragCorner;
    // Each pattern's stitches and hooping number over the grid ("Show Stitches").
    bool showStitches = false;

protected:
    void DrawComposition(QPainter& dc) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetZoomStep(int newZoom);
    void UpdateMultiScrollSizes();
    void ApplySize(int width, int height);
    void OnSetupRange();
    void OnStepNext();
    // The handle under a client point, or -1.
    int HitHandle(QPoint point) const;
    void TrackDrag(QPoint point);
    void EndDrag();

    // Show Stitches: the command, the design whose stitches are shown, and the grid drawn with
    // them, at the live size while a handle is dragged.
    void ToggleStitches();
    // Reads or joins the design of the cells again when what it comes from changed.
    void RefreshStitchedDesign();
    void DrawStitchedGrid(QPainter& dc, int x0, int y0);
    std::pair<tagQuiltAxis, tagQuiltAxis> StitchedAxes() const;

    // The motif family: every family offered with a picture from the collection of the document's
    // hoop, and the user's choice taken.
    void OfferFamilies();
    void ChooseFamily();

    tagScreenContext context;
    CQuiltPicture quilt;
    // The design the cells sew before the build stretches it: in MultipleDesignLayout the
    // built-in design a Next would load, read for this family and these base sizes; otherwise
    // the document's patterns joined, as they were when last changed.
    CEmbData shownDesign;
    std::tuple<int, double, double> builtInBase{-1, -1, -1};
    bool patternsChanged = true;
    QComboBox* familyBox = nullptr;
    // The hoop whose collection the family pictures were drawn from.
    int offeredHoop = -1;
};

}  // namespace tessel
