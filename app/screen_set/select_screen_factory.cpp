#include "app/screen_set/select_screen_factory.h"

#include "app/frame/main_frame.h"
#include "app/tessel_tool_app.h"
#include "browser/browser_sources.h"
#include "browser/emb_folder_tree_ctrl.h"
#include "browser/emb_select_view.h"
#include "browser/folder_pane.h"
#include "document/tessel_tool_doc.h"
#include "files/emb_file.h"

#include <QDockWidget>

namespace tessel {

std::unique_ptr<CScreenView> MakeEmbSelectView(CTesselToolRApp& app) {
    CBrowserSources& sources = CBrowserSources::Default();
    QDockWidget& dock = app.Frame().FolderPane();
    // The dock owns the pane from here on.
    auto* pane = new CFolderPane(sources);
    dock.setWidget(pane);
    tagSelectHost host{[&app] { return int(app.Doc().HoopIndex()); },
                       // The editing screen reads the chosen file by its path; the two values it
                       // asks for are the length read here and the file's type.
                       [&app](const QString& path, const std::vector<std::uint8_t>& data) {
                           const std::string file = path.toStdString();
                           app.LeaveDesignSelect(file, int(data.size()),
                                                 CEmbFile::GetFileType(file));
                       },
                       [&app] { app.LeaveDesignSelect(); }};
    auto view = std::make_unique<CEmbSelectView>(app.Settings(), sources, std::move(host));
    view->SetFolderPane(&dock, &pane->Tree());
    return view;
}

}  // namespace tessel
