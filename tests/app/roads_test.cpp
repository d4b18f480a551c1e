// Roads through the real program: every mode from the start page to "Write a Design" and back,
// Start Page, Clear Design and Open from every screen, the refits of a saved layout, and the
// roads that once left the design list on patterns the document had freed. After every road
// the design list shows exactly the document's patterns, shown or hidden, and the "Design List"
// pane is up with the editing screen only.
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/machine_link/machine_link.h"
#include "document/settings.h"
#include "document/string_ids.h"
#include "platform/ini_settings_store.h"
#include "screens/colour/color_change_dialog.h"
#include "screens/design_list/design_list_ctrl.h"
#include "screens/emb_view.h"
#include "tests/app/real_app_fixture.h"
#include "tests/companions/qtest_cases.h"
#include "tests/support/stream_check.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

namespace tessel {

using test::CRealAppFixture;
using Step = std::function<void(CRealAppFixture&)>;

namespace {

// The steps a road is made of, as the user takes them.
Step Entry(int row, int width = 0, int height = 0) {
    return [=](CRealAppFixture& f) {
        if (width != 0) test::AnswerEditingSize(f.prompt, width, height);
        f.StartEntry(row);
    };
}
Step Cmd(int id) {
    return [id](CRealAppFixture& f) { f.Command(id); };
}
// The save question of a modified layout is answered No.
Step CmdAnsweringNo(int id) {
    return [id](CRealAppFixture& f) {
        f.NextAnswer(PromptAnswer::kNo);
        f.Command(id);
    };
}
Step Open(const QString& name, int id = ID_FILE_OPEN) {
    return [=](CRealAppFixture& f) {
        f.NextAnswer(PromptAnswer::kNo);
        f.NextOpen(name.isEmpty() ? QString() : f.File(name));
        f.Command(id);
    };
}
// Opens a layout for the other hoop and answers No to opening it with the current one.
Step OpenOtherHoopDeclined() {
    return [](CRealAppFixture& f) {
        f.NextAnswer(PromptAnswer::kNo);  // keep the changes unsaved
        f.NextAnswer(PromptAnswer::kNo);  // not with the current hoop
        f.NextOpen(f.File(QStringLiteral("small hoop.tly")));
        f.Command(ID_FILE_OPEN);
    };
}
Step Size(int width, int height) {
    return [=](CRealAppFixture& f) { test::AnswerEditingSize(f.prompt, width, height); };
}
Step InsertSquare() {
    return [](CRealAppFixture& f) { f.InsertSquare(); };
}
// Writes into a folder of its own; the user is told where the file went.
Step Write() {
    return [](CRealAppFixture& f) {
        const QString drive = f.File(QStringLiteral("drive"));
        QDir().mkpath(drive);
        f.Doc().SetWriteFolder(drive.toStdString());
        QVERIFY(f.app->CommandState(ID_USB_WRITE).enabled);
        f.Command(ID_USB_WRITE);
        const QString written =
            QDir(drive).filePath(QString::fromStdString(MachineFileName(f.Doc().Title())));
        QVERIFY(QFileInfo(written).size() > 0);
        QVERIFY(!f.prompt.shown.empty());
        QCOMPARE(QString::fromStdString(f.prompt.shown.back().text),
                 QStringLiteral("The design was written to\n%1\n\nThe drive may now be removed.")
                     .arg(written));
        QFile::remove(written);
    };
}
// "Export..." from the File menu, where "Write a Design" is offered: the file reads back with every
// needle point of the design that write would send.
Step Export(const char* name) {
    return [=](CRealAppFixture& f) {
        QAction* exportAction = nullptr;
        for (QAction* action : f.Frame().Ribbon().FileMenu()->actions())
            if (action->text() == QStringLiteral("&Export...")) exportAction = action;
        QVERIFY(exportAction);
        f.app->UpdateCommandUI();
        QVERIFY(exportAction->isEnabled());
        const QString path = f.File(QString::fromLatin1(name));
        f.NextOpen(path);
        exportAction->trigger();
        f.Settle();
        CEmbFile reader;
        CEmbData back;
        QVERIFY(reader.ReadFile(path.toStdString(), &back));
        QCOMPARE(test::NeedlePoints(back.records), test::NeedlePoints(f.Doc().Design().records));
        QVERIFY(QFile::remove(path));
    };
}
// A click in the middle of the editing area.
Step ClickCanvas() {
    return [](CRealAppFixture& f) {
        auto* view = dynamic_cast<QAbstractScrollArea*>(f.app->Screen(kEditingScreen)->Widget());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        f.Settle();
    };
}

// A click on the stitches of the right edge of the first design, which selects it.
Step ClickFirstDesign() {
    return [](CRealAppFixture& f) {
        auto* view = dynamic_cast<CEmbView*>(f.app->Screen(kEditingScreen)->Widget());
        QVERIFY(view && !f.Doc().Patterns().empty());
        const RECT r = f.Doc().Patterns().front()->GetRect();
        const auto middle = (r.top + r.bottom) / 2;
        const RECT edge = view->LogicalToDeviceRect(RECT{r.right, middle, r.right, middle});
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(edge.left, edge.top));
        f.Settle();
    };
}
// A click with the mouse on the ribbon's button of a command.
Step ClickRibbon(int id) {
    return [id](CRealAppFixture& f) {
        f.app->UpdateCommandUI();
        const QList<QAction*> actions = f.Frame().Ribbon().ActionsOf(id);
        QToolButton* button = nullptr;
        for (QToolButton* candidate : f.Frame().Ribbon().findChildren<QToolButton*>())
            if (actions.contains(candidate->defaultAction())) button = candidate;
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        f.Settle();
    };
}
// A key, wherever the keyboard focus is.
Step Key(Qt::Key key) {
    return [key](CRealAppFixture& f) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &f.Frame(), key);
        f.Settle();
    };
}

