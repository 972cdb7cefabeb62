#include "bounded_wait.h"
#include "log_capture.h"
#include "quotes_provider.h"
#include "settings_provider.h"
#include "test_platform.h"
#include "timer_provider.h"
#include "vantel_root.h"

#include <QCborMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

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

// The window calls from start-up's hiding on, each with what it set.
QStringList callsAfterHide(const RecordingChannel& window) {
    QStringList calls;
    bool hidden = false;
    for (const MethodCall& call : window.calls) {
        hidden = hidden || call.method == QLatin1String("hide");
        if (!hidden)
            continue;
        const QCborMap args = call.arguments.toMap();
        QString line = call.method;
        if (args.contains(u"isSkipTaskbar"_s))
            line += args.value(u"isSkipTaskbar"_s).toBool() ? u" skip"_s : u" keep"_s;
        if (args.contains(u"title"_s))
            line += u' ' + args.value(u"title"_s).toString();
        if (args.contains(u"x"_s))
            line += u" %1,%2"_s.arg(args.value(u"x"_s).toDouble()).arg(args.value(u"y"_s).toDouble());
        calls.append(line);
    }
    return calls;
}

QCborMap hostAvailable(bool available) {
    return {{u"available"_s, available}};
}

// No tray host at the start: the panel becomes a window once the (short) wait is over.
void startAsWindow(TestPlatform& platform, VantelRoot& root) {
    platform.trayManager.setResponse("isHostAvailable", MethodResponse::success(false));
    root.setHostWait(std::chrono::milliseconds(10));
    root.scheduleInit();
    QTRY_VERIFY(platform.instance.methods().contains("ready"));
    QVERIFY(root.windowed());
    QVERIFY(root.panelVisible());
}

const QStringList becameWindow{u"setSkipTaskbar keep"_s, u"setTitle Vantel"_s, u"setBounds 916,28"_s, u"show"_s,
                               u"focus"_s};
} // namespace

class TestVantelRoot : public QObject {
    Q_OBJECT
private slots:
    void placesThePanelUnderTheTrayIcon_data();
    void placesThePanelUnderTheTrayIcon();
    void withoutAnIconThePanelOpensOnThePointersScreen();
    void showsAndFocusesThenCountsAsVisible();
    void buildsThePageInTheBackgroundAfterStartUp_data();
    void buildsThePageInTheBackgroundAfterStartUp();
    void blurHidesOnlyAVisiblePanel();
    void aToggleDuringAShowShowsAgain();
    void initErrorsAreLoggedAndStopTheStartUp();
    void eachOpeningAsksForOneQuote();
    void anAlarmWhileHiddenIsAnnounced_data();
    void anAlarmWhileHiddenIsAnnounced();
    void workLeftRunningEndsWhenTheRootIsGone_data();
    void workLeftRunningEndsWhenTheRootIsGone();
    void becomesAWindowOnlyWithoutATrayHost_data();
    void becomesAWindowOnlyWithoutATrayHost();
    void aWindowStaysOnBlurAndCarriesTheTimeInItsTitle();
    void followsATrayHostThatComesAndGoes();
    void aSessionThatGoesOnByItselfStrikesOnceAndIsAnnounced();
    void theBellRingsAtTheChosenVolume();
};

