// The layout document without a window: a host that holds the working mode, scripted answers to
// the document's questions, and a machine link that keeps the image instead of sending it.
#pragma once

#include "document/document_host.h"
#include "document/machine_link/machine_link.h"
#include "document/memory_settings_store.h"
#include "document/tessel_tool_doc.h"
#include "document/user_prompt.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel::cli {

class CHeadlessHost : public CDocumentHost {
public:
    LayoutMode Mode() const override { return mode; }
    void SetMode(LayoutMode newMode) override { mode = newMode; }
    void ShowScreen(ScreenIndex shown, bool) override { screen = shown; }
    ScreenIndex ShownScreen() const override { return screen; }
    void AddToRecentFiles(std::string_view) override {}
    void UpdateAllViews(int) override {}
    void SetPaneText(int, std::string_view) override {}

private:
    LayoutMode mode = StartPage;
    ScreenIndex screen = ScreenIndex{};
};

// Questions are answered as the options said; every message is kept so that a failure can name
// its reason. Dialogs the tool cannot show are cancelled.
class CScriptedPrompt : public CUserPrompt {
public:
    void ShowMessage(const tagMessage& message) override { messages.push_back(message.text); }
    PromptAnswer AskYesNo(const tagMessage& message) override;
    PromptAnswer AskYesNoCancel(const tagMessage& message) override;
    bool RunEditingSize(CSetRangeDlg&) override { return false; }
    std::optional<int> ChooseUnit(int) override { return std::nullopt; }
    std::optional<std::string> ChooseFileToOpen(const tagFileDialog&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const tagFileDialog&) override { return {}; }
    // The preview of a lock-marked layout is taken as seen and accepted.
    bool RunUnlockPreview(CUnlockPreview&) override { return true; }

    PromptAnswer answer = PromptAnswer::kNo;
    std::vector<std::string> messages;
};

// Keeps the image the document hands to the machine's write dialog.
class CImageKeepingLink : public CMachineLink {
public:
    bool IsUsbLibraryLoaded() const override { return false; }
    int WriteSendDialog(const tagWriteSendCall& call) override;

    std::vector<std::uint8_t> image;
};

// A document of the given machine model whose program lies in installFolder/bin.
struct CHeadlessDocument {
    CHeadlessDocument(int machineType, const std::filesystem::path& installFolder);

    CMemorySettingsStore settings;
    CScriptedPrompt prompt;
    CHeadlessHost host;
    CImageKeepingLink link;
    std::unique_ptr<CTesselToolRDoc> doc;

    // The last message the document showed, or the fallback.
    std::string LastMessage(const std::string& fallback) const;
};

}  // namespace tessel::cli
