// The ribbon's edit boxes: a number or nothing, and a command only when the user changed it.
#include "app/ribbon/ribbon_edit_box.h"

#include "tests/companions/qtest_cases.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace tessel {

// Drives one edit box both as the program does, through its setters, and as a user does, with
// simulated keys and focus changes, then reads back its text, its optional number and its commit
// signal. The cases that send keys first show the box and wait until it is exposed. Each case
// builds its own box, so none depends on another having run.
class RibbonEditBoxTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsANumberOrNothing() {
        CRibbonEditBox box;
        box.SetSpinRange(80, 120);
        box.SetShownValue(105);
        QCOMPARE(box.text(), QStringLiteral("105"));
        QCOMPARE(box.ShownValue(), std::optional<int>(105));
        box.SetShownValue(std::nullopt);
        QCOMPARE(box.text(), QString());
        QCOMPARE(box.ShownValue(), std::nullopt);
        // Stepping an emptied box counts on from the number it last held: 105 + 1 gives 106, not
        // the range's lower end of 80.
        box.stepBy(1);
        QCOMPARE(box.ShownValue(), std::optional<int>(106));
    }

    // A number typed outside the spin range stays as typed; the spin buttons step only towards it.
    void TypedNumbersMayLeaveTheSpinRange() {
        CRibbonEditBox box;
        box.SetSpinRange(80, 120);
        box.SetShownValue(100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // With the old 100 selected, the typed digits replace it instead of joining it.
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("130"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.ShownValue(), std::optional<int>(130));
        QCOMPARE(box.text(), QStringLiteral("130"));
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.ShownValue(), std::optional<int>(130));
        // One step down from 130 lands on the limit 120, not on 129.
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.ShownValue(), std::optional<int>(120));
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.ShownValue(), std::optional<int>(120));
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("-5"));
        // The -5 is not yet entered here, and a step down would lead further below 80, so the text
        // stays.
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.text(), QStringLiteral("-5"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.ShownValue(), std::optional<int>(-5));
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.ShownValue(), std::optional<int>(80));
    }

    void CommitsOnlyWhatTheUserChanged() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Created without a parent; adding both widgets to the layout hands them to the window,
        // which deletes them.
        auto* box = new CRibbonEditBox;
        auto* other = new QPushButton(QStringLiteral("other"));
        layout->addWidget(box);
        layout->addWidget(other);
        box->setRange(-360, 720);
        box->SetShownValue(std::nullopt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy committed(box, &CRibbonEditBox::valueCommitted);

        // Passing through an empty box with several designs selected changes nothing.
        box->setFocus();
        other->setFocus();
        QCOMPARE(committed.count(), 0);
        QCOMPARE(box->text(), QString());

        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(box->ShownValue(), std::optional<int>(45));
        // Return has already committed 45, so losing the focus must not report it again.
        other->setFocus();
        QCOMPARE(committed.count(), 1);

        // A number set by the program is no user change: the box goes from 45 to 90 and the count
        // stays 1.
        box->SetShownValue(90);
        QCOMPARE(committed.count(), 1);
    }
};

TESSEL_QTEST_CASE(RibbonEditBoxTest);

}  // namespace tessel

#include "ribbon_edit_box_test.moc"
