// What the editing screen shows: the hoop with the editing area in the background, then the
// designs, their selection frames and handles, the lock marks that meet the selected design, the
// area's handles and the band.
#pragma once

#include "render/draw_ctrl.h"

#include <QImage>

class QPainter;

namespace tessel {

class CEmbEditView;
struct tagEditScreenState;

class CEditPainter {
public:
    // The view and its state must outlive the painter.
    CEditPainter(CEmbEditView& view, const tagEditScreenState& state);

    // The hoop picture with the editing area in its colour and outline, into the view's
    // background bitmap; the hoop only once the view knows its scroll sizes.
    void DrawBackground(QImage& background, bool hoopPlaced) const;
    // Onto the copy of the background, in client pixels.
    void DrawComposition(QPainter& dc) const;

private:
    void DrawDesigns(QPainter& dc) const;
    void DrawLockConnections(QPainter& dc) const;
    void DrawSelectionFrames(QPainter& dc) const;
    void DrawBand(QPainter& dc) const;

    CEmbEditView& view;
    const tagEditScreenState& state;
    // Its defaults are the editing screen's: no blending, one-pixel pens, no jumps, every
    // transform applied.
    CDrawCtrl drawSettings;
};

}  // namespace tessel
