#include "panel_placement.h"

#include <QTest>

// Which icon rectangles are believed, and where the panel goes when one is not.
class TestPanelPlacement : public QObject {
    Q_OBJECT
private slots:
    void believesOnlyAnIconOnABar_data();
    void believesOnlyAnIconOnABar();
};

using Point = std::optional<QPointF>;
using Rect = std::optional<QRectF>;

void TestPanelPlacement::believesOnlyAnIconOnABar_data() {
    QTest::addColumn<Rect>("icon");
    QTest::addColumn<Point>("pointer");
    QTest::addColumn<QPointF>("expected");
    // Two 1280 x 800 screens side by side: the primary on the left with a 40-pixel bar along its
    // bottom, the other with a 24-pixel bar along its top. A host's point stands for a 2 x 2 icon,
    // or for a bar-tall square where it lies on a bar.
    const QPointF primaryTopRight{916, 4};
    const QPointF secondTopRight{2196, 28};
    QTest::newRow("on the top bar") << Rect{{2280, 0, 30, 24}} << Point{} << QPointF{2115, 28};
    QTest::newRow("on the bottom bar") << Rect{{1000, 760, 40, 40}} << Point{} << QPointF{840, 6};
    QTest::newRow("a point on a bar") << Rect{{1276, 0, 24, 24}} << Point{} << QPointF{1284, 28};
    // A point inside the icon, (8, 14), and (0, 0): in the primary's work area.
    QTest::newRow("icon-relative point") << Rect{{7, 13, 2, 2}} << Point{{1500, 400}} << secondTopRight;
    QTest::newRow("icon-relative point, pointer unknown")
        << Rect{{7, 13, 2, 2}} << Point{} << primaryTopRight;
    QTest::newRow("(0, 0) on a screen with no bar there")
        << Rect{{-1, -1, 2, 2}} << Point{{2000, 10}} << secondTopRight;
    QTest::newRow("inside the work area") << Rect{{1800, 400, 2, 2}} << Point{} << primaryTopRight;
    QTest::newRow("off every screen") << Rect{{-500, -500, 2, 2}} << Point{{1500, 100}} << secondTopRight;
    QTest::newRow("off every screen, pointer unknown")
        << Rect{{5000, 10, 2, 2}} << Point{} << primaryTopRight;
    QTest::newRow("pointer off every screen")
        << Rect{{600, 400, 2, 2}} << Point{{9000, 9000}} << primaryTopRight;
    QTest::newRow("no icon, pointer on the second screen") << Rect{} << Point{{1300, 700}} << secondTopRight;
}

void TestPanelPlacement::believesOnlyAnIconOnABar() {
    QFETCH(Rect, icon);
    QFETCH(Point, pointer);
    QFETCH(QPointF, expected);
    const QList<ScreenArea> displays{{{0, 0, 1280, 800}, {0, 0, 1280, 760}},
                                     {{1280, 0, 1280, 800}, {1280, 24, 1280, 776}}};
    QCOMPARE(placePanel(icon, displays, pointer).position, expected);
}

QTEST_GUILESS_MAIN(TestPanelPlacement)
#include "tst_panel_placement.moc"