// The roads to each screen, with a layout that has a pattern wherever the screen can hold one.
const std::vector<Step> kToMultiple{Entry(0, 1500, 1200)};
const std::vector<Step> kToSingle{Entry(0, 1500, 1200), Cmd(ID_STEP_NEXT)};
const std::vector<Step> kToEditing{Entry(1, 1000, 1000), Cmd(ID_STEP_NEXT), InsertSquare()};
const std::vector<Step> kToSelect{Entry(2, 200, 200), InsertSquare(), Cmd(ID_INSERT_DESIGN)};
const std::vector<Step> kToEditingSaved{Open(QStringLiteral("quilt.tly"))};

std::vector<Step> Then(std::vector<Step> road, std::initializer_list<Step> more) {
    road.insert(road.end(), more);
    return road;
}

struct tagRoad {
    std::string name;
    std::vector<Step> steps;
    int screen;
    int patterns;
};

// Where each action from each screen ends. -1 screens and patterns: as before the action.
std::vector<tagRoad> Roads() {
    std::vector<tagRoad> roads{
        {"Multiple Design Layout to the machine and back",
         Then(kToSingle, {Write(), Cmd(ID_FILE_NEW)}), kStartPageScreen, 0},
        {"Multiple Design Layout exported for other machines",
         Then(kToSingle, {Export("quilt.dst"), Export("quilt.exp")}), kSinglePatternScreen, 1},
        {"Create Original Designs exported for other machines",
         Then(kToEditing, {Cmd(ID_STEP_NEXT), Export("mine.DST")}), kSinglePatternScreen, 1},
        {"Create Original Designs to the machine and back",
         Then(kToEditing, {Cmd(ID_STEP_NEXT), Write(), Cmd(ID_FILE_NEW)}), kStartPageScreen, 0},
        {"Edit Designs to the machine and back",
         {Entry(2, 200, 200), InsertSquare(), Cmd(ID_STEP_NEXT), Write(), Cmd(ID_FILE_NEW)},
         kStartPageScreen,
         0},
        {"Multiple Setting from a saved layout",
         {Size(1050, 1000), Open(QStringLiteral("quilt.tly"), ID_START_MULTIPLE_SETTING),
          Cmd(ID_STEP_NEXT), Write()},
         kSinglePatternScreen,
         1},
        {"Adjust Last Pattern Size from a saved layout",
         {Size(190, 190), Open(QStringLiteral("quilt.tly"), ID_START_ADJUST_LAST_PATTERN), Write()},
         kSinglePatternScreen,
         1},
        // The roads that reached freed patterns through the hidden design list.
        {"Multiple Design Layout, Next, Start Page, Edit Designs",
         Then(kToSingle, {CmdAnsweringNo(ID_FILE_NEW), Entry(2, 200, 200)}), kEditingScreen, 0},
        {"Clear Design on the single-pattern screen, then editing",
         Then(kToEditing, {Cmd(ID_STEP_NEXT), CmdAnsweringNo(ID_NEW_EDIT_DESIGN), ClickCanvas()}),
         kEditingScreen, 0},
        {"a recent layout, Start Page, Create Original Designs, Next",
         Then(kToEditingSaved,
              {Cmd(ID_FILE_NEW), Open(QString(), ID_FILE_MRU_FILE1), CmdAnsweringNo(ID_FILE_NEW),
               Entry(1, 1000, 1000), Cmd(ID_STEP_NEXT), ClickCanvas()}),
         kEditingScreen, 0},
        {"Start Page (No), Multiple Setting of a layout",
         Then(kToEditing, {CmdAnsweringNo(ID_FILE_NEW), Size(1050, 1000),
                           Open(QStringLiteral("quilt.tly"), ID_START_MULTIPLE_SETTING)}),
         kMultipleLayoutScreen, 1},
        {"a failed open, then a good one",
         {Open(QStringLiteral("notes.tly")), Open(QStringLiteral("quilt.tly")), ClickCanvas()},
         kEditingScreen,
         1},
        // A command clicked on the ribbon leaves the keys with the screen.
        {"a ribbon click, then the Delete key",
         Then(kToEditing,
              {ClickFirstDesign(), ClickRibbon(ID_MIRROR_VERTICAL), Key(Qt::Key_Delete)}),
         kEditingScreen, 0},
        {"Open of the other hoop's layout declined on the editing screen",
         Then(kToEditing, {OpenOtherHoopDeclined(), ClickCanvas()}), kEditingScreen, 1},
    };
    // Where each action is offered: a bit per screen index.
    constexpr unsigned kEverywhere = 0x1f;
    constexpr unsigned kAllButDesignSelect = kEverywhere & ~(1u << kDesignSelectScreen);
    const struct {
        const char* name;
        const std::vector<Step>& road;
        int screen;
        int patterns;
    } screens[] = {{"start page", {}, kStartPageScreen, 0},
                   {"multiple layout", kToMultiple, kMultipleLayoutScreen, 0},
                   {"single pattern", kToSingle, kSinglePatternScreen, 1},
                   {"editing", kToEditing, kEditingScreen, 1},
                   {"design select", kToSelect, kDesignSelectScreen, 1}};
    const struct {
        const char* name;
        Step step;
        int screen;
        int patterns;
        unsigned offeredOn;
    } actions[] = {
        {"Start Page", CmdAnsweringNo(ID_FILE_NEW), kStartPageScreen, 0, kEverywhere},
        {"Clear Design", CmdAnsweringNo(ID_NEW_EDIT_DESIGN), kEditingScreen, 0,
         1u << kSinglePatternScreen},
        {"Open", Open(QStringLiteral("quilt.tly")), kEditingScreen, 1, kAllButDesignSelect},
        {"failed Open", Open(QStringLiteral("notes.tly")), -1, -1, kAllButDesignSelect},
        {"cancelled Open", Open(QString()), -1, -1, kAllButDesignSelect},
        {"declined Open", OpenOtherHoopDeclined(), -1, -1, kAllButDesignSelect},
    };
    for (const auto& screen : screens)
        for (const auto& action : actions) {
            // Where an action is not offered, the user stays where he is.
            const bool unchanged =
                action.screen < 0 || (action.offeredOn & (1u << screen.screen)) == 0;
            roads.push_back({std::string(action.name) + " from " + screen.name,
                             Then(screen.road, {action.step}),
                             unchanged ? screen.screen : action.screen,
                             unchanged ? screen.patterns : action.patterns});
        }
    return roads;
}

}  // namespace

class RoadsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture.emplace();
        QVERIFY(fixture->Start());
    }
    void cleanup() { fixture.reset(); }

    void RoadEndsWhereItShould_data() {
        QTest::addColumn<int>("road");
        const std::vector<tagRoad> roads = Roads();
        for (std::size_t i = 0; i < roads.size(); ++i)
            QTest::newRow(roads[i].name.c_str()) << int(i);
    }
    // Every change of the layout is kept until the user says otherwise.
    void ChangeAsksToBeSavedOnClose_data() {
        QTest::addColumn<int>("road");
        QTest::newRow("inserted design") << 0;
        QTest::newRow("accepted colour change") << 1;
        QTest::newRow("Multiple Setting refit") << 2;
    }
    void ChangeAsksToBeSavedOnClose() {
        QFETCH(int, road);
        CRealAppFixture& f = *fixture;
        const std::vector<Step> roads[] = {
            {Open(QStringLiteral("quilt.tly")), InsertSquare()},
            {Open(QStringLiteral("quilt.tly")), ClickCanvas(),
             [](CRealAppFixture& f) {
                 f.dialogActions.push_back([](QDialog* dialog) {
                     auto& colours = dynamic_cast<CColorChangeDialog&>(*dialog);
                     colours.ApplyThreadRow(3);
                     colours.accept();
                 });
                 f.Command(ID_EDIT_COLORS);
             }},
            {Size(1050, 1000), Open(QStringLiteral("quilt.tly"), ID_START_MULTIPLE_SETTING)},
        };
        for (const Step& step : roads[road]) Take(step);
        QVERIFY(f.dialogActions.empty());
        QVERIFY(f.Doc().IsModified());
        f.NextAnswer(PromptAnswer::kCancel);
        QVERIFY(!f.Frame().close());
        QCOMPARE(f.prompt.asked.back().text, std::string("Save changes to quilt.tly"));
    }

    // The user's settings are stored as the program stores them; SettingsReset between two starts
    // makes the second a first start, on which every road works again.
    void SettingsResetBetweenStarts() {
        CRealAppFixture& f = *fixture;
        const auto settings = OpenSettingsStore();
        QVERIFY(f.Start({}, settings.get()));
        f.prompt.unitChoice = 0;
        f.Command(ID_SET_UNIT);
        Take(Entry(0, 1500, 1200));
        QVERIFY(f.Frame().close());
        QCOMPARE(ReadUnitMode(*OpenSettingsStore()), 0);

        QProcess reset;
        reset.start(QDir(qEnvironmentVariable("TESSEL_STAGE_DIR"))
                        .filePath(QStringLiteral("bin/tesseltool-settingsreset")),
                    {});
        QVERIFY(reset.waitForFinished(30000));
        QCOMPARE(reset.exitCode(), 0);

        const auto again = OpenSettingsStore();
        QVERIFY(f.Start({}, again.get()));
        QCOMPARE(f.Doc().UnitMode(), 1);
        QCOMPARE(f.Doc().MachineType(), int(kDefaultMachineType));
        for (const Step& step : kToSingle) Take(step);
        Take(Write());
        Take(Cmd(ID_FILE_NEW));
        CheckScreensAgreeWithTheDocument();
        QCOMPARE(f.Shown(), int(kStartPageScreen));
    }

    // Undo goes back as far as the moment the editing began, and no further: not to before
    // the size chosen on the way in, not into a layout the document has let go of.
    void UndoGoesBackToWhereTheEditingBegan_data() {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<int>("patterns");
        QTest::newRow("Edit Designs sized on the way in") << 0 << 1 << 0;
        QTest::newRow("Create Original Designs") << 1 << 1 << 0;
        QTest::newRow("a layout opened on the editing screen") << 2 << 0 << 1;
        QTest::newRow("Start Page, then Edit Designs") << 3 << 0 << 0;
        QTest::newRow("Clear Design of a last pattern at 95 %") << 4 << 1 << 0;
    }
    void UndoGoesBackToWhereTheEditingBegan() {
        QFETCH(int, road);
        QFETCH(int, undoSteps);
        QFETCH(int, patterns);
        CRealAppFixture& f = *fixture;
        const std::vector<Step> roads[] = {
            {Entry(2, 200, 200), InsertSquare()},
            kToEditing,
            Then(kToEditing, {Open(QStringLiteral("quilt.tly"))}),
            Then(kToEditing, {CmdAnsweringNo(ID_FILE_NEW), Entry(2, 200, 200)}),
            {Size(190, 190), Open(QStringLiteral("quilt.tly"), ID_START_ADJUST_LAST_PATTERN),
             CmdAnsweringNo(ID_NEW_EDIT_DESIGN), InsertSquare()},
        };
        for (const Step& step : roads[road]) Take(step);
        QCOMPARE(f.Shown(), int(kEditingScreen));
        const EditingArea area = f.Doc().EditArea();
        const QString unitSize = f.Frame().StatusPanes().PaneText(kPaneSingleUnitSize);
        // A single pattern's size on the status bar is the area being edited.
        if (f.Doc().Mode() == EditDesigns)
            QCOMPARE(unitSize, QStringLiteral(" %1 x %2mm")
                                   .arg((area.left + area.right) / 10)
                                   .arg((area.top + area.bottom) / 10));
        int undone = 0;
        while (f.app->CommandState(ID_EDIT_UNDO).enabled && undone <= undoSteps) {
            f.Command(ID_EDIT_UNDO);
            ++undone;
        }
        QCOMPARE(undone, undoSteps);
        QCOMPARE(int(f.Doc().Patterns().size()), patterns);
        QCOMPARE(f.Doc().EditArea(), area);
        QCOMPARE(f.Frame().StatusPanes().PaneText(kPaneSingleUnitSize), unitSize);
        // Back where the editing began is back to nothing to save.
        if (undoSteps > 0) QVERIFY(!f.Doc().IsModified());
        CheckScreensAgreeWithTheDocument();
    }

    void RoadEndsWhereItShould() {
        QFETCH(int, road);
        const tagRoad r = Roads()[std::size_t(road)];
        for (const Step& step : r.steps) Take(step);
        CheckScreensAgreeWithTheDocument();
        QCOMPARE(fixture->Shown(), r.screen);
        QCOMPARE(int(fixture->Doc().Patterns().size()), r.patterns);
    }

private:
    // An answer the step scripted but was not asked for is not left to a later question.
    void Take(const Step& step) {
        step(*fixture);
        fixture->prompt.answers.clear();
        fixture->prompt.paths.clear();
    }

    void CheckScreensAgreeWithTheDocument() {
        CRealAppFixture& f = *fixture;
        auto& list = dynamic_cast<CDesignListCtrl&>(*f.Frame().DesignListPane().List());
        const auto& patterns = f.Doc().Patterns();
        QCOMPARE(list.RowCount(), int(patterns.size()));
        for (int i = 0; i < list.RowCount(); ++i)
            QVERIFY(list.Row(i)->element == patterns[std::size_t(i)].get());
        QCOMPARE(f.Frame().DesignListPane().isVisible(), f.Shown() == kEditingScreen);
        if (f.Shown() == kStartPageScreen)
            for (const int pane : {kPaneOverallArea, kPaneLayoutSize, kPaneSingleUnitSize})
                QCOMPARE(f.Frame().StatusPanes().PaneText(pane), QString());
    }

    std::optional<CRealAppFixture> fixture;
};

TESSEL_QTEST_CASE(RoadsTest);

}  // namespace tessel

#include "roads_test.moc"
