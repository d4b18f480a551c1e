// The design list: row texts, pictures, selection both ways, reordering by dragging and Delete.
#include "screens/design_list/design_list_ctrl.h"

#include "tests/lettering/lettering_element.h"
#include "tests/lettering/test_font.h"
#include "tests/support/design_builder.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tessel;
using tessel::test::MakeLine;

namespace {

// The second measure grows with the index, so the designs of one set differ in shape.
std::vector<std::unique_ptr<CEmbNode>> Lines(int count) {
    std::vector<std::unique_ptr<CEmbNode>> elements;
    for (int i = 0; i < count; ++i) elements.push_back(MakeLine(400, 100 * (i + 1), 4));
    return elements;
}

// The bounds are updated last, when both children are in and the second has its position.
std::unique_ptr<CEmbGroup> GroupOfTwo() {
    auto group = std::make_unique<CEmbGroup>();
    group->AddChild(MakeLine(400, 0, 4));
    auto second = MakeLine(0, 300, 3);
    second->SetPosition(200, 0);
    group->AddChild(std::move(second));
    group->UpdateBounds();
    return group;
}

// Ten pixels in from the top or bottom edge lies clearly in one half of the row. The point is in
// viewport coordinates, so mouse events using it must go to the viewport.
QPoint RowPoint(const CDesignListCtrl& list, int row, bool lowerHalf) {
    const QRect r = list.visualRect(list.model()->index(row, 0));
    return {r.center().x(), lowerHalf ? r.bottom() - 10 : r.top() + 10};
}

}  // namespace

// Drives the list without an editing screen: the tests change the designs directly, send mouse and
// key events, and watch the list's signals through spies. Nothing carries out the requested moves
// or deletions, so rows and designs stay as they were after a signal.
class DesignListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CDesignListCtrl> list;
    // Owns the designs; the rows hold plain pointers to them, so the designs have to outlive their
    // use by the list.
    std::vector<std::unique_ptr<CEmbNode>> elements;
    // Any QObject will do as receiver here, as the tests only need the list to have one.
    QObject screen;

    // The rebuild follows the assignment at once, because assigning destroys the former designs
    // and rows would still point at them.
    void Show(std::vector<std::unique_ptr<CEmbNode>> designs) {
        elements = std::move(designs);
        list->Rebuild(elements);
    }

