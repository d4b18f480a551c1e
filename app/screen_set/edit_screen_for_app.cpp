/*
 * Builds the editing screen and gives it a set of callbacks for the ribbon boxes, the design list
 * pane and the colour dialog. Each callback holds the application by reference and looks up the
 * frame when it runs, so the application must outlive the screen. The frame must already exist at
 * the call, because the list goes straight into its pane.
 */
#include "app/screen_set/edit_screen_for_app.h"

#include "app/frame/design_list_pane.h"
#include "app/frame/main_frame.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "app/tessel_tool_app.h"
#include "screens/colour/coloring_dialog.h"
#include "screens/design_list/design_list_ctrl.h"
#include "screens/editing/emb_edit_view.h"

namespace tessel {

std::unique_ptr<CScreenView> MakeEditScreen(CTesselToolRApp& app) {
    tagEditScreenServices services;
    services.boxValue = [&app](int id) -> std::optional<int> {
        return app.Frame().Ribbon().EditValue(id);
    };
    services.setBoxValue = [&app](int id, std::optional<int> value) {
        app.Frame().Ribbon().SetEditValue(id, value);
    };
    services.designListShown = [&app] { return app.Frame().DesignListPane().isVisible(); };
    services.showDesignList = [&app](bool show) { app.Frame().ShowDesignList(show, true); };
    // Does nothing while the frame's showDesignList flag is off.
    services.restoreDesignList = [&app] {
        CMainFrame& frame = app.Frame();
        if (frame.showDesignList && !frame.DesignListPane().isVisible())
            frame.ShowDesignList(true, true);
    };
    services.chooseColor = [&app](COLORREF initial) {
        return CColoringDialog::ChooseBackColor(initial, &app.Frame());
    };
    // The callbacks are moved into the view here, so all of them must be set before this line.
    auto view = std::make_unique<CEmbEditView>(&app.Doc(), app, app.Prompt(), std::move(services));
    // The pane owns the list; the screen keeps it in step with its designs.
    auto* list = new CDesignListCtrl;
    // Starts from the list's own palette and fixes dark text on a pale base together, so a dark
    // system theme cannot give light text on it.
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, QColor(235, 255, 255));
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::black);
    list->setPalette(colours);
    app.Frame().DesignListPane().SetList(list);
    view->SetDesignList(list);
    return view;
}

}  // namespace tessel
