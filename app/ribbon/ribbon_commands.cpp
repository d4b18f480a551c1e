/*
 * Holds the ribbon's contents as constant tables and hands them out as spans, with two helpers for
 * command keys and display text. The ribbon bar walks the element table several times and picks
 * its rows by place and panel name. The tables are joined by their strings, so an element's panel
 * must match a panel's name, and a panel's tab a tab's name, to the letter. The order of the rows
 * is the order on screen, and it also decides which button a menu entry hangs below.
 */
#include "app/ribbon/ribbon_commands.h"

#include "app/ribbon/ribbon_icons.h"
#include "gui_interfaces/command_ids.h"

#include <array>

#include <QString>

namespace tessel {
namespace {

using K = RibbonKind;
using P = RibbonPlace;
using S = QStyle;

// A row's position becomes its tab index, and the ribbon bar refers to "Select" by the index 1, so
// a tab put before it would shift that. The first letter of each key tip becomes an Alt shortcut
// beside F for the File menu and the tips of the tab row, so H, L and V must stay different from
// F, S and A. The tip must not be empty, because its first letter is read without a check.
constexpr std::array kTabs{
    tagRibbonTab{"Home", "H"},
    tagRibbonTab{"Select", "L"},
    tagRibbonTab{"View", "V"},
};

// Elements find their panel by name alone, without the tab, so a name used under two tabs would
// put the same elements on both pages.
constexpr std::array kPanels{
    tagRibbonPanel{"Home", "Step", "ZS"},      tagRibbonPanel{"Home", "Setup", "ZU"},
    tagRibbonPanel{"Home", "Edit", "ZE"},      tagRibbonPanel{"Home", "Arrange", "ZA"},
    tagRibbonPanel{"Home", "Write", "ZW"},     tagRibbonPanel{"Select", "Show Type", "ZS"},
    tagRibbonPanel{"Select", "Folder", "ZF"},  tagRibbonPanel{"View", "Zoom", "ZZ"},
    tagRibbonPanel{"View", "Show/Hide", "ZS"}, tagRibbonPanel{"View", "Background", "ZB"},
};

// Order carries meaning beyond the layout: a kMenuItem joins the menu of the button before it, so
// Quick Print must directly follow Print. An id may appear twice, as ID_DELETE_ONE does for the
// button and its first menu entry; both then send the same command. Fields are given by position,
// so Resize has to name SP_CustomBase, meaning no icon, to reach its low 80, high 120 and initial
// 100. Id 0 on a tab row button marks one without a command.
constexpr std::array kElements{
    // The File menu.
    tagRibbonElement{P::kFileMenu, {}, K::kButton, ID_FILE_NEW, "&Start Page", {}, S::SP_FileIcon},
    tagRibbonElement{P::kFileMenu,
                     {},
                     K::kButton,
                     ID_NEW_EDIT_DESIGN,
                     "&Clear Design",
                     {},
                     S::SP_DialogResetButton},
    tagRibbonElement{
        P::kFileMenu, {}, K::kButton, ID_FILE_OPEN, "&Open...", {}, S::SP_DialogOpenButton},
    tagRibbonElement{
        P::kFileMenu, {}, K::kButton, ID_FILE_SAVE, "&Save", {}, S::SP_DialogSaveButton},
    tagRibbonElement{P::kFileMenu, {}, K::kButton, ID_FILE_SAVE_AS, "Save &As...", {}},
    tagRibbonElement{P::kFileMenu, {}, K::kButton, ID_FILE_EXPORT, "&Export...", {}},
    tagRibbonElement{P::kFileMenu, {}, K::kButton, ID_FILE_PRINT, "Print", "P"},
    tagRibbonElement{P::kFileMenu, {}, K::kMenuItem, ID_FILE_PRINT_DIRECT, "&Quick Print"},
    tagRibbonElement{P::kFileMenu, {}, K::kMenuItem, ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    tagRibbonElement{P::kFileMenu, {}, K::kMenuItem, ID_FILE_PRINT_SETUP, "Print Set&up"},
    tagRibbonElement{P::kFileMenu, {}, K::kButton, ID_SET_UNIT, "&Unit"},
    tagRibbonElement{P::kFileMenu, {}, K::kSeparator},
    tagRibbonElement{P::kFileMenu, {}, K::kButton, ID_DESIGN_COLLECTION, "&Design Collection"},
    tagRibbonElement{
        P::kFileMenu, {}, K::kButton, ID_APP_ABOUT, "&Version", {}, S::SP_MessageBoxInformation},
    tagRibbonElement{
        P::kFileMenu, {}, K::kButton, ID_APP_EXIT, "E&xit", {}, S::SP_DialogCloseButton},
    // The right end of the tab row.
    tagRibbonElement{P::kTabRow, {}, K::kButton, 0, "Style", "S"},
    tagRibbonElement{
        P::kTabRow, {}, K::kMenuItem, ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (&Blue Style)"},
    tagRibbonElement{
        P::kTabRow, {}, K::kMenuItem, ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (B&lack Style)"},
    tagRibbonElement{P::kTabRow,
                     {},
                     K::kMenuItem,
                     ID_VIEW_APPLOOK_OFF_2007_SILVER,
                     "Office 2007 (&Silver Style)"},
    tagRibbonElement{P::kTabRow, {}, K::kMenuItem, ID_VIEW_APPLOOK_WINDOWS_7, "Win&dows 7"},
    tagRibbonElement{
        P::kTabRow, {}, K::kButton, ID_HELP, "Help", "A", kHelpIcon},
    // Home.
    tagRibbonElement{P::kPanel, "Step", K::kButton, ID_STEP_PREV, "Previous", "P", S::SP_ArrowBack},
    tagRibbonElement{P::kPanel, "Step", K::kButton, ID_STEP_NEXT, "Next", "N", S::SP_ArrowForward},
    tagRibbonElement{P::kPanel, "Setup", K::kButton, ID_SETUP_RANGE, "Editing Size", "ED",
                     S::SP_FileDialogDetailedView},
    tagRibbonElement{P::kPanel, "Setup", K::kChoice, ID_MOTIF_FAMILY, "Motif", "MO"},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_INSERT_DESIGN, "Design", "S",
                     S::SP_FileDialogNewFolder},
    tagRibbonElement{P::kPanel, "Edit", K::kSeparator},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_EDIT_COPYPASTE, "Copy && Paste", "CP"},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_DELETE_ONE, "Delete", "D", S::SP_TrashIcon},
    tagRibbonElement{P::kPanel, "Edit", K::kMenuItem, ID_DELETE_ONE, "Delete", "D"},
    tagRibbonElement{P::kPanel, "Edit", K::kMenuItem, ID_DELETE_ALL, "Delete All", "A"},
    tagRibbonElement{P::kPanel, "Edit", K::kSeparator},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_EDIT_UNDO, "Undo", "U", S::SP_ArrowLeft},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_EDIT_REDO, "Redo", "E", S::SP_ArrowRight},
    tagRibbonElement{P::kPanel, "Edit", K::kSeparator},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_MIRROR_VERTICAL, "Vertical Mirror", "V",
                     S::SP_ToolBarVerticalExtensionButton},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_MIRROR_HORIZONTAL, "Horizontal Mirror", "H",
                     S::SP_ToolBarHorizontalExtensionButton},
    tagRibbonElement{P::kPanel, "Edit", K::kSeparator},
    tagRibbonElement{P::kPanel, "Edit", K::kEdit, ID_EDIT_RESIZE, "Resize", "RS", S::SP_CustomBase,
                     80, 120, 100},
    tagRibbonElement{P::kPanel, "Edit", K::kEdit, ID_EDIT_ROTATE, "Rotate", "RO", S::SP_CustomBase,
                     -360, 720, 0},
    tagRibbonElement{P::kPanel, "Edit", K::kSeparator},
    tagRibbonElement{P::kPanel, "Edit", K::kButton, ID_EDIT_COLORS, "Colors", "CO",
                     kThreadColorsIcon},
    tagRibbonElement{P::kPanel, "Edit", K::kMenuItem, ID_EDIT_COLORS, "Colors...", "CO"},
    tagRibbonElement{P::kPanel, "Edit", K::kMenuItem, ID_DATA_COLOR_CUSTOM, "Edit Custom Color...",
                     "CU"},
    tagRibbonElement{P::kPanel, "Arrange", K::kButton, ID_ARRANGE_CENTER, "Center", "CE",
                     S::SP_TitleBarNormalButton},
    tagRibbonElement{P::kPanel, "Arrange", K::kButton, ID_ARRANGE_CORNER, "Corner", "CR",
                     S::SP_TitleBarShadeButton},
    tagRibbonElement{P::kPanel, "Arrange", K::kSeparator},
    tagRibbonElement{P::kPanel, "Arrange", K::kButton, ID_ARRANGE_SEWINGORDER, "Sewing Order", "O",
                     S::SP_FileDialogListView},
    tagRibbonElement{P::kPanel, "Write", K::kButton, ID_USB_WRITE, "Write a Design", "W",
                     S::SP_DriveFDIcon},
    // Select.
    tagRibbonElement{P::kPanel, "Show Type", K::kCheck, ID_SELECT_LARGEIMAGE, "Large", "L",
                     S::SP_FileDialogContentsView},
    tagRibbonElement{P::kPanel, "Show Type", K::kCheck, ID_SELECT_KINDICON, "Information", "I",
                     S::SP_FileDialogInfoView},
    tagRibbonElement{P::kPanel, "Folder", K::kButton, ID_SELECT_FOLDER_UP, "Up", "U",
                     S::SP_FileDialogToParent},
    tagRibbonElement{P::kPanel, "Folder", K::kButton, ID_SELECT_CLOSE, "Exit", "X",
                     S::SP_DialogCancelButton},
    // View.
    tagRibbonElement{P::kPanel, "Zoom", K::kButton, ID_ZOOM_IN, "Zoom in", "I", S::SP_ArrowUp},
    tagRibbonElement{P::kPanel, "Zoom", K::kButton, ID_ZOOM_OUT, "Zoom out", "O", S::SP_ArrowDown},
    tagRibbonElement{P::kPanel, "Show/Hide", K::kCheck, ID_VIEW_DESIGNLIST, "Design List", "D"},
    tagRibbonElement{P::kPanel, "Show/Hide", K::kCheck, ID_VIEW_STATUS_BAR, "Status Bar", "S"},
    tagRibbonElement{P::kPanel, "Show/Hide", K::kCheck, ID_VIEW_STITCHES, "Show Stitches", "T"},
    tagRibbonElement{P::kPanel, "Background", K::kButton, ID_VIEW_BACKCOLOR, "Color", "C",
                     S::SP_DesktopIcon},
    tagRibbonElement{P::kPanel, "Background", K::kMenuItem, ID_VIEW_BACKCOLOR, "Color"},
    tagRibbonElement{P::kPanel, "Background", K::kMenuItem, ID_VIEW_BACKCOLOR_DEF, "Default"},
};

}  // namespace

