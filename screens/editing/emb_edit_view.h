// The editing screen, screen 3: designs placed inside the editing area of the hoop, moved,
// turned, scaled, mirrored, copied and put in sewing order by the ribbon, the keys, the mouse and
// touch, with an undo step after every edit. The view is the widget and the owner of the
// screen's state; its commands, pointer input, insertion, painting and its hold on the design
// list are parts of their own.
#pragma once

#include "gui_interfaces/screen_view.h"
#include "screens/editing/design_insertion.h"
#include "screens/editing/design_list_link.h"
#include "screens/editing/edit_commands.h"
#include "screens/editing/edit_painter.h"
#include "screens/editing/edit_pointer.h"
#include "screens/editing/edit_screen_services.h"
#include "screens/editing/edit_screen_state.h"
#include "screens/emb_view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

class CDesignListCtrl;
class CDocumentHost;
class CEmbNode;
class CTesselToolRDoc;
class CUserPrompt;

class CEmbEditView : public CEmbView, public CScreenView {
    Q_OBJECT

public:
    // The hint the screens send with UpdateAllViews after changing designs.
    static constexpr int kHintPatternsChanged = 3;

    // Without a document every command does nothing. The host, the prompt and the document
    // must outlive the view.
    CEmbEditView(CTesselToolRDoc* document, CDocumentHost& host, CUserPrompt& prompt,
                 tagEditScreenServices services, QWidget* parent = nullptr);
    ~CEmbEditView() override;

    // CScreenView.
    QWidget* Widget() override { return this; }
    void OnInitialUpdate() override;
    void OnUpdate(int hint) override;
    void OnScreenShown() override;
    bool InsertChosenDesign(const std::string& path, int first, int second) override;
    bool OnCommand(int id) override { return commands.OnCommand(id); }
    std::optional<tagCommandState> OnUpdateCommand(int id) const override {
        return commands.OnUpdateCommand(id);
    }

    // From the design list: select the designs at these indices; move the selection before one.
    void SelectElements(const std::vector<int>& indices);
    void MoveSelectionBefore(int index);
    // The list in the "Design List" pane, which the screen keeps in step with its designs.
    void SetDesignList(CDesignListCtrl* list) { designList.Join(list); }

    // What the parts of the screen share.
    CTesselToolRDoc* Document() const { return document; }
    CDocumentHost& Host() const { return host; }
    CUserPrompt& Prompt() const { return prompt; }
    const tagEditScreenServices& Services() const { return services; }
    const tagEditScreenState& State() const { return state; }
    CEditPointer& Pointer() { return pointer; }
    const CEditPointer& Pointer() const { return pointer; }
    CDesignListLink& DesignList() { return designList; }

    // After a change of the designs: modified, repaint, an undo step (or, with extendRun, the
    // last step grown when it is of the same kind) and the design list in step.
    void Changed(std::int32_t kind, bool extendRun = false);
    // The Rotate and Resize boxes show the one selected design's angle and scale.
    void RefreshRibbonBoxes();
    // The editing area as the document's layout axes give it; none when they are not valid.
    void ReadAreaFromDocument();
    bool AnySelected() const;
    int ElementCount() const;
    // Client pixels: where a design's position lies, and its frame (its rectangle and the
    // selection margin).
    POINT ClientPositionOf(const CEmbNode& element) const;
    RECT FrameOf(const CEmbNode& element) const;

    void RedrawBackground() override;

protected:
    void DrawComposition(QPainter& dc) override { painter.DrawComposition(dc); }

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { pointer.Press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { pointer.Move(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { pointer.Release(*event); }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override { insertion.DragEnter(*event); }
    void dragMoveEvent(QDragMoveEvent* event) override { insertion.DragMove(*event); }
    void dropEvent(QDropEvent* event) override { insertion.Drop(*event); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ReadHoop();
    // The document's set of designs changed: nothing may hold on to the designs it freed.
    void OnElementsChanged();

    CTesselToolRDoc* document;
    CDocumentHost& host;
    CUserPrompt& prompt;
    tagEditScreenServices services;
    tagEditScreenState state;
    CEditPainter painter;
    CEditPointer pointer;
    CDesignInsertion insertion;
    CEditCommands commands;
    CDesignListLink designList;
    bool scrollSizesKnown = false;
};

}  // namespace tessel
