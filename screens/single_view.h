// The single-pattern screen, screen 2: the design of one hooping in the hoop with the outline
// of its pattern; in AdjustLastPatternSize the pattern is resized here within 90 % to 110 %.
#pragma once

#include "document/pattern_area.h"
#include "gui_interfaces/screen_view.h"
#include "render/draw_ctrl.h"
#include "screens/emb_view.h"
#include "screens/resize_tracker_single.h"
#include "screens/screen_context.h"

#include <utility>

namespace tessel {

class CSingleView : public CEmbView, public CScreenView {
    Q_OBJECT

public:
    static constexpr int kStartZoom = 70;
    static constexpr int kMarginPixels = 40;

    explicit CSingleView(tagScreenContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    void OnScreenShown() override;
    bool OnCommand(int id) override;
    std::optional<tagCommandState> OnUpdateCommand(int id) const override;

    PatternArea patternArea;
    bool adjustMode = false;
    CResizeTrackerSingle tracker;

protected:
    void DrawComposition(QPainter& dc) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceTracker();
    void OnSetupRange();
    void OnStepPrevious();
    // patternArea becomes the size the document took, which whole percents of the design give.
    void LandPatternArea();
    void ReloadPatterns();
    void OnPatternTracking(const RECT& tracked);
    // The pattern takes patternArea, or the tracked area held in its limits when the drag
    // changed it, and the design is built again at that size.
    void EndTracking(bool changed);
    // Escape or the right button gives the drag up.
    void CancelTracking();
    // The tracked rectangle as distances of the pattern's edges from the hoop centre.
    PatternArea TrackedArea(const RECT& tracked) const;

    tagScreenContext context;
    CDrawCtrl drawCtrl;
};

}  // namespace tessel
