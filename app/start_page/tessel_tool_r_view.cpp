/*
 * Holds the start list on a white page and turns a chosen row into the next step: a working mode
 * with a change of screen, or a posted command. The list exists only when its titles loaded, so
 * code that touches it must allow for null.
 */
#include "app/start_page/tessel_tool_r_view.h"

#include "app/start_page/start_list_ctrl.h"
#include "app/tessel_tool_app.h"
#include "document/tessel_tool_doc.h"

#include <QResizeEvent>

namespace tessel {
namespace {

constexpr int kListMargin = 10;

}  // namespace

CTesselToolRView::CTesselToolRView(CTesselToolRApp& app, QWidget* parent)
    : QWidget(parent), app(app) {
    setObjectName(QStringLiteral("startPage"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    list = new CStartListCtrl(this);
    // A list without its titles is not made.
    if (!list->Populate()) {
        delete list;
        list = nullptr;
        return;
    }
    list->move(kListMargin, kListMargin);
    connect(list, &CStartListCtrl::rowActivated, this, &CTesselToolRView::ActivateRow);
}

void CTesselToolRView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The list starts at 10, 10 and runs to the right and bottom edges: a page 400 wide gives it
    // 390. A page smaller than the margin gives 0, not a negative size.
    if (list) list->resize(std::max(0, width() - kListMargin), std::max(0, height() - kListMargin));
}

void CTesselToolRView::OnInitialUpdate() { app.Doc().UpdateStatusReadout(); }

std::optional<tagCommandState> CTesselToolRView::OnUpdateCommand(int id) const {
    // The page answers for these four itself, with a default state; the other ids are left to the
    // frame, the document and the application.
    switch (id) {
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
        case ID_NEW_EDIT_DESIGN:
        case ID_USB_WRITE:
            return tagCommandState{};
        default:
            return std::nullopt;
    }
}

void CTesselToolRView::ActivateRow(int row) {
    switch (row) {
        case 0:
            // Rows 0 and 1 make the same call and differ only in the mode, which is set before it.
            app.mode = MultipleDesignLayout;
            app.GoToMultipleLayout(true);
            break;
        case 1:
            app.mode = CreateOriginalDesigns;
            app.GoToMultipleLayout(true);
            break;
        case 2:
            app.mode = EditDesigns;
            app.GoToEditing(true);
            break;
        case 3:
        case 4:
            // The document takes these only while the start page is the shown screen.
            if (app.currentScreen == kStartPageScreen)
                app.PostCommand(row == 3 ? ID_START_MULTIPLE_SETTING
                                         : ID_START_ADJUST_LAST_PATTERN);
            break;
        default:
            break;
    }
}

}  // namespace tessel
