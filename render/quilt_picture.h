// The whole quilt as it will be sewn: every cell of the layout with the pattern it sews and its
// hooping number. The screens, the summary page and the command line draw the quilt from here.
#pragma once

#include "files/design_info.h"
#include "render/draw_ctrl.h"

#include <map>
#include <optional>
#include <utility>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

namespace tessel {

class CEmbData;

// The cells along one axis of a quilt: count cells of unitSize mm, of which the last measures
// lastSize mm (the unit size unless Adjust Last Pattern Size changed it). Each hooping sews the
// hoop's centre at its cell's centre, and the design about it stretched by stretch (lastStretch
// in the last cell), as the layout build stretches its patterns by the layout's percent.
struct tagQuiltAxis {
    int count = 0;
    double unitSize = 0;
    double lastSize = 0;
    double stretch = 1;
    double lastStretch = 1;

    // The offset of cell edge i (0 to count) from the quilt's start, in pixels.
    int EdgeAt(int i, double pixelsPerMm) const;
};

// The axis of a layout; adjustedLast is the outermost pattern's own axis when it was resized.
// designPercent is the percent the design handed to the picture is already stretched by: 100
// for patterns at the size they were made, the layout's percent for the design a build made.
tagQuiltAxis QuiltAxisOf(const LayoutAxis& layout,
                         const std::optional<LayoutAxis>& adjustedLast = std::nullopt,
                         int designPercent = 100);

// Each cell shows the design where and as large as its hooping sews it. The design is drawn
// once for each cell size into a picture that every cell of that size reuses; the picture maps
// the cell's edges onto its first and last pixel, so that neighbouring cells share their edge
// pixel and a line that crosses it runs on without a gap or a doubled line.
class CQuiltPicture {
public:
    explicit CQuiltPicture(const CDrawCtrl& drawCtrl = CDrawCtrl());

    // The design must outlive its use here; a new design, or the same one changed, drops every
    // picture drawn of it. Its stream starts at the hoop's centre.
    void SetDesign(const CEmbData* newDesign);
    // The colour the cells lie on (white unless set): each hooping number stands on a small plate
    // of it, so that the number reads over the densest motif.
    void SetCellColor(QColor colour) { cellColor = colour; }

    // The quilt with its top-left corner at origin (device pixels), at pixelsPerMm; only the
    // cells that meet clip are drawn. Numbers are the hooping order, row by row from the top
    // left.
    void Draw(QPainter& dc, const tagQuiltAxis& across, const tagQuiltAxis& down, QPoint origin,
              double pixelsPerMm, const QRect& clip, bool numbers);

    // The hooping number of the cell in column i and row j, from 1.
    static int HoopingNumber(const tagQuiltAxis& across, int i, int j) {
        return j * across.count + i + 1;
    }

private:
    // One cell along one axis: its size in pixels and millimetres, and the design's stretch.
    struct tagCellSpan {
        int pixels;
        double mm;
        double stretch;
        auto operator<=>(const tagCellSpan&) const = default;
    };
    static tagCellSpan SpanOf(const tagQuiltAxis& axis, int i, int pixels);

    // The design as the cell sews it, on a transparent picture one pixel larger each way. Where
    // its strands would lie closer than a few pixels apart, it is drawn larger and smoothed
    // down, so that a dense motif reads as an even tone rather than a noise of black pixels.
    const QImage& CellPicture(const tagCellSpan& across, const tagCellSpan& down);
    // The number in the top-left corner of the cell at corner, on its plate.
    void DrawNumber(QPainter& dc, QPoint corner, int number) const;

    CDrawCtrl drawCtrl;
    QColor cellColor = Qt::white;
    const CEmbData* design = nullptr;
    double strandSpacing = 0;  // of the design, in 0.1 mm
    std::map<std::pair<tagCellSpan, tagCellSpan>, QImage> pictures;
};

}  // namespace tessel
