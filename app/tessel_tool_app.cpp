/*
 * Starts and ends the application and links the document, the main window, the screens and the
 * machine libraries. InitInstance builds them in order of need: settings give the machine type,
 * that gives the working folder, and the document and frame must exist before the screens.
 * Afterwards a timer refreshes the command states, and layouts from the command line or another
 * copy go through the open methods here. Some services for the document check for a missing frame,
 * because the document is made first.
 */
#include "app/tessel_tool_app.h"

#include "app/app_folders.h"
#include "app/first_start.h"
#include "app/frame/main_frame.h"
#include "app/frame/status_panes.h"
#include "app/machine_link/machine_link_binding.h"
#include "app/recent_files.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "app/start_page/tessel_tool_r_view.h"
#include "document/machine_link/machine_link.h"
#include "document/settings.h"
#include "document/string_ids.h"
#include "document/string_table.h"
#include "document/tessel_tool_doc.h"
#include "document/user_prompt.h"
#include "gui_interfaces/screen_view.h"
#include "platform/single_instance.h"
#include "print/emb_tessel_print.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

namespace tessel {
namespace {

// Command states are polled five times a second.
constexpr int kCommandUpdateMs = 200;
constexpr int kInvalidModelMessage = 10535;

}  // namespace

CTesselToolRApp::CTesselToolRApp(CSettingsStore& settings, CUserPrompt& prompt,
                                 QString programFolder)
    : settings(settings), prompt(prompt), programFolder(std::move(programFolder)) {}

CTesselToolRApp::~CTesselToolRApp() { ExitInstance(); }

// Returns false when this is not the first copy, or when the machine type belongs to no family.
// The layout's path is made absolute before PrepareWorkingFolder changes the current folder;
// later, a relative name would resolve against the working folder.
bool CTesselToolRApp::InitInstance(const QStringList& arguments, const ScreenFactory& makeScreens) {
    // A relative name on the command line means the folder the user started the program in.
    const QString layoutToOpen =
        arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).absoluteFilePath();
    singleInstance = std::make_unique<CSingleInstance>(QStringLiteral("TESSELTOOLS_MUTEX"));
    const QStringList handOver = layoutToOpen.isEmpty() ? QStringList() : QStringList{layoutToOpen};
    // The claim comes before settings and folders are touched, so a further copy leaves without
    // changing them.
    if (singleInstance->Claim(handOver) != CSingleInstance::kFirstCopy) return false;

    // Must run before the machine type is read, so that a first start reads the copied settings.
    CopyFirstStartSettingsKeepingModel(settings);
    machineType = int(ReadUserDword(settings, kProductKey, kMachineTypeValue, kDefaultMachineType));
    PrepareWorkingFolder();
    machineLinks = std::make_unique<CMachineLinkBinding>(programFolder);
    LoadRecentFiles();

    document = std::make_unique<CTesselToolRDoc>(settings, prompt, *this);
    document->SetInstallFolder(InstallFolder().toStdString());
    document->BindMachineLink(machineLinks.get());
    frame = std::make_unique<CMainFrame>(settings);
    frame->setWindowIcon(QApplication::windowIcon());
    frame->Ribbon().SetRecentFiles(recentFiles);
    frame->closeHandler = [this] { return OnClose(); };
    machineLinks->owner = frame.get();
    connect(frame.get(), &CMainFrame::commandTriggered, this, &CTesselToolRApp::OnCommand);
    // The screen is picked when the signal arrives, but its handler runs later from the event
    // loop. The widget is the call's context, so the call is dropped if the widget is destroyed
    // first.
    connect(frame.get(), &CMainFrame::drivesChanged, this, [this] {
        CScreenView* shown = Screen(currentScreen);
        QMetaObject::invokeMethod(
            shown->Widget(), [shown] { shown->OnDrivesChanged(); }, Qt::QueuedConnection);
    });
    CreateScreens(makeScreens);
    mode = StartPage;

    if (!layoutToOpen.isEmpty()) {
        // Stays set during the load; OpenDeferredLayout puts it back to 0 whether or not the load
        // succeeds.
        deferredOpen = 3;
        OpenDeferredLayout(layoutToOpen);
    }

    frame->RestorePlacement();
    frame->show();
    connect(singleInstance.get(), &CSingleInstance::raiseRequested, frame.get(),
            [this](const QStringList& files) {
                if (frame->isMinimized()) frame->showNormal();
                frame->raise();
                frame->activateWindow();
                // An open modal dialog is raised after the frame, or it could stay hidden behind
                // it while blocking input.
                if (QWidget* popup = QApplication::activeModalWidget()) popup->raise();
                if (!files.isEmpty()) OpenHandedLayout(files.front());
            });

    machineLinks->Bind(machineType, prompt);
    // CanWriteDesign relies on these two flags, so they are read after Bind.
    writeLibraryLoaded = machineLinks->IsWriteLibraryLoaded();
    usbLibraryLoaded = machineLinks->IsUsbLibraryLoaded();
    if (FamilyOf(machineType) == MachineFamily::kNone) {
        prompt.ShowMessage(MessageFromTable(kInvalidModelMessage, 0, MessageIcon::kExclamation));
        return false;
    }

