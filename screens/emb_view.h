// The scrolling design view that the design screens derive from: the zoom, the hoop picture,
// the two bitmaps behind the window, and the conversions between window pixels and design
// coordinates.
#pragma once

#include "colour/color_data.h"
#include "model/geometry.h"
#include "render/tenth_mm_mapping.h"

#include <cstdint>

#include <QAbstractScrollArea>
#include <QImage>
#include <QMargins>
#include <QPen>
#include <QSize>
#include <QTransform>

namespace tessel {

// The hoop picture (window colour, hoop colour, grid, centre lines, hoop outline) is drawn into
// the background bitmap only when the size, zoom, scroll position or colours change. A paint
// copies it into the composition bitmap, lets the screen draw its designs there, and copies the
// composition to the window in one transfer, so nothing flickers.
class CEmbView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 200;
    static constexpr int kZoomStep = 10;

    explicit CEmbView(QWidget* parent = nullptr);
    ~CEmbView() override;

    // Keeps the design point at the middle of the window where it is.
    void SetZoom(int percent);
    // The scrollable size and hoopCenter from hoopRect, zoomPercent and margins.
    void UpdateScrollSizes();
    virtual void RedrawBackground();

    // Between client pixels and design coordinates (0.1 mm at 100 %, y up).
    POINT DeviceToLogical(POINT p) const;
    RECT DeviceToLogicalRect(RECT r) const;
    RECT LogicalToDeviceRect(RECT r) const;
    // The world transform under which CDrawCtrl draws designs into the composition bitmap at
    // zoomPercent, the design origin at the hoop centre.
    QTransform HoopTransform() const;

    // The steps of the hoop picture, each drawn into the background bitmap.
    void FillHoop(COLORREF colour);
    // Lines every step (0.1 mm at 100 %) aligned on the hoop centre whatever the scroll
    // position, then the two centre lines; a step of 0 leaves out its lines.
    void DrawGrid(bool insideHoop, int stepX, int stepY);
    void DrawHoopFrame();

    // The client size the bitmaps were made for, in pixels.
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    // The hoop centre in pixels of the whole scrollable area.
    POINT hoopCenter;
    // Pixels around the hoop inside the scrollable area.
    QMargins margins{10, 10, 10, 10};
    // Distances of the hoop's edges from its centre, 0.1 mm, each non-negative.
    RECT hoopRect{550, 550, 550, 550};
    // 0.1 mm; 0 in both switches the grid off.
    std::int32_t gridStepX = 100;
    std::int32_t gridStepY = 100;
    std::int32_t zoomPercent = 100;
    COLORREF windowBackColor = MakeColorRef(235, 255, 255);
    COLORREF hoopBackColor = MakeColorRef(235, 255, 255);
    QPen hoopPen;
    QPen gridPen;
    QPen axisPen;
    // When the window is larger than the scrollable area, the hoop stays in its middle.
    std::uint8_t centerInWindow = 0;
    // Grid and centre lines only inside the hoop; otherwise across the whole window.
    std::uint8_t gridInsideHoop = 1;

protected:
    // Before the view is first shown: scroll sizes and background.
    virtual void OnInitialUpdate();
    // Derived screens draw their designs, selection marks and trackers here, onto the copy of
    // the background; the painter is in plain client pixels.
    virtual void DrawComposition(QPainter& dc);
    QImage& BackgroundBitmap() { return background; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;

private:
    CTenthMmMapping Mapping() const;
    QPoint ScrollPosition() const;
    void MakeBitmaps();
    void PlaceHoopCenter();
    void UpdateScrollBars();
    // Where the hoop and the whole bitmap lie in the background's logical coordinates.
    POINT HoopOriginInBitmap() const;
    RECT HoopRectInBitmap() const;
    RECT BitmapRect() const;

    QImage composition;
    QImage background;
    QSize totalSize;
    bool scrollSizesSet = false;
    bool initialUpdateDone = false;
};

}  // namespace tessel
