/*
 * Captures what a QPainter draws as data instead of pixels. The painter reports state changes and
 * primitives to the engine, which pairs each integer polyline with the pen, transform and hints
 * then in force and appends it in painting order. Whatever the record cannot express is dropped
 * and sets a flag that is never reset, so callers should check Incomplete() before relying on
 * Polylines().
 */
#include "print/polyline_recorder.h"

#include <QPaintEngine>

namespace tessel {

// The engine takes every primitive untransformed, with the painter's state beside it, so that
// what it keeps is what the painter was asked to paint.
class CPolylineRecorder::CEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating some of them itself, which could turn a
    // polyline into other primitives before it arrives here.
    CEngine() : QPaintEngine(AllFeatures) {}

    // Nothing is cleared here, so a second painter on the same device adds to the existing record.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts flagged dirty are read; the others keep their values from earlier calls.
    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) pen = state.pen();
        if (dirty & DirtyTransform) transform = state.transform();
        if (dirty & DirtyHints) hints = state.renderHints();
        if (dirty & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) {
            // A recorded polyline has no field for a clip, so enabling one marks the record even
            // if it is switched off again later.
            incomplete = incomplete || state.isClipEnabled();
        }
        if (dirty & DirtyCompositionMode) {
            incomplete =
                incomplete || state.compositionMode() != QPainter::CompositionMode_SourceOver;
        }
    }

    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        if (mode != PolylineMode) {
            incomplete = true;
            return;
        }
        // The points are copied because the array belongs to the caller and need not outlive this
        // call.
        polylines.push_back({pen, transform, hints, std::vector<QPoint>(points, points + count)});
    }

    // Points are stored as integers, so fractional coordinates are refused rather than rounded.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { incomplete = true; }
    void drawRects(const QRect*, int) override { incomplete = true; }
    void drawRects(const QRectF*, int) override { incomplete = true; }
    void drawLines(const QLine*, int) override { incomplete = true; }
    void drawLines(const QLineF*, int) override { incomplete = true; }
    void drawEllipse(const QRectF&) override { incomplete = true; }
    void drawEllipse(const QRect&) override { incomplete = true; }
    void drawPath(const QPainterPath&) override { incomplete = true; }
    void drawPoints(const QPointF*, int) override { incomplete = true; }
    void drawPoints(const QPoint*, int) override { incomplete = true; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { incomplete = true; }
    void drawTextItem(const QPointF&, const QTextItem&) override { incomplete = true; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {
        incomplete = true;
    }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        incomplete = true;
    }

    std::vector<tagRecordedPolyline> polylines;
    bool incomplete = false;

private:
    QPen pen;
    QTransform transform;
    QPainter::RenderHints hints;
};

CPolylineRecorder::CPolylineRecorder(QSize size, int dpi)
    : size(size), dpi(dpi), engine(std::make_unique<CEngine>()) {}

// Defined here, where CEngine is a complete type, as the unique_ptr needs to delete it.
CPolylineRecorder::~CPolylineRecorder() = default;

QPaintEngine* CPolylineRecorder::paintEngine() const { return engine.get(); }

const std::vector<tagRecordedPolyline>& CPolylineRecorder::Polylines() const {
    return engine->polylines;
}

bool CPolylineRecorder::Incomplete() const { return engine->incomplete; }

int CPolylineRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            // Multiplying first keeps the precision, and the division truncates: 1200 dots at 1200
            // dpi give 304800 / 12000 = 25 mm. dpi must not be 0.
            return size.width() * 254 / (10 * dpi);
        case PdmHeightMM:
            return size.height() * 254 / (10 * dpi);
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace tessel
