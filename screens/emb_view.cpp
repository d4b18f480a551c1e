/*
 * Shows the hoop in a scrolling, zooming window and converts between client pixels and design
 * coordinates in 0.1 mm with y up. The window colour, hoop, grid and frame are kept in a
 * background bitmap the size of the client area, which is redrawn on scrolling, zooming and
 * resizing. A paint copies it into a second bitmap, lets the derived screen draw its designs on
 * top and sends the result to the window. Conversions depend on zoom, scroll position and hoop
 * centre together, so a change of zoom must update the sizes before anything is drawn.
 */
#include "screens/emb_view.h"

#include "render/qt_conversions.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace tessel {
namespace {

QPen LinePen(Qt::PenStyle style, QColor colour) {
    QPen pen(colour, 1, style, Qt::FlatCap);
    pen.setCosmetic(true);
    return pen;
}

// The first of origin + k step (k any integer) that is not below from.
int FirstOnGrid(int origin, int from, int step) {
    // Division truncates towards zero, so only a positive distance can fall short and need one
    // more step. With origin 10 and step 10, from 25 gives k = 1, raised to 2, and the result 30;
    // from -25 gives k = -3 and -20, already not below.
    const int distance = from - origin;
    int k = distance / step;
    if (k * step < distance) ++k;
    return origin + k * step;
}

}  // namespace

CEmbView::CEmbView(QWidget* parent)
    : QAbstractScrollArea(parent),
      hoopPen(LinePen(Qt::SolidLine, QColor(0, 200, 0))),
      gridPen(LinePen(Qt::DotLine, QColor(220, 220, 220))),
      axisPen(LinePen(Qt::DotLine, QColor(0, 0, 0))) {
    // Every paint covers the whole client area from the composition bitmap.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

CEmbView::~CEmbView() = default;

CTenthMmMapping CEmbView::Mapping() const { return CTenthMmMapping(*viewport()); }

QPoint CEmbView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CEmbView::SetZoom(int percent) {
    const int p = std::clamp(percent, kMinZoom, kMaxZoom);
    if (p == zoomPercent) return;
    const int h = clientWidth / 2;
    const int v = clientHeight / 2;
    const QPoint scroll = ScrollPosition();
    int sx = scroll.x(), sy = scroll.y();
    // Keeps the point in the middle of the window in place. With a scroll of 100, half a width of
    // 200 and zoom going from 50 to 100, it becomes (100 + 200) * 100 / 50 - 200 = 400. Without
    // centring, a view at 0 stays at 0.
    if (centerInWindow || sx != 0) sx = (sx + h) * p / zoomPercent - h;
    if (centerInWindow || sy != 0) sy = (sy + v) * p / zoomPercent - v;

    zoomPercent = p;
    // The new ranges must be set before the scroll values, because a scroll bar clamps a value to
    // its current range.
    UpdateScrollSizes();
    const bool horizontalBar = horizontalScrollBar()->maximum() > 0;
    const bool verticalBar = verticalScrollBar()->maximum() > 0;
    if (horizontalBar || verticalBar) {
        horizontalScrollBar()->setValue(horizontalBar ? sx : 0);
        verticalScrollBar()->setValue(verticalBar ? sy : 0);
    }
    // Setting a scroll bar to the value it already has raises no scroll, so the redraw is asked
    // for here in any case.
    RedrawBackground();
    viewport()->update();
}

void CEmbView::UpdateScrollSizes() {
    const int z = zoomPercent;
    // The extents of hoopRect are distances from the centre, so their sums are the hoop's width
    // and height. The margins are added in pixels afterwards and do not grow with the zoom.
    const QSize hoop = Mapping().ToDeviceSize(z * (hoopRect.left + hoopRect.right) / 100,
                                              z * (hoopRect.top + hoopRect.bottom) / 100);
    totalSize = hoop + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    scrollSizesSet = true;
    UpdateScrollBars();
    PlaceHoopCenter();
}

void CEmbView::UpdateScrollBars() {
    const QSize view = viewport()->size();
    QScrollBar* across = horizontalScrollBar();
    // When the content fits, the maximum is 0, which SetZoom reads as no bar in that direction.
    across->setRange(0, std::max(0, totalSize.width() - view.width()));
    across->setPageStep(std::max(1, view.width()));
    across->setSingleStep(std::max(1, totalSize.width() / 100));
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, totalSize.height() - view.height()));
    down->setPageStep(std::max(1, view.height()));
    down->setSingleStep(std::max(1, totalSize.height() / 100));
}

