/*
 * Builds the ribbon's widgets from the command tables and turns clicks, shortcuts, key tips and
 * finished edits into one signal, commandTriggered, that carries the command's id. Actions, edit
 * boxes and choice boxes are registered under their ids while the widgets are made, and the later
 * methods that enable, read or set them go through these registers. Key tips work in two stages:
 * Alt shows the letters of the top row through an application-wide event filter, then choosing a
 * tab gives the ribbon the focus and keyPressEvent collects the letters of an element. For the
 * Select context, ShowSelectTab swaps the visible tabs and later restores them.
 */
#include "app/ribbon/tessel_ribbon_bar.h"

#include "app/ribbon/ribbon_commands.h"
#include "app/ribbon/ribbon_edit_box.h"
#include "app/ribbon/ribbon_icons.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMenu>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessel {
namespace {

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kEditWidth = 70;
constexpr int kChoiceWidth = 112;
constexpr int kChoiceIcon = 24;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// For example, "Copy && Paste" with the tip CP gives "Copy & Paste  (CP)", while an element
// without a key tip shows its plain text alone.
QString TipOf(const tagRibbonElement& element) {
    QString tip = PlainRibbonText(element.text);
    if (!element.keyTip.empty()) tip += QStringLiteral("  (") + ToQString(element.keyTip) + ')';
    return tip;
}

// Large buttons carry long texts on two lines, split at the space nearest the middle.
QString TwoLineText(const QString& text) {
    constexpr int kOneLineLength = 8;
    // Exactly 8 characters still fit, so "Zoom out" stays on one line although it has a space.
    if (text.size() <= kOneLineLength) return text;
    int best = -1;
    // "Write a Design" has 14 characters, so its middle is 7; the spaces at 5 and 7 are 2 and 0
    // away, and the text splits into "Write a" and "Design". On a tie the earlier space wins,
    // because only a smaller distance replaces it.
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == ' ' &&
            (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    // A single long word such as "Information" has nowhere to break and stays whole.
    if (best < 0) return text;
    QString split = text;
    split[best] = '\n';
    return split;
}

// Hands every event of the application to a function, which answers whether it took the event.
class CEventWatcher : public QObject {
public:
    CEventWatcher(std::function<bool(QObject*, QEvent*)> watch, QObject* parent)
        : QObject(parent), watch(std::move(watch)) {}
    // Returning true stops the event before its receiver sees it, so the function must answer
    // false for everything it only looks at.
    bool eventFilter(QObject* watched, QEvent* event) override { return watch(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> watch;
};

// The line has no parent yet; it gets one when the caller adds it to a panel's layout.
QFrame* MakeSeparator() {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("ribbonSeparator"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

CTesselRibbonBar::CTesselRibbonBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ribbonBar"));
    // A click on the ribbon takes the focus, so that an edit box being typed in commits; the
    // focus then goes back where it was (focusInEvent), so the screen keeps its keys.
    setFocusPolicy(Qt::ClickFocus);
    // Remembers the last widget outside the ribbon that had the focus. A null widget, as when the
    // application loses the focus, leaves the memory alone, and the ribbon's own widgets are
    // skipped so that focusInEvent does not send the focus back into the ribbon.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && !isAncestorOf(now)) keysOutside = now;
    });
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("ribbonTabRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(2, 2, 4, 0);
    rowLayout->setSpacing(4);
    fileButton = new QToolButton;
    fileButton->setObjectName(QStringLiteral("ribbonFileButton"));
    fileButton->setText(tr("File"));
    fileButton->setToolTip(QStringLiteral("File  (F)"));
    fileButton->setPopupMode(QToolButton::InstantPopup);
    rowLayout->addWidget(fileButton);
    tabBar = new QTabBar;
    tabBar->setObjectName(QStringLiteral("ribbonTabs"));
    tabBar->setDrawBase(false);
    tabBar->setExpanding(false);
    rowLayout->addWidget(tabBar);
    // The stretch comes before the buttons that BuildTabRowButtons appends later, which pushes
    // them to the right end of the row.
    rowLayout->addStretch(1);
    column->addWidget(row);

    pages = new QStackedWidget;
    pages->setObjectName(QStringLiteral("ribbonPages"));
    column->addWidget(pages);
    // Tab, page and context entry are added together, so one index serves all three. A context of
    // 0 marks an ordinary tab.
    for (const tagRibbonTab& tab : RibbonTabs()) {
        tabBar->addTab(ToQString(tab.name));
        tabBar->setTabToolTip(tabBar->count() - 1, ToQString(tab.name) + QStringLiteral("  (") +
                                                       ToQString(tab.keyTip) + ')');
        pages->addWidget(MakeTabPage(tab.name));
        tabContext.push_back(0);
    }
    // Connected after the loop without missing anything: the tab bar and the stack both make their
    // first entry current, so they already agree on index 0.
    connect(tabBar, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);

    BuildFileMenu();
    BuildTabRowButtons(row);
    InstallKeyTips();
    eventWatcher = new CEventWatcher(
        [this](QObject* watched, QEvent* event) { return WatchForKeyTips(watched, event); }, this);
    // The filter sits on the application because Alt and the letter after it go to whichever
    // widget has the focus, mostly outside the ribbon.
    qApp->installEventFilter(eventWatcher);
}

// Deleting the watcher here takes it off the application while the members WatchForKeyTips uses
// still exist. Left to the parent's clean-up, it would go only after them, and an event in between
// would reach destroyed members.
CTesselRibbonBar::~CTesselRibbonBar() { delete eventWatcher; }

// Makes an action owned by the ribbon and files it under its id. Several actions may share an id,
// as the Delete button and its menu entry do; they send the same command, and UpdateCommands keeps
// them in the same state.
QAction* CTesselRibbonBar::MakeAction(const tagRibbonElement& element) {
    auto* action = new QAction(ToQString(element.text), this);
    if (element.icon != QStyle::SP_CustomBase) action->setIcon(RibbonIcon(*style(), element.icon));
    action->setToolTip(TipOf(element));
    action->setCheckable(element.kind == RibbonKind::kCheck);
    const int id = element.id;
    // One action of a command carries its keys; on the ribbon itself they work in the whole
    // window, also for the commands of the File menu.
    const QList<QKeySequence> keys = StandardShortcutsOf(id);
    // Two actions with the same key in one window would make the key ambiguous, and Qt then
    // triggers neither. So the first action made for an id gets the keys, and later ones find it
    // here and go without.
    const QList<QAction*> others = actions.values(id);
    if (!keys.isEmpty() && std::none_of(others.begin(), others.end(), [](const QAction* other) {
            return !other->shortcut().isEmpty();
        })) {
        action->setShortcuts(keys);
        addAction(action);
    }
    connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
    actions.insert(id, action);
    return action;
}

QToolButton* CTesselRibbonBar::MakeButton(const tagRibbonElement& element, bool large) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    QAction* action = MakeAction(element);
    // The split text goes to the action, since a tool button takes its text from its default
    // action and would lose one set on the button. The tool tip was made from the table's text and
    // stays on one line.
    if (large) action->setText(TwoLineText(action->text()));
    button->setDefaultAction(action);
    const bool withIcon = element.icon != QStyle::SP_CustomBase;
    button->setToolButtonStyle(!withIcon ? Qt::ToolButtonTextOnly
                               : large   ? Qt::ToolButtonTextUnderIcon
                                         : Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(large ? kLargeIcon : kSmallIcon, large ? kLargeIcon : kSmallIcon));
    if (large) button->setMinimumWidth(56);
    return button;
}

// Resize, for instance, steps between 80 and 120 and starts at 100. The starting value is set
// without a signal, so building the box sends no command. The command carries the id alone; the
// number is read through EditValue.
QWidget* CTesselRibbonBar::MakeEditBox(const tagRibbonElement& element) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 0, 2, 0);
    auto* label = new QLabel(ToQString(element.text));
    auto* spin = new CRibbonEditBox;
    spin->SetSpinRange(element.low, element.high);
    spin->SetShownValue(element.initial);
    spin->setFixedWidth(kEditWidth);
    spin->setToolTip(TipOf(element));
    label->setBuddy(spin);
    layout->addWidget(label);
    layout->addWidget(spin);
    const int id = element.id;
    connect(spin, &CRibbonEditBox::valueCommitted, this, [this, id] { emit commandTriggered(id); });
    editBoxes[id] = spin;
    return box;
}

// The list starts empty and is filled from outside through ChoiceBox.
QWidget* CTesselRibbonBar::MakeChoiceBox(const tagRibbonElement& element) {
    // The label stands above the list, which is wider than an edit box and shows pictures.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    auto* label = new QLabel(ToQString(element.text));
    auto* choice = new QComboBox;
    choice->setFixedWidth(kChoiceWidth);
    choice->setIconSize(QSize(kChoiceIcon, kChoiceIcon));
    choice->setToolTip(TipOf(element));
    label->setBuddy(choice);
    layout->addWidget(label);
    layout->addWidget(choice);
    const int id = element.id;
    // Only the user's choice is a command, not the screen filling or setting the list.
    connect(choice, &QComboBox::activated, this, [this, id] { emit commandTriggered(id); });
    choiceBoxes[id] = choice;
    return box;
}

// Returns the field itself without its label, so a key tip sits below the field. The lookup throws
// for an id without a box, so call this for kEdit and kChoice elements whose panel has been built.
QWidget* CTesselRibbonBar::BoxOf(const tagRibbonElement& element) const {
    if (element.kind == RibbonKind::kChoice) return choiceBoxes.at(element.id);
    return editBoxes.at(element.id);
}

// Walks the whole element table and takes the rows of this panel in order. Two pointers carry
// state from row to row: the column that takes further boxes and the button that takes further
// menu entries.
QWidget* CTesselRibbonBar::MakePanel(std::string_view name) {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("ribbonPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 2, 4, 0);
    column->setSpacing(0);
    auto* elements = new QHBoxLayout;
    elements->setSpacing(2);
    column->addLayout(elements, 1);

    // Edit and choice boxes stack in a column of their own, as on a ribbon; buttons stand large.
    QVBoxLayout* editColumn = nullptr;
    QToolButton* menuOwner = nullptr;
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kPanel || element.panel != name) continue;
        const bool isBox = element.kind == RibbonKind::kEdit || element.kind == RibbonKind::kChoice;
        // Anything but a box ends the column, so Resize and Rotate share one while a box after the
        // next separator would start another.
        if (!isBox) editColumn = nullptr;
        switch (element.kind) {
            case RibbonKind::kButton:
            case RibbonKind::kCheck:
                menuOwner = MakeButton(element, true);
                elements->addWidget(menuOwner);
                break;
            case RibbonKind::kMenuItem:
                // An entry with no button before it in this panel is left out.
                if (menuOwner) {
                    if (!menuOwner->menu()) {
                        menuOwner->setMenu(new QMenu(menuOwner));
                        // With this mode the button's face still runs its own command and only the
                        // arrow beside it opens the menu, as Delete needs with Delete All below
                        // it.
                        menuOwner->setPopupMode(QToolButton::MenuButtonPopup);
                    }
                    menuOwner->menu()->addAction(MakeAction(element));
                }
                break;
            case RibbonKind::kEdit:
            case RibbonKind::kChoice: {
                if (!editColumn) {
                    editColumn = new QVBoxLayout;
                    editColumn->addStretch(1);
                    elements->addLayout(editColumn);
                }
                QWidget* box = element.kind == RibbonKind::kEdit ? MakeEditBox(element)
                                                                 : MakeChoiceBox(element);
                // Inserting before the last item keeps the stretch at the bottom: Resize goes in
                // at 0 with the stretch after it, then Rotate at 1, so the boxes gather at the
                // top.
                editColumn->insertWidget(editColumn->count() - 1, box);
                break;
            }
            case RibbonKind::kSeparator:
                elements->addWidget(MakeSeparator());
                break;
        }
    }
    auto* caption = new QLabel(ToQString(name));
    caption->setObjectName(QStringLiteral("ribbonPanelCaption"));
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);
    return panel;
}