void TestVantelRoot::placesThePanelUnderTheTrayIcon_data() {
    QTest::addColumn<MethodResponse>("bounds");
    QTest::addColumn<MethodResponse>("screens");
    QTest::addColumn<bool>("firstMoveFails");
    QTest::addColumn<QList<QPointF>>("expectedMoves");
    QTest::addColumn<double>("expectedHeight");
    using Screens = QList<std::pair<QRectF, QRectF>>;
    // 1280 x 800 with a 24-pixel bar along the top; the same bar at the bottom; a bar along the left.
    const MethodResponse topBar = TestPlatform::displays({{{0, 0, 1280, 800}, {0, 24, 1280, 776}}});
    const MethodResponse bottomBar = TestPlatform::displays({{{0, 0, 1280, 800}, {0, 0, 1280, 776}}});
    const MethodResponse leftBar = TestPlatform::displays({{{0, 0, 1280, 800}, {40, 0, 1240, 800}}});
    const MethodResponse noScreens = MethodResponse::error("E", "no screens");
    const MethodResponse noBounds = MethodResponse::success();

    // Where it already lies on the screen, centred 4 pixels below the icon.
    QTest::newRow("top bar, middle") << MethodResponse::success(rect(1000, 0, 30, 24)) << topBar << false
                                     << QList<QPointF>{{835, 28}} << 750.0;
    QTest::newRow("top bar, right end") << MethodResponse::success(rect(1240, 0, 40, 24)) << topBar << false
                                        << QList<QPointF>{{916, 28}} << 750.0;
    QTest::newRow("top bar, left end") << MethodResponse::success(rect(0, 0, 22, 22)) << topBar << false
                                       << QList<QPointF>{{4, 26}} << 750.0;
    QTest::newRow("bottom bar, right end") << MethodResponse::success(rect(1240, 776, 24, 24)) << bottomBar << false
                                           << QList<QPointF>{{916, 22}} << 750.0;
    QTest::newRow("left bar, near the top") << MethodResponse::success(rect(4, 100, 32, 32)) << leftBar << false
                                            << QList<QPointF>{{40, 46}} << 750.0;
    QTest::newRow("second screen") << MethodResponse::success(rect(2500, 0, 30, 24))
                                   << TestPlatform::displays(Screens{{{0, 0, 1280, 800}, {0, 24, 1280, 776}},
                                                                     {{1280, 0, 1280, 800}, {1280, 24, 1280, 776}}})
                                   << false << QList<QPointF>{{2196, 28}} << 750.0;
    // 1366 x 768 with a 32-pixel bar: 736 pixels left, the panel is made to fit below the icon.
    QTest::newRow("short screen") << MethodResponse::success(rect(1300, 4, 24, 24))
                                  << TestPlatform::displays({{{0, 0, 1366, 768}, {0, 32, 1366, 736}}}) << false
                                  << QList<QPointF>{{1002, 32}} << 732.0;
    // Without the icon: the top right of the primary screen's work area.
    QTest::newRow("no bounds") << noBounds << topBar << false << QList<QPointF>{{916, 28}} << 750.0;
    QTest::newRow("answer is no rectangle")
        << MethodResponse::success(QCborMap{{QStringLiteral("x"), QStringLiteral("left")}}) << topBar << false
        << QList<QPointF>{{916, 28}} << 750.0;
    QTest::newRow("bounds query fails") << MethodResponse::error("E", "no tray") << topBar << false
                                        << QList<QPointF>{{916, 28}} << 750.0;
    QTest::newRow("first move fails") << MethodResponse::success(rect(1000, 0, 30, 24)) << topBar << true
                                      << QList<QPointF>{{835, 28}, {916, 28}} << 750.0;
    // Nothing known of the screens: below the icon as it is, or at a fixed place.
    QTest::newRow("screens unknown") << MethodResponse::success(rect(0, 0, 22, 22)) << noScreens << false
                                     << QList<QPointF>{{-169, 26}} << 750.0;
    QTest::newRow("screens and bounds unknown") << noBounds << noScreens << false << QList<QPointF>{{800, 30}}
                                                << 750.0;
}

void TestVantelRoot::placesThePanelUnderTheTrayIcon() {
    QFETCH(MethodResponse, bounds);
    QFETCH(MethodResponse, screens);
    QFETCH(bool, firstMoveFails);
    QFETCH(QList<QPointF>, expectedMoves);
    QFETCH(double, expectedHeight);
    TestPlatform platform;
    platform.trayManager.setResponse("getBounds", bounds);
    platform.screens.setResponse("getAllDisplays", screens);
    int moveCount = 0;
    platform.windowManager.responder = [&](const MethodCall& call) {
        if (call.method == QLatin1String("setBounds") && call.arguments.toMap().contains(QStringLiteral("x")) &&
            firstMoveFails && moveCount++ == 0)
            return MethodResponse::error("E", "cannot move");
        return MethodResponse::success();
    };
    VantelRoot root(platform.scope);
    // Each query that failed is told once.
    if (!bounds.isSuccess() || (bounds.value.isMap() && !bounds.value.toMap().contains(QStringLiteral("width"))))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^\\[VantelRoot\\] tray bounds unknown: "_s));
    if (!screens.isSuccess())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^\\[VantelRoot\\] screens unknown: "_s));
    waitBounded(root._positionBelowTray());
    QCOMPARE(moves(platform.windowManager), expectedMoves);
    // Made shorter only where the screen needs it: fixed at that height, then resized.
    QStringList resizes;
    for (const MethodCall& call : platform.windowManager.calls) {
        const QCborMap args = call.arguments.toMap();
        if (args.contains(QStringLiteral("height")))
            resizes.append(u"%1 %2x%3"_s.arg(call.method).arg(args.value("width").toDouble()).arg(args.value("height").toDouble()));
    }
    const QString size = u"360x%1"_s.arg(expectedHeight);
    const QStringList expectedResizes{u"setMinimumSize "_s + size, u"setMaximumSize "_s + size, u"setBounds "_s + size};
    QCOMPARE(resizes, expectedHeight == 750.0 ? QStringList() : expectedResizes);
}

