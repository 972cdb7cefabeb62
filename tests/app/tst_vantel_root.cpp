/*
 * Tests where the panel window is placed relative to the tray icon. Each row scripts the fake
 * tray's answer to getBounds, a root on the same platform runs _positionBelowTray, and the
 * recorded window manager call shows the position it chose. Answers without a usable rectangle
 * must all lead to the same fallback, (800, 30).
 */
#include "test_platform.h"
#include "vantel_root.h"

#include <QCborMap>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MethodResponse)

class TestVantelRoot : public QObject {
    Q_OBJECT
private slots:
    void panelGoesBelowTheTrayIcon_data();
    void panelGoesBelowTheTrayIcon();
};

void TestVantelRoot::panelGoesBelowTheTrayIcon_data() {
    QTest::addColumn<MethodResponse>("bounds");
    QTest::addColumn<QPointF>("position");
    const auto rect = [](double x, double y, double w, double h) {
        return MethodResponse::success(QCborMap{{u"x"_s, x}, {u"y"_s, y}, {u"width"_s, w}, {u"height"_s, h}});
    };
    // Centred under the icon's middle, 4 pixels below it; never moved back onto the screen.
    QTest::newRow("icon in the top bar") << rect(1000, 0, 30, 24) << QPointF(835, 28);
    // The middle is 11, and 11 - 180 = -169, with 22 + 4 = 26 below. The row above is the same
    // sum: 1015 - 180 = 835 and 24 + 4 = 28.
    QTest::newRow("icon at the left edge") << rect(0, 0, 22, 22) << QPointF(-169, 26);
    QTest::newRow("tray knows no bounds") << MethodResponse::success() << QPointF(800, 30);
    QTest::newRow("tray fails") << MethodResponse::error(u"no-tray"_s) << QPointF(800, 30);
    QTest::newRow("answer is no rectangle")
        << MethodResponse::success(QCborMap{{u"x"_s, u"left"_s}}) << QPointF(800, 30);
}

void TestVantelRoot::panelGoesBelowTheTrayIcon() {
    QFETCH(MethodResponse, bounds);
    QFETCH(QPointF, position);
    TestPlatform platform;
    // The answer has to be set before the root asks for it.
    platform.trayManager.setResponse(u"getBounds"_s, bounds);
    VantelRoot root(platform.scope);
    QCoro::waitFor(root._positionBelowTray());

    QCOMPARE(platform.trayManager.signatures(), QStringList{u"getBounds(devicePixelRatio)"_s});
    // One call only, with a position but no width or height: placing the panel must not resize it.
    QCOMPARE(platform.windowManager.signatures(), QStringList{u"setBounds(animate,devicePixelRatio,x,y)"_s});
    const QCborMap move = platform.windowManager.calls.last().arguments.toMap();
    QCOMPARE(QPointF(move.value("x"_L1).toDouble(), move.value("y"_L1).toDouble()), position);
    QCOMPARE(move.value("animate"_L1), QCborValue(false));
}

QTEST_GUILESS_MAIN(TestVantelRoot)
#include "tst_vantel_root.moc"
