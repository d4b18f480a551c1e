// The application's own commands that reach outside the document: About, the manual and the
// design catalogue.
#include "app/tessel_tool_app.h"

#include "app/app_folders.h"
#include "app/dialogs/about_dlg.h"
#include "app/dialogs/help_window.h"
#include "app/frame/main_frame.h"
#include "document/string_ids.h"
#include "document/tessel_tool_doc.h"
#include "document/user_prompt.h"
#include "platform/associated_application.h"

#include <cerrno>
#include <cstring>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tessel {
namespace {

constexpr int kMissingHelpMessage = 10531;
constexpr int kNoPdfViewerMessage = 10522;

}  // namespace

void CTesselToolRApp::OnAppAbout() {
    CAboutDlg about(frame.get());
    about.exec();
}

void CTesselToolRApp::OnHelp() {
    const QString file = HelpFilePath();
    if (!QFileInfo(file).isFile()) {
        tagMessage message = MessageFromTable(kMissingHelpMessage, 0, MessageIcon::kNone);
        message.text += QDir::toNativeSeparators(file).toStdString();
        prompt.ShowMessage(message);
        return;
    }
    auto* help = new CHelpWindow(file, frame.get());
    help->show();
    help->raise();
}

void CTesselToolRApp::OnDesignCollection() {
    const QString catalogue = DesignCatalogPath(InstallFolder(), document->HoopIndex());
    tagMessage failure = MessageFromTable(0, kIdsWarning, MessageIcon::kExclamation);
    if (!QFileInfo::exists(catalogue)) {
        failure.text = std::string(std::strerror(ENOENT)) + ":\n" +
                       QDir::toNativeSeparators(catalogue).toStdString();
        // The desktop is asked first: where nothing can show the file, its "open" still reports
        // success and nothing happens.
    } else if (HasAssociatedApplication(catalogue) == false ||
               !QDesktopServices::openUrl(QUrl::fromLocalFile(catalogue))) {
        failure = MessageFromTable(kNoPdfViewerMessage, kIdsWarning, MessageIcon::kExclamation);
    } else {
        return;
    }
    prompt.ShowMessage(failure);
}

}  // namespace tessel
