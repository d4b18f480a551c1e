// The single pattern's size from a tracked rectangle: whole millimetres, 90 % to 110 % of the
// design, never beyond the hoop.
#include "document/hoop_table.h"
#include "screens/pattern_area.h"
#include "tests/screens/screen_bench.h"

namespace tessel {

// Checks, table by table, how a tracked rectangle becomes a pattern size: rounding, finding the
// limits, clamping to them. A RECT here holds four distances outward from the centre in 0.1 mm, so
// left + right is the width and 1000 + 1000 is 200 mm. Each test takes its rows from the slot of
// the same name ending in _data and fetches the columns by name, so both names must stay in step.
class TestPatternArea : public QObject {
    Q_OBJECT

private slots:
    void RoundsTheSumToWholeMillimetres_data() {
        QTest::addColumn<RECT>("tracked");
        QTest::addColumn<RECT>("rounded");
        // Tracked distances left, top, right, bottom in 0.1 mm; the width's rounding is the case,
        // the height follows the same rule.
        QTest::newRow("200.4 mm is 200")
            << RECT{1002, 1000, 1002, 1000} << RECT{1000, 1000, 1000, 1000};
        // 1002 + 1003 = 2005 is an exact half and goes up to 2010; the added millimetre lands on
        // the right side.
        QTest::newRow("200.5 mm is 201")
            << RECT{1002, 1000, 1003, 1000} << RECT{1000, 1000, 1010, 1000};
        // Only the sum is rounded: 1007 + 1007 = 2014 gives 2010. Rounding each side by itself
        // would give 1010 + 1010, a millimetre too much.
        QTest::newRow("201.4 mm, parts above 1 mm")
            << RECT{1007, 1000, 1007, 1000} << RECT{1000, 1000, 1010, 1000};
        QTest::newRow("201.7 mm, parts above 1 mm")
            << RECT{1008, 1000, 1009, 1000} << RECT{1010, 1000, 1010, 1000};
        QTest::newRow("199.5 mm from the left")
            << RECT{995, 1000, 1000, 1000} << RECT{990, 1000, 1010, 1000};
        QTest::newRow("height alike") << RECT{1000, 902, 1000, 903} << RECT{1000, 900, 1000, 910};
        QTest::newRow("whole millimetres stay")
            << RECT{900, 1100, 1100, 900} << RECT{900, 1100, 1100, 900};
    }
    void RoundsTheSumToWholeMillimetres() {
        QFETCH(RECT, tracked);
        QFETCH(RECT, rounded);
        QCOMPARE(RoundPatternArea(tracked), rounded);
    }

    void LimitsFollowTheDesignAndTheHoop_data() {
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("hoop");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        // 110 % of 200 mm would be 2205; the 220 mm hoop cuts it.
        QTest::newRow("200 mm on the 220 mm hoop") << 200.0 << kHoopT5 << 1805 << 2200;
        // 90 % is 1485 and 110 % is 1815; the limits expected lie 5 above each, at 1490 and 1820.
        QTest::newRow("165 mm on the 220 mm hoop") << 165.0 << kHoopT5 << 1490 << 1820;
        QTest::newRow("165 mm on the 180 mm hoop") << 165.0 << kHoopT13 << 1490 << 1800;
    }
    void LimitsFollowTheDesignAndTheHoop() {
        QFETCH(double, base);
        QFETCH(int, hoop);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        const LayoutAxis axis{true, 100, 1, base, base, base, 0};
        const HoopEntry& entry = HoopTable(hoop);
        const tagPatternLimits limits =
            PatternLimits(axis, axis, entry.left + entry.right, entry.top + entry.bottom);
        QCOMPARE(limits.minWidth, smallest);
        QCOMPARE(limits.maxWidth, largest);
        QCOMPARE(limits.minHeight, smallest);
        QCOMPARE(limits.maxHeight, largest);
    }

    void ClampsEachSideToHalfTheLimits_data() {
        QTest::addColumn<RECT>("area");
        QTest::addColumn<RECT>("clamped");
        QTest::newRow("inside") << RECT{1000, 950, 1050, 1000} << RECT{1000, 950, 1050, 1000};
        // Every side stops at 1100, half of 2200, by itself; no side makes up for another's
        // excess.
        QTest::newRow("too large") << RECT{1200, 3000, 1101, 1500} << RECT{1100, 1100, 1100, 1100};
        // 1805 splits as 902 + 903, the larger half right and down.
        QTest::newRow("too small") << RECT{500, 0, 901, -40} << RECT{902, 902, 903, 903};
    }
    void ClampsEachSideToHalfTheLimits() {
        QFETCH(RECT, area);
        QFETCH(RECT, clamped);
        QCOMPARE(ClampPatternArea(area, {1805, 2200, 1805, 2200}), clamped);
    }
};

// Returns the number of failed tests, so 0 means that all passed.
int RunPatternAreaTests(int argc, char** argv) {
    TestPatternArea test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tessel

#include "pattern_area_test.moc"