QWidget* CTesselRibbonBar::MakeTabPage(std::string_view tab) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ribbonPage"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    for (const tagRibbonPanel& panel : RibbonPanels())
        if (panel.tab == tab) layout->addWidget(MakePanel(panel.name));
    // The stretch takes the spare width, so the panels stay at the left at their own size.
    layout->addStretch(1);
    return page;
}

// Fills the menu from the kFileMenu rows, then adds the recent files below them. The heading must
// exist before RebuildRecentFiles runs, as that shows or hides it and appends the entries after
// it.
void CTesselRibbonBar::BuildFileMenu() {
    fileMenu = new QMenu(fileButton);
    fileButton->setMenu(fileMenu);
    QMenu* owner = nullptr;
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kFileMenu) continue;
        switch (element.kind) {
            case RibbonKind::kSeparator:
                fileMenu->addSeparator();
                owner = nullptr;
                break;
            case RibbonKind::kMenuItem:
                if (owner) owner->addAction(MakeAction(element));
                break;
            default: {
                // A button with menu items of its own opens a sub-menu under its label, and is
                // still a command of its own when clicked.
                const auto next = &element + 1;
                // The end of the table is checked before the next row is read. Print is followed
                // by Quick Print and becomes a sub-menu; Unit, after the last print entry, is an
                // ordinary action again and clears owner.
                if (next != RibbonElements().data() + RibbonElements().size() &&
                    next->kind == RibbonKind::kMenuItem) {
                    owner = fileMenu->addMenu(ToQString(element.text));
                    owner->addSection(PlainRibbonText(element.text));
                    owner->setToolTipsVisible(true);
                    owner->menuAction()->setToolTip(TipOf(element));
                    // A sub-menu's entry does not go through MakeAction, so nothing connects it to
                    // a command. Its id is kept as data for eventFilter, and filing it in actions
                    // lets UpdateCommands enable and disable it.
                    owner->menuAction()->setData(element.id);
                    actions.insert(element.id, owner->menuAction());
                } else {
                    fileMenu->addAction(MakeAction(element));
                    owner = nullptr;
                }
            }
        }
    }
    fileMenu->installEventFilter(this);
    recentSection = fileMenu->addSection(tr("Recent Files"));
    fileMenu->setMinimumWidth(300);
    RebuildRecentFiles();
}

