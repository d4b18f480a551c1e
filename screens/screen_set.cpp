#include "screens/screen_set.h"

#include "screens/emb_edit_view.h"
#include "screens/emb_select_view.h"
#include "screens/multi_view.h"
#include "screens/single_view.h"

namespace tessel {

std::array<std::unique_ptr<CScreenView>, CTesselToolRApp::kScreenCount - 1> MakeScreens(
    CTesselToolRApp& app) {
    return {std::make_unique<CMultiView>(app), std::make_unique<CSingleView>(app),
            std::make_unique<CEmbEditView>(app), std::make_unique<CEmbSelectView>(app)};
}

}  // namespace tessel
