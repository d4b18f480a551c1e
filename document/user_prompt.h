// How the document asks and tells the user: the window answers with dialogs, the command-line
// tool and the tests with scripted answers.
#pragma once

#include <optional>
#include <string>

namespace tessel {

class CSetRangeDlg;
class CUnlockPreview;

enum class MessageIcon { kNone, kInformation, kExclamation, kQuestion };

enum class PromptAnswer { kYes, kNo, kCancel };

// One message box: its text and caption, and the string ids they came from (0 for a text that
// was composed, and for a caption left to the program's title).
struct tagMessage {
    int textId = 0;
    std::string text;
    int captionId = 0;
    std::string caption;
    MessageIcon icon = MessageIcon::kNone;
};

// A message box from the string table: the text of textId with the caption of captionId.
tagMessage MessageFromTable(int textId, int captionId, MessageIcon icon);

// A file dialog of the layout file: the filter in "text|pattern|...||" form, the extension added
// to a name typed without one, and the name it starts with. Long names; the read-only box hidden;
// the user is asked before a file is overwritten.
struct tagFileDialog {
    std::string filter;
    std::string defaultExtension;
    std::string initialName;
};

class CUserPrompt {
public:
    virtual ~CUserPrompt() = default;

    virtual void ShowMessage(const tagMessage& message) = 0;
    // Yes and No buttons; closing the box any other way answers kCancel.
    virtual PromptAnswer AskYesNo(const tagMessage& message) = 0;
    // The "Editing Size" dialog, run modally until it closes; true for OK. The dialog's own OK
    // check (CSetRangeDlg::OnOK) decides whether OK may close it.
    virtual bool RunEditingSize(CSetRangeDlg& dialog) = 0;
    // The "Unit" dialog preset to unitMode (1 mm, 0 inch); the chosen unit, or empty on Cancel.
    virtual std::optional<int> ChooseUnit(int unitMode) = 0;

    // Yes, No and Cancel buttons.
    virtual PromptAnswer AskYesNoCancel(const tagMessage& message) = 0;
    // The Open and Save As dialogs; the chosen path, or empty on Cancel.
    virtual std::optional<std::string> ChooseFileToOpen(const tagFileDialog& dialog) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const tagFileDialog& dialog) = 0;
    // The lock "Preview" of the merged design, stepped by the user; true for OK.
    virtual bool RunUnlockPreview(CUnlockPreview& preview) = 0;
};

}  // namespace tessel
