// The ribbon from the keyboard: the desktop's usual keys for the usual commands, and the key tips
// that show what to type once Alt is pressed.
#include "app/ribbon/tessel_ribbon_bar.h"
#include "gui_interfaces/command_ids.h"
#include "tests/companions/qtest_cases.h"

#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace tessel {

class RibbonKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        ribbon = new CTesselRibbonBar;
        // A plain button has the focus, as the screens have it: a text field keeps Ctrl+Z for itself.
        field = new QPushButton(QStringLiteral("elsewhere"));
        layout->addWidget(ribbon);
        layout->addWidget(field);
        ribbon->UpdateCommands([](int) { return tagCommandState{true}; });
        window->resize(1200, 300);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
    }
    void cleanup() { window.reset(); }

    void StandardKeysRunTheirCommands_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("command");
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << int(ID_FILE_OPEN);
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << int(ID_FILE_SAVE);
        QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << int(ID_EDIT_UNDO);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << int(ID_EDIT_REDO);
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << int(ID_HELP);
    }
    void StandardKeysRunTheirCommands() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, command);
        QSignalSpy triggered(ribbon, &CTesselRibbonBar::commandTriggered);
        QTest::keySequence(field, keys);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.front().front().toInt(), command);
        // Not while the command is not available.
        ribbon->UpdateCommands([command](int id) { return tagCommandState{id != command}; });
        QTest::keySequence(field, keys);
        QCOMPARE(triggered.count(), 1);
    }

    void AltShowsTheKeyTipsAndEachLetterNarrowsThem() {
        QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(field, Qt::Key_Alt, Qt::NoModifier);
        QStringList shown = ribbon->KeyTipsShown();
        for (const char* tip : {"F", "H", "V", "S", "A"})
            QVERIFY2(shown.contains(QString::fromLatin1(tip)), qPrintable(shown.join(u' ')));
        // The Home tab's tips, then those that begin with R.
        QTest::keyClick(field, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(ribbon->TabBar()->currentIndex(), 0);
        shown = ribbon->KeyTipsShown();
        for (const char* tip : {"P", "N", "S", "CP", "D", "U", "RS", "RO", "CO", "CE", "O", "W"})
            QVERIFY2(shown.contains(QString::fromLatin1(tip)), qPrintable(shown.join(u' ')));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        shown = ribbon->KeyTipsShown();
        shown.sort();
        QCOMPARE(shown, (QStringList{"RO", "RS"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(ribbon->KeyTipsShown().isEmpty());
        // A click ends the tips of the tabs as well.
        QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!ribbon->KeyTipsShown().isEmpty());
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(ribbon->KeyTipsShown().isEmpty());
    }

    // Alt pressed and let go, then a letter alone: the tab of that tip opens with its own tips.
    void AltThenALetterOpensItsTab_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("tip");
        QTest::newRow("H") << 'H' << QStringLiteral("Home") << QStringLiteral("CP");
        QTest::newRow("V") << 'V' << QStringLiteral("View") << QStringLiteral("I");
    }
    void AltThenALetterOpensItsTab() {
        QFETCH(char, letter);
        QFETCH(QString, tab);
        QFETCH(QString, tip);
        ribbon->TabBar()->setCurrentIndex(ribbon->TabBar()->count() - 1);
        QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(field, Qt::Key_Alt, Qt::NoModifier);
        QSignalSpy clicked(field, &QPushButton::clicked);
        QTest::keyClick(field, letter);
        QCOMPARE(ribbon->TabBar()->tabText(ribbon->TabBar()->currentIndex()), tab);
        const QStringList shown = ribbon->KeyTipsShown();
        QVERIFY2(shown.contains(tip), qPrintable(shown.join(u' ')));
        QVERIFY(!shown.contains(QStringLiteral("F")));
        // Without Alt before it, the letter is the screen's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        field->setFocus();
        QTest::keyClick(field, letter);
        QVERIFY(ribbon->KeyTipsShown().isEmpty());
    }

    // The badges sit on the ribbon where they can be seen.
    void KeyTipsAreDrawnOnTheRibbon() {
        QTest::keyClick(field, Qt::Key_H, Qt::AltModifier);
        const QImage picture = ribbon->grab().toImage();
        int tipPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                tipPixels += (picture.pixel(x, y) & 0xffffff) == 0xffffe1 ? 1 : 0;
        QVERIFY2(tipPixels > 500, qPrintable(QString::number(tipPixels)));
    }

private:
    std::unique_ptr<QWidget> window;
    CTesselRibbonBar* ribbon = nullptr;
    QPushButton* field = nullptr;
};

TESSEL_QTEST_CASE(RibbonKeysTest);

}  // namespace tessel

#include "ribbon_keys_test.moc"
