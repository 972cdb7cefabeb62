#include "panel_placement.h"

#include <QTest>

// Where the panel goes beside an icon on either of two screens, and where without one.
class TestPanelPlacement : public QObject {
    Q_OBJECT
private slots:
    void placesBesideTheIconOrOnThePointersScreen_data();
    void placesBesideTheIconOrOnThePointersScreen();
};

using Point = std::optional<QPointF>;
using Rect = std::optional<QRectF>;

void TestPanelPlacement::placesBesideTheIconOrOnThePointersScreen_data() {
    QTest::addColumn<Rect>("icon");
    QTest::addColumn<Point>("pointer");
    QTest::addColumn<QPointF>("expected");
    // Two 1280 x 800 screens side by side: the primary on the left with a 40-pixel bar along its
    // bottom, the other with a 24-pixel bar along its top.
    const QPointF primaryTopRight{916, 4};
    const QPointF secondTopRight{2196, 28};
    QTest::newRow("on the top bar") << Rect{{2280, 0, 30, 24}} << Point{} << QPointF{2115, 28};
    QTest::newRow("on the bottom bar") << Rect{{1000, 760, 40, 40}} << Point{} << QPointF{840, 6};
    QTest::newRow("at the screens' seam") << Rect{{1276, 0, 24, 24}} << Point{} << QPointF{1284, 28};
    // A floating tray (an XEmbed icon's real place) in the middle of the second screen.
    QTest::newRow("a floating tray's icon") << Rect{{1800, 300, 24, 24}} << Point{{100, 100}}
                                            << QPointF{1632, 46};
    QTest::newRow("no icon, pointer on the second screen") << Rect{} << Point{{1300, 700}} << secondTopRight;
    QTest::newRow("no icon, pointer unknown") << Rect{} << Point{} << primaryTopRight;
    QTest::newRow("no icon, pointer off every screen") << Rect{} << Point{{9000, 9000}} << primaryTopRight;
}

void TestPanelPlacement::placesBesideTheIconOrOnThePointersScreen() {
    QFETCH(Rect, icon);
    QFETCH(Point, pointer);
    QFETCH(QPointF, expected);
    const QList<ScreenArea> displays{{{0, 0, 1280, 800}, {0, 0, 1280, 760}},
                                     {{1280, 0, 1280, 800}, {1280, 24, 1280, 776}}};
    QCOMPARE(placePanel(icon, displays, pointer).position, expected);
}

QTEST_GUILESS_MAIN(TestPanelPlacement)
#include "tst_panel_placement.moc"