private slots:
    // Test mode sends standard paths to a separate location, away from the user's own settings and
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        list = std::make_unique<CDesignListCtrl>();
        list->resize(320, 720);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        list->SetReceiver(&screen);
    }

    // The list is destroyed here, before the next test replaces the designs its rows point to.
    void cleanup() { list.reset(); }

    void rowTextsFollowSewingOrderScaleAngleAndGroup() {
        Show({});
        QCOMPARE(list->RowCount(), 0);

        auto designs = Lines(3);
        designs[2]->SetScale(105);
        designs[2]->SetAngle(30);
        designs.push_back(GroupOfTwo());
        Show(std::move(designs));

        QCOMPARE(list->RowCount(), 4);
        const ListRow& third = *list->Row(2);
        QCOMPARE(third.element, elements[2].get());
        // Designs are numbered from 1, so row 2 reads 3.
        QCOMPARE(third.lines[0], QString("Design : 3"));
        QCOMPARE(third.lines[1], QString("Size : 105"));
        QCOMPARE(third.lines[2], QString("Angle : 30"));
        QVERIFY(third.lines[3].isEmpty());
        QCOMPARE(list->Row(3)->lines[3], QString("(Group)"));

        // Changing a design does not notify the list; RefreshRows reads the texts again without a
        // rebuild.
        elements[0]->SetAngle(90);
        list->RefreshRows();
        QCOMPARE(list->Row(0)->lines[2], QString("Angle : 90"));
    }

    void thumbnailsShowBlocksUnturnedGroupsAsTheyLieAndLightColoursOnGrey() {
        auto designs = Lines(2);
        auto turnedBlock = MakeLine(400, 100, 4);
        turnedBlock->SetAngle(60);
        designs.push_back(std::move(turnedBlock));
        designs.push_back(GroupOfTwo());
        auto turnedGroup = GroupOfTwo();
        turnedGroup->Rotate(60);
        designs.push_back(std::move(turnedGroup));
        auto white = MakeLine(400, 100, 4);
        // Standard colour 2 is the light one that needs the grey background.
        white->layers[0].standardIndex = 2;
        designs.push_back(std::move(white));
        Show(std::move(designs));

        QVERIFY(!list->Row(0)->thumbnail.isNull());
        QCOMPARE(list->Row(0)->thumbWidth, list->Row(0)->thumbnail.width());
        // Row 2 is the line of row 0 turned by 60 degrees; equal pictures show that a block's
        // angle is left out.
        QCOMPARE(list->Row(2)->thumbnail, list->Row(0)->thumbnail);
        // A group is drawn as it lies, so turning the same group changes its picture.
        QVERIFY(list->Row(4)->thumbnail != list->Row(3)->thumbnail);
        // The corner pixel lies outside the stitches and shows the background alone.
        QCOMPARE(list->Row(0)->thumbnail.pixelColor(0, 0), QColor(255, 255, 255));
        QCOMPARE(list->Row(5)->thumbnail.pixelColor(0, 0), QColor(180, 180, 180));
    }

    void aLetteringOnAnArcShowsStraight() {
        namespace font = tessel::test::font;
        std::vector<std::unique_ptr<CEmbNode>> designs;
        designs.push_back(tessel::test::MakeGenerated({font::L(), font::I(), font::L()}));
        auto bent = tessel::test::MakeGenerated({font::L(), font::I(), font::L()});
        // These parameters bend the lettering into an arc, which the next check confirms;
        // otherwise both rows would be straight and prove nothing.
        bent->SetLayoutParams(5, 0);
        QVERIFY(bent->IsArcLayout());
        designs.push_back(std::move(bent));
        Show(std::move(designs));
        // A white image of the same size rules out that the two pictures match only because both
        // are blank.
        QImage blank = list->Row(0)->thumbnail;
        blank.fill(Qt::white);
        QVERIFY(list->Row(0)->thumbnail != blank);
        QCOMPARE(list->Row(1)->thumbnail, list->Row(0)->thumbnail);
        // Drawing the lettering straight must not change the layout of the design itself.
        QVERIFY(elements[1]->IsArcLayout());
    }

    void selectionIsMirroredBothWays() {
        auto designs = Lines(4);
        // The flags are set before the rebuild, which has to take them over into the row
        // selection.
        designs[1]->selected = 1;
        designs[3]->selected = 1;
        Show(std::move(designs));
        QCOMPARE(list->SelectedRows(), (std::vector<int>{1, 3}));

        elements[1]->selected = 0;
        list->RefreshRows();
        QCOMPARE(list->SelectedRows(), std::vector<int>{3});

        QSignalSpy select(list.get(), &CDesignListCtrl::selectElements);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(*list, 2, false));
        // This point lies below the four rows, so the click clears the selection and reports an
        // empty list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(100, 700));
        QCOMPARE(select.count(), 2);
        QCOMPARE(select[0][0].value<std::vector<int>>(), std::vector<int>{2});
        QVERIFY(select[1][0].value<std::vector<int>>().empty());

        // Without a receiver a click sends nothing, so the count stays at 2.
        list->SetReceiver(nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(*list, 1, false));
        QCOMPARE(select.count(), 2);
    }

    void dropTargetFollowsTheHalfOfTheRowUnderThePointer_data() {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("overRow");
        QTest::addColumn<bool>("lowerHalf");
        // The target is the position to insert before, from 0 to the row count; -1 means that no
        // drop is possible. The lower half of row 3 gives 4 and its upper half gives 3.
        QTest::addColumn<int>("target");
        QTest::newRow("down, lower half") << 0 << 3 << true << 4;
        QTest::newRow("down, upper half") << 0 << 3 << false << 3;
        QTest::newRow("up, upper half") << 4 << 1 << false << 1;
        QTest::newRow("up, lower half") << 4 << 1 << true << 2;
        QTest::newRow("onto itself") << 2 << 2 << true << -1;
        QTest::newRow("below the rows") << 1 << -1 << false << 5;
        // The last row is already at the end, so dropping it below the rows would move nothing.
        QTest::newRow("below, from the last row") << 4 << -1 << false << -1;
    }

    void dropTargetFollowsTheHalfOfTheRowUnderThePointer() {
        QFETCH(int, selectedRow);
        QFETCH(int, overRow);
        QFETCH(bool, lowerHalf);
        QFETCH(int, target);
        Show(Lines(5));
        list->SetRowSelected(selectedRow, true);
        // An overRow of -1 stands for the free space under the five rows.
        const QPoint at = overRow >= 0 ? RowPoint(*list, overRow, lowerHalf) : QPoint(100, 690);
        QCOMPARE(list->DropTarget(at).value_or(-1), target);
    }

    void draggingARowMovesTheSelectionAndARightClickCancels() {
        Show(Lines(5));
        QSignalSpy select(list.get(), &CDesignListCtrl::selectElements);
        QSignalSpy move(list.get(), &CDesignListCtrl::moveSelectionBefore);
        QWidget* viewport = list->viewport();

        QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(*list, 0, false));
        QTest::mouseMove(viewport, RowPoint(*list, 1, false));
        // The drag is built up by a press, a move onto the next row and a move to the target, as a
        // real pointer would do it.
        QTest::mouseMove(viewport, RowPoint(*list, 3, true));
        QVERIFY(list->IsDragging());
        // Only the press selects; dragging across other rows must not extend or change the
        // selection.
        QCOMPARE(select.count(), 1);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowPoint(*list, 3, true));
        QVERIFY(!list->IsDragging());
        QCOMPARE(move.count(), 1);
        // The lower half of row 3 means inserting before position 4.
        QCOMPARE(move[0][0].toInt(), 4);

        QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(*list, 0, false));
        QTest::mouseMove(viewport, RowPoint(*list, 1, false));
        QTest::mouseMove(viewport, RowPoint(*list, 3, true));
        QVERIFY(list->IsDragging());
        // The right button ends the drag while the left is still down, so the later left release
        // must not send a move.
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, RowPoint(*list, 3, true));
        QVERIFY(!list->IsDragging());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowPoint(*list, 3, true));
        QCOMPARE(move.count(), 1);
    }

    void holdingThePointerOnTheBottomEdgeScrollsWhileDragging() {
        // At this height eight rows do not fit, so there is something to scroll.
        list->resize(320, 300);
        Show(Lines(8));
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(*list, 0, false));
        QTest::mouseMove(viewport, RowPoint(*list, 1, false));
        QTest::mouseMove(viewport, QPoint(100, viewport->height() - 5));
        QVERIFY(list->IsDragging());
        // The pointer rests while the list scrolls by itself, so the check is repeated with events
        // being processed until it holds or times out.
        QTRY_VERIFY(list->verticalScrollBar()->value() > 0);
        // Ends the drag, so the list is not left scrolling when the test finishes.
        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(100, viewport->height() - 5));
        QVERIFY(!list->IsDragging());
    }

    void movingThroughTheRowsWithTheKeysSelectsOnTheScreen() {
        Show(Lines(3));
        QSignalSpy select(list.get(), &CDesignListCtrl::selectElements);
        list->setFocus();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPoint(*list, 0, false));
        QTest::keyClick(list.get(), Qt::Key_Down);
        // The click sent the first signal and the Down key the second.
        QCOMPARE(select.count(), 2);
        QCOMPARE(select[1][0].value<std::vector<int>>(), std::vector<int>{1});
        QTest::keyClick(list.get(), Qt::Key_End);
        QCOMPARE(select.last()[0].value<std::vector<int>>(), std::vector<int>{2});
        // A second End finds the last row already selected and must stay silent, since nothing
        // changes.
        const qsizetype count = select.count();
        QTest::keyClick(list.get(), Qt::Key_End);
        QCOMPARE(select.count(), count);
    }

    void deleteKeyAsksTheScreenOnlyWithASelection() {
        Show(Lines(3));
        QSignalSpy remove(list.get(), &CDesignListCtrl::deleteSelected);
        list->setFocus();
        QTest::keyClick(list.get(), Qt::Key_Delete);
        // With no row selected the key is ignored even though a receiver is set.
        QCOMPARE(remove.count(), 0);
        list->SetRowSelected(1, true);
        QTest::keyClick(list.get(), Qt::Key_Delete);
        QCOMPARE(remove.count(), 1);
        // The row is still selected, so the missing receiver alone has to keep the signal back.
        list->SetReceiver(nullptr);
        QTest::keyClick(list.get(), Qt::Key_Delete);
        QCOMPARE(remove.count(), 1);
    }
};

// QTEST_MAIN supplies a main with an application object, which the widgets need.
QTEST_MAIN(DesignListTest)
#include "design_list_test.moc"
