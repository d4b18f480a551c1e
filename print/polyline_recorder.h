// A paint device that keeps the polylines painted on it, each with the pen, transform and hints
// it was painted with, so that they can be painted again elsewhere, in parts, on several threads.
#pragma once

#include <memory>
#include <vector>

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QTransform>

class QPaintEngine;

namespace tessel {

struct tagRecordedPolyline {
    QPen pen;
    QTransform transform;
    QPainter::RenderHints hints;
    std::vector<QPoint> points;
};

class CPolylineRecorder : public QPaintDevice {
public:
    // size is what the device reports as its size, in pixels of dpi.
    CPolylineRecorder(QSize size, int dpi);
    ~CPolylineRecorder() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<tagRecordedPolyline>& Polylines() const;
    // Set when anything else than an integer polyline was painted: the record then does not
    // hold the whole picture.
    bool Incomplete() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class CEngine;

    QSize size;
    int dpi;
    std::unique_ptr<CEngine> engine;
};

}  // namespace tessel
