#include "screens/editing/edit_commands.h"

#include "document/document_host.h"
#include "document/layout_build/unlock_preview.h"
#include "document/set_range_dlg.h"
#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/user_prompt.h"
#include "screens/colour/color_change_command.h"
#include "screens/colour/custom_color_dialog.h"
#include "screens/editing/edit_limits.h"
#include "screens/editing/edit_record_kinds.h"
#include "screens/editing/edit_screen_state.h"
#include "screens/editing/emb_edit_view.h"
#include "screens/editing/gesture_rules.h"

namespace tessel {

CEditCommands::CEditCommands(CEmbEditView& view, tagEditScreenState& state)
    : view(view), state(state) {}

CTesselToolRDoc* CEditCommands::Doc() const { return view.Document(); }

bool CEditCommands::OnCommand(int id) {
    if (!Doc()) return false;
    switch (id) {
        case ID_INSERT_DESIGN:
            view.Host().ShowScreen(kDesignSelectScreen, false);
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
            view.SetZoom(view.zoomPercent +
                         (id == ID_ZOOM_IN ? CEmbEditView::kZoomStep : -CEmbEditView::kZoomStep));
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
            state.userBackColor = 0;
            view.Host().UpdateAllViews(CEmbEditView::kHintPatternsChanged);
            return true;
        case ID_VIEW_DESIGNLIST:
            if (!view.Services().showDesignList || !view.Services().designListShown) return false;
            view.Services().showDesignList(!view.Services().designListShown());
            return true;
        case ID_STEP_PREV:
            view.Host().ShowScreen(kMultipleLayoutScreen, false);
            return true;
        case ID_STEP_NEXT:
            OnNext();
            return true;
        default:
            return false;
    }
}

std::optional<tagCommandState> CEditCommands::OnUpdateCommand(int id) const {
    const bool ordering = state.sewingOrderMode != 0;
    const bool editable = view.AnySelected() && !ordering;
    const int count = view.ElementCount();
    const bool oneSelected = Doc() && Doc()->EmbCtrl().CountSelected() == 1 && !ordering;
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
            return tagCommandState{Doc() && Doc()->UndoHistory().CanUndo() && !ordering};
        case ID_EDIT_REDO:
            return tagCommandState{Doc() && Doc()->UndoHistory().CanRedo() && !ordering};
        case ID_EDIT_RESIZE:
        case ID_EDIT_ROTATE:
            return tagCommandState{oneSelected};
        case ID_ARRANGE_SEWINGORDER:
            return tagCommandState{count > 1, ordering};
        case ID_SETUP_RANGE:
            return tagCommandState{Doc() && Doc()->Mode() == EditDesigns &&
                                   !Doc()->IsEditingSizeLocked()};
        case ID_ZOOM_IN:
            return tagCommandState{view.zoomPercent < CEmbEditView::kMaxZoom};
        case ID_ZOOM_OUT:
            return tagCommandState{view.zoomPercent > CEmbEditView::kMinZoom};
        case ID_VIEW_DESIGNLIST:
            if (!view.Services().designListShown) return std::nullopt;
            return tagCommandState{true, view.Services().designListShown()};
        case ID_STEP_PREV:
            return tagCommandState{Doc() && Doc()->Mode() == CreateOriginalDesigns &&
                                   Doc()->CurrentX().percent == 100 &&
                                   Doc()->CurrentY().percent == 100};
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

void CEditCommands::OnColors() {
    const ColorChangeResult result = RunColorChange(
        Doc()->EmbCtrl(), ColorDialogSetupForProgram(Doc()->MachineType()), view.Prompt(),
        [this] { view.viewport()->update(); }, &view);
    if (result != ColorChangeResult::kAccepted && result != ColorChangeResult::kCancelled) return;
    const bool accepted = result == ColorChangeResult::kAccepted;
    if (accepted) {
        Doc()->SetModifiedFlag();
        Doc()->UndoHistory().Add(kRecordColors);
        view.DesignList().Rebuild();
    }
    state.refreshOnAnyHint = accepted ? 0 : 1;
    view.Host().UpdateAllViews(CEmbEditView::kHintPatternsChanged);
}

void CEditCommands::OnCustomColors() {
    CCustomColorDialog dialog(ColorDialogSetupForProgram(Doc()->MachineType()).customColorFile,
                              &view);
    dialog.exec();
}

void CEditCommands::OnCopyPaste() {
    if (!CEditLimits(*Doc(), view.Prompt()).CheckRoomForCopies(1) ||
        !Doc()->EmbCtrl().CopyPasteSelection())
        return;
    view.Changed(kRecordCopied);
}

void CEditCommands::OnCorner() {
    if (!CEditLimits(*Doc(), view.Prompt()).CheckRoomForCopies(3) ||
        !Doc()->EmbCtrl().CornerSelection())
        return;
    view.Changed(kRecordCornered);
}

void CEditCommands::OnDelete() {
    if (state.sewingOrderMode || !Doc()->EmbCtrl().HasSelection()) return;
    Doc()->EmbCtrl().DeleteSelection();
    Doc()->SetModifiedFlag();
    view.Host().UpdateAllViews(CEmbEditView::kHintPatternsChanged);
    Doc()->UndoHistory().Add(kRecordDeleted);
    view.RefreshRibbonBoxes();
}

void CEditCommands::OnDeleteAll() {
    if (Doc()->Patterns().empty()) return;
    Doc()->EmbCtrl().DeleteAll();
    Doc()->SetModifiedFlag();
    view.Host().UpdateAllViews(CEmbEditView::kHintPatternsChanged);
    Doc()->UndoHistory().Add(kRecordDeleted);
    view.RefreshRibbonBoxes();
}

void CEditCommands::OnUndoRedo(bool undo) {
    if (!(undo ? Doc()->UndoHistory().Undo() : Doc()->UndoHistory().Redo())) return;
    RestoreFromRecord();
}

void CEditCommands::RestoreFromRecord() {
    view.ReadAreaFromDocument();
    Doc()->UpdateStatusReadout();
    view.RedrawBackground();
    view.viewport()->update();
    view.Host().UpdateAllViews(CEmbEditView::kHintPatternsChanged);
    view.RefreshRibbonBoxes();
}

void CEditCommands::OnMirror(bool vertical) {
    CEmbCtrl& ctrl = Doc()->EmbCtrl();
    if (!ctrl.HasSelection()) return;
    if (vertical)
        ctrl.MirrorSelectionVertical();
    else
        ctrl.MirrorSelectionHorizontal();
    view.Changed(kRecordMirrored);
    view.RefreshRibbonBoxes();
}

int CEditCommands::TakeBoxValue(int id, int (*rule)(int)) const {
    const tagEditScreenServices& services = view.Services();
    const int typed = services.boxValue ? services.boxValue(id).value_or(0) : 0;
    const int value = rule(typed);
    if (value != typed && services.setBoxValue) services.setBoxValue(id, value);
    return value;
}

void CEditCommands::OnRotateBox() {
    const int angle = TakeBoxValue(ID_EDIT_ROTATE, RotateBoxAngle);
    if (!Doc()->EmbCtrl().HasSelection()) return;
    if (!Doc()->EmbCtrl().RotateSelectionTo(angle)) {
        view.RefreshRibbonBoxes();
        return;
    }
    view.Changed(kRecordRotated, true);
}

void CEditCommands::OnResizeBox() {
    const int percent = TakeBoxValue(ID_EDIT_RESIZE, ResizeBoxPercent);
    if (!Doc()->EmbCtrl().HasSelection()) return;
    if (!Doc()->EmbCtrl().ScaleSelectionTo(percent)) {
        view.RefreshRibbonBoxes();
        return;
    }
    view.Changed(kRecordScaled, true);
}

void CEditCommands::OnCenter() {
    if (!Doc()->EmbCtrl().CenterSelectionAt(0, 0)) return;
    view.Changed(kRecordCentered);
}

void CEditCommands::OnSewingOrder() {
    state.sewingOrderMode = !state.sewingOrderMode;
    Doc()->EmbCtrl().ClearSelection();
    view.viewport()->update();
    view.RefreshRibbonBoxes();
}

void CEditCommands::OnEditingSize() {
    if (Doc()->Mode() != EditDesigns || Doc()->IsEditingSizeLocked()) return;
    if (Doc()->LayoutWidth() != 0 || Doc()->LayoutHeight() != 0) {
        Doc()->ClearLayoutSize();
        state.areaRect = view.hoopRect;
        Doc()->SetSingleEditingSize(state.areaRect.left, state.areaRect.top, state.areaRect.right,
                                    state.areaRect.bottom);
        Doc()->UpdateStatusReadout();
        view.RedrawBackground();
        view.viewport()->update();
    }
    const bool hasDesigns = !Doc()->Patterns().empty();
    const tagAreaSize minimum = hasDesigns ? MinimumAreaSize(Doc()->EmbCtrl().GetUnionRect(false))
                                           : tagAreaSize{1000, 1000};
    CSetRangeDlg dialog(
        (state.areaRect.right + state.areaRect.left) / 10,
        (state.areaRect.bottom + state.areaRect.top) / 10, Doc()->UnitMode(), std::nullopt,
        std::nullopt,
        {minimum.width / 10, state.hoopWidth / 10, minimum.height / 10, state.hoopHeight / 10});
    if (view.Prompt().RunEditingSize(dialog)) {
        const int width = dialog.acceptedWidth * 10, height = dialog.acceptedHeight * 10;
        state.areaRect.left = width / 2;
        state.areaRect.right = width - state.areaRect.left;
        state.areaRect.top = height / 2;
        state.areaRect.bottom = height - state.areaRect.top;
        Doc()->SetSingleEditingSize(state.areaRect.left, state.areaRect.top, state.areaRect.right,
                                    state.areaRect.bottom);
        Doc()->UpdateStatusReadout();
        if (!Doc()->IsFreshStart() && hasDesigns) Doc()->SetModifiedFlag();
        // The size chosen on the way into a fresh start is where the editing begins: Undo does
        // not go back to the whole hoop the screen opened on.
        if (Doc()->IsFreshStart())
            Doc()->UndoHistory().Restart();
        else
            Doc()->UndoHistory().Add(kRecordEditingSize);
        view.RedrawBackground();
        view.viewport()->update();
    }
    Doc()->EndFreshStart();
}

void CEditCommands::OnBackColor() {
    if (!view.Services().chooseColor) return;
    const std::optional<COLORREF> chosen = view.Services().chooseColor(state.areaBackColor);
    if (!chosen) return;
    if (*chosen != state.areaBackColor) {
        state.areaBackColor = *chosen;
        state.backgroundDirty = 1;
    }
    state.userBackColor = 1;
    if (state.backgroundDirty) view.RedrawBackground();
    view.viewport()->update();
}

void CEditCommands::OnNext() {
    if (Doc()->AnyPatternOutsideScaleRange(0))
        view.Prompt().ShowMessage(
            MessageFromTable(kIdsSizeOutsideRange, kIdsWarning, MessageIcon::kExclamation));
    if (!Doc()->BuildLayoutDesign()) {
        Doc()->ShowLastError();
        return;
    }
    if (Doc()->EmbCtrl().AnyHasLockMarks()) {
        CUnlockPreview preview(Doc()->Design());
        if (!view.Prompt().RunUnlockPreview(preview)) return;
    }
    view.Host().ShowScreen(kSinglePatternScreen, false);
}

}  // namespace tessel