// Gives File menu entries that open a sub-menu a command of their own, on a left click or Enter.
// Plain entries, disabled ones and those without an id fall through to the menu's usual handling;
// recent files carry an id as well but have no sub-menu.
bool CTesselRibbonBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != fileMenu) return QWidget::eventFilter(watched, event);
    QAction* chosen = nullptr;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton)
            chosen = fileMenu->actionAt(click->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) chosen = fileMenu->activeAction();
    }
    if (!chosen || !chosen->menu() || !chosen->isEnabled() || !chosen->data().isValid()) {
        return QWidget::eventFilter(watched, event);
    }
    // The popup closes first, so it no longer holds mouse and keyboard when a receiver of the
    // signal opens a window of its own.
    fileMenu->hide();
    emit commandTriggered(chosen->data().toInt());
    return true;
}

void CTesselRibbonBar::BuildTabRowButtons(QWidget* row) {
    // The cast relies on row having the horizontal layout the constructor gave it.
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    QToolButton* owner = nullptr;
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kTabRow) continue;
        if (element.kind == RibbonKind::kMenuItem) {
            if (owner) {
                QAction* action = MakeAction(element);
                // The table lists these as plain menu entries; making them checkable lets
                // UpdateCommands tick the style in use.
                action->setCheckable(true);
                owner->menu()->addAction(action);
            }
            continue;
        }
        auto* button = new QToolButton;
        button->setAutoRaise(true);
        button->setToolTip(TipOf(element));
        if (element.id == 0) {
            // "Style" carries no command of its own: it only opens its menu.
            button->setText(ToQString(element.text));
            // The menu is made at once, so the entries that follow can be added without asking
            // whether it exists.
            button->setMenu(new QMenu(button));
            button->setPopupMode(QToolButton::InstantPopup);
            owner = styleButton = button;
        } else {
            button->setDefaultAction(MakeAction(element));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // A command button here takes no menu, so entries following it would be left out.
            owner = nullptr;
        }
        layout->addWidget(button);
    }
}