    connect(&commandUpdateTimer, &QTimer::timeout, this, &CTesselToolRApp::UpdateCommandUI);
    commandUpdateTimer.start(kCommandUpdateMs);
    // Sets the states at once instead of waiting for the first tick.
    UpdateCommandUI();
    return true;
}

// Also runs from the destructor, possibly after InitInstance returned early, so machineLinks may
// still be null.
void CTesselToolRApp::ExitInstance() {
    commandUpdateTimer.stop();
    if (machineLinks) machineLinks->Unload();
    singleInstance.reset();
}

void CTesselToolRApp::PrepareWorkingFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    workingFolder = QDir(documents).filePath(WorkingFolderName(machineType));
    // Changing to a folder that does not exist fails; then it is created and the change is tried
    // again.
    if (!QDir::setCurrent(workingFolder)) {
        QDir().mkpath(workingFolder);
        QDir::setCurrent(workingFolder);
    }
}

void CTesselToolRApp::CreateScreens(const ScreenFactory& makeScreens) {
    auto* startPage = new CTesselToolRView(*this);
    screens[kStartPageScreen] = startPage;
    frame->AddScreenWidget(startPage);
    auto others = makeScreens(*this);
    for (std::size_t i = 0; i < others.size(); ++i) {
        // The frame's stack owns the widget, and with it the screen.
        CScreenView* screen = others[i].release();
        // The start page holds the first place, so factory entry i becomes screen i + 1: entry 0
        // is screen 1.
        screens[i + 1] = screen;
        frame->AddScreenWidget(screen->Widget());
    }
    // Runs once the whole array is filled, so a screen can already reach the others through Screen
    // or UpdateAllViews.
    for (CScreenView* screen : screens) screen->OnInitialUpdate();
    frame->ShowScreenWidget(kStartPageScreen);
}

void CTesselToolRApp::OpenHandedLayout(const QString& path) {
    // A dialog of its own may be open (a question, the write dialog): the layout waits for it.
    constexpr int kRetryMs = 300;
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kRetryMs, this, [this, path] { OpenHandedLayout(path); });
        return;
    }
    // Queued, so the open starts from the event loop after the caller has returned.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenInPlaceOfCurrent(path); }, Qt::QueuedConnection);
}

void CTesselToolRApp::OpenDeferredLayout(const QString& path) {
    // A failed load may leave no usable layout, so the program begins with a reset document.
    if (!OpenLayoutPath(path)) document->ResetDocument();
    deferredOpen = 0;
}

// A path joins the recent files only after it has loaded; a failure shows the document's error and
// leaves the list alone.
bool CTesselToolRApp::OpenLayoutPath(const QString& path) {
    const std::string file = path.toStdString();
    if (!document->LoadLayout(file)) {
        document->ShowOpenError(file);
        return false;
    }
    AddToRecentFiles(file);
    return true;
}

void CTesselToolRApp::LoadRecentFiles() { recentFiles = ReadRecentFiles(settings); }

// Expects UTF-8, which is what toStdString gives. The list in memory, the settings and the
// ribbon's menu are brought up to date together.
void CTesselToolRApp::AddToRecentFiles(std::string_view path) {
    recentFiles =
        WithRecentFile(recentFiles, QString::fromUtf8(path.data(), qsizetype(path.size())));
    WriteRecentFiles(settings, recentFiles);
    if (frame) frame->Ribbon().SetRecentFiles(recentFiles);
}

void CTesselToolRApp::UpdateAllViews(int hint) {
    // Entries without a screen are skipped, so an update may come while the screens are still
    // being made.
    for (CScreenView* screen : screens)
        if (screen) screen->OnUpdate(hint);
}

void CTesselToolRApp::SetPaneText(int paneId, std::string_view text) {
    if (frame) frame->StatusPanes().SetPaneText(paneId, text);
}

// Gives null for an index out of range.
CScreenView* CTesselToolRApp::Screen(int index) const {
    return index >= 0 && index < kScreenCount ? screens[std::size_t(index)] : nullptr;
}

QString CTesselToolRApp::InstallFolder() const { return InstallFolderOf(programFolder); }

QString CTesselToolRApp::HelpFilePath() const { return HelpFileOf(programFolder); }

// Model 1 needs both libraries: with the write library loaded but not the USB one the answer is
// false, while another known model gets true.
bool CTesselToolRApp::CanWriteDesign() const {
    // The document writes for the model the settings name, and only for one it knows.
    const int model = document->MachineType();
    return FamilyOf(model) != MachineFamily::kNone && writeLibraryLoaded &&
           (model != 1 || usbLibraryLoaded);
}

bool CTesselToolRApp::OnClose() {
    // While the select tab shows, a close request leaves that tab instead: the command is posted
    // and false is returned without asking about changes.
    if (frame->selectTabShown) {
        PostCommand(ID_SELECT_CLOSE);
        return false;
    }
    return document->AskSaveChanges();
}

}  // namespace tessel
