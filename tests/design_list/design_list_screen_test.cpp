// The design list beside the editing screen: it follows the screen's designs and selection, and
// its clicks, drops and Delete key act on the screen.
#include "screens/design_list/design_list_ctrl.h"

#include "screens/editing/edit_record_kinds.h"
#include "tests/editing/edit_screen_fixture.h"
#include "tests/support/design_builder.h"

#include <QStandardPaths>
#include <QTest>

using namespace tessel;
using tessel::test::MakeLine;

// Checks both directions between the design list and the editing view with real widgets. Three
// line designs are put on a screen, the list is shown and handed to the view with SetDesignList,
// and from then on a selection in the view appears in the list, while input in the list changes
// the document's patterns. Qt Test runs init and cleanup around each test slot, so a test starts
// with three fresh designs.
class DesignListScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EditScreen> screen;
    std::unique_ptr<CDesignListCtrl> list;

    CEmbNode* Pattern(int i) const { return screen->doc->Patterns()[std::size_t(i)].get(); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        screen = std::make_unique<test::EditScreen>();
        for (int i = 0; i < 3; ++i) screen->Add(MakeLine(300, 100 * (i + 1), 3));
        screen->Show({800, 800, 800, 800});
        list = std::make_unique<CDesignListCtrl>();
        list->resize(320, 720);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        screen->view->SetDesignList(list.get());
    }

    void cleanup() {
        // The list goes first, while the view it was handed to still exists.
        list.reset();
        screen.reset();
    }

    void theListFollowsTheScreensDesignsAndSelection() {
        QCOMPARE(list->RowCount(), 3);
        QCOMPARE(list->Receiver(), screen->view.get());
        screen->view->SelectElements({2});
        QCOMPARE(list->SelectedRows(), std::vector<int>{2});

        screen->view->hide();
        QVERIFY(!list->Receiver());
    }

    void clicksDropsAndDeleteInTheListActOnTheScreen() {
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(!Pattern(0)->selected && Pattern(1)->selected && !Pattern(2)->selected);

        CEmbNode* moved = Pattern(1);
        // The signal is emitted directly in place of a mouse drag. Row 3 is one past the last row,
        // so the design at index 1 goes to the end: the order 0, 1, 2 becomes 0, 2, 1.
        emit list->moveSelectionBefore(3);
        QCOMPARE(Pattern(2), moved);
        QCOMPARE(list->Row(2)->element, moved);
        QCOMPARE(screen->Steps().records.back()->kind, kRecordSewingOrder);

        list->setFocus();
        QTest::keyClick(list.get(), Qt::Key_Delete);
        QCOMPARE(screen->doc->Patterns().size(), std::size_t(2));
        QCOMPARE(list->RowCount(), 2);
        QVERIFY(list->Row(0)->element != moved && list->Row(1)->element != moved);
    }
};

QTEST_MAIN(DesignListScreenTest)
#include "design_list_screen_test.moc"
