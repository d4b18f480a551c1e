// The one table the ribbon is built from: tabs, panels and their elements in order, with the texts,
// key tips and the menus that hang below buttons.
#pragma once

#include <span>
#include <string_view>

#include <QKeySequence>
#include <QList>
#include <QStyle>

namespace tessel {

enum class RibbonKind {
    kButton,
    kCheck,
    kEdit,      // an edit box with spin buttons
    kChoice,    // a drop-down list whose entries the screen that offers it fills
    kMenuItem,  // an entry of the menu of the element before it that has menuItems
    kSeparator,
};

// Where an element sits: the File menu, the right end of the tab row, or a panel of a tab.
enum class RibbonPlace { kFileMenu, kTabRow, kPanel };

struct tagRibbonTab {
    std::string_view name;
    std::string_view keyTip{};
};

struct tagRibbonPanel {
    std::string_view tab;
    std::string_view name;
    std::string_view keyTip{};
};

struct tagRibbonElement {
    RibbonPlace place;
    std::string_view panel{};  // the panel's name, for kPanel
    RibbonKind kind = RibbonKind::kButton;
    int id = 0;
    std::string_view text{};
    std::string_view keyTip{};
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;  // SP_CustomBase: text only
    int low = 0;                                          // kEdit: the spin range and start
    int high = 0;
    int initial = 0;
};

// The ordinary tabs in order; the File menu is none of them.
std::span<const tagRibbonTab> RibbonTabs();
std::span<const tagRibbonPanel> RibbonPanels();
std::span<const tagRibbonElement> RibbonElements();

// The desktop's usual keys for a command: Open, Save, Undo, Redo and Help; none for the others.
QList<QKeySequence> StandardShortcutsOf(int id);

// The text without its '&' marks.
QString PlainRibbonText(std::string_view text);

}  // namespace tessel
