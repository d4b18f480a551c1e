/*
 * Shows the driver setup window, checks its message and closes it with a click on its own Close
 * button, as a user would.
 */
#include "companions/driver_setup/driver_setup_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class DriverSetupTest : public QObject {
    Q_OBJECT

private slots:
    void saysNoDriverIsNeededAndCloses() {
        tessel::CDriverSetupWindow window;
        window.show();
        const auto* message = window.findChild<QLabel*>("message");
        // QVERIFY leaves the test function when it fails, so the pointer is not used below if it
        // is null.
        QVERIFY(message);
        QVERIFY(message->text().contains("No driver is needed"));
        auto* buttons = window.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QPushButton* close = buttons->button(QDialogButtonBox::Close);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(DriverSetupTest)
#include "driver_setup_test.moc"
