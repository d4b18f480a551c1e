// The editing screen driven through its commands, keys, mouse and dropped files, checked in the
// document, its undo history and the picture.
#include "tests/editing/edit_screen_fixture.h"

#include "document/string_ids.h"
#include "files/emb_file.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

namespace tessel::test {

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without the ending. A test makes its own
// EditScreen, so nothing on the screen carries over to the next. Designs are added before Show
// where their starting state matters, because the undo history then begins with a record that
// holds them; that record is the first one in the step counts below. QVERIFY and QCOMPARE return
// from the function they stand in when they fail.
class EditScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt then gives test locations for the standard folders, which keeps the tests out of the
    // user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rotateBoxKeepsAnglesInATurn_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("angle");
        // The result is the remainder in 0 to 359: -30 + 360 = 330, 725 - 2 x 360 = 5, -500 + 2 x
        // 360 = 220 and 100000 - 277 x 360 = 280. A full turn gives 0, not 360.
        QTest::newRow("negative") << -30 << 330;
        QTest::newRow("beyond two turns") << 725 << 5;
        QTest::newRow("full turn") << 360 << 0;
        QTest::newRow("below the spin range") << -500 << 220;
        QTest::newRow("many turns") << 100000 << 280;
    }
    void rotateBoxKeepsAnglesInATurn() {
        QFETCH(int, typed);
        QFETCH(int, angle);
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100), true);
        s.Show({900, 900, 900, 900});
        s.TypeIntoBox(ID_EDIT_ROTATE, QString::number(typed));
        QCOMPARE(s.doc->Patterns()[0]->angle, angle);
        // The box is written back with the reduced angle, so typing 725 leaves 5 in it.
        QCOMPARE(s.BoxText(ID_EDIT_ROTATE), QString::number(angle));
        // 360 comes out as the angle the design already has, and such an entry must not mark the
        // document as changed.
        QCOMPARE(s.doc->IsModified(), angle != 0);
    }

    void rotationsInARowUndoInOneStep() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100), true);
        s.Show({900, 900, 900, 900});
        // Three entries, but a rotation that follows a rotation is merged with it: the count of 2
        // is the starting record and one rotation that ends at 30.
        for (const int typed : {10, 20, 30}) s.TypeIntoBox(ID_EDIT_ROTATE, QString::number(typed));
        QCOMPARE(s.Steps().records.size(), std::size_t(2));
        s.view->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(s.doc->Patterns()[0]->angle, 0);
        // The history now stands at the starting record, so the command has to be disabled.
        QVERIFY(!s.view->OnUpdateCommand(ID_EDIT_UNDO)->enabled);
    }

    void resizeBoxKeepsTheScaleRange_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("scale");
        // Scales are held between 90 and 110 per cent: 85 and 50 come up to 90, 130 comes down to
        // 110, and 95 stays.
        QTest::newRow("below") << 85 << 90;
        QTest::newRow("above") << 130 << 110;
        QTest::newRow("below the spin range") << 50 << 90;
        QTest::newRow("inside") << 95 << 95;
    }
    void resizeBoxKeepsTheScaleRange() {
        QFETCH(int, typed);
        QFETCH(int, scale);
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100), true);
        s.Show({900, 900, 900, 900});
        s.TypeIntoBox(ID_EDIT_RESIZE, QString::number(typed));
        QCOMPARE(s.doc->Patterns()[0]->scale, scale);
        // The box has to show the scale in force and not the number typed, or it would disagree
        // with the design.
        QCOMPARE(s.BoxText(ID_EDIT_RESIZE), QString::number(scale));
    }

    // A long design near the area's edge cannot turn upright: both selected designs stay as
    // they were and the box shows the old angle again.
    void rotationPastTheEdgeIsTakenBackWhole() {
        EditScreen s;
        s.Add(MakeRectAt(0, 300, 400, 50), true);
        s.Add(MakeRectAt(0, -300, 100, 50), true);
        s.Show({500, 500, 500, 500});
        // Turned upright, the first design would reach 300 + 400 = 700 from the centre, past the
        // area's 500. The second would reach 300 + 100 = 400 and fit on its own, so its angle of 0
        // shows that one design that fails holds back the whole selection.
        s.TypeIntoBox(ID_EDIT_ROTATE, QStringLiteral("90"));
        QCOMPARE(s.doc->Patterns()[0]->angle, 0);
        QCOMPARE(s.doc->Patterns()[1]->angle, 0);
        QCOMPARE(s.Steps().records.size(), std::size_t(1));
        // Two designs selected: the boxes hold no value.
        QCOMPARE(s.BoxText(ID_EDIT_ROTATE), QString());
    }

    void cornerRefusesCopiesBeyondThePatternLimit() {
        EditScreen s;
        // Cornering makes four of one design, so 34 would become 136. The refusal is for the whole
        // selection: the screen does not make copies up to the limit and then stop.
        for (int i = 0; i < 34; ++i) s.Add(MakeSquareAt(200, 200, 20), true);
        s.Show({900, 900, 900, 900});
        s.view->OnCommand(ID_ARRANGE_CORNER);
        QCOMPARE(s.doc->Patterns().size(), std::size_t(34));
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        QCOMPARE(s.prompt.shown[0].textId, 10511);
        QCOMPARE(s.prompt.shown[0].captionId, 10501);
        QVERIFY(!s.doc->IsModified());
    }

    void copyPasteAndMirrorTakeOneStepEach() {
        EditScreen s;
        s.Add(MakeSquareAt(300, 200, 50), true);
        s.Show({900, 900, 900, 900});
        // The paste puts the copy at the end of the list, and the two commands that follow act on
        // it there as design 1.
        s.view->OnCommand(ID_EDIT_COPYPASTE);
        s.view->OnCommand(ID_MIRROR_VERTICAL);
        s.view->OnCommand(ID_ARRANGE_CENTER);
        QCOMPARE(s.doc->Patterns().size(), std::size_t(2));
        QCOMPARE(s.doc->Patterns()[1]->mirrorV, 1);
        QCOMPARE(s.doc->Patterns()[1]->GetPositionPoint(), (POINT{0, 0}));
        std::vector<int> kinds;
        for (const auto& r : s.Steps().records) kinds.push_back(r->kind);
        QCOMPARE(kinds, (std::vector<int>{0, 106, 104, 115}));
        // Two steps back take away the centring and then the mirror. The paste is the record below
        // them, so the copy stays, unmirrored and back at 300, 200.
        s.view->OnCommand(ID_EDIT_UNDO);
        s.view->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(s.doc->Patterns().size(), std::size_t(2));
        QCOMPARE(s.doc->Patterns()[1]->mirrorV, 0);
        QCOMPARE(s.doc->Patterns()[1]->GetPositionPoint(), (POINT{300, 200}));
    }

    void refusedDesignsAddNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("half");
        QTest::addColumn<int>("message");
        // Every design-with-picture file this system writes is one of its stippling designs.
        QTest::newRow("stippling design") << "stipple.qsi" << 100 << 10525;
        // The first design reaches 100 and would fit the area of 500, so its refusal rests on its
        // kind of file; this one reaches 600 and is refused for its size.
        QTest::newRow("larger than the area") << "large.qst" << 600 << 10534;
    }
    void refusedDesignsAddNothing() {
        QFETCH(QString, name);
        QFETCH(int, half);
        QFETCH(int, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // WriteDesign passes on nothing but the path and the design, so the ending of the name is
        // what makes the two rows different kinds of file.
        QVERIFY(WriteDesign(path, *MakeSquareAt(0, 0, half)));
        EditScreen s;
        s.Show({500, 500, 500, 500});
        QVERIFY(!s.view->InsertChosenDesign(path.toStdString(), 0, 1));
        QVERIFY(s.doc->Patterns().empty());
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        QCOMPARE(s.prompt.shown[0].textId, message);
        // A refusal takes no snapshot, or Undo would offer a step that changes nothing.
        QCOMPARE(s.Steps().records.size(), std::size_t(1));
    }

    void droppedFilesSkipTheUnreadableAndTakeOneStep() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.qst"), broken = dir.filePath("broken.qst"),
                      second = dir.filePath("second.QST");
        QVERIFY(WriteDesign(first, *MakeSquareAt(0, 0, 100)));
        // The name ends in capitals to show that the case of the ending does not matter.
        QVERIFY(WriteDesign(second, *MakeSquareAt(0, 0, 50)));
        QFile junk(broken);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a design at all");
        // Closing writes the bytes out before the drop reads the file.
        junk.close();

        EditScreen s;
        s.Show({900, 900, 900, 900});
        QMimeData data;
        // Four addresses go in and two designs come out. The broken file is reported; the web
        // address is no local file and adds neither a design nor a message of its own.
        data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(broken),
                      QUrl::fromLocalFile(second), QUrl("https://example.invalid/x.qst")});
        // As a file manager's drag arrives: it enters the window, then drops there.
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        // sendEvent delivers directly and returns when the event has been handled, so the results
        // can be checked without running the event loop.
        QCoreApplication::sendEvent(s.Window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(s.Window(), &drop);

        QCOMPARE(s.doc->Patterns().size(), std::size_t(2));
        // Of the dropped designs, the last one alone ends up selected.
        QCOMPARE(s.doc->EmbCtrl().CountSelected(), 1);
        QVERIFY(s.doc->Patterns()[1]->selected);
        // Both designs share one record, so a single Undo would take the whole drop back.
        QCOMPARE(s.Steps().records.size(), std::size_t(2));
        QCOMPARE(s.Steps().records[1]->kind, 101);
        QVERIFY(s.doc->IsModified());
        // The file that gave nothing is named, with why.
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        QCOMPARE(s.prompt.shown[0].textId, 10515);
        const QString text = QString::fromStdString(s.prompt.shown[0].text);
        QVERIFY2(text.contains(QDir::toNativeSeparators(broken)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("not a design file")));
        QVERIFY(!text.contains(QStringLiteral("first.qst")));
    }

    // The button stays enabled for its menu; a click without a selected design says why nothing
    // opens.
    void colorsWithNothingSelectedSaysWhy() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        s.Show({900, 900, 900, 900});
        // ClickButton first refreshes the ribbon and checks that the button is enabled, so
        // reaching the message also shows that the command was not greyed out.
        s.ClickButton(ID_EDIT_COLORS);
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(s.prompt.shown[0].text).contains(QStringLiteral("No design is selected")));
        QCOMPARE(s.Steps().records.size(), std::size_t(1));
    }

    void aDesignThatGivesNothingSaysWhy_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a design") << QByteArray("not a design at all") << "not a design file";
        QTest::newRow("empty") << QByteArray("") << "empty";
        // QByteArray("") is empty but not null, while QByteArray() is null. The test uses the
        // difference to tell a file of no bytes from one that is not there.
        QTest::newRow("missing") << QByteArray() << "does not exist";
    }
    void aDesignThatGivesNothingSaysWhy() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chosen.qst"));
        if (!contents.isNull()) {
            // The file closes when this block ends, so its contents are on disk before the screen
            // opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        EditScreen s;
        s.Show({900, 900, 900, 900});
        QVERIFY(!s.view->InsertChosenDesign(path.toStdString(), 0, 1));
        QVERIFY(s.doc->Patterns().empty());
        QCOMPARE(s.Steps().records.size(), std::size_t(1));
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        const tagMessage& shown = s.prompt.shown[0];
        QCOMPARE(shown.textId, 10515);
        QCOMPARE(shown.captionId, 10502);
        const QString text = QString::fromStdString(shown.text);
        // The message is put together from a general sentence, the path in the platform's own form
        // and the reason for this row.
        QVERIFY2(text.startsWith(QStringLiteral("Failed to open the file.")), qPrintable(text));
        QVERIFY(text.contains(QDir::toNativeSeparators(path)));
        QVERIFY2(text.contains(reason), qPrintable(text));
    }

    // A design from another program's DST or EXP file, chosen in the browser or dropped, comes in
    // at its size in the standard colours of such files.
    void exchangeDesignsInsertAtTheirSize() {
        QTemporaryDir dir;
        const QString dst = dir.filePath("square.dst"), exp = dir.filePath("square.exp");
        const auto square = MakeSquareAt(0, 0, 150);
        // Bounds are brought up to date here because GetRect is the measure for the inserted
        // designs below.
        square->UpdateBounds();
        QVERIFY(WriteDesign(dst, *square));
        QVERIFY(WriteDesign(exp, *square));
        EditScreen s;
        s.Show({900, 900, 900, 900});
        // One file takes the browser's way in and the other the drop, and the loop below holds
        // both to the same size and colour.
        QVERIFY(s.view->InsertChosenDesign(dst.toStdString(), 0, 1));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(exp)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(s.Window(), &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(s.Window(), &drop);
        QCOMPARE(s.doc->Patterns().size(), std::size_t(2));
        const RECT expected = square->GetRect();
        for (const auto& pattern : s.doc->Patterns()) {
            const RECT r = pattern->GetRect();
            QCOMPARE(r.right - r.left, expected.right - expected.left);
            QCOMPARE(r.top - r.bottom, expected.top - expected.bottom);
            QCOMPARE(pattern->AsData()->layers[0].standardIndex, 12);
        }
        QVERIFY(s.prompt.shown.empty());
    }

    // Designs all in light threads would vanish on white: hoop and area turn grey.
    void lightDesignsGreyTheHoopAndTheArea() {
        QTemporaryDir dir;
        const QString path = dir.filePath("white.qst");
        auto white = MakeSquareAt(0, 0, 100);
        white->layers[0].standardIndex = 2;
        QVERIFY(WriteDesign(path, *white));
        EditScreen s;
        s.Show({700, 700, 700, 700});
        // The design reaches 100, so both points lie clear of it: 650 is inside the area of 700,
        // and 850 is outside the area but still on the hoop. What is read there is background.
        const QPoint areaPoint = s.At(650, 650), hoopPoint = s.At(850, 850);
        QCOMPARE(s.view->grab().toImage().pixelColor(areaPoint), QColor(255, 255, 255));
        QCOMPARE(s.view->grab().toImage().pixelColor(hoopPoint), QColor(200, 200, 200));

        QVERIFY(s.view->InsertChosenDesign(path.toStdString(), 0, 1));
        // ForwardingHost hands this hint to the screen's OnUpdate before the second picture is
        // taken.
        s.host.UpdateAllViews(CEmbEditView::kHintPatternsChanged);
        const QImage picture = s.view->grab().toImage();
        QCOMPARE(picture.pixelColor(areaPoint), QColor(180, 180, 180));
        QCOMPARE(picture.pixelColor(hoopPoint), QColor(180, 180, 180));
    }

    void heldArrowKeyMovesAndUndoesInOneStep() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100), true);
        s.Show({900, 900, 900, 900});
        // Twenty presses with one release stand for a key held down: 20 units of movement, but a
        // single record after the starting one.
        for (int i = 0; i < 20; ++i) QTest::keyPress(s.view.get(), Qt::Key_Right);
        QTest::keyRelease(s.view.get(), Qt::Key_Right);
        QCOMPARE(s.doc->Patterns()[0]->GetPositionPoint(), (POINT{20, 0}));
        QCOMPARE(s.Steps().records.size(), std::size_t(2));
        s.view->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(s.doc->Patterns()[0]->GetPositionPoint(), (POINT{0, 0}));
    }

    // Each arrow key moves the selection a unit its own way on the screen, up being up.
    void arrowKeysMoveTheSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<POINT>("step");
        QTest::newRow("Left") << int(Qt::Key_Left) << POINT{-1, 0};
        QTest::newRow("Right") << int(Qt::Key_Right) << POINT{1, 0};
        QTest::newRow("Up") << int(Qt::Key_Up) << POINT{0, 1};
        QTest::newRow("Down") << int(Qt::Key_Down) << POINT{0, -1};
    }
    void arrowKeysMoveTheSelection() {
        QFETCH(int, key);
        QFETCH(POINT, step);
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100), true);
        CEmbNode& other = s.Add(MakeSquareAt(300, 0, 100));
        s.Show({900, 900, 900, 900});
        // Three presses move by 3 units, so Up ends at y = 3: y grows upwards in the design
        // although it grows downwards in pixels.
        for (int i = 0; i < 3; ++i) QTest::keyPress(s.view.get(), Qt::Key(key));
        QTest::keyRelease(s.view.get(), Qt::Key(key));
        QCOMPARE(s.doc->Patterns()[0]->GetPositionPoint(), (POINT{3 * step.x, 3 * step.y}));
        QCOMPARE(other.GetPositionPoint(), (POINT{300, 0}));
        QCOMPARE(s.Steps().records.size(), std::size_t(2));
    }

    // Delete takes the selected designs, Delete All every design, each one undo step; in the
    // sewing order neither the key nor the button deletes anything.
    void deletingDesigns_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ordering");
        QTest::addColumn<int>("left");
        QTest::newRow("Delete key") << "key" << false << 1;
        QTest::newRow("Delete button") << "button" << false << 1;
        QTest::newRow("Delete All from the button's menu") << "all" << false << 0;
        QTest::newRow("Delete key in the sewing order") << "key" << true << 2;
        QTest::newRow("Delete button in the sewing order") << "button" << true << 2;
    }
    void deletingDesigns() {
        QFETCH(QString, how);
        QFETCH(bool, ordering);
        QFETCH(int, left);
        EditScreen s;
        s.Add(MakeSquareAt(-300, 0, 100), true);
        CEmbNode& kept = s.Add(MakeSquareAt(300, 0, 100));
        s.Show({900, 900, 900, 900});
        if (ordering) {
            s.ClickButton(ID_ARRANGE_SEWINGORDER);
            QVERIFY(s.view->State().sewingOrderMode);
            // Selected by hand, so that a Delete that does nothing in this mode cannot be put down
            // to an empty selection.
            s.doc->Patterns()[0]->selected = 1;
        }
        // Counted after the mode is entered, so the comparison at the end covers the deletion
        // alone.
        const std::size_t steps = s.Steps().records.size();
        if (how == QStringLiteral("key")) {
            QTest::keyClick(s.view.get(), Qt::Key_Delete);
        } else if (ordering) {
            // ClickButton insists on an enabled button, so this case checks the disabled action
            // itself and then sends the command straight to the screen, which has to refuse it as
            // well.
            s.ribbon.UpdateCommands([&s](int id) {
                return s.view->OnUpdateCommand(id).value_or(tagCommandState{});
            });
            QVERIFY(!s.ribbon.ActionsOf(ID_DELETE_ONE).front()->isEnabled());
            s.view->OnCommand(ID_DELETE_ONE);
        } else if (how == QStringLiteral("button")) {
            s.ClickButton(ID_DELETE_ONE);
        } else {
            // Action states are as of the last UpdateCommands, so they are refreshed before the
            // enabled state is read.
            s.ribbon.UpdateCommands([&s](int id) {
                return s.view->OnUpdateCommand(id).value_or(tagCommandState{});
            });
            QAction* deleteAll = s.ribbon.ActionsOf(ID_DELETE_ALL).front();
            QVERIFY(deleteAll->isEnabled());
            deleteAll->trigger();
        }
        QCOMPARE(int(s.doc->Patterns().size()), left);
        // Comparing addresses shows that the design left over is the unselected one itself.
        if (left == 1) QCOMPARE(s.doc->Patterns()[0].get(), &kept);
        const bool deleted = left < 2;
        // Deleting one design or all of them adds one record; in the sewing order the count and
        // the modified mark stay put.
        QCOMPARE(s.Steps().records.size(), steps + (deleted ? 1 : 0));
        if (deleted) QCOMPARE(s.Steps().records.back()->kind, 107);
        QCOMPARE(s.doc->IsModified(), deleted);
    }

    void aClickOnAnOverlapPicksTheSelectedDesign() {
        EditScreen s;
        CEmbNode& lower = s.Add(MakeSquareAt(0, 0, 200), true);
        s.Add(MakeSquareAt(150, 0, 200));
        s.Show({900, 900, 900, 900});
        // The first design covers x from -200 to 200 and the second from -50 to 350, so x = 100
        // lies on both and x = 300 on the second alone. The one already selected wins, although
        // the other was added later.
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(100, 0));
        QCOMPARE(s.doc->EmbCtrl().currentElement, &lower);
        QCOMPARE(s.doc->EmbCtrl().CountSelected(), 1);
        // On the upper design alone the click takes it.
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(300, 0));
        QCOMPARE(s.doc->EmbCtrl().currentElement, s.doc->Patterns()[1].get());
        QVERIFY(!lower.selected);
    }

    void ctrlClickOnTheCurrentDesignDeselectsIt() {
        EditScreen s;
        CEmbNode& left = s.Add(MakeSquareAt(-300, 0, 100));
        CEmbNode& right = s.Add(MakeSquareAt(300, 0, 100));
        s.Show({900, 900, 900, 900});
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(-300, 0));
        QTest::mouseClick(s.Window(), Qt::LeftButton, Qt::ControlModifier, s.At(300, 0));
        QCOMPARE(s.doc->EmbCtrl().CountSelected(), 2);
        QCOMPARE(s.doc->EmbCtrl().currentElement, &right);
        // Pressed without a release, so that the drag begun by the press can be looked at while it
        // lasts.
        QTest::mousePress(s.Window(), Qt::LeftButton, Qt::ControlModifier, s.At(300, 0));
        QVERIFY(!right.selected);
        QVERIFY(left.selected);
        QCOMPARE(s.doc->EmbCtrl().currentElement, nullptr);
        // The others stay selected, so the press moves them.
        QCOMPARE(s.view->Pointer().DragMode(), std::int32_t(CEditPointer::kDragMove));
        QTest::mouseRelease(s.Window(), Qt::LeftButton, Qt::ControlModifier, s.At(300, 0));
    }

    void aBandSelectsWhatItTouchesAndAZeroBandNothing() {
        EditScreen s;
        s.Add(MakeSquareAt(-300, 0, 100));
        s.Add(MakeSquareAt(300, 0, 100));
        s.Show({900, 900, 900, 900});
        // A click on empty ground is a band of no size.
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(0, 500));
        QVERIFY(!s.doc->EmbCtrl().HasSelection());
        QTest::mousePress(s.Window(), Qt::LeftButton, {}, s.At(-500, 500));
        // The band reaches from -500 to -250 across and from 500 down to -50, and the first design
        // covers -400 to -200 by -100 to 100. It is caught in part, and that is enough.
        QTest::mouseMove(s.Window(), s.At(-250, -50));
        QTest::mouseRelease(s.Window(), Qt::LeftButton, {}, s.At(-250, -50));
        QVERIFY(s.doc->Patterns()[0]->selected);
        QVERIFY(!s.doc->Patterns()[1]->selected);
        QCOMPARE(s.view->Pointer().BandRect(), RECT{});
    }

    // The designs follow the pointer but wait at the area's edge, and the drag is one step.
    void draggingStopsAtTheAreaEdge() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        s.Show({500, 500, 500, 500});
        QTest::mousePress(s.Window(), Qt::LeftButton, {}, s.At(0, 0));
        QTest::mouseMove(s.Window(), s.At(200, 0));
        // At x = 800 the square's right side would be at 900. It is held at 500, which puts the
        // centre at 400, short of the pointer.
        QTest::mouseMove(s.Window(), s.At(800, 0));
        QTest::mouseRelease(s.Window(), Qt::LeftButton, {}, s.At(800, 0));
        const RECT r = s.doc->Patterns()[0]->GetRect();
        QCOMPARE(r.right, 500);
        QCOMPARE(s.Steps().records.size(), std::size_t(2));
        QCOMPARE(s.Steps().records[1]->kind, 102);
        QVERIFY(s.doc->IsModified());
    }

    void cornerHandleScaleStopsAt110() {
        EditScreen s;
        CEmbNode& design = s.Add(MakeSquareAt(0, 0, 200));
        s.Show({900, 900, 900, 900});
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(0, 0));
        // The click has selected the design, and the next press aims at a corner of its frame,
        // which lies 10 units outside the design's own 200.
        const RECT frame = s.view->LogicalToDeviceRect({-210, 210, 210, -210});
        const QPoint corner(frame.right, frame.bottom);
        QTest::mousePress(s.Window(), Qt::LeftButton, {}, corner);
        QCOMPARE(s.view->Pointer().DragMode(), std::int32_t(CEditPointer::kDragScale));
        // The target is centre + 1.2 x (corner - centre), so the pointer is 120 % as far out as
        // the corner, and the scale stops at 110. The next move goes to 130 % in the same way.
        QTest::mouseMove(s.Window(), corner * 12 / 10 + s.At(0, 0) * -2 / 10);
        QCOMPARE(design.scale, 110);
        QTest::mouseMove(s.Window(), corner * 13 / 10 + s.At(0, 0) * -3 / 10);
        QCOMPARE(design.scale, 110);
        QCOMPARE(s.Window()->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseRelease(s.Window(), Qt::LeftButton, {}, corner);
        QCOMPARE(s.Steps().records.back()->kind, 105);
    }

    // Clockwise on the screen raises the angle. The turn is a change to save and one undo step of
    // its own, so that undoing it leaves the edits before it alone.
    void aRightButtonQuarterTurnFrom350() {
        EditScreen s;
        CEmbNode& design = s.Add(MakeSquareAt(0, 0, 200));
        design.SetAngle(350);
        design.UpdateBounds();
        s.Show({900, 900, 900, 900});
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(0, 0));
        const QPoint centre = s.At(0, 0);
        // The pointer starts to the right of the centre and ends below it, as pixel y grows
        // downwards: a quarter turn clockwise, so 350 + 90 = 440 comes round to 80. The last 45
        // degrees are given by the point of release alone.
        QTest::mousePress(s.Window(), Qt::RightButton, {}, centre + QPoint(40, 0));
        QTest::mouseMove(s.Window(), centre + QPoint(30, 30));
        QTest::mouseRelease(s.Window(), Qt::RightButton, {}, centre + QPoint(0, 40));
        QCOMPARE(design.angle, 80);
        QCOMPARE(s.Steps().records.size(), std::size_t(2));
        QCOMPARE(s.Steps().records[1]->kind, 103);
        QVERIFY(s.doc->IsModified());
        s.view->OnCommand(ID_EDIT_UNDO);
        // Undo puts fresh copies into the document, so the pattern is fetched again; the reference
        // taken at the start no longer refers to one of its patterns.
        QCOMPARE(s.doc->Patterns()[0]->angle, 350);
    }

    void pressingAnAreaHandleTakesASnapshot() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        s.Show({700, 700, 700, 700});
        QVERIFY(s.view->State().areaResizable);
        const RECT area = s.view->Pointer().AreaTracker().rect;
        // The tracker's rectangle is in window pixels, and the handle sits just outside it, 4
        // pixels past the middle of the right side.
        const QPoint handle(area.right + 4, (area.top + area.bottom) / 2);
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, handle);
        // Pressing and releasing without a move already counts as a change with its own record,
        // while the area stays the same.
        QCOMPARE(s.Steps().records.back()->kind, 114);
        QVERIFY(s.doc->IsModified());
        // areaRect holds reaches from the hoop centre, so all four sides are positive, unlike a
        // rectangle of coordinates.
        QCOMPARE(s.view->State().areaRect, (RECT{700, 700, 700, 700}));
        // Dragged outward the area grows on both sides, in whole millimetres.
        QTest::mousePress(s.Window(), Qt::LeftButton, {}, handle);
        QTest::mouseMove(s.Window(), handle + QPoint(40, 0));
        QTest::mouseRelease(s.Window(), Qt::LeftButton, {}, handle + QPoint(40, 0));
        const RECT grown = s.view->State().areaRect;
        QVERIFY(grown.right > 700);
        // One side was dragged, and the opposite side follows to keep the area centred on the
        // hoop.
        QCOMPARE(grown.left, grown.right);
        QCOMPARE(grown.right % 10, 0);
        QCOMPARE(s.doc->EditArea().right, grown.right);
        QVERIFY(!s.host.panes.empty());
    }

    // The area's drag given up by Escape or the right button leaves the area, the readout, the
    // undo history and the modified mark as they were.
    void anAreaDragIsGivenUp_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("right button") << false;
    }
    void anAreaDragIsGivenUp() {
        QFETCH(bool, byEscape);
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        s.Show({700, 700, 700, 700});
        // Fills the pane so that there is a text to compare with once the drag is given up.
        s.doc->UpdateStatusReadout();
        const std::string readout = s.host.panes[kPaneSingleUnitSize];
        const RECT area = s.view->Pointer().AreaTracker().rect;
        const std::size_t steps = s.Steps().records.size();
        const QPoint handle(area.right + 4, (area.top + area.bottom) / 2);
        const QPoint out = handle + QPoint(40, 0);
        QTest::mousePress(s.Window(), Qt::LeftButton, {}, handle);
        QTest::mouseMove(s.Window(), out);
        // Makes sure the drag had an effect; otherwise finding the old text afterwards would show
        // nothing.
        QVERIFY(s.host.panes[kPaneSingleUnitSize] != readout);
        if (byEscape)
            QTest::keyClick(s.view.get(), Qt::Key_Escape);
        else
            QTest::mousePress(s.Window(), Qt::RightButton, {}, out);
        QCOMPARE(s.host.panes[kPaneSingleUnitSize], readout);
        // The left button is still down, so these events belong to a drag that has ended. They
        // must neither move the area nor take the snapshot that a completed press on a handle
        // takes.
        QTest::mouseMove(s.Window(), out + QPoint(20, 0));
        QTest::mouseRelease(s.Window(), Qt::LeftButton, {}, out + QPoint(20, 0));
        if (!byEscape) QTest::mouseRelease(s.Window(), Qt::RightButton, {}, out + QPoint(20, 0));
        QCOMPARE(s.view->Pointer().AreaTracker().rect, area);
        QCOMPARE(s.view->State().areaRect, (RECT{700, 700, 700, 700}));
        QCOMPARE(s.doc->EditArea(), (EditingArea{700, 700, 700, 700}));
        QCOMPARE(s.host.panes[kPaneSingleUnitSize], readout);
        QCOMPARE(s.Steps().records.size(), steps);
        QVERIFY(!s.doc->IsModified());
        // The right button also turns designs, and the press that gives up the drag must not start
        // a turn.
        QCOMPARE(s.doc->Patterns()[0]->angle, 0);
    }

    // Zoomed out, an area 70 mm wide is narrower than 29 pixels: its top and bottom sides carry no
    // handle, its taller sides do.
    void sideHandlesOnlyOnSidesLongerThan28Pixels() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        // 350 + 350 tenths are 70 mm across and 1000 + 1000 are 200 mm down, so at one zoom the
        // two lengths can fall on either side of the limit.
        s.Show({350, 1000, 350, 1000});
        while (s.view->OnUpdateCommand(ID_ZOOM_OUT)->enabled) s.view->OnCommand(ID_ZOOM_OUT);
        const QImage picture = s.Window()->grab().toImage();
        const RECT area = s.view->Pointer().AreaTracker().rect;
        // Confirms that the zoom reached gives the case wanted before the handles are looked at.
        QVERIFY2(area.right - area.left <= 28 && area.bottom - area.top > 28,
                 qPrintable(QStringLiteral("%1 x %2").arg(area.right - area.left).arg(area.bottom - area.top)));
        const int midX = (area.left + area.right) / 2, midY = (area.top + area.bottom) / 2;
        const QPoint top(midX, area.top - 4), right(area.right + 4, midY);
        const QPoint topLeft(area.left - 4, area.top - 4);
        // Hit test and picture have to agree, or the user would see a handle that does not respond
        // or miss one that does. The corner keeps its handle although the top side has none.
        QCOMPARE(s.view->Pointer().AreaTracker().HitTest(top), int(CRectTracker::kNoHit));
        QCOMPARE(s.view->Pointer().AreaTracker().HitTest(right), int(CRectTracker::kRight));
        QCOMPARE(s.view->Pointer().AreaTracker().HitTest(topLeft), int(CRectTracker::kTopLeft));
        QVERIFY(picture.pixelColor(top) != QColor(Qt::black));
        QCOMPARE(picture.pixelColor(right), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(topLeft), QColor(Qt::black));
    }

    // The designs, which stay where they are, must fit an area centred on the hoop: 52.3 mm to
    // the left makes 106 mm the narrowest width the dialog takes.
    void editingSizeDialogStartsFromTheDesigns() {
        EditScreen s;
        s.Add(MakeRectAt(-423, 0, 100, 100));
        s.Add(MakeRectAt(300, 0, 100, 100));
        s.Show({700, 700, 700, 700});
        // The step is queued before the command because the dialog runs inside OnCommand.
        s.prompt.dialogSteps.push_back([](CSetRangeDlg& dialog, CUserPrompt& prompt) {
            dialog.OnInitDialog();
            testing::Retype(dialog.widthEdit, u"105");
            // 105 / 2 = 52.5 mm would still cover 52.3, but the reach counts in whole millimetres,
            // so 53 x 2 = 106 is the least. Should 105 be taken, the step ends here and the checks
            // below fail.
            if (dialog.OnOK(prompt)) return true;
            testing::Retype(dialog.widthEdit, u"106");
            testing::Retype(dialog.heightEdit, u"110");
            return dialog.OnOK(prompt);
        });
        s.view->OnCommand(ID_SETUP_RANGE);
        // 105 mm was refused with the dialog's own message, 106 x 110 taken.
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        // Half of 106 mm and half of 110 mm, in tenths.
        QCOMPARE(s.view->State().areaRect, (RECT{530, 550, 530, 550}));
        QCOMPARE(s.doc->EditArea(), (EditingArea{530, 550, 530, 550}));
        QCOMPARE(s.Steps().records.back()->kind, 114);
        QVERIFY(s.doc->IsModified());
        s.view->OnCommand(ID_EDIT_UNDO);
        QCOMPARE(s.view->State().areaRect, (RECT{700, 700, 700, 700}));
    }

    void ctrlWheelZoomsExceptDuringADrag() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        s.Show({900, 900, 900, 900});
        const auto wheel = [&s](int delta) {
            QWheelEvent event(QPointF(200, 200), s.Window()->mapToGlobal(QPointF(200, 200)),
                              QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(s.Window(), &event);
        };
        // A notch of the wheel is 120 and changes the zoom by 10 per cent: down to 60 here, and up
        // to 70 at the end. The same notch between press and release leaves the zoom at 60.
        wheel(-120);
        QCOMPARE(s.view->zoomPercent, 60);
        QTest::mousePress(s.Window(), Qt::LeftButton, {}, s.At(0, 0));
        wheel(120);
        QCOMPARE(s.view->zoomPercent, 60);
        QTest::mouseRelease(s.Window(), Qt::LeftButton, {}, s.At(0, 0));
        wheel(120);
        QCOMPARE(s.view->zoomPercent, 70);
    }

    void theTwoFingerTurnEndsWithAnUndoStep() {
        EditScreen s;
        CEmbNode& design = s.Add(MakeSquareAt(0, 0, 200));
        s.Show({900, 900, 900, 900});
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(0, 0));
        const QPoint centre = s.At(0, 0);
        s.view->Pointer().OnRotateGestureBegin({centre.x(), centre.y()});
        // -0.5 radians are a clockwise turn of 28.6 degrees; the angle is kept in whole degrees
        // and the fraction is dropped.
        s.view->Pointer().OnRotateGestureUpdate(-0.5);
        QCOMPARE(design.angle, 28);
        s.view->Pointer().OnRotateGestureEnd();
        QCOMPARE(s.Steps().records.back()->kind, 103);
        QVERIFY(s.doc->IsModified());
        // Begun off the design, the gesture turns nothing but still ends with a step.
        s.view->Pointer().OnRotateGestureBegin({5, 5});
        s.view->Pointer().OnRotateGestureUpdate(-0.5);
        s.view->Pointer().OnRotateGestureEnd();
        QCOMPARE(design.angle, 28);
        // Three records: the start, the turn and the gesture that turned nothing. Two gestures in
        // a row are not merged, unlike angles typed into the box.
        QCOMPARE(s.Steps().records.size(), std::size_t(3));
    }

    void nextBuildsAndShowsTheSinglePattern() {
        EditScreen s;
        s.Add(MakeSquareAt(0, 0, 100));
        s.Show({900, 900, 900, 900});
        QVERIFY(s.view->OnUpdateCommand(ID_STEP_NEXT)->enabled);
        s.view->OnCommand(ID_STEP_NEXT);
        QCOMPARE(s.host.shownScreen, std::optional<ScreenIndex>(kSinglePatternScreen));
        // The change of screen alone is not enough: Next also has to have built the design.
        QVERIFY(s.doc->Design().GetRecordCount() > 0);
    }

    void sewingOrderModeEndsWithOneDesign() {
        EditScreen s;
        s.Add(MakeSquareAt(-300, 0, 100));
        s.Add(MakeSquareAt(300, 0, 100));
        s.Show({900, 900, 900, 900});
        s.view->OnCommand(ID_ARRANGE_SEWINGORDER);
        QVERIFY(s.view->OnUpdateCommand(ID_ARRANGE_SEWINGORDER)->checked);
        QVERIFY(!s.view->OnUpdateCommand(ID_EDIT_UNDO)->enabled);
        CEmbNode* first = s.doc->Patterns()[0].get();
        // In this mode a click moves the design to the end of the order, so the design at 0 is
        // found at 1 afterwards. The saved pointer shows that the same object was moved and not
        // copied.
        QTest::mouseClick(s.Window(), Qt::LeftButton, {}, s.At(-300, 0));
        QCOMPARE(s.doc->Patterns()[1].get(), first);
        QCOMPARE(s.Steps().records.back()->kind, 112);
        // Taken straight from the controller, without a command, so the state asked for next has
        // to be worked out from the current number of designs.
        s.doc->EmbCtrl().elements.pop_back();
        QVERIFY(!s.view->OnUpdateCommand(ID_ARRANGE_SEWINGORDER)->enabled);
    }
};

}  // namespace tessel::test

// QTEST_MAIN supplies main with the application object that widgets need. The .moc include has to
// follow the class because its Q_OBJECT declaration is in a .cpp file.
QTEST_MAIN(tessel::test::EditScreenTest)
#include "edit_screen_test.moc"