void CTesselRibbonBar::InstallKeyTips() {
    // Alt with the letter, or the letter alone while the tips of the tab row show.
    auto addShortcut = [this](QChar letter, std::function<void()> run) {
        // Stored as a copy before the shortcut takes the function by move. The letter is the key
        // of the map, so F, the tabs' letters and those of the tab row must all differ.
        topKeyTips[letter.toUpper().unicode()] = run;
        // For the letters A to Z, Qt's key code equals the upper-case character code, so the
        // letter converts directly.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.toUpper().unicode())),
                                       this, std::move(run));
        shortcut->setContext(Qt::WindowShortcut);
    };
    addShortcut('F', [this] { fileButton->showMenu(); });
    for (int index = 0; index < int(RibbonTabs().size()); ++index) {
        const tagRibbonTab& tab = RibbonTabs()[std::size_t(index)];
        addShortcut(QChar(tab.keyTip.front()), [this, index, name = tab.name] {
            // The shortcut stays alive while its tab is hidden, so the check keeps Alt+L from
            // opening Select outside its context.
            if (!tabBar->isTabVisible(index)) return;
            tabBar->setCurrentIndex(index);
            StartKeyTips(name);
        });
    }
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kTabRow || element.keyTip.empty()) continue;
        const int id = element.id;
        if (id == 0) {
            addShortcut(QChar(element.keyTip.front()), [this] { styleButton->showMenu(); });
        } else {
            addShortcut(QChar(element.keyTip.front()), [this, id] { emit commandTriggered(id); });
        }
    }
}