void TestVantelRoot::withoutAnIconThePanelOpensOnThePointersScreen() {
    TestPlatform platform;
    // No icon's place known (a host that reports a point on no bar): the pointer's screen.
    platform.trayManager.setResponse("getBounds", MethodResponse::success());
    platform.screens.setResponse("getAllDisplays",
                                 TestPlatform::displays({{{0, 0, 1280, 800}, {0, 0, 1280, 776}},
                                                         {{1280, 0, 1280, 800}, {1280, 24, 1280, 776}}}));
    platform.screens.setResponse("getCursorScreenPoint",
                                 MethodResponse::success(QCborMap{{QStringLiteral("x"), 2000}, {QStringLiteral("y"), 5}}));
    VantelRoot root(platform.scope);
    waitBounded(root._positionBelowTray());
    QCOMPARE(moves(platform.windowManager), QList<QPointF>{QPointF(2196, 28)});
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

void TestVantelRoot::buildsThePageInTheBackgroundAfterStartUp_data() {
    QTest::addColumn<bool>("openFirst");
    // The build is under way when the first click comes, or the click comes before start-up
    // has finished (an opening asked for by a later start of the program).
    QTest::newRow("click during the build") << false;
    QTest::newRow("click before start-up ends") << true;
}

void TestVantelRoot::buildsThePageInTheBackgroundAfterStartUp() {
    QFETCH(bool, openFirst);
    TestPlatform platform;
    VantelRoot root(platform.scope);
    QStringList events;
    root.setPageBuilder(
        {[&] { events.append(u"start after "_s + platform.windowManager.methods().join(u' ')); },
         [&] { events.append(u"complete after "_s + platform.windowManager.methods().join(u' ')); }});
    if (openFirst)
        QCoro::waitFor(root._togglePanel());
    // Start-up docks the tray and hides the window, then begins the page; a panel opened
    // before then stays open.
    root.scheduleInit();
    if (openFirst) {
        QTRY_VERIFY(platform.trayManager.methods().contains("setContextMenu"));
        QCoro::waitFor(platform.instance.send("none"));
        QTest::qWait(0);
        QCOMPARE(events, QStringList{u"complete after setBounds"_s});
        QVERIFY(!platform.windowManager.methods().contains("hide"));
        QVERIFY(root.panelVisible());
        return;
    }
    QTRY_COMPARE(events, QStringList{u"start after hide"_s});

    // The first opening completes what is left, then shows the window once.
    platform.windowManager.clear();
    waitBounded(root._togglePanel());
    waitBounded(root._togglePanel());
    waitBounded(root._togglePanel());
    QCOMPARE(events, (QStringList{u"start after hide"_s, u"complete after setBounds"_s}));
    QCOMPARE(platform.windowManager.methods().count("show"), 2);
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
    LogCapture log("vantel.app");
    VantelRoot root(platform.scope);
    root.scheduleInit();
    QTRY_VERIFY(!log.lines.isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().startsWith("[VantelRoot] _init error: "), qPrintable(log.lines.first()));
    QVERIFY(log.lines.first().contains('\n'));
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

namespace {
// The notification calls the app has sent so far, as "notify <summary>" and "withdraw".
QStringList notificationsSent(TestPlatform& platform) {
    // A round trip through the event loop: every message the app sent before it has arrived.
    waitBounded(platform.instance.send("none"));
    QStringList sent;
    for (const MethodCall& call : platform.notifications.calls)
        sent.append((call.method + u' ' + call.arguments.toMap().value(u"summary"_s).toString()).trimmed());
    return sent;
}

// A root with its alarm wired to the bell, on a hand-ticked timer.
struct Wired {
    TestPlatform platform;
    TimerNotifier* timer = &platform.useHandTickedTimer();
    VantelRoot root{platform.scope};
    SettingsNotifier& settings = platform.scope.read(settingsProvider);
    Wired() { root._wireAlarm(); }
};

void runFocusToZero(TestPlatform& platform, TimerNotifier& timer) {
    timer.start();
    platform.nowMicros += fullLength(TimerMode::focus) * 1000000;
    timer._tick();
}
} // namespace

void TestVantelRoot::anAlarmWhileHiddenIsAnnounced_data() {
    QTest::addColumn<TimerMode>("mode");
    QTest::addColumn<QString>("panel"); // "hidden", "shown" or "opening" when the countdown ends
    QTest::addColumn<QString>("then");  // "dismiss", "reset" or "open"
    QTest::addColumn<QStringList>("calls");
    const QString focusEnded = u"notify Focus time's up! 🍅"_s;
    QTest::newRow("focus, dismissed") << TimerMode::focus << u"hidden"_s << u"dismiss"_s
                                      << QStringList{focusEnded, u"withdraw"_s};
    QTest::newRow("short break, reset") << TimerMode::shortBreak << u"hidden"_s << u"reset"_s
                                        << QStringList{u"notify Break over!"_s, u"withdraw"_s};
    QTest::newRow("long break, seen in the panel") << TimerMode::longBreak << u"hidden"_s << u"open"_s
                                                   << QStringList{u"notify Break over!"_s, u"withdraw"_s};
    // The banner and the bell are in view, or about to be: nothing for the desktop.
    QTest::newRow("panel shown") << TimerMode::focus << u"shown"_s << u"dismiss"_s << QStringList{};
    QTest::newRow("panel opening") << TimerMode::focus << u"opening"_s << u"dismiss"_s << QStringList{};
}

void TestVantelRoot::anAlarmWhileHiddenIsAnnounced() {
    QFETCH(TimerMode, mode);
    QFETCH(QString, panel);
    QFETCH(QString, then);
    QFETCH(QStringList, calls);
    TestPlatform platform;
    TimerNotifier* timer = &platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    if (panel == u"shown"_s)
        waitBounded(root._showPanel());

    timer->switchMode(mode);
    timer->start();
    // An opening waits for the window; the countdown ends meanwhile.
    std::optional<QCoro::Task<>> opening;
    if (panel == u"opening"_s)
        opening.emplace(root._showPanel());
    platform.nowMicros += fullLength(mode) * 1000000;
    timer->_tick();
    QVERIFY(timer->alarmVisible());
    if (opening)
        waitBounded(std::move(*opening));
    // Later changes of the same alarm announce nothing more.
    timer->_tick();
    if (then == u"dismiss"_s)
        timer->dismissAlarm();
    else if (then == u"reset"_s)
        timer->reset();
    else
        waitBounded(root._showPanel());
    timer->reset();

    QCOMPARE(notificationsSent(platform), calls);
}

void TestVantelRoot::aSessionThatGoesOnByItselfStrikesOnceAndIsAnnounced() {
    Wired w;
    TestPlatform& platform = w.platform;
    TimerNotifier* timer = w.timer;
    SettingsNotifier& settings = w.settings;
    settings.setMoveToNext(true);
    settings.setStartByItself(true);
    settings.setBellVolume(40);
    waitBounded(platform.instance.send("none"));
    platform.clearCalls();

    runFocusToZero(platform, *timer);
    QCOMPARE(timer->phase(), TimerPhase::running);
    QCOMPARE(timer->mode(), TimerMode::shortBreak);
    // Seen in the panel, the announcement is taken back.
    waitBounded(w.root._showPanel());

    QCOMPARE(notificationsSent(platform), (QStringList{u"notify Focus time's up! 🍅"_s, u"withdraw"_s}));
    QCOMPARE(platform.audio.methods(), QStringList{u"strikeBell"_s});
    QCOMPARE(platform.audio.calls.first().arguments.toMap().value(u"volume"_s).toDouble(), 0.4);
}

void TestVantelRoot::theBellRingsAtTheChosenVolume() {
    Wired w;
    TestPlatform& platform = w.platform;
    TimerNotifier* timer = w.timer;
    SettingsNotifier& settings = w.settings;
    // A new level is struck once, so the user hears it; at 0 nothing is sent at all.
    settings.setBellVolume(60);
    settings.setBellVolume(0);
    runFocusToZero(platform, *timer);
    QVERIFY(timer->alarmVisible());
    timer->dismissAlarm();
    settings.setBellVolume(100);
    timer->reset();
    runFocusToZero(platform, *timer);

    waitBounded(platform.instance.send("none"));
    QStringList sent;
    for (const MethodCall& call : platform.audio.calls)
        sent << (call.method + u' ' + call.arguments.toMap().value(u"volume"_s).toVariant().toString()).trimmed();
    QCOMPARE(sent, (QStringList{u"strikeBell 0.6"_s, u"strikeBell"_s, u"startBell"_s}));
}

void TestVantelRoot::workLeftRunningEndsWhenTheRootIsGone_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("windowCalls");
    QTest::addColumn<QStringList>("trayCalls");
    // Each is left waiting for its first answer when the root is destroyed; the answers then
    // arrive, and nothing that needs the root may follow (under AddressSanitizer, a use of the
    // dead root ends the test).
    QTest::newRow("start-up") << u"init"_s << QStringList() << QStringList();
    QTest::newRow("show") << u"show"_s << QStringList() << QStringList{"getBounds"};
    QTest::newRow("hide") << u"hide"_s << QStringList{"hide"} << QStringList();
}

void TestVantelRoot::workLeftRunningEndsWhenTheRootIsGone() {
    QFETCH(QString, work);
    QFETCH(QStringList, windowCalls);
    QFETCH(QStringList, trayCalls);
    TestPlatform platform;
    auto root = std::make_unique<VantelRoot>(platform.scope);
    if (work == u"init"_s)
        root->_init();
    else if (work == u"show"_s)
        root->_showPanel();
    else
        root->hidePanel();
    root.reset();

    platform.connection.deliverPending();

    QCOMPARE(platform.windowManager.methods(), windowCalls);
    QCOMPARE(platform.trayManager.methods(), trayCalls);
}

void TestVantelRoot::becomesAWindowOnlyWithoutATrayHost_data() {
    QTest::addColumn<MethodResponse>("answer");
    QTest::addColumn<bool>("hostComes"); // a host shows the item during the wait
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a host shows the item") << MethodResponse::success(true) << false << QStringList{u"hide"_s};
    // A tray that cannot tell is taken to have a host, as before it could.
    QTest::newRow("the tray cannot tell") << MethodResponse::notImplemented() << false << QStringList{u"hide"_s};
    QTest::newRow("the query fails") << MethodResponse::error("E", "no tray") << false << QStringList{u"hide"_s};
    QTest::newRow("a host comes during the wait") << MethodResponse::success(false) << true << QStringList{u"hide"_s};
    QTest::newRow("no host") << MethodResponse::success(false) << false << QStringList{u"hide"_s} + becameWindow;
}

void TestVantelRoot::becomesAWindowOnlyWithoutATrayHost() {
    QFETCH(MethodResponse, answer);
    QFETCH(bool, hostComes);
    QFETCH(QStringList, calls);
    TestPlatform platform;
    platform.trayManager.setResponse("isHostAvailable", answer);
    VantelRoot root(platform.scope);
    // Long enough that a host which came in time is what ended the wait.
    root.setHostWait(std::chrono::milliseconds(hostComes ? 3000 : 10));
    // Later starts of the program are answered once it is clear where the panel lives.
    QStringList windowCallsWhenReady;
    platform.instance.responder = [&](const MethodCall& call) {
        if (call.method == QLatin1String("ready"))
            windowCallsWhenReady = callsAfterHide(platform.windowManager);
        return MethodResponse::success();
    };
    root.scheduleInit();
    QTRY_VERIFY(platform.trayManager.methods().contains("isHostAvailable"));
    if (hostComes)
        waitBounded(platform.trayManager.send("onTrayHostChanged", hostAvailable(true)));
    QTRY_VERIFY_WITH_TIMEOUT(platform.instance.methods().contains("ready"), 1000);
    QCOMPARE(windowCallsWhenReady, calls);
    QCOMPARE(callsAfterHide(platform.windowManager), calls);
    QCOMPARE(root.windowed(), calls != QStringList{u"hide"_s});
    QCOMPARE(root.panelVisible(), root.windowed());
}

void TestVantelRoot::aWindowStaysOnBlurAndCarriesTheTimeInItsTitle() {
    TestPlatform platform;
    TimerNotifier& timer = platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    startAsWindow(platform, root);
    platform.windowManager.clear();

    waitBounded(platform.windowManager.send("onEvent", QCborMap{{u"eventName"_s, u"blur"_s}}));
    QVERIFY(root.panelVisible());
    // Shown and hidden where it is: a window keeps the place it was dragged to.
    waitBounded(root._togglePanel());
    waitBounded(root._togglePanel());
    QVERIFY(root.panelVisible());
    // Closed by the window manager: one start shows it again.
    waitBounded(platform.windowManager.send("onEvent", QCborMap{{u"eventName"_s, u"hide"_s}}));
    QVERIFY(!root.panelVisible());
    waitBounded(root._togglePanel());
    QVERIFY(root.panelVisible());

    // The time left while the countdown runs, sent once for each new second.
    timer.start();
    platform.nowMicros += 46500000;
    timer._tick();
    platform.nowMicros += 300000;
    timer._tick();
    timer.pause();
    timer.start();
    timer._tick();
    timer.reset();
    waitBounded(platform.instance.send("none"));
    QStringList titles;
    for (const MethodCall& call : platform.windowManager.calls)
        if (call.method == QLatin1String("setTitle"))
            titles.append(call.arguments.toMap().value(u"title"_s).toString());
    QCOMPARE(titles, (QStringList{u"24:13 — Vantel"_s, u"Vantel"_s, u"24:13 — Vantel"_s, u"Vantel"_s}));
    QCOMPARE(platform.windowManager.methods().count("hide"), 1);
    QCOMPARE(platform.windowManager.methods().count("setBounds"), 0);
}

void TestVantelRoot::followsATrayHostThatComesAndGoes() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    startAsWindow(platform, root);
    QSignalSpy windowed(&root, &VantelRoot::windowedChanged);
    const auto trayHost = [&](bool available) {
        waitBounded(platform.trayManager.send("onTrayHostChanged", hostAvailable(available)));
    };
    const auto blur = [&] {
        waitBounded(platform.windowManager.send("onEvent", QCborMap{{u"eventName"_s, u"blur"_s}}));
    };

    // An event that says nothing readable changes nothing.
    const MethodResponse unreadable =
        waitBounded(platform.trayManager.send("onTrayHostChanged", QCborMap{{u"available"_s, u"yes"_s}}));
    QCOMPARE(unreadable.kind, MethodResponse::Kind::Error);
    QVERIFY(root.windowed());

    // A host comes: off the taskbar, shown until the focus goes elsewhere.
    platform.windowManager.clear();
    trayHost(true);
    QVERIFY(!root.windowed());
    QTRY_COMPARE(platform.windowManager.methods(), QStringList{u"setSkipTaskbar"_s});
    QVERIFY(root.panelVisible());
    blur();
    QTRY_VERIFY(!root.panelVisible());

    // It goes and comes back within the wait (a panel restarting): nothing changes.
    root.setHostWait(std::chrono::milliseconds(3000));
    platform.windowManager.clear();
    trayHost(false);
    trayHost(true);
    waitBounded(platform.instance.send("none"));
    QVERIFY(platform.windowManager.calls.isEmpty());

    // It goes for good: a window again, shown at the top right.
    root.setHostWait(std::chrono::milliseconds(10));
    platform.windowManager.clear();
    trayHost(false);
    QTRY_VERIFY(root.windowed());
    QTRY_VERIFY(root.panelVisible());
    platform.windowManager.calls.prepend({u"hide"_s});
    QCOMPARE(callsAfterHide(platform.windowManager), QStringList{u"hide"_s} + becameWindow);
    QCOMPARE(windowed.size(), 2);
}

QTEST_GUILESS_MAIN(TestVantelRoot)
#include "tst_vantel_root.moc"