void CEmbView::PlaceHoopCenter() {
    const int width = centerInWindow ? std::max(clientWidth, totalSize.width()) : totalSize.width();
    const int height =
        centerInWindow ? std::max(clientHeight, totalSize.height()) : totalSize.height();
    // Half the difference of the margins moves the centre off the middle. A hoop 600 wide with
    // margins 60 and 20 makes 680 in total, and 340 + 20 = 360 is the left margin plus half the
    // hoop.
    hoopCenter.x = width / 2 + (margins.left() - margins.right()) / 2;
    hoopCenter.y = height / 2 + (margins.top() - margins.bottom()) / 2;
}

// Later steps paint over earlier ones, so the order is window, hoop, grid, frame. Until the scroll
// sizes are set the hoop has no place, and the plain window colour is all that is drawn.
void CEmbView::RedrawBackground() {
    if (background.isNull()) return;
    background.fill(ToQColor(windowBackColor));
    if (!scrollSizesSet) return;
    if (hoopBackColor != windowBackColor) FillHoop(hoopBackColor);
    DrawGrid(gridInsideHoop != 0, gridStepX, gridStepY);
    DrawHoopFrame();
}

// The hoop centre is kept in content pixels; taking off the scroll position gives its place in the
// bitmap, in 0.1 mm.
POINT CEmbView::HoopOriginInBitmap() const {
    const CTenthMmMapping mapping = Mapping();
    const POINT c = mapping.ToLogical(ToQPoint(hoopCenter));
    const POINT s = mapping.ToLogical(ScrollPosition());
    return {c.x - s.x, c.y - s.y};
}

RECT CEmbView::HoopRectInBitmap() const {
    const POINT o = HoopOriginInBitmap();
    const int z = zoomPercent;
    // Top is added and bottom taken away because y runs upwards. At zoom 50 a left extent of 500
    // puts the edge 250 units left of the origin.
    return {o.x - z * hoopRect.left / 100, o.y + z * hoopRect.top / 100,
            o.x + z * hoopRect.right / 100, o.y - z * hoopRect.bottom / 100};
}

RECT CEmbView::BitmapRect() const {
    // With y up, the lower edge of the bitmap has a negative y, so top stays above bottom here as
    // in the hoop's rectangle.
    const POINT corner = Mapping().ToLogical(QPoint(clientWidth, clientHeight));
    return {0, 0, corner.x, corner.y};
}

void CEmbView::FillHoop(COLORREF colour) {
    if (background.isNull()) return;
    const RECT r = HoopRectInBitmap();
    QPainter dc(&background);
    dc.setWorldTransform(Mapping().Transform());
    // Top is greater than bottom, which would give the rectangle a negative height; normalizing
    // swaps the edges.
    dc.fillRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized(),
                ToQColor(colour));
}

void CEmbView::DrawGrid(bool insideHoop, int stepX, int stepY) {
    // With both steps zero the axes are left out too.
    if (background.isNull() || (stepX == 0 && stepY == 0)) return;
    const int z = zoomPercent;
    // Integer division can bring a step to 0, as with step 5 at zoom 10; the checks below then
    // also keep the loops from running forever.
    const int gx = z * stepX / 100;
    const int gy = z * stepY / 100;
    const POINT o = HoopOriginInBitmap();
    const RECT area = insideHoop ? HoopRectInBitmap() : BitmapRect();

    QPainter dc(&background);
    dc.setWorldTransform(Mapping().Transform());
    dc.setPen(gridPen);
    // A step too small to show at this zoom leaves out its lines rather than drawing them all on
    // top of each other.
    if (gy > 0) {
        for (int y = FirstOnGrid(o.y, area.bottom + 1, gy); y <= area.top; y += gy) {
            dc.drawLine(QLineF(area.left, y, area.right, y));
        }
    }
    if (gx > 0) {
        for (int x = FirstOnGrid(o.x, area.left, gx); x < area.right; x += gx) {
            dc.drawLine(QLineF(x, area.top, x, area.bottom));
        }
    }
    // Drawn after the grid, since the axes lie on the grid lines through the origin and would
    // otherwise be covered.
    dc.setPen(axisPen);
    dc.drawLine(QLineF(o.x, area.top, o.x, area.bottom));
    dc.drawLine(QLineF(area.left, o.y, area.right, o.y));
}

void CEmbView::DrawHoopFrame() {
    if (background.isNull()) return;
    const RECT r = HoopRectInBitmap();
    const QPointF corners[] = {{double(r.left), double(r.top)},
                               {double(r.right), double(r.top)},
                               {double(r.right), double(r.bottom)},
                               {double(r.left), double(r.bottom)},
                               {double(r.left), double(r.top)}};
    QPainter dc(&background);
    dc.setWorldTransform(Mapping().Transform());
    dc.setPen(hoopPen);
    dc.drawPolyline(corners, 5);
}