// The spans point into constant arrays that live as long as the program, so references to rows and
// the string views in them may be kept. The rows lie side by side, which the File menu uses to
// look at the row after the current one.
std::span<const tagRibbonTab> RibbonTabs() { return kTabs; }
std::span<const tagRibbonPanel> RibbonPanels() { return kPanels; }
std::span<const tagRibbonElement> RibbonElements() { return kElements; }

// A platform may bind several keys to one command, hence a list. For an empty list MakeAction in
// the ribbon bar sets up no shortcut.
QList<QKeySequence> StandardShortcutsOf(int id) {
    switch (id) {
        case ID_FILE_OPEN:
            return QKeySequence::keyBindings(QKeySequence::Open);
        case ID_FILE_SAVE:
            return QKeySequence::keyBindings(QKeySequence::Save);
        case ID_EDIT_UNDO:
            return QKeySequence::keyBindings(QKeySequence::Undo);
        case ID_EDIT_REDO: {
            // Ctrl+Y as on the machines' own software, beside the desktop's Redo.
            QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
            // Ctrl+Y stays first and so is the action's main shortcut. Where the desktop's Redo
            // includes Ctrl+Y as well, the check keeps it from being listed twice.
            for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
                if (!keys.contains(key)) keys << key;
            return keys;
        }
        case ID_HELP:
            return QKeySequence::keyBindings(QKeySequence::HelpContents);
        default:
            return {};
    }
}

// Copies the text and drops a '&' unless another follows: "&Open..." gives "Open...", "Copy &&
// Paste" gives "Copy & Paste", and a lone '&' at the end vanishes. Each byte becomes one
// character, which fits ASCII texts such as those in the tables.
QString PlainRibbonText(std::string_view text) {
    QString plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&&" stands for one '&'.
        if (text[i] == '&' && (i + 1 >= text.size() || text[i + 1] != '&')) continue;
        // This is the first of a pair, as the test above has made sure. Stepping onto the second
        // adds one '&' and lets the loop go on behind both.
        if (text[i] == '&') ++i;
        plain += QChar(text[i]);
    }
    return plain;
}

}  // namespace tessel
