// The printing of a layout: the templates of its pattern section, and the summary page with the
// layout's sizes, its grid of patterns to scale and a 1:5 sketch of one pattern.
#pragma once

#include "document/layout_types.h"
#include "print/emb_print.h"

#include <cstdint>
#include <string>

namespace tessel {

// The section of a layout record: one pattern of its unit sizes.
tagSectionSize SectionOf(const MultipleDesignInfo& info);

class CEmbTesselPrint : public CEmbPrint {
public:
    CEmbTesselPrint() = default;
    ~CEmbTesselPrint() override = default;

    // Builds the page image of design for the section of the layout record info, which must
    // outlive the job.
    void BeginPrinting(const CEmbData* design, const tagPageRect& page,
                       const MultipleDesignInfo* info);
    // A template page, or the summary page right after the last of them.
    void PrintPage(QPainter& dc, int page, const tagPageRect& rect) const;

    // The percent (0 to 100) at which the whole grid of patterns fits the room of a page body
    // from top to bottom: the full width less 50 mm and half the height in portrait, half the
    // width and the full height less 50 mm otherwise. An axis without extent does not limit it.
    int FitScale(int left, int top, int right, int bottom, bool portrait) const;
    void DrawSummary(QPainter& dc, int scale, int x, int y) const;
    void DrawGridCell(QPainter& dc, int scale, int x, int y) const;
    // Every pattern's stitches and hooping number over the grid whose top-left corner is (x, y).
    void DrawQuiltStitches(QPainter& dc, int scale, int x, int y) const;
    void DrawPatternSketch(QPainter& dc, int x, int y) const;

    const MultipleDesignInfo* layoutInfo = nullptr;
    // The pattern the summary's grid shows in each cell; none draws the cells empty.
    const CEmbData* quiltDesign = nullptr;
    std::int32_t unitMode = 1;  // 1 millimetres, 0 inches

private:
    // A length of the layout in the unit of display: "%2.0f mm" or "%1.2f inch".
    std::string LengthLabel(double mm) const;
};

}  // namespace tessel
