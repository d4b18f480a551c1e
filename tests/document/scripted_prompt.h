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

    std::vector<tagMessage> shown;
    std::vector<tagMessage> asked;
    std::deque<PromptAnswer> answers;
    std::deque<std::function<bool(CSetRangeDlg&, CUserPrompt&)>> dialogSteps;
    int dialogsShown = 0;
    std::optional<int> unitChoice;
    int unitOffered = -1;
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
    void UpdateAllViews(int hint) override { hints.push_back(hint); }
    void SetPaneText(int paneId, std::string_view text) override { panes[paneId] = text; }

    LayoutMode mode = StartPage;
    std::optional<ScreenIndex> shownScreen;
    bool editingSizeRequested = false;
    std::vector<int> hints;
    std::map<int, std::string> panes;
};

}  // namespace tessel::testing
