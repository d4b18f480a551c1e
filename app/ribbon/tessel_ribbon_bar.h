// The ribbon: the File menu button, the tab row with the "Style" menu and the help button, and
// below it the panels of the active tab. Every element comes from the ribbon table; each command
// id has its actions, and the window sets their state from one function.
#pragma once

#include "app/ribbon/key_tip_badges.h"
#include "gui_interfaces/command_ids.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QComboBox;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace tessel {

class CRibbonEditBox;
struct tagRibbonElement;

class CTesselRibbonBar : public QWidget {
    Q_OBJECT

public:
    explicit CTesselRibbonBar(QWidget* parent = nullptr);
    ~CTesselRibbonBar() override;

    // Gives the second ordinary tab (the "Select" tab) the context value 1 and hides it. Once.
    void PrepareSelectTab();
    // Value 1 shows the tab of that context alone; 0 brings back the tabs it hid.
    void ShowSelectTab(int value);
    int SelectShown() const { return selectShown; }

    void UpdateCommands(const std::function<tagCommandState(int)>& stateOf);
    // The commands the ribbon carries, each once.
    std::vector<int> CommandIds() const;
    void SetRecentFiles(const QStringList& paths);

    // The value of an edit box, and setting it without raising its command.
    // The number an edit box shows, or empty when it shows nothing.
    std::optional<int> EditValue(int id) const;
    void SetEditValue(int id, std::optional<int> value);
    CRibbonEditBox* EditBox(int id) const;
    // The drop-down list of a kChoice command, for its screen to fill and read.
    QComboBox* ChoiceBox(int id) const;

    QTabBar* TabBar() const { return tabBar; }
    // The tab names that show, in order.
    QStringList VisibleTabs() const;
    QList<QAction*> ActionsOf(int id) const { return actions.values(id); }
    QMenu* FileMenu() const { return fileMenu; }
    // The letters of the key tips on show.
    QStringList KeyTipsShown() const { return keyTipBadges.Shown(); }

signals:
    void commandTriggered(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click or Enter on a File menu entry with a sub-menu runs the entry's own command.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QAction* MakeAction(const tagRibbonElement& element);
    QToolButton* MakeButton(const tagRibbonElement& element, bool large);
    QWidget* MakeEditBox(const tagRibbonElement& element);
    QWidget* MakeChoiceBox(const tagRibbonElement& element);
    // The box of an edit or choice element, for its key tip.
    QWidget* BoxOf(const tagRibbonElement& element) const;
    QWidget* MakePanel(std::string_view name);
    QWidget* MakeTabPage(std::string_view tab);
    void BuildFileMenu();
    void BuildTabRowButtons(QWidget* row);
    void InstallKeyTips();
    void StartKeyTips(std::string_view tab);
    void EndKeyTips();
    // Any event of the window: Alt pressed alone shows the key tips of the tabs and the tab row,
    // the next key or click takes them away; a tip's letter typed then is the tip's, not the
    // screen's, and the answer is that the event was taken.
    bool WatchForKeyTips(QObject* watched, QEvent* event);
    void ShowTopKeyTips();
    // The tips of the elements of keyTipTab that begin with what was typed so far.
    void ShowElementKeyTips();
    // The ribbon's button of a command, and where a part of the ribbon is in its pixels.
    QToolButton* ButtonOf(int id) const;
    QRect PlaceOf(const QWidget* element) const;
    void RebuildRecentFiles();

    QToolButton* fileButton = nullptr;
    QToolButton* styleButton = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* recentSection = nullptr;
    QList<QAction*> recentActions;
    QTabBar* tabBar = nullptr;
    QStackedWidget* pages = nullptr;
    QMultiHash<int, QAction*> actions;
    std::map<int, CRibbonEditBox*> editBoxes;
    std::map<int, QComboBox*> choiceBoxes;
    QStringList recentFiles;

    // The context value of each ordinary tab, by index.
    std::vector<int> tabContext;
    int selectShown = 0;
    std::optional<int> selectCategory;
    std::vector<int> hiddenTabs;
    std::optional<int> tabBeforeSelect;

    // Key tips typed after Alt and a tab's letter: the tab they belong to and the letters so far.
    std::optional<std::string_view> keyTipTab;
    QString keyTipTyped;
    CKeyTipBadges keyTipBadges{this};
    // Sees the events of the whole application for the key tips; gone before the ribbon is.
    QObject* eventWatcher = nullptr;
    bool topKeyTipsShown = false;
    // What each letter of the tab row's key tips does.
    std::map<char16_t, std::function<void()>> topKeyTips;
    // The widget outside the ribbon that last had the keyboard: a click on the ribbon hands the
    // keys back to it.
    QPointer<QWidget> keysOutside;
};

}  // namespace tessel
