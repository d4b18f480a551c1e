// The ribbon as it is seen, in every look: the buttons of the tab row readable, commands that are
// not available plainly grey, the Colors command in colour.
#include "app/frame/main_frame.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "gui_interfaces/command_ids.h"
#include "tests/app/app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <map>

#include <QAction>
#include <QColor>
#include <QTest>
#include <QToolButton>

namespace tessel {
namespace {

int Grey(QRgb pixel) { return qGray(pixel); }

// The colour most of the picture has: the background the button is drawn on.
QRgb Background(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int best = 0;
    for (const auto& [colour, count] : counts)
        if (count > best) most = colour, best = count;
    return most;
}

// How far the picture's darkest or lightest pixel stands from its background, in grey levels.
int Contrast(const QImage& picture) {
    const int background = Grey(Background(picture));
    int contrast = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            contrast = std::max(contrast, std::abs(Grey(picture.pixel(x, y)) - background));
    return contrast;
}

// All that differs from the background, summed over the picture.
long Ink(const QImage& picture) {
    const QRgb background = Background(picture);
    long ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            ink += std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                   std::abs(qBlue(p) - qBlue(background));
        }
    return ink;
}

QToolButton* ButtonOf(CTesselRibbonBar& ribbon, int id) {
    for (QToolButton* button : ribbon.findChildren<QToolButton*>())
        if (button->defaultAction() && ribbon.ActionsOf(id).contains(button->defaultAction()))
            return button;
    return nullptr;
}

// The button as it shows on the ribbon, over the ribbon's own background.
QImage OnItsRow(CTesselRibbonBar& ribbon, const QWidget& button) {
    return ribbon.grab(QRect(button.mapTo(&ribbon, QPoint(0, 0)), button.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The part of a large button where its picture is, above its text.
QImage IconArea(const QImage& button, QSize icon) {
    return button.copy((button.width() - icon.width()) / 2 - 2, 0, icon.width() + 4,
                       icon.height() + 6);
}

QToolButton* StyleButton(CTesselRibbonBar& ribbon) {
    for (QToolButton* button : ribbon.findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Style")) return button;
    return nullptr;
}

}  // namespace

class RibbonLookTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture.emplace();
        fixture->AddAllPlugins();
        QVERIFY(fixture->Start());
        frame = &fixture->app->Frame();
        frame->resize(1200, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }
    void cleanup() { fixture.reset(); }

    void TheTabRowReadsInEveryLook_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("underMouse");
        const std::pair<const char*, int> looks[] = {
            {"blue", ID_VIEW_APPLOOK_OFF_2007_BLUE},
            {"black", ID_VIEW_APPLOOK_OFF_2007_BLACK},
            {"silver", ID_VIEW_APPLOOK_OFF_2007_SILVER},
            {"Windows 7", ID_VIEW_APPLOOK_WINDOWS_7}};
        for (const auto& [name, look] : looks) {
            QTest::addRow("%s", name) << look << false;
            // As the Style button stays after its menu closes, until the pointer passes again.
            QTest::addRow("%s, under the pointer", name) << look << true;
        }
    }
    void TheTabRowReadsInEveryLook() {
        QFETCH(int, look);
        QFETCH(bool, underMouse);
        fixture->app->OnCommand(look);
        CTesselRibbonBar& ribbon = frame->Ribbon();
        for (QToolButton* button : {StyleButton(ribbon), ButtonOf(ribbon, ID_HELP)}) {
            QVERIFY(button);
            button->setAttribute(Qt::WA_UnderMouse, underMouse);
            // Inside the button's edge: what is read is the text or picture against its ground.
            const QImage picture = OnItsRow(ribbon, *button).copy(button->rect().adjusted(3, 3, -3, -3));
            QVERIFY2(Contrast(picture) >= 110,
                     qPrintable(button->toolTip() + ' ' + QString::number(Contrast(picture))));
        }
    }

    // Every large button's picture loses most of its ink when its command is not available.
    void ButtonsOfCommandsNotAvailableLookGrey() {
        CTesselRibbonBar& ribbon = frame->Ribbon();
        std::map<QToolButton*, long> enabledInk;
        ribbon.UpdateCommands([](int) { return tagCommandState{true}; });
        const QList<QToolButton*> buttons = ribbon.findChildren<QToolButton*>();
        for (QToolButton* button : buttons)
            if (button->defaultAction() && !button->icon().isNull() && button->isVisible() &&
                button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                enabledInk[button] = Ink(IconArea(OnItsRow(ribbon, *button), button->iconSize()));
        QVERIFY(enabledInk.size() > 10);
        ribbon.UpdateCommands([](int) { return tagCommandState{}; });
        for (const auto& [button, ink] : enabledInk) {
            const long disabled = Ink(IconArea(OnItsRow(ribbon, *button), button->iconSize()));
            QVERIFY2(disabled * 10 <= ink * 6,
                     qPrintable(button->defaultAction()->text() + ' ' + QString::number(disabled) +
                                " of " + QString::number(ink)));
        }
    }

    void TheColorsButtonIsInColour() {
        CTesselRibbonBar& ribbon = frame->Ribbon();
        ribbon.UpdateCommands([](int) { return tagCommandState{true}; });
        const QImage picture = OnItsRow(ribbon, *ButtonOf(ribbon, ID_EDIT_COLORS));
        std::map<int, int> hues;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour(picture.pixel(x, y));
                if (colour.hsvSaturation() > 150 && colour.value() > 100)
                    ++hues[colour.hsvHue() / 60];
            }
        // Colours of at least four hue sixths, each in more than a few pixels.
        int shown = 0;
        for (const auto& [sixth, count] : hues) shown += count >= 10 ? 1 : 0;
        QVERIFY2(shown >= 4, qPrintable(QString::number(shown)));
    }

private:
    std::optional<test::CAppFixture> fixture;
    CMainFrame* frame = nullptr;
};

TESSEL_QTEST_CASE(RibbonLookTest);

}  // namespace tessel

#include "ribbon_look_test.moc"