// Begins the second stage for a tab. The focus moves to the ribbon so that the next letters arrive
// in keyPressEvent, and the reason must not be the mouse, because focusInEvent would then hand the
// focus straight back.
void CTesselRibbonBar::StartKeyTips(std::string_view tab) {
    keyTipTab = tab;
    keyTipTyped.clear();
    setFocus(Qt::ShortcutFocusReason);
    ShowElementKeyTips();
}

// An empty keyTipTab is what marks the second stage as over. The typed letters may stay, as
// StartKeyTips clears them.
void CTesselRibbonBar::EndKeyTips() {
    keyTipTab.reset();
    keyTipBadges.Hide();
}

void CTesselRibbonBar::ShowTopKeyTips() {
    std::vector<tagKeyTip> tips{{PlaceOf(fileButton), QStringLiteral("F")}};
    for (int index = 0; index < int(RibbonTabs().size()); ++index) {
        if (!tabBar->isTabVisible(index)) continue;
        const QRect tab = tabBar->tabRect(index);
        // tabRect answers in the tab bar's coordinates, while the badges are placed in the
        // ribbon's.
        tips.push_back({QRect(tabBar->mapTo(this, tab.topLeft()), tab.size()),
                        ToQString(RibbonTabs()[std::size_t(index)].keyTip)});
    }
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kTabRow || element.keyTip.empty()) continue;
        tips.push_back({PlaceOf(element.id == 0 ? styleButton : ButtonOf(element.id)),
                        ToQString(element.keyTip)});
    }
    keyTipBadges.Show(tips);
    topKeyTipsShown = true;
}

// Shows the tips that still fit the letters typed; with nothing typed, all of the tab's tips fit.
// Typing C on Home leaves CP, CO, CE and CR. keyTipTab must be set, since it is read without a
// check.
void CTesselRibbonBar::ShowElementKeyTips() {
    std::vector<tagKeyTip> tips;
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kPanel || element.kind == RibbonKind::kMenuItem ||
            element.keyTip.empty() || !ToQString(element.keyTip).startsWith(keyTipTyped))
            continue;
        const bool inTab =
            std::any_of(RibbonPanels().begin(), RibbonPanels().end(), [&](const tagRibbonPanel& p) {
                return p.name == element.panel && p.tab == *keyTipTab;
            });
        if (!inTab) continue;
        // Boxes are not filed among the actions, so ButtonOf would not find them.
        QWidget* target = element.kind == RibbonKind::kEdit || element.kind == RibbonKind::kChoice
                              ? BoxOf(element)
                              : ButtonOf(element.id);
        if (target && target->isVisible())
            tips.push_back({PlaceOf(target), ToQString(element.keyTip)});
    }
    keyTipBadges.Show(tips);
}

// An id can belong to a button and to menu entries at once, so this looks through all its actions
// for one that a tool button uses. Null means the command is only in menus or unknown; PlaceOf
// turns that into an empty rectangle.
QToolButton* CTesselRibbonBar::ButtonOf(int id) const {
    for (QAction* action : actions.values(id))
        for (QObject* user : action->associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(user)) return button;
    return nullptr;
}

QRect CTesselRibbonBar::PlaceOf(const QWidget* element) const {
    if (!element) return {};
    return QRect(element->mapTo(this, QPoint(0, 0)), element->size());
}

