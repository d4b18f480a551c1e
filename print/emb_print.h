// The page-image and page-tiling machinery of the 1:1 templates: one pattern section cut into as
// many pages as it needs, each with its part of the stitch outline over a 10 mm grid.
#pragma once

#include "model/geometry.h"
#include "print/page_image.h"
#include "print/page_tiling.h"

#include <cstdint>
#include <optional>
#include <string>

#include <QRectF>

class QPainter;

namespace tessel {

class CEmbData;

// The section a template shows, 0.1 mm: its size (one unit more than its unit size, so that
// both edges lie on the paper), its half sizes, and its half sizes in whole millimetres (x 10).
struct tagSectionSize {
    int width = 1;
    int height = 1;
    int halfWidth = 0;
    int halfHeight = 0;
    int halfWidthWholeMm = 0;
    int halfHeightWholeMm = 0;
};

class CEmbPrint {
public:
    CEmbPrint() = default;
    CEmbPrint(const CEmbPrint&) = delete;
    CEmbPrint& operator=(const CEmbPrint&) = delete;
    virtual ~CEmbPrint() = default;

    // Lays the section out over pages of the printing area page, and builds the page image of
    // design when it has a checked stream (otherwise the template pages carry only the grid and
    // the page number).
    void BuildPageImage(const CEmbData* design, const tagPageRect& page,
                        const tagSectionSize& size);
    void EndPrinting();

    int TemplatePageCount() const { return pagesAcross * pagesDown; }
    // Template pages are numbered from 1, row by row from the top, left to right in a row; any
    // other number draws nothing.
    void PrintTemplatePage(QPainter& dc, int page, const tagPageRect& rect) const;
    void DrawHeader(QPainter& dc, int x, int y) const;
    void DrawFooter(QPainter& dc, int page, const tagPageRect& rect) const;

    RECT designRect;
    POINT imageOrigin;
    std::int32_t pagesAcross = 1;
    std::int32_t pagesDown = 1;
    std::int32_t pageGridX = 100;
    std::int32_t pageGridY = 100;
    std::uint8_t drawMarks = 1;
    std::uint8_t drawGrid = 1;
    std::string title;

private:
    void PrintPagePart(QPainter& dc, const tagPageRect& rect, const QRectF& source,
                       QPointF destination, QPointF origin, const QRectF& frame) const;
    // The two-page cases: a section a little larger than one page is cut 70 mm right of (or 30 mm
    // below) its centre, and the second page repeats 20 mm before the cut inside its frame, for
    // the overlap. False when the two parts would not fit their pages; the page is then tiled.
    bool PrintSplitPage(QPainter& dc, int page, const tagPageRect& rect) const;
    void DrawPageGrid(QPainter& dc, const tagPageRect& rect, QPointF origin) const;
    void DrawSectionFrame(QPainter& dc, const QRectF& frame) const;
    // The scale-check square, off the part of the image placed with its (0, 0) at destination.
    void DrawScaleCheckOver(QPainter& dc, const tagPageRect& rect, const QRectF& frame,
                            const QRectF& source, QPointF destination) const;
    QRectF SectionAt(QPointF origin) const;

    tagSectionSize section;
    int imageWidth = 0;
    int imageHeight = 0;
    std::optional<CPageImage> pageImage;
};

}  // namespace tessel
