#include "bounded_wait.h"
#include "quotes_provider.h"
#include "test_platform.h"
#include "timer_provider.h"
#include "vantel_root.h"

#include <QCborMap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured.append(message); }

QCborMap rect(double x, double y, double w, double h) {
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("width"), w}, {QStringLiteral("height"), h}};
}

// The positions the window was moved to, in order.
QList<QPointF> moves(const RecordingChannel& window) {
    QList<QPointF> points;
    for (const MethodCall& call : window.calls) {
        const QCborMap args = call.arguments.toMap();
        if (call.method == QLatin1String("setBounds") && args.contains(QStringLiteral("x")))
            points.append({args.value("x").toDouble(), args.value("y").toDouble()});
    }
    return points;
}
} // namespace

class TestVantelRoot : public QObject {
    Q_OBJECT
private slots:
    void placesThePanelUnderTheTrayIcon_data();
    void placesThePanelUnderTheTrayIcon();
    void showsAndFocusesThenCountsAsVisible();
    void buildsThePageOnceJustBeforeTheFirstShow();
    void blurHidesOnlyAVisiblePanel();
    void aToggleDuringAShowShowsAgain();
    void initErrorsAreLoggedAndStopTheStartUp();
    void eachOpeningAsksForOneQuote();
    void aLaterStartTogglesThePanel();
    void anAlarmWhileHiddenIsAnnounced_data();
    void anAlarmWhileHiddenIsAnnounced();
};

void TestVantelRoot::placesThePanelUnderTheTrayIcon_data() {
    QTest::addColumn<MethodResponse>("bounds");
    QTest::addColumn<bool>("firstMoveFails");
    QTest::addColumn<QList<QPointF>>("expectedMoves");
    QTest::newRow("under the icon") << MethodResponse::success(rect(1000, 0, 30, 24)) << false
                                    << QList<QPointF>{{835, 28}};
    // Never moved back onto the screen.
    QTest::newRow("icon at the left edge") << MethodResponse::success(rect(0, 0, 22, 22)) << false
                                           << QList<QPointF>{{-169, 26}};
    QTest::newRow("no bounds") << MethodResponse::success() << false << QList<QPointF>{{800, 30}};
    QTest::newRow("answer is no rectangle")
        << MethodResponse::success(QCborMap{{QStringLiteral("x"), QStringLiteral("left")}}) << false
        << QList<QPointF>{{800, 30}};
    QTest::newRow("bounds query fails") << MethodResponse::error("E", "no tray") << false << QList<QPointF>{{800, 30}};
    QTest::newRow("first move fails") << MethodResponse::success(rect(1000, 0, 30, 24)) << true
                                      << QList<QPointF>{{835, 28}, {800, 30}};
}

void TestVantelRoot::placesThePanelUnderTheTrayIcon() {
    QFETCH(MethodResponse, bounds);
    QFETCH(bool, firstMoveFails);
    QFETCH(QList<QPointF>, expectedMoves);
    TestPlatform platform;
    platform.trayManager.setResponse("getBounds", bounds);
    int moveCount = 0;
    platform.windowManager.responder = [&](const MethodCall& call) {
        if (call.method == QLatin1String("setBounds") && firstMoveFails && moveCount++ == 0)
            return MethodResponse::error("E", "cannot move");
        return MethodResponse::success();
    };
    VantelRoot root(platform.scope);
    waitBounded(root._positionBelowTray());
    QCOMPARE(moves(platform.windowManager), expectedMoves);
}

void TestVantelRoot::showsAndFocusesThenCountsAsVisible() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    waitBounded(root._togglePanel());
    QCOMPARE(platform.windowManager.methods(), (QStringList{"setBounds", "show", "focus"}));
    QVERIFY(root.panelVisible());
    waitBounded(root._togglePanel());
    QCOMPARE(platform.windowManager.methods().last(), QStringLiteral("hide"));
    QVERIFY(!root.panelVisible());
}

void TestVantelRoot::buildsThePageOnceJustBeforeTheFirstShow() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    int builds = 0;
    QStringList callsBeforeBuild;
    root.setPageBuilder([&] {
        ++builds;
        callsBeforeBuild = platform.windowManager.methods();
    });
    // Start-up docks the tray and hides the window without the page.
    root.scheduleInit();
    QTRY_VERIFY(platform.windowManager.methods().contains("hide"));
    QCOMPARE(builds, 0);

    platform.windowManager.clear();
    waitBounded(root._togglePanel());
    waitBounded(root._togglePanel());
    waitBounded(root._togglePanel());
    QCOMPARE(builds, 1);
    QCOMPARE(callsBeforeBuild, QStringList{"setBounds"});
    QVERIFY(root.panelVisible());
}

void TestVantelRoot::blurHidesOnlyAVisiblePanel() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    const QCborMap blur{{QStringLiteral("eventName"), QStringLiteral("blur")}};

    waitBounded(platform.windowManager.send("onEvent", blur));
    QVERIFY(!platform.windowManager.methods().contains("hide"));

    waitBounded(root._showPanel());
    waitBounded(platform.windowManager.send("onEvent", blur));
    QTRY_VERIFY(!root.panelVisible());
    QCOMPARE(platform.windowManager.methods().last(), QStringLiteral("hide"));

    // Other window events are not handled.
    platform.windowManager.clear();
    waitBounded(root._showPanel());
    waitBounded(platform.windowManager.send("onEvent", QCborMap{{QStringLiteral("eventName"), QStringLiteral("focus")}}));
    QVERIFY(root.panelVisible());
}

