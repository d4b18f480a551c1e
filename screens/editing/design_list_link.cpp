#include "screens/editing/design_list_link.h"

#include "document/tessel_tool_doc.h"
#include "screens/design_list/design_list_ctrl.h"
#include "screens/editing/emb_edit_view.h"

namespace tessel {

void CDesignListLink::Join(CDesignListCtrl* joined) {
    if (list) list->disconnect(&view);
    list = joined;
    if (!list) return;
    QObject::connect(list, &CDesignListCtrl::selectElements, &view, &CEmbEditView::SelectElements);
    QObject::connect(list, &CDesignListCtrl::moveSelectionBefore, &view,
                     &CEmbEditView::MoveSelectionBefore);
    QObject::connect(list, &CDesignListCtrl::deleteSelected, &view,
                     [this] { view.OnCommand(ID_DELETE_ONE); });
    if (view.isVisible()) list->SetReceiver(&view);
    Rebuild();
}

void CDesignListLink::Rebuild() {
    if (list && view.Document()) list->Rebuild(view.Document()->Patterns());
}

void CDesignListLink::Refresh() {
    if (list) list->RefreshRows();
}

void CDesignListLink::ElementsChanged() {
    if (list) list->DeleteAllRows();
    if (rebuildPosted) return;
    rebuildPosted = true;
    QMetaObject::invokeMethod(
        &view,
        [this] {
            rebuildPosted = false;
            if (list && list->RowCount() != view.ElementCount()) Rebuild();
        },
        Qt::QueuedConnection);
}

void CDesignListLink::ScreenShown() {
    if (list) list->SetReceiver(&view);
}

void CDesignListLink::ScreenHidden() {
    if (list && list->Receiver() == &view) list->SetReceiver(nullptr);
}

}  // namespace tessel
