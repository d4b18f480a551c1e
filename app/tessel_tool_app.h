// The application: one running copy, the settings, the machine model and its libraries, the
// working folder, the document with its five screens, and the switching between the screens.
#pragma once

#include "document/document_host.h"
#include "document/layout_types.h"
#include "gui_interfaces/command_ids.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTimer>

class QPrinter;

namespace tessel {

class CEmbTesselPrint;
class CMachineLinkBinding;
class CMainFrame;
class CScreenView;
class CSettingsStore;
class CSingleInstance;
class CTesselToolRDoc;
class CTesselToolRView;
class CUserPrompt;
struct tagPrintSource;

class CTesselToolRApp : public QObject, public CDocumentHost {
    Q_OBJECT

public:
    static constexpr int kScreenCount = 5;
    // The screens after the start page, which the application makes before it shows any.
    using ScreenFactory =
        std::function<std::array<std::unique_ptr<CScreenView>, kScreenCount - 1>(CTesselToolRApp&)>;

    // programFolder holds the program, its libraries and its help; the store and the prompt
    // must outlive the application.
    CTesselToolRApp(CSettingsStore& settings, CUserPrompt& prompt, QString programFolder);
    ~CTesselToolRApp() override;

    // The start; false when the program is to end at once (another copy runs, or the machine
    // model is not valid). arguments are those after the program's name.
    bool InitInstance(const QStringList& arguments, const ScreenFactory& makeScreens);
    // Unloads the libraries and gives up the single-instance name.
    void ExitInstance();

    // CDocumentHost.
    LayoutMode Mode() const override { return mode; }
    void SetMode(LayoutMode newMode) override { mode = newMode; }
    void ShowScreen(ScreenIndex screen, bool openEditingSize) override;
    ScreenIndex ShownScreen() const override { return ScreenIndex(currentScreen); }
    void AddToRecentFiles(std::string_view path) override;
    void UpdateAllViews(int hint) override;
    void SetPaneText(int paneId, std::string_view text) override;

    // Switches the main window to screen index and gives its view.
    CScreenView* ShowScreen(int index);
    void GoToStartPage();
    void GoToMultipleLayout(bool openEditingSize);
    void GoToSinglePattern(bool openEditingSize);
    void GoToEditing(bool openEditingSize);
    void EnterDesignSelect();
    // Back from the design select screen; with a chosen design (path and its two selection
    // values) the editing screen inserts it.
    void LeaveDesignSelect(const std::string& path = {}, std::optional<int> first = {},
                           std::optional<int> second = {});

    // Carries a command out: the shown screen first, then the frame, the document and the
    // application. PostCommand does the same once the current event is done.
    void OnCommand(int id);
    void PostCommand(int id);
    tagCommandState CommandState(int id) const;
    void UpdateCommandUI();

    void OnAppAbout();
    void OnHelp();
    void OnDesignCollection();
    // "Write a Design" may be offered: the write library, and for model 1 the USB library too.
    bool CanWriteDesign() const;

    CTesselToolRDoc& Doc() const { return *document; }
    CMainFrame& Frame() const { return *frame; }
    CScreenView* Screen(int index) const;
    CUserPrompt& Prompt() const { return prompt; }
    CSettingsStore& Settings() const { return settings; }
    QPrinter& Printer();
    const QString& ProgramFolder() const { return programFolder; }
    QString InstallFolder() const;
    QString HelpFilePath() const;
    QString WorkingFolder() const { return workingFolder; }
    QStringList RecentFiles() const { return recentFiles; }

    int currentScreen = kStartPageScreen;
    int returnScreen = -1;
    int deferredOpen = 0;
    LayoutMode mode = StartPage;
    int machineType = 0;
    bool writeLibraryLoaded = false;
    bool usbLibraryLoaded = false;

private:
    void PrepareWorkingFolder();
    void CreateScreens(const ScreenFactory& makeScreens);
    void OpenDeferredLayout(const QString& path);
    void OpenRecentFile(int index);
    // Opens a layout by its path, as the document's Open does after its file dialog.
    bool OpenLayoutPath(const QString& path);
    // Opens a layout after offering to save the current one; false only when the file could not
    // be opened (the user's Cancel keeps the current layout and counts as done).
    bool OpenInPlaceOfCurrent(const QString& path);
    // A layout handed over by a later start, opened once no dialog is open.
    void OpenHandedLayout(const QString& path);
    void GoToScreen(int index, bool openEditingSize);
    void CloseDesignSelect();
    bool OnDocumentCommand(int id);
    bool OnApplicationCommand(int id);
    bool HasHandler(int id) const;
    // Printing is offered on the single-pattern screen, for a design that has been built.
    bool CanPrint() const;
    bool OnPrintCommand(int id);
    // Prints the job and tells the user when the printer could not take it.
    void RunPrintJob(const tagPrintSource& source, QPrinter& device);
    bool OnClose();
    void LoadRecentFiles();

    CSettingsStore& settings;
    CUserPrompt& prompt;
    QString programFolder;
    QString workingFolder;
    QStringList recentFiles;
    std::unique_ptr<CSingleInstance> singleInstance;
    std::unique_ptr<CMachineLinkBinding> machineLinks;
    // The screens in the frame use the document: the frame goes first.
    std::unique_ptr<CTesselToolRDoc> document;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<QPrinter> printer;
    // The paper picked in Print Setup; until then every job goes on the printer's own paper.
    std::optional<QPageSize> pickedPaper;
    // One for the life of the program: it keeps the page image of the last job.
    std::unique_ptr<CEmbTesselPrint> printObject;
    std::array<CScreenView*, kScreenCount> screens{};
    QTimer commandUpdateTimer;
};

}  // namespace tessel
