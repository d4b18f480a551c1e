/*
 * Builds the editing screen and gives it the ribbon boxes, the design list pane and the colour
 * dialog as callbacks in one struct. The callbacks hold the app by reference and ask it for the
 * frame when they run, so the app must outlive the returned view.
 */
#include "screens/editing/edit_screen_for_app.h"

#include "app/frame/design_list_pane.h"
#include "app/frame/main_frame.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "app/tessel_tool_app.h"
#include "render/colour_ref.h"
#include "screens/editing/emb_edit_view.h"

#include <QColorDialog>

namespace tessel {

std::unique_ptr<CScreenView> MakeEditScreen(CTesselToolRApp& app) {
    tagEditScreenServices services;
    services.boxValue = [&app](int id) -> std::optional<int> {
        return app.Frame().Ribbon().EditValue(id);
    };
    // The ribbon's spin boxes always hold a number: a box with nothing to show keeps its last.
    services.setBoxValue = [&app](int id, std::optional<int> value) {
        if (value) app.Frame().Ribbon().SetEditValue(id, *value);
    };
    services.designListShown = [&app] { return app.Frame().DesignListPane().isVisible(); };
    services.showDesignList = [&app](bool show) { app.Frame().ShowDesignList(show, true); };
    services.restoreDesignList = [&app] {
        CMainFrame& frame = app.Frame();
        // Needs both the frame's own flag and a pane that is not visible, so a pane switched off
        // stays off.
        if (frame.showDesignList && !frame.DesignListPane().isVisible())
            frame.ShowDesignList(true, true);
    };
    services.chooseColor = [&app](COLORREF initial) -> std::optional<COLORREF> {
        const QColor chosen = QColorDialog::getColor(ToQColor(initial), &app.Frame());
        // Cancel gives an invalid QColor, which becomes an empty result instead of black.
        if (!chosen.isValid()) return std::nullopt;
        return MakeColorRef(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
                            std::uint8_t(chosen.blue()));
    };
    return std::make_unique<CEmbEditView>(&app.Doc(), app, app.Prompt(), std::move(services));
}

}  // namespace tessel