void TestVantelRoot::aToggleDuringAShowShowsAgain() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    // The second toggle arrives while the first show still waits for the window: the panel
    // still counts as hidden, so it is positioned and shown a second time.
    auto first = root._togglePanel();
    auto second = root._togglePanel();
    QTRY_COMPARE(platform.windowManager.methods().count("focus"), 2);
    QCOMPARE(platform.windowManager.methods().count("show"), 2);
    QCOMPARE(platform.windowManager.methods().count("hide"), 0);
    QTRY_VERIFY(root.panelVisible());
}

void TestVantelRoot::initErrorsAreLoggedAndStopTheStartUp() {
    TestPlatform platform;
    platform.preferences.failReads = true;
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    VantelRoot root(platform.scope);
    root.scheduleInit();
    QTRY_VERIFY(!captured.isEmpty());
    qInstallMessageHandler(previous);
    QCOMPARE(captured.size(), 1);
    QVERIFY2(captured.first().startsWith("[VantelRoot] _init error: "), qPrintable(captured.first()));
    QVERIFY(captured.first().contains('\n'));
    // Nothing after the failing load ran: no tray, the window not hidden.
    QVERIFY(platform.trayManager.calls.isEmpty());
    QVERIFY(!platform.windowManager.methods().contains("hide"));
}

void TestVantelRoot::eachOpeningAsksForOneQuote() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    const QuotesNotifier& quotes = platform.scope.read(quotesProvider);
    int fetchesStarted = 0;
    bool wasLoading = false;
    connect(&quotes, &Notifier::stateChanged, this, [&] {
        fetchesStarted += quotes.state()->loading && !wasLoading;
        wasLoading = quotes.state()->loading;
    });

    waitBounded(root._togglePanel()); // opens
    QCOMPARE(fetchesStarted, 1);
    QTRY_COMPARE(platform.quotesService.requests.size(), 1);
    QTRY_VERIFY(!quotes.state()->loading);

    waitBounded(root._togglePanel()); // closes
    QVERIFY(!root.panelVisible());
    QCOMPARE(fetchesStarted, 1);

    waitBounded(root._togglePanel()); // opens again
    QCOMPARE(fetchesStarted, 2);
    QTRY_COMPARE(platform.quotesService.requests.size(), 2);
}

void TestVantelRoot::aLaterStartTogglesThePanel() {
    TestPlatform platform;
    VantelRoot root(platform.scope);

    QCOMPARE(waitBounded(platform.instance.send("activate")).kind, MethodResponse::Kind::Success);
    QTRY_VERIFY(root.panelVisible());
    QCOMPARE(platform.windowManager.methods(), (QStringList{"setBounds", "show", "focus"}));

    QCOMPARE(waitBounded(platform.instance.send("activate")).kind, MethodResponse::Kind::Success);
    QTRY_VERIFY(!root.panelVisible());

    platform.windowManager.clear();
    QCOMPARE(waitBounded(platform.instance.send("Activate")).kind, MethodResponse::Kind::NotImplemented);
    QVERIFY(platform.windowManager.calls.isEmpty());
}

void TestVantelRoot::anAlarmWhileHiddenIsAnnounced_data() {
    QTest::addColumn<TimerMode>("mode");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<QStringList>("summaries");
    QTest::newRow("focus, hidden") << TimerMode::focus << false << QStringList{u"Focus time's up! 🍅"_s};
    QTest::newRow("short break, hidden") << TimerMode::shortBreak << false << QStringList{u"Break over!"_s};
    QTest::newRow("long break, hidden") << TimerMode::longBreak << false << QStringList{u"Break over!"_s};
    // The banner and the bell are in view: nothing for the desktop.
    QTest::newRow("focus, panel shown") << TimerMode::focus << true << QStringList{};
}

void TestVantelRoot::anAlarmWhileHiddenIsAnnounced() {
    QFETCH(TimerMode, mode);
    QFETCH(bool, panelShown);
    QFETCH(QStringList, summaries);
    TestPlatform platform;
    TimerNotifier* timer = &platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    if (panelShown)
        waitBounded(root._showPanel());

    timer->switchMode(mode);
    timer->start();
    platform.nowMicros += fullLength(mode) * 1000000;
    timer->_tick();
    QVERIFY(timer->alarmVisible());
    // Later changes of the same alarm announce nothing more.
    timer->_tick();
    timer->dismissAlarm();
    timer->reset();

    // A round trip through the event loop: every message the app sent before it has arrived.
    waitBounded(platform.instance.send("none"));
    QStringList sent;
    for (const MethodCall& call : platform.notifications.calls) {
        QCOMPARE(call.method, u"notify"_s);
        sent.append(call.arguments.toMap().value(u"summary"_s).toString());
    }
    QCOMPARE(sent, summaries);
}

QTEST_GUILESS_MAIN(TestVantelRoot)
#include "tst_vantel_root.moc"
