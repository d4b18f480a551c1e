// Routing of the commands: the shown screen first, then the frame, the document and the
// application; and the state of every command for the ribbon.
#include "app/tessel_tool_app.h"

#include "app/frame/main_frame.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/tessel_tool_doc.h"
#include "gui_interfaces/screen_view.h"
#include "print/printer_paper.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QWidget>

namespace tessel {
namespace {

// The recent-file ids form one unbroken block, half open at its end. The offset into the block is
// the index in recentFiles, so ID_FILE_MRU_FILE1 + 2 stands for entry 2, the third file.
bool IsRecentFileCommand(int id) {
    return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileCount;
}

// Names the same ids that OnDocumentCommand handles, and the two lists must change together. An id
// added only there falls to HasHandler's default, counts as disabled unless the screen or the
// frame answers for it, and is dropped by OnCommand before it gets that far.
bool IsDocumentCommand(int id) {
    switch (id) {
        case ID_FILE_NEW:
        case ID_NEW_EDIT_DESIGN:
        case ID_FILE_OPEN:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
        case ID_SET_UNIT:
        case ID_USB_WRITE:
        case ID_FILE_EXPORT:
        case ID_START_MULTIPLE_SETTING:
        case ID_START_ADJUST_LAST_PATTERN:
            return true;
        default:
            return IsRecentFileCommand(id);
    }
}

}  // namespace

void CTesselToolRApp::OnCommand(int id) {
    // The state is asked again at the moment of running, so a posted command that has become
    // disabled while it waited in the queue does nothing.
    if (!CommandState(id).enabled) return;
    CScreenView* shown = Screen(currentScreen);
    // Each handler returns true once it has taken the command, and the chain stops there. A screen
    // can therefore replace what the frame or the application would do with the same id.
    if (!(shown && shown->OnCommand(id)) && !frame->OnCommand(id) && !OnDocumentCommand(id) &&
        !OnPrintCommand(id))
        OnApplicationCommand(id);
    // A command may change the screen, the document or the recent files, all of which feed the
    // command states and the title, so the ribbon is refreshed after each command that ran.
    UpdateCommandUI();
}

// Returns before the command runs; the event loop picks it up later. With this object as the
// context, a command still waiting when the object is destroyed is discarded.
void CTesselToolRApp::PostCommand(int id) {
    QMetaObject::invokeMethod(
        this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

bool CTesselToolRApp::OnDocumentCommand(int id) {
    if (IsRecentFileCommand(id)) {
        OpenRecentFile(id - ID_FILE_MRU_FILE1);
        return true;
    }
    switch (id) {
        case ID_FILE_NEW:
            document->OnStartPage();
            return true;
        case ID_NEW_EDIT_DESIGN:
            document->OnClearDesign();
            return true;
        case ID_FILE_OPEN:
            document->OpenLayout();
            return true;
        case ID_FILE_SAVE:
            document->SaveLayout();
            return true;
        case ID_FILE_SAVE_AS:
            document->SaveLayoutAs();
            return true;
        case ID_SET_UNIT:
            document->ChangeUnit();
            return true;
        case ID_USB_WRITE:
            document->WriteLayoutToMachine();
            return true;
        case ID_FILE_EXPORT:
            document->ExportLayoutDesign();
            return true;
        case ID_START_MULTIPLE_SETTING:
        case ID_START_ADJUST_LAST_PATTERN:
            // The refit mode is entered only after a layout was really opened. If OpenLayout
            // returns false the mode stays as it was, yet the command still counts as handled and
            // goes no further.
            if (document->OpenLayout())
                document->EnterRefitMode(id == ID_START_MULTIPLE_SETTING ? MultipleSetting
                                                                         : AdjustLastPatternSize);
            return true;
        default:
            return false;
    }
}

bool CTesselToolRApp::OnApplicationCommand(int id) {
    switch (id) {
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_HELP:
            OnHelp();
            return true;
        case ID_DESIGN_COLLECTION:
            OnDesignCollection();
            return true;
        case ID_FILE_PRINT_SETUP: {
            QPrinter& device = Printer();
            // The printer object is shared, so the paper picked earlier is put on it before the
            // dialog reads it. Only an accepted dialog changes pickedPaper; after Cancel the
            // previous choice stands.
            UseJobPaper(device, pickedPaper);
            QPageSetupDialog setup(&device, frame.get());
            if (setup.exec() == QDialog::Accepted) pickedPaper = device.pageLayout().pageSize();
            return true;
        }
        case ID_APP_EXIT:
            // Closing passes through the frame's closeEvent, where closeHandler can still keep the
            // window open.
            frame->close();
            return true;
        case ID_SELECT_CLOSE:
            // The design select screen did not take its "Exit" itself.
            LeaveDesignSelect();
            return true;
        default:
            return false;
    }
}

// True means that nothing failed, not that the file is open: it is also returned when
// AskSaveChanges says no. OpenRecentFile depends on this, since false makes it check whether the
// entry should go.
bool CTesselToolRApp::OpenInPlaceOfCurrent(const QString& path) {
    if (!document->AskSaveChanges()) return true;
    return OpenLayoutPath(path);
}

void CTesselToolRApp::OpenRecentFile(int index) {
    // The block of ids can be longer than the list: with three recent files, indexes 0 to 2 pass
    // and 3 is ignored.
    if (index >= recentFiles.size()) return;
    const QString path = recentFiles[index];
    if (!OpenInPlaceOfCurrent(path)) {
        // A file that is gone stays out of the list.
        if (!QFileInfo::exists(path)) {
            recentFiles.removeAt(index);
            // The ribbon needs the shortened list itself, because UpdateCommandUI passes it
            // command states and no file names.
            frame->Ribbon().SetRecentFiles(recentFiles);
        }
    }
}

// The last word on an id for which neither the screen nor the frame has an answer. Printing
// depends on CanPrint, and ID_SELECT_CLOSE counts only while returnScreen holds a screen to go
// back to, -1 meaning none.
bool CTesselToolRApp::HasHandler(int id) const {
    switch (id) {
        case ID_APP_ABOUT:
        case ID_HELP:
        case ID_DESIGN_COLLECTION:
        case ID_FILE_PRINT_SETUP:
        case ID_APP_EXIT:
            return true;
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
        case ID_FILE_PRINT_PREVIEW:
            return CanPrint();
        case ID_SELECT_CLOSE:
            return returnScreen != -1;
        default:
            return IsDocumentCommand(id);
    }
}

// Asks in the order in which OnCommand routes: the screen, the frame, then the application. The
// first one to return a state decides, even if that state is "disabled"; an empty optional passes
// the question on.
tagCommandState CTesselToolRApp::CommandState(int id) const {
    if (const CScreenView* shown = Screen(currentScreen))
        if (const auto state = shown->OnUpdateCommand(id)) return *state;
    if (const auto state = frame->OnUpdateCommand(id)) return *state;
    // Export writes what "Write a Design" sends, so it is offered where that is.
    if (id == ID_USB_WRITE || id == ID_FILE_EXPORT)
        return {currentScreen == kSinglePatternScreen && CanWriteDesign()};
    // With three recent files, the offsets 0 to 2 are enabled and 3 onwards are disabled.
    if (IsRecentFileCommand(id)) return {id - ID_FILE_MRU_FILE1 < recentFiles.size()};
    return {HasHandler(id)};
}

void CTesselToolRApp::UpdateCommandUI() {
    // Commands can have no display yet: until the frame exists there is neither ribbon nor title
    // to update.
    if (!frame) return;
    frame->Ribbon().UpdateCommands([this](int id) { return CommandState(id); });
    frame->setWindowTitle(QString::fromStdString(document->Title()) +
                          QStringLiteral(" - TesselTool"));
}

// Created at the first call and then kept, so page setup and later callers work on one and the
// same device.
QPrinter& CTesselToolRApp::Printer() {
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

}  // namespace tessel
