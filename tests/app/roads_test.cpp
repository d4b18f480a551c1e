// Roads through the real program, with the real four screens, the ribbon and the panes.
#include "screens/design_list/design_list_ctrl.h"
#include "screens/editing/emb_edit_view.h"
#include "screens/multi_view.h"
#include "screens/single_view.h"
#include "tests/app/real_app_fixture.h"
#include "tests/companions/qtest_cases.h"

#include <QTest>

namespace tessel {

class RoadsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture.emplace();
        QVERIFY(fixture->Start());
    }
    void cleanup() { fixture.reset(); }

    void StartsWithTheRealScreensAndTheDesignList() {
        CTesselToolRApp& app = *fixture->app;
        QVERIFY(dynamic_cast<CMultiView*>(app.Screen(kMultipleLayoutScreen)));
        QVERIFY(dynamic_cast<CSingleView*>(app.Screen(kSinglePatternScreen)));
        QVERIFY(dynamic_cast<CEmbEditView*>(app.Screen(kEditingScreen)));
        QVERIFY(dynamic_cast<CDesignListCtrl*>(fixture->Frame().DesignListPane().List()));
        test::AnswerEditingSize(fixture->prompt, 1500, 1200);
        fixture->StartEntry(0);
        QCOMPARE(fixture->Shown(), int(kMultipleLayoutScreen));
        QCOMPARE(fixture->Doc().layoutWidth, 1500);
    }

private:
    std::optional<test::CRealAppFixture> fixture;
};

TESSEL_QTEST_CASE(RoadsTest);

}  // namespace tessel

#include "roads_test.moc"
