// The whole quilt as it will be sewn: every cell of the layout with the pattern it sews and its
// hooping number. The screens, the summary page and the command line draw the quilt from here.
#pragma once

#include "files/design_info.h"
#include "render/draw_ctrl.h"

#include <map>
#include <optional>
#include <utility>

#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

namespace tessel {

class CEmbData;

// The cells along one axis of a quilt: count cells of unitSize mm, of which the last measures
// lastSize mm (the unit size unless Adjust Last Pattern Size changed it).
struct tagQuiltAxis {
    int count = 0;
    double unitSize = 0;
    double lastSize = 0;

    // The offset of cell edge i (0 to count) from the quilt's start, in pixels.
    int EdgeAt(int i, double pixelsPerMm) const;
};

// The axis of a layout; adjustedLast is the outermost pattern's own axis when it was resized.
tagQuiltAxis QuiltAxisOf(const LayoutAxis& layout,
                         const std::optional<LayoutAxis>& adjustedLast = std::nullopt);

// Each cell shows the design stretched so that its extents fill the cell: the layout's percent
// makes a pattern of the design's size into the unit size, and the edges of a lock-marked design
// land on the cell's edges, where its neighbours' begin. The design is drawn once for each cell
// size into a picture that every cell of that size reuses; neighbouring cells share their edge
// pixel, so a line that crosses it runs on without a gap or a doubled line.
class CQuiltPicture {
public:
    explicit CQuiltPicture(const CDrawCtrl& drawCtrl = CDrawCtrl());

    // The design must outlive its use here; a new design, or the same one changed, drops every
    // picture drawn of it.
    void SetDesign(const CEmbData* newDesign);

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
    // The design filling width x height pixels, its edges on the last column and row, on a
    // transparent picture one pixel larger each way.
    const QImage& CellPicture(int width, int height);

    CDrawCtrl drawCtrl;
    const CEmbData* design = nullptr;
    std::map<std::pair<int, int>, QImage> pictures;
};

}  // namespace tessel
