// A seeded random walk through the real program: thousands of steps over the enabled commands,
// the start page entries, clicks on the editing screen and the answers to every question, with
// the screens checked against the document after each step. The seed is the same on every run
// and printed with the steps that led to a failure.
#include "screens/design_list/design_list_ctrl.h"
#include "tests/app/real_app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QAbstractScrollArea>
#include <QTest>

#include <array>
#include <deque>
#include <random>
#include <string>

namespace tessel {

using test::CRealAppFixture;

namespace {

constexpr std::uint32_t kSeed = 20261218;
constexpr int kSteps = 3000;

// Every command the user can reach without leaving the program: printing, the help, the
// catalogue viewer and Exit start other programs or end this one, and stay out of the walk.
constexpr std::array<int, 36> kCommands{
    ID_ZOOM_IN,          ID_ZOOM_OUT,          ID_VIEW_DESIGNLIST,
    ID_VIEW_BACKCOLOR,   ID_VIEW_BACKCOLOR_DEF, ID_STEP_PREV,
    ID_STEP_NEXT,        ID_SETUP_RANGE,       ID_EDIT_COPYPASTE,
    ID_DELETE_ONE,       ID_DELETE_ALL,        ID_MIRROR_VERTICAL,
    ID_MIRROR_HORIZONTAL, ID_ARRANGE_CENTER,   ID_ARRANGE_CORNER,
    ID_ARRANGE_SEWINGORDER, ID_EDIT_ROTATE,    ID_EDIT_COLORS,
    ID_EDIT_RESIZE,      ID_NEW_EDIT_DESIGN,   ID_START_MULTIPLE_SETTING,
    ID_START_ADJUST_LAST_PATTERN, ID_SELECT_CLOSE, ID_INSERT_DESIGN,
    ID_SET_UNIT,         ID_USB_WRITE,         ID_FILE_NEW,
    ID_FILE_OPEN,        ID_FILE_SAVE,         ID_FILE_SAVE_AS,
    ID_FILE_MRU_FILE1,   ID_FILE_MRU_FILE1 + 1, ID_EDIT_UNDO,
    ID_EDIT_REDO,        ID_APP_ABOUT,         ID_VIEW_STATUS_BAR,
};

class CWalker {
public:
    explicit CWalker(CRealAppFixture& fixture) : f(fixture), random(kSeed) {}

    // One thing the user does, with the answers to whatever it asks; a line for the log.
    std::string Step() {
        ScriptAnswers();
        const int kind = Pick(10);
        if (kind == 0 && f.Shown() == kStartPageScreen) {
            const int row = Pick(5);
            f.StartEntry(row);
            return "start entry " + std::to_string(row);
        }
        if (kind == 1 && f.Shown() == kDesignSelectScreen) {
            f.app->LeaveDesignSelect(f.File(QStringLiteral("square.qst")).toStdString(), 0, 1);
            f.Settle();
            return "choose the square";
        }
        if (kind == 2 && f.Shown() == kEditingScreen) return Click();
        std::vector<int> enabled;
        for (const int id : kCommands)
            if (f.app->CommandState(id).enabled) enabled.push_back(id);
        if (enabled.empty()) return "nothing enabled";
        const int id = enabled[std::size_t(Pick(int(enabled.size())))];
        f.Command(id);
        return "command " + std::to_string(id);
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Whatever the next step asks is answered at random, from the files the fixture made.
    void ScriptAnswers() {
        testing::ScriptedPrompt& prompt = f.prompt;
        prompt.answers.clear();
        prompt.paths.clear();
        prompt.dialogSteps.clear();
        static constexpr std::array kAnswers{PromptAnswer::kYes, PromptAnswer::kNo,
                                             PromptAnswer::kCancel};
        for (int i = 0; i < 3; ++i) prompt.answers.push_back(kAnswers[std::size_t(Pick(3))]);
        static const std::array<const char*, 5> kFiles{"quilt.tly", "small hoop.tly", "notes.tly",
                                                       "saved.tly", ""};
        const std::string file = kFiles[std::size_t(Pick(int(kFiles.size())))];
        prompt.paths.push_back(file.empty() ? std::nullopt
                                            : std::optional<std::string>(
                                                  f.File(QString::fromStdString(file))
                                                      .toStdString()));
        prompt.unitChoice = Pick(3) == 0 ? std::nullopt : std::optional<int>(Pick(2));
        for (int i = 0; i < 2; ++i) {
            if (Pick(4) == 0) continue;
            test::AnswerEditingSize(prompt, 100 + Pick(2000), 100 + Pick(2000));
        }
        f.Doc().SetWriteFolder(f.File(QStringLiteral("drive")).toStdString());
    }

    std::string Click() {
        auto* view = dynamic_cast<QAbstractScrollArea*>(f.app->Screen(kEditingScreen)->Widget());
        QWidget* area = view->viewport();
        const QPoint at(Pick(std::max(1, area->width())), Pick(std::max(1, area->height())));
        const Qt::MouseButton button = Pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        if (Pick(2) == 0) {
            QTest::mouseClick(area, button, {}, at);
        } else {
            const QPoint to(Pick(std::max(1, area->width())), Pick(std::max(1, area->height())));
            QTest::mousePress(area, button, {}, at);
            QTest::mouseMove(area, to);
            QTest::mouseRelease(area, button, {}, to);
        }
        f.Settle();
        return "mouse at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    CRealAppFixture& f;
    std::mt19937 random;
};

}  // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void WalkKeepsTheScreensInStepWithTheDocument() {
        CRealAppFixture fixture;
        QDir().mkpath(fixture.File(QStringLiteral("drive")));
        QVERIFY(fixture.Start());
        CWalker walker(fixture);
        std::deque<std::string> log;
        for (int step = 0; step < kSteps; ++step) {
            log.push_back(walker.Step());
            if (log.size() > 12) log.pop_front();
            const std::string broken = Broken(fixture);
            if (broken.empty()) continue;
            std::string trail;
            for (const std::string& line : log) trail += "\n  " + line;
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3; the last steps:%4")
                                 .arg(kSeed)
                                 .arg(step)
                                 .arg(QString::fromStdString(broken), QString::fromStdString(trail))));
        }
    }

private:
    // What no road may leave behind; empty when all holds.
    static std::string Broken(CRealAppFixture& f) {
        auto& list = dynamic_cast<CDesignListCtrl&>(*f.Frame().DesignListPane().List());
        const auto& patterns = f.Doc().Patterns();
        if (list.RowCount() != int(patterns.size()))
            return "the design list has " + std::to_string(list.RowCount()) + " rows for " +
                   std::to_string(patterns.size()) + " designs";
        for (int i = 0; i < list.RowCount(); ++i)
            if (list.Row(i)->element != patterns[std::size_t(i)].get())
                return "design list row " + std::to_string(i) + " shows another design";
        if (f.Frame().DesignListPane().isVisible() && f.Shown() != kEditingScreen)
            return "the design list is shown on screen " + std::to_string(f.Shown());
        if (QApplication::activeModalWidget()) return "a window was left open";
        return {};
    }
};

TESSEL_QTEST_CASE(RandomWalkTest);

}  // namespace tessel

#include "random_walk_test.moc"
