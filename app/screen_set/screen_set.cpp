/*
 * Makes the screens after the start page; the position in the returned array sets a screen's
 * index, so entry 2, the editing screen, becomes screen 3.
 */
#include "app/screen_set/screen_set.h"

#include "app/frame/main_frame.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "app/screen_set/edit_screen_for_app.h"
#include "app/screen_set/select_screen_factory.h"
#include "screens/multi_view.h"
#include "screens/single_view.h"

namespace tessel {

std::array<std::unique_ptr<CScreenView>, CTesselToolRApp::kScreenCount - 1> MakeScreens(
    CTesselToolRApp& app) {
    const tagScreenContext layout{app.Doc(), app, app.Prompt()};
    auto multi = std::make_unique<CMultiView>(layout);
    // The ribbon must already exist, since its box is handed over here.
    multi->SetFamilyBox(app.Frame().Ribbon().ChoiceBox(ID_MOTIF_FAMILY));
    return {std::move(multi), std::make_unique<CSingleView>(layout), MakeEditScreen(app),
            MakeEmbSelectView(app)};
}

}  // namespace tessel
