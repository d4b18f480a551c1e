// The editing screen's hold on the list in the "Design List" pane: the list shows the screen's
// designs and selection, and its clicks, drops and Delete key act on the screen while it is
// shown.
#pragma once

#include <QPointer>

namespace tessel {

class CDesignListCtrl;
class CEmbEditView;

class CDesignListLink {
public:
    // The view must outlive the link.
    explicit CDesignListLink(CEmbEditView& view) : view(view) {}

    // Joins the list to the screen in place of any list before; null joins none.
    void Join(CDesignListCtrl* list);
    // The rows made anew from the document's designs.
    void Rebuild();
    // The rows' texts and selection from their designs.
    void Refresh();
    // The document's set of designs changed, perhaps while the screen was hidden: the list lets
    // go of its rows at once and is rebuilt once the change is done.
    void ElementsChanged();
    // Only the shown screen acts on the list.
    void ScreenShown();
    void ScreenHidden();

private:
    CEmbEditView& view;
    QPointer<CDesignListCtrl> list;
    bool rebuildPosted = false;
};

}  // namespace tessel
