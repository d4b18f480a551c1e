/*
 * Builds the first two screens from one context of references to the application and its parts,
 * which must outlive them, and the other two from the application itself.
 */
#include "screens/screen_set.h"

#include "browser/select_screen_factory.h"
#include "screens/editing/edit_screen_for_app.h"
#include "screens/multi_view.h"
#include "screens/single_view.h"

namespace tessel {

std::array<std::unique_ptr<CScreenView>, CTesselToolRApp::kScreenCount - 1> MakeScreens(
    CTesselToolRApp& app) {
    const tagScreenContext layout{app.Doc(), app, app.Prompt()};
    return {std::make_unique<CMultiView>(layout), std::make_unique<CSingleView>(layout),
            MakeEditScreen(app), MakeEmbSelectView(app)};
}

}  // namespace tessel
