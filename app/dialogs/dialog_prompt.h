// The prompt of the window: message boxes, the "Editing Size" and "Unit" dialogs and the file
// dialogs (the preview library's when it is there, else Qt's), each over the active window.
#pragma once

#include "app/machine_link/design_peek_binding.h"
#include "document/user_prompt.h"

namespace tessel {

class CSettingsStore;

class CDialogPrompt : public CUserPrompt {
public:
    // The unit the file dialogs show sizes in is read from the store at each call.
    CDialogPrompt(const CSettingsStore& settings, QString programFolder);

    void ShowMessage(const tagMessage& message) override;
    PromptAnswer AskYesNo(const tagMessage& message) override;
    bool RunEditingSize(CSetRangeDlg& dialog) override;
    std::optional<int> ChooseUnit(int unitMode) override;
    PromptAnswer AskYesNoCancel(const tagMessage& message) override;
    std::optional<std::string> ChooseFileToOpen(const tagFileDialog& dialog) override;
    std::optional<std::string> ChooseFileToSave(const tagFileDialog& dialog) override;
    bool RunUnlockPreview(CUnlockPreview& preview) override;

private:
    std::optional<std::string> ChooseFile(bool open, const tagFileDialog& dialog);

    const CSettingsStore& settings;
    CDesignPeekBinding designPeek;
};

}  // namespace tessel