// Sees the application's events and leaves all but this window's widgets alone. It returns true
// only for a letter it has acted on, so that the letter is not also typed into the focused widget.
bool CTesselRibbonBar::WatchForKeyTips(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window()) return false;
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // Alt counts only without Ctrl, Shift or the like. The press is passed on, so Alt combinations
    // keep working.
    if (key && key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == 0) {
        if (!keyTipTab) ShowTopKeyTips();
        return false;
    }
    // While the top tips show, a key, a mouse press or the window losing its active state ends
    // them; other events, such as painting and mouse moves, leave them up.
    if (!topKeyTipsShown || (!key && event->type() != QEvent::MouseButtonPress &&
                             event->type() != QEvent::WindowDeactivate))
        return false;
    // Cleared before the function runs, because opening a menu does not return until the menu
    // closes and events keep passing through here meanwhile.
    topKeyTipsShown = false;
    if (!keyTipTab) keyTipBadges.Hide();
    const auto tip = key && key->modifiers() == Qt::NoModifier && key->text().size() == 1
                         ? topKeyTips.find(key->text().front().toUpper().unicode())
                         : topKeyTips.end();
    if (tip == topKeyTips.end()) return false;
    tip->second();
    return true;
}

// Takes letters while a tab's element tips show. On Home, C matches no whole tip but starts
// several, so the badges narrow; E after it completes CE and triggers Center. Letters that start
// no tip end the key tips, as does a key that is not a letter, such as Escape, which is passed on.
void CTesselRibbonBar::keyPressEvent(QKeyEvent* event) {
    if (!keyTipTab || event->text().isEmpty() || !event->text().front().isLetter()) {
        EndKeyTips();
        QWidget::keyPressEvent(event);
        return;
    }
    keyTipTyped += event->text().toUpper();
    bool anyStartsSo = false;
    for (const tagRibbonElement& element : RibbonElements()) {
        if (element.place != RibbonPlace::kPanel || element.kind == RibbonKind::kMenuItem ||
            element.keyTip.empty())
            continue;
        const bool inTab =
            std::any_of(RibbonPanels().begin(), RibbonPanels().end(), [&](const tagRibbonPanel& p) {
                return p.name == element.panel && p.tab == *keyTipTab;
            });
        if (!inTab) continue;
        const QString tip = ToQString(element.keyTip);
        if (tip == keyTipTyped) {
            // The tips end before the element acts, since that may move the focus or open a
            // window. This also empties keyTipTab, which the loop reads, so the branch has to
            // leave the method.
            EndKeyTips();
            if (element.kind == RibbonKind::kEdit) {
                editBoxes.at(element.id)->setFocus(Qt::ShortcutFocusReason);
            } else if (element.kind == RibbonKind::kChoice) {
                QComboBox* choice = choiceBoxes.at(element.id);
                if (choice->isEnabled()) {
                    choice->setFocus(Qt::ShortcutFocusReason);
                    choice->showPopup();
                }
            } else {
                // Whichever action of the id comes back will do: they emit the same command and
                // are enabled together.
                QAction* action = actions.value(element.id);
                if (action && action->isEnabled()) action->trigger();
            }
            return;
        }
        anyStartsSo = anyStartsSo || tip.startsWith(keyTipTyped);
    }
    if (anyStartsSo)
        ShowElementKeyTips();
    else
        EndKeyTips();
}

void CTesselRibbonBar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Only a mouse click sends the focus back; focus taken for key tips stays. If the remembered
    // widget is gone from view, the ribbon keeps the focus.
    if (event->reason() == Qt::MouseFocusReason && keysOutside && keysOutside->isVisible())
        keysOutside->setFocus(Qt::OtherFocusReason);
}

// Without the focus no more letters would arrive here, so the badges must not stay up.
void CTesselRibbonBar::focusOutEvent(QFocusEvent* event) {
    EndKeyTips();
    QWidget::focusOutEvent(event);
}

// Index 1 is "Select" in the tab table. Its context 1 is the value ShowSelectTab must be given to
// bring it up, and until then it is hidden.
void CTesselRibbonBar::PrepareSelectTab() {
    constexpr int kSelectTab = 1;
    tabContext[kSelectTab] = 1;
    tabBar->setTabVisible(kSelectTab, false);
}

