// A user who answers from a script, and a host that records what the document asked of it.
#pragma once

#include "document/document_host.h"
#include "document/set_range_dlg.h"
#include "document/user_prompt.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessel::testing {

class ScriptedPrompt : public CUserPrompt {
public:
    void ShowMessage(const tagMessage& message) override { shown.push_back(message); }
    PromptAnswer AskYesNo(const tagMessage& message) override {
        asked.push_back(message);
        const PromptAnswer answer = answers.empty() ? PromptAnswer::kCancel : answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
    // Each dialog is handed to the next step of the script, which returns whether it closed with
    // OK; without a step the dialog is cancelled.
    bool RunEditingSize(CSetRangeDlg& dialog) override {
        ++dialogsShown;
        if (dialogSteps.empty()) return false;
        auto step = std::move(dialogSteps.front());
        dialogSteps.pop_front();
        return step(dialog, *this);
    }
    std::optional<int> ChooseUnit(int unitMode) override {
        unitOffered = unitMode;
        return unitChoice;
    }
    PromptAnswer AskYesNoCancel(const tagMessage& message) override { return AskYesNo(message); }
    // Each dialog takes the next path of the script; without one it is cancelled.
    std::optional<std::string> ChooseFileToOpen(const tagFileDialog& dialog) override {
        return NextPath(dialog);
    }
    std::optional<std::string> ChooseFileToSave(const tagFileDialog& dialog) override {
        return NextPath(dialog);
    }
    bool RunUnlockPreview(CUnlockPreview&) override {
        ++previewsShown;
        return previewAnswer;
    }

    std::vector<tagMessage> shown;
    std::vector<tagMessage> asked;
    std::deque<PromptAnswer> answers;
    std::deque<std::function<bool(CSetRangeDlg&, CUserPrompt&)>> dialogSteps;
    int dialogsShown = 0;
    std::optional<int> unitChoice;
    int unitOffered = -1;
    std::vector<tagFileDialog> fileDialogs;
    std::deque<std::optional<std::string>> paths;
    int previewsShown = 0;
    bool previewAnswer = true;

private:
    std::optional<std::string> NextPath(const tagFileDialog& dialog) {
        fileDialogs.push_back(dialog);
        if (paths.empty()) return std::nullopt;
        std::optional<std::string> path = paths.front();
        paths.pop_front();
        return path;
    }
};

// Replaces an edit's text as if the user had selected all of it and typed the new text.
inline void Retype(CRangeEdit& edit, const std::u16string& text) {
    edit.SetState({});
    for (const char16_t ch : text) edit.Type(ch);
}

class RecordingHost : public CDocumentHost {
public:
    LayoutMode Mode() const override { return mode; }
    void SetMode(LayoutMode m) override { mode = m; }
    void ShowScreen(ScreenIndex screen, bool openEditingSize) override {
        shownScreen = screen;
        editingSizeRequested = openEditingSize;
    }
    ScreenIndex ShownScreen() const override { return shownScreen.value_or(kStartPageScreen); }
    void AddToRecentFiles(std::string_view path) override { recentFiles.emplace_back(path); }
    void UpdateAllViews(int hint) override { hints.push_back(hint); }
    void SetPaneText(int paneId, std::string_view text) override { panes[paneId] = text; }

    LayoutMode mode = StartPage;
    std::optional<ScreenIndex> shownScreen;
    bool editingSizeRequested = false;
    std::vector<int> hints;
    std::map<int, std::string> panes;
    std::vector<std::string> recentFiles;
};

}  // namespace tessel::testing