POINT CEmbView::DeviceToLogical(POINT p) const {
    const QPoint scroll = ScrollPosition();
    // Moves the origin to the hoop centre before converting, then takes out the zoom. The
    // divisions truncate, so a round trip can lose a unit or more: at zoom 70, 99 becomes 141, and
    // 141 goes back to 98.
    const POINT q = Mapping().ToLogical(
        QPoint(p.x + scroll.x() - hoopCenter.x, p.y + scroll.y() - hoopCenter.y));
    return {q.x * 100 / zoomPercent, q.y * 100 / zoomPercent};
}

RECT CEmbView::DeviceToLogicalRect(RECT r) const {
    const POINT topLeft = DeviceToLogical({r.left, r.top});
    const POINT bottomRight = DeviceToLogical({r.right, r.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

RECT CEmbView::LogicalToDeviceRect(RECT r) const {
    const CTenthMmMapping mapping = Mapping();
    const int z = zoomPercent;
    // Applies the zoom in design units before converting to pixels, the reverse order of
    // DeviceToLogical. A rectangle with top above bottom comes out with the smaller y on top, as
    // client pixels run down.
    const QPoint topLeft = mapping.ToDevice({r.left * z / 100, r.top * z / 100});
    const QPoint bottomRight = mapping.ToDevice({r.right * z / 100, r.bottom * z / 100});
    const QPoint shift = ToQPoint(hoopCenter) - ScrollPosition();
    return {topLeft.x() + shift.x(), topLeft.y() + shift.y(), bottomRight.x() + shift.x(),
            bottomRight.y() + shift.y()};
}

QTransform CEmbView::HoopTransform() const {
    // Carries the shift to the hoop centre but no zoom, so what is drawn through it has to be
    // scaled separately.
    return Mapping().Transform(QPointF(ToQPoint(hoopCenter) - ScrollPosition()));
}

void CEmbView::OnInitialUpdate() {
    UpdateScrollSizes();
    RedrawBackground();
}

void CEmbView::DrawComposition(QPainter&) {}

void CEmbView::MakeBitmaps() {
    const qreal ratio = viewport()->devicePixelRatioF();
    // The bitmaps have physical pixels, and the ratio set on them lets painters go on using client
    // pixels, so drawing stays sharp on a scaled display.
    const QSize pixels = QSize(clientWidth, clientHeight) * ratio;
    const CTenthMmMapping mapping = Mapping();
    for (QImage* bitmap : {&composition, &background}) {
        *bitmap = QImage(pixels, QImage::Format_RGB32);
        bitmap->setDevicePixelRatio(ratio);
        bitmap->setDotsPerMeterX(mapping.DotsPerMetreX());
        bitmap->setDotsPerMeterY(mapping.DotsPerMetreY());
    }
}

void CEmbView::paintEvent(QPaintEvent*) {
    if (composition.isNull()) return;
    {
        // The inner block ends this painter before the finished bitmap is itself drawn to the
        // window.
        QPainter dc(&composition);
        dc.drawImage(0, 0, background);
        DrawComposition(dc);
    }
    QPainter window(viewport());
    window.drawImage(0, 0, composition);
}

void CEmbView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QSize size = viewport()->size();
    // An empty viewport keeps the old bitmaps and sizes, as a bitmap without pixels could not be
    // painted on.
    if (size.isEmpty()) return;
    if (size != QSize(clientWidth, clientHeight)) {
        clientWidth = size.width();
        clientHeight = size.height();
        MakeBitmaps();
        // The hoop centre depends on the client size only when centring; otherwise it follows from
        // the content size alone.
        if (centerInWindow && scrollSizesSet) PlaceHoopCenter();
    }
    if (scrollSizesSet) UpdateScrollBars();
    composition.fill(Qt::white);
    background.fill(Qt::white);
    RedrawBackground();
}

void CEmbView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One wheel event is one zoom step, whatever the size of its delta; SetZoom keeps the result
    // within the limits.
    SetZoom(zoomPercent + (event->angleDelta().y() >= 0 ? kZoomStep : -kZoomStep));
    event->accept();
}

// The background covers just the visible part, so it is drawn again at the new position instead of
// shifting the viewport's pixels.
void CEmbView::scrollContentsBy(int, int) {
    RedrawBackground();
    viewport()->update();
}

void CEmbView::showEvent(QShowEvent* event) {
    // Runs once, on the first show and not in the constructor, where a virtual call would not
    // reach the derived screen's OnInitialUpdate.
    if (!initialUpdateDone) {
        initialUpdateDone = true;
        OnInitialUpdate();
    }
    QAbstractScrollArea::showEvent(event);
}

}  // namespace tessel