// With Home current, the value 1 remembers tab 0, hides Home and View as {0, 2}, and shows Select
// at index 1. The value 0 undoes this from what was remembered.
void CTesselRibbonBar::ShowSelectTab(int value) {
    selectShown = value;
    if (value != 0) {
        tabBeforeSelect = tabBar->currentIndex();
        hiddenTabs.clear();
        for (int index = 0; index < tabBar->count(); ++index) {
            if (tabBar->isTabVisible(index)) {
                hiddenTabs.push_back(index);
                tabBar->setTabVisible(index, false);
            }
            if (tabContext[std::size_t(index)] == value) {
                tabBar->setTabVisible(index, true);
                tabBar->setCurrentIndex(index);
                selectCategory = index;
            }
        }
    } else {
        // The ordinary tabs return before Select is hidden, so the bar is not left without a
        // visible tab. The former tab is chosen last, because hiding a current tab makes the bar
        // pick another by itself.
        for (const int index : hiddenTabs) tabBar->setTabVisible(index, true);
        hiddenTabs.clear();
        if (selectCategory) tabBar->setTabVisible(*selectCategory, false);
        selectCategory.reset();
        if (tabBeforeSelect) tabBar->setCurrentIndex(*tabBeforeSelect);
        tabBeforeSelect.reset();
    }
    pages->setCurrentIndex(tabBar->currentIndex());
    update();
}

// Asks for the state once per action, so an id with two actions is asked twice and should get the
// same answer. Setting the check mark does not emit triggered, so refreshing sends no command.
void CTesselRibbonBar::UpdateCommands(const std::function<tagCommandState(int)>& stateOf) {
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        const tagCommandState state = stateOf(it.key());
        it.value()->setEnabled(state.enabled);
        if (it.value()->isCheckable()) it.value()->setChecked(state.checked);
    }
    for (const auto& [id, spin] : editBoxes) spin->setEnabled(stateOf(id).enabled);
    for (const auto& [id, choice] : choiceBoxes) choice->setEnabled(stateOf(id).enabled);
}

// Recent files and the Print sub-menu are included, since they are filed in actions too. Boxes
// have no action and are added from their own registers.
std::vector<int> CTesselRibbonBar::CommandIds() const {
    std::vector<int> ids;
    for (const int id : actions.uniqueKeys()) ids.push_back(id);
    for (const auto& entry : editBoxes) ids.push_back(entry.first);
    for (const auto& entry : choiceBoxes) ids.push_back(entry.first);
    return ids;
}

void CTesselRibbonBar::SetRecentFiles(const QStringList& paths) {
    recentFiles = paths;
    RebuildRecentFiles();
}

void CTesselRibbonBar::RebuildRecentFiles() {
    for (QAction* action : recentActions) {
        // The entry leaves the register before the action is deleted; otherwise UpdateCommands
        // would follow a dangling pointer.
        actions.remove(action->data().toInt(), action);
        fileMenu->removeAction(action);
        delete action;
    }
    recentActions.clear();
    for (int i = 0; i < recentFiles.size() && i < kRecentFileCount; ++i) {
        // Ids run on from the first one, so the third file sends ID_FILE_MRU_FILE1 + 2 and the
        // receiver can work out its place in the list.
        const int id = ID_FILE_MRU_FILE1 + i;
        // The number is put in first and the path last, so a '%' with a digit in a path is not
        // taken for a place to fill.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(recentFiles[i]), this);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { emit commandTriggered(id); });
        fileMenu->addAction(action);
        actions.insert(id, action);
        recentActions.push_back(action);
    }
    recentSection->setVisible(!recentActions.isEmpty());
}

// Empty has two meanings here: no box has this id, or the box shows nothing. EditBox tells them
// apart, as it returns null for an unknown id.
std::optional<int> CTesselRibbonBar::EditValue(int id) const {
    const auto it = editBoxes.find(id);
    if (it == editBoxes.end()) return std::nullopt;
    return it->second->ShownValue();
}

CRibbonEditBox* CTesselRibbonBar::EditBox(int id) const {
    const auto it = editBoxes.find(id);
    return it == editBoxes.end() ? nullptr : it->second;
}

QComboBox* CTesselRibbonBar::ChoiceBox(int id) const {
    const auto it = choiceBoxes.find(id);
    return it == choiceBoxes.end() ? nullptr : it->second;
}

// The box takes the value without a signal, so a screen may call this while handling that box's
// own command. Unknown ids are ignored.
void CTesselRibbonBar::SetEditValue(int id, std::optional<int> value) {
    const auto it = editBoxes.find(id);
    if (it != editBoxes.end()) it->second->SetShownValue(value);
}

QStringList CTesselRibbonBar::VisibleTabs() const {
    QStringList names;
    for (int index = 0; index < tabBar->count(); ++index)
        if (tabBar->isTabVisible(index)) names << tabBar->tabText(index);
    return names;
}

}  // namespace tessel
