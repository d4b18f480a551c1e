// The ribbon's commands on the editing screen and the rules that enable them.
#include "screens/editing/emb_edit_view.h"

#include "document/document_host.h"
#include "document/layout_build/unlock_preview.h"
#include "document/set_range_dlg.h"
#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/user_prompt.h"
#include "screens/colour/color_change_command.h"
#include "screens/colour/custom_color_dialog.h"
#include "screens/design_list/design_list_ctrl.h"

namespace tessel {
namespace {

int SumOverSelection(const CEmbCtrl& ctrl, int (CEmbNode::*count)() const) {
    int sum = 0;
    for (const auto& e : ctrl.elements) {
        if (e->selected) sum += (e.get()->*count)();
    }
    return sum;
}

}  // namespace

bool CEmbEditView::OnCommand(int id) {
    if (!document) return false;
    switch (id) {
        case ID_INSERT_DESIGN:
            host.ShowScreen(kDesignSelectScreen, false);
            return true;
        case ID_EDIT_COPYPASTE:
            OnCopyPaste();
            return true;
        case ID_DELETE_ONE:
            OnDelete();
            return true;
        case ID_DELETE_ALL:
            OnDeleteAll();
            return true;
        case ID_EDIT_UNDO:
        case ID_EDIT_REDO:
            OnUndoRedo(id == ID_EDIT_UNDO);
            return true;
        case ID_MIRROR_VERTICAL:
        case ID_MIRROR_HORIZONTAL:
            OnMirror(id == ID_MIRROR_VERTICAL);
            return true;
        case ID_EDIT_RESIZE:
            OnResizeBox();
            return true;
        case ID_EDIT_ROTATE:
            OnRotateBox();
            return true;
        case ID_ARRANGE_CENTER:
            OnCenter();
            return true;
        case ID_ARRANGE_CORNER:
            OnCorner();
            return true;
        case ID_ARRANGE_SEWINGORDER:
            OnSewingOrder();
            return true;
        case ID_SETUP_RANGE:
            OnEditingSize();
            return true;
        case ID_ZOOM_IN:
        case ID_ZOOM_OUT:
            SetZoom(zoomPercent + (id == ID_ZOOM_IN ? kZoomStep : -kZoomStep));
            return true;
        case ID_VIEW_BACKCOLOR:
            OnBackColor();
            return true;
        case ID_EDIT_COLORS:
            OnColors();
            return true;
        case ID_DATA_COLOR_CUSTOM:
            OnCustomColors();
            return true;
        case ID_VIEW_BACKCOLOR_DEF:
            userBackColor = 0;
            host.UpdateAllViews(kHintPatternsChanged);
            return true;
        case ID_VIEW_DESIGNLIST:
            if (!services.showDesignList || !services.designListShown) return false;
            services.showDesignList(!services.designListShown());
            return true;
        case ID_STEP_PREV:
            host.ShowScreen(kMultipleLayoutScreen, false);
            return true;
        case ID_STEP_NEXT:
            OnNext();
            return true;
        default:
            return false;
    }
}

std::optional<tagCommandState> CEmbEditView::OnUpdateCommand(int id) const {
    const bool ordering = sewingOrderMode != 0;
    const bool editable = AnySelected() && !ordering;
    const int count = ElementCount();
    const bool oneSelected = document && document->EmbCtrl().CountSelected() == 1 && !ordering;
    switch (id) {
        case ID_INSERT_DESIGN:
        case ID_VIEW_BACKCOLOR:
        case ID_VIEW_BACKCOLOR_DEF:
        case ID_DATA_COLOR_CUSTOM:
            return tagCommandState{true};
        case ID_EDIT_COLORS:
            return tagCommandState{!ordering};
        case ID_EDIT_COPYPASTE:
        case ID_MIRROR_VERTICAL:
        case ID_MIRROR_HORIZONTAL:
        case ID_ARRANGE_CENTER:
        case ID_ARRANGE_CORNER:
            return tagCommandState{editable};
        case ID_DELETE_ONE:
        case ID_DELETE_ALL:
            return tagCommandState{!ordering};
        case ID_EDIT_UNDO:
            return tagCommandState{document && document->UndoHistory().CanUndo() && !ordering};
        case ID_EDIT_REDO:
            return tagCommandState{document && document->UndoHistory().CanRedo() && !ordering};
        case ID_EDIT_RESIZE:
        case ID_EDIT_ROTATE:
            return tagCommandState{oneSelected};
        case ID_ARRANGE_SEWINGORDER:
            return tagCommandState{count > 1, ordering};
        case ID_SETUP_RANGE:
            return tagCommandState{document && document->Mode() == EditDesigns &&
                                   !document->IsEditingSizeLocked()};
        case ID_ZOOM_IN:
            return tagCommandState{zoomPercent < kMaxZoom};
        case ID_ZOOM_OUT:
            return tagCommandState{zoomPercent > kMinZoom};
        case ID_VIEW_DESIGNLIST:
            if (!services.designListShown) return std::nullopt;
            return tagCommandState{true, services.designListShown()};
        case ID_STEP_PREV:
            return tagCommandState{document && document->Mode() == CreateOriginalDesigns &&
                                   document->CurrentX().percent == 100 &&
                                   document->CurrentY().percent == 100};
        case ID_STEP_NEXT:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
            return tagCommandState{count > 0};
        case ID_NEW_EDIT_DESIGN:
        case ID_USB_WRITE:
            return tagCommandState{false};
        default:
            return std::nullopt;
    }
}

void CEmbEditView::Changed(std::int32_t kind, bool replaceSameKind) {
    document->SetModifiedFlag();
    viewport()->update();
    if (replaceSameKind)
        document->UndoHistory().AddOrExtend(kind);
    else
        document->UndoHistory().Add(kind);
    // Turning and scaling change only the rows' texts; the pictures show designs untransformed.
    if (kind == kRecordRotated || kind == kRecordScaled)
        RefreshDesignList();
    else
        RebuildDesignList();
}

void CEmbEditView::OnColors() {
    const ColorChangeResult result = RunColorChange(
        document->EmbCtrl(), ColorDialogSetupForProgram(document->MachineType()), prompt,
        [this] { viewport()->update(); }, this);
    if (result != ColorChangeResult::kAccepted && result != ColorChangeResult::kCancelled) return;
    const bool accepted = result == ColorChangeResult::kAccepted;
    if (accepted) {
        document->SetModifiedFlag();
        document->UndoHistory().Add(kRecordColors);
        RebuildDesignList();
    }
    refreshOnAnyHint = accepted ? 0 : 1;
    host.UpdateAllViews(kHintPatternsChanged);
}

void CEmbEditView::OnCustomColors() {
    CCustomColorDialog dialog(ColorDialogSetupForProgram(document->MachineType()).customColorFile,
                              this);
    dialog.exec();
}

bool CEmbEditView::CheckRoomForCopies(int copies) {
    const CEmbCtrl& ctrl = document->EmbCtrl();
    return CheckPatternCount(copies * ctrl.CountSelected()) &&
           CheckStitchCount(copies * SumOverSelection(ctrl, &CEmbNode::GetRecordCount)) &&
           CheckLayerCount(copies * SumOverSelection(ctrl, &CEmbNode::GetLayerCount));
}

void CEmbEditView::OnCopyPaste() {
    if (!CheckRoomForCopies(1) || !document->EmbCtrl().CopyPasteSelection()) return;
    Changed(kRecordCopied);
}

void CEmbEditView::OnCorner() {
    if (!CheckRoomForCopies(3) || !document->EmbCtrl().CornerSelection()) return;
    Changed(kRecordCornered);
}

void CEmbEditView::OnDelete() {
    if (sewingOrderMode || !document->EmbCtrl().HasSelection()) return;
    document->EmbCtrl().DeleteSelection();
    document->SetModifiedFlag();
    host.UpdateAllViews(kHintPatternsChanged);
    document->UndoHistory().Add(kRecordDeleted);
    RefreshRibbonBoxes();
}

void CEmbEditView::OnDeleteAll() {
    if (document->Patterns().empty()) return;
    document->EmbCtrl().DeleteAll();
    document->SetModifiedFlag();
    host.UpdateAllViews(kHintPatternsChanged);
    document->UndoHistory().Add(kRecordDeleted);
    RefreshRibbonBoxes();
}

void CEmbEditView::OnUndoRedo(bool undo) {
    if (!(undo ? document->UndoHistory().Undo() : document->UndoHistory().Redo())) return;
    RestoreFromRecord();
}

void CEmbEditView::RestoreFromRecord() {
    areaRect = {};
    if (document->CurrentX().valid && document->CurrentY().valid) {
        document->ComputeEditArea();
        const EditingArea& area = document->EditArea();
        areaRect = {area.left, area.top, area.right, area.bottom};
    }
    document->UpdateStatusReadout();
    RedrawBackground();
    viewport()->update();
    host.UpdateAllViews(kHintPatternsChanged);
    RefreshRibbonBoxes();
}

void CEmbEditView::OnMirror(bool vertical) {
    CEmbCtrl& ctrl = document->EmbCtrl();
    if (!ctrl.HasSelection()) return;
    if (vertical)
        ctrl.MirrorSelectionVertical();
    else
        ctrl.MirrorSelectionHorizontal();
    Changed(kRecordMirrored);
    RefreshRibbonBoxes();
}

void CEmbEditView::OnRotateBox() {
    const int typed = services.boxValue ? services.boxValue(ID_EDIT_ROTATE).value_or(0) : 0;
    const int angle = RotateBoxAngle(typed);
    if (angle != typed && services.setBoxValue) services.setBoxValue(ID_EDIT_ROTATE, angle);
    if (!document->EmbCtrl().HasSelection()) return;
    if (!document->EmbCtrl().RotateSelectionTo(angle)) {
        RefreshRibbonBoxes();
        return;
    }
    Changed(kRecordRotated, true);
}

void CEmbEditView::OnResizeBox() {
    const int typed = services.boxValue ? services.boxValue(ID_EDIT_RESIZE).value_or(0) : 0;
    const int percent = ResizeBoxPercent(typed);
    if (percent != typed && services.setBoxValue) services.setBoxValue(ID_EDIT_RESIZE, percent);
    if (!document->EmbCtrl().HasSelection()) return;
    if (!document->EmbCtrl().ScaleSelectionTo(percent)) {
        RefreshRibbonBoxes();
        return;
    }
    Changed(kRecordScaled, true);
}

void CEmbEditView::OnCenter() {
    if (!document->EmbCtrl().CenterSelectionAt(0, 0)) return;
    Changed(kRecordCentered);
}

void CEmbEditView::OnSewingOrder() {
    sewingOrderMode = !sewingOrderMode;
    document->EmbCtrl().ClearSelection();
    viewport()->update();
    RefreshRibbonBoxes();
}

void CEmbEditView::OnEditingSize() {
    if (document->Mode() != EditDesigns || document->IsEditingSizeLocked()) return;
    if (document->LayoutWidth() != 0 || document->LayoutHeight() != 0) {
        document->ClearLayoutSize();
        areaRect = hoopRect;
        document->SetSingleEditingSize(areaRect.left, areaRect.top, areaRect.right,
                                       areaRect.bottom);
        document->UpdateStatusReadout();
        RedrawBackground();
        viewport()->update();
    }
    const bool hasDesigns = !document->Patterns().empty();
    const tagAreaSize minimum = hasDesigns
                                    ? MinimumAreaSize(document->EmbCtrl().GetUnionRect(false))
                                    : tagAreaSize{1000, 1000};
    CSetRangeDlg dialog((areaRect.right + areaRect.left) / 10,
                        (areaRect.bottom + areaRect.top) / 10, document->UnitMode(), std::nullopt,
                        std::nullopt,
                        {minimum.width / 10, hoopWidth / 10, minimum.height / 10, hoopHeight / 10});
    if (prompt.RunEditingSize(dialog)) {
        const int width = dialog.acceptedWidth * 10, height = dialog.acceptedHeight * 10;
        areaRect.left = width / 2;
        areaRect.right = width - areaRect.left;
        areaRect.top = height / 2;
        areaRect.bottom = height - areaRect.top;
        document->SetSingleEditingSize(areaRect.left, areaRect.top, areaRect.right,
                                       areaRect.bottom);
        document->UpdateStatusReadout();
        if (!document->IsFreshStart() && hasDesigns) document->SetModifiedFlag();
        // The size chosen on the way into a fresh start is where the editing begins: Undo does
        // not go back to the whole hoop the screen opened on.
        if (document->IsFreshStart())
            document->UndoHistory().Restart();
        else
            document->UndoHistory().Add(kRecordEditingSize);
        RedrawBackground();
        viewport()->update();
    }
    document->EndFreshStart();
}

void CEmbEditView::OnBackColor() {
    if (!services.chooseColor) return;
    const std::optional<COLORREF> chosen = services.chooseColor(areaBackColor);
    if (!chosen) return;
    if (*chosen != areaBackColor) {
        areaBackColor = *chosen;
        backgroundDirty = 1;
    }
    userBackColor = 1;
    if (backgroundDirty) RedrawBackground();
    viewport()->update();
}

void CEmbEditView::OnNext() {
    if (document->AnyPatternOutsideScaleRange(0))
        prompt.ShowMessage(
            MessageFromTable(kIdsSizeOutsideRange, kIdsWarning, MessageIcon::kExclamation));
    if (!document->BuildLayoutDesign()) {
        document->ShowLastError();
        return;
    }
    if (document->EmbCtrl().AnyHasLockMarks()) {
        CUnlockPreview preview(document->Design());
        if (!prompt.RunUnlockPreview(preview)) return;
    }
    host.ShowScreen(kSinglePatternScreen, false);
}

}  // namespace tessel
