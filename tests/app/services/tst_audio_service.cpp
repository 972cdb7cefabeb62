/*
 * Checks the audio service against a recorded host channel, comparing what `playing()` reports
 * with the requests that really go out. Each test builds its own TestPlatform, whose `audio`
 * channel records calls and returns canned answers, and reads the service from its scope. Requests
 * are coroutines, so the tests wait for them before they look at the recorded calls or the log.
 * Beside the table-driven cases there are tests for overlapping requests, for a host without a
 * handler, and for the alarm's path from a timer tick through the root to the bell.
 */
#include "audio_service.h"
#include "bounded_wait.h"
#include "log_capture.h"
#include "test_platform.h"
#include "timer_provider.h"
#include "vantel_root.h"

#include <QCborMap>
#include <QTest>

namespace {
// Tickers that fire only when the test says so; the latest one's callback is kept.
struct ManualTickers {
    // Cancelling leaves `fire` untouched: the kept callback stays callable after the timer cancels
    // or drops its ticker.
    class Handle : public Ticker {
    public:
        void cancel() override {}
    };
    // Empty until the factory has made a ticker; calling it earlier throws std::bad_function_call.
    std::function<void()> fire;
    // The returned lambda holds `this`, so this object must stay in place for as long as the
    // factory may be called. The interval is ignored.
    TickerFactory factory() {
        return [this](std::chrono::milliseconds, std::function<void()> onFire) -> std::unique_ptr<Ticker> {
            fire = std::move(onFire);
            return std::make_unique<Handle>();
        };
    }
};

// Every bell request goes out with a null arguments value.
bool allArgumentsNull(const RecordingChannel& channel) {
    for (const MethodCall& call : channel.calls)
        if (!call.arguments.isNull())
            return false;
    // An empty recording passes too, so the number of calls has to be checked separately.
    return true;
}
} // namespace

// QtTest calls a `_data` slot before its namesake and then runs the namesake once per row.
class TestAudioService : public QObject {
    Q_OBJECT
private slots:
    void playingFollowsWhatWasAskedFor_data();
    void playingFollowsWhatWasAskedFor();
    void requestsWhileACallIsUnderway();
    void theVolumeGoesWithTheRequest_data();
    void theVolumeGoesWithTheRequest();
    void noHandlerOnTheHostSide();
    void openingThePanelDuringTheAlarmStopsTheBellOnce();
};

void TestAudioService::playingFollowsWhatWasAskedFor_data() {
    QTest::addColumn<bool>("playingBefore");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<MethodResponse>("answer");
    QTest::addColumn<bool>("playingAfter");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("logged"); // the log line's start; empty: nothing logged

    const MethodResponse ok = MethodResponse::success();
    const MethodResponse refused = MethodResponse::error("E_AUDIO", "no output");
    const MethodResponse missing = MethodResponse::notImplemented();
    QTest::newRow("start when idle") << false << "start" << ok << true << QStringList{"startBell"} << "";
    // The bell is already asked for, so a second start sends nothing.
    QTest::newRow("start when playing") << true << "start" << ok << true << QStringList{} << "";
    QTest::newRow("stop when playing") << true << "stop" << ok << false << QStringList{"stopBell"} << "";
    QTest::newRow("stop when idle") << false << "stop" << ok << false << QStringList{} << "";
    // A failed start takes the state back to not playing.
    QTest::newRow("start answered with an error")
        << false << "start" << refused << false << QStringList{"startBell"} << "[AudioService] startBell error: ";
    QTest::newRow("start not implemented")
        << false << "start" << missing << false << QStringList{"startBell"} << "[AudioService] startBell error: ";
    // A failed stop does not bring the state back: `playing()` tells what was asked for, not what
    // the host confirmed.
    QTest::newRow("stop answered with an error")
        << true << "stop" << refused << false << QStringList{"stopBell"} << "[AudioService] stopBell error: ";
}

void TestAudioService::playingFollowsWhatWasAskedFor() {
    QFETCH(bool, playingBefore);
    QFETCH(QString, operation);
    QFETCH(MethodResponse, answer);
    QFETCH(bool, playingAfter);
    QFETCH(QStringList, sent);
    QFETCH(QString, logged);

    TestPlatform platform;
    AudioService& audio = platform.scope.read(audioService);
    // The state is reached by a real start, before the answer under test is set, so that answer
    // cannot affect the setup.
    if (playingBefore)
        waitBounded(audio.start());
    QCOMPARE(audio.playing(), playingBefore);
    // Drops the setup's own startBell; "stop when playing" then expects stopBell alone.
    platform.audio.clear();

    platform.audio.setResponse(operation == "start" ? "startBell" : "stopBell", answer);
    LogCapture log("vantel.audio");
    waitBounded(operation == "start" ? audio.start() : audio.stop());

    QCOMPARE(audio.playing(), playingAfter);
    QCOMPARE(platform.audio.methods(), sent);
    QVERIFY(allArgumentsNull(platform.audio));
    if (logged.isEmpty()) {
        QCOMPARE(log.lines, QStringList());
    } else {
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.first().startsWith(logged), qPrintable(log.lines.first()));
        // The error's own words follow the tag.
        QVERIFY2(log.lines.first().size() > logged.size(), qPrintable(log.lines.first()));
    }
}

void TestAudioService::theVolumeGoesWithTheRequest_data() {
    QTest::addColumn<QString>("operation");
    // A percentage, sent to the host as a fraction: 50 becomes 0.5. At 100 the arguments stay
    // null, which shows as the bare method name.
    QTest::addColumn<int>("volume");
    // "method" or "method volume", for each call sent.
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("playing");
    // Whether the bell rings (started at the full level) before the call.
    QTest::addColumn<bool>("ringing");
    QTest::newRow("start at the full level") << "start" << 100 << QStringList{"startBell"} << true << false;
    QTest::newRow("start at half") << "start" << 50 << QStringList{"startBell 0.5"} << true << false;
    QTest::newRow("start at 0 sends nothing") << "start" << 0 << QStringList{} << false << false;
    QTest::newRow("strike at a third") << "strike" << 30 << QStringList{"strikeBell 0.3"} << false << false;
    QTest::newRow("strike at the full level") << "strike" << 100 << QStringList{"strikeBell"} << false << false;
    QTest::newRow("strike at 0 sends nothing") << "strike" << 0 << QStringList{} << false << false;
    // A strike leaves a ringing bell going, so `playing` stays true.
    QTest::newRow("strike at a third while ringing") << "strike" << 30 << QStringList{"startBell", "strikeBell 0.3"}
                                                     << true << true;
    // Volume 0 stops the bell instead of striking it, and the closing stop() then has nothing left
    // to send.
    QTest::newRow("strike at 0 while ringing silences the bell")
        << "strike" << 0 << QStringList{"startBell", "stopBell"} << false << true;
}

void TestAudioService::theVolumeGoesWithTheRequest() {
    QFETCH(QString, operation);
    QFETCH(int, volume);
    QFETCH(QStringList, sent);
    QFETCH(bool, playing);
    QFETCH(bool, ringing);

    TestPlatform platform;
    AudioService& audio = platform.scope.read(audioService);
    if (ringing)
        waitBounded(audio.start());
    waitBounded(operation == "start" ? audio.start(volume) : audio.strike(volume));
    QCOMPARE(audio.playing(), playing);
    // A bell never asked for is not stopped either.
    waitBounded(audio.stop());

    QStringList calls;
    for (const MethodCall& call : std::as_const(platform.audio.calls)) {
        // With null arguments the map is empty and this value goes unused.
        const QCborValue gain = call.arguments.toMap().value(QStringLiteral("volume"));
        calls << (call.arguments.isNull() ? call.method : call.method + QStringLiteral(" %1").arg(gain.toDouble()));
    }
    // The closing stop() sends a request only if the bell was still asked for: "start at half"
    // ends as "startBell 0.5", "stopBell".
    if (playing)
        sent << "stopBell";
    QCOMPARE(calls, sent);
}

void TestAudioService::requestsWhileACallIsUnderway() {
    TestPlatform platform;
    AudioService& audio = platform.scope.read(audioService);
    platform.audio.setResponse("startBell", MethodResponse::error("E_AUDIO", "no output"));
    LogCapture log("vantel.audio");

    // Nothing is answered before the event loop turns: both follow-ups see the first start.
    QCoro::Task<> first = audio.start();
    QCoro::Task<> second = audio.start();
    // The state changes inside start() itself, before any answer; this is why the second start
    // sends nothing.
    QVERIFY(audio.playing());
    QCoro::Task<> stop = audio.stop();
    QVERIFY(!audio.playing());

    // Tasks can only be moved, so each wait takes its task over. The failed start's answer arrives
    // after stop() was called.
    waitBounded(std::move(first));
    waitBounded(std::move(second));
    waitBounded(std::move(stop));
    QCOMPARE(platform.audio.methods(), (QStringList{"startBell", "stopBell"}));
    // The failed start leaves the bell not asked for, which it already was.
    QVERIFY(!audio.playing());
    // Only the refused startBell logs; the second start and the stop add nothing.
    QCOMPARE(log.lines.size(), 1);
}

void TestAudioService::noHandlerOnTheHostSide() {
    TestPlatform platform;
    // The empty handler replaces the recorder on this channel, so start() gets no real answer and
    // must end as an error does.
    MethodChannel(platform.connection.host(), "com.vantel/audio").setMethodCallHandler({});
    AudioService& audio = platform.scope.read(audioService);
    LogCapture log("vantel.audio");

    waitBounded(audio.start());
    QVERIFY(!audio.playing());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().startsWith("[AudioService] startBell error: "), qPrintable(log.lines.first()));

    // A listener from here on: the following stop must not send anything.
    RecordingChannel probe(platform.connection.host(), "com.vantel/audio");
    waitBounded(audio.stop());
    QCOMPARE(probe.methods(), QStringList());
    // Still the one line from the failed start.
    QCOMPARE(log.lines.size(), 1);
}

void TestAudioService::openingThePanelDuringTheAlarmStopsTheBellOnce() {
    TestPlatform platform;
    ManualTickers tickers;
    // Replaced before the first read, so that the test and the root share this notifier, whose
    // clock is `platform.nowMicros`.
    platform.scope.override(timerProvider,
                            new TimerNotifier([&platform] { return platform.nowMicros; }, tickers.factory()));
    TimerNotifier& timer = platform.scope.read(timerProvider);
    VantelRoot root(platform.scope);
    root._wireAlarm();

    // A focus countdown slept through: the next tick ends it and rings.
    timer.start();
    // 1500 seconds, or 25 minutes, in microseconds. A single tick is enough afterwards because the
    // timer goes by the clock, not by the number of ticks.
    platform.nowMicros += 1500LL * 1000 * 1000;
    tickers.fire();
    QVERIFY(timer.alarmVisible());
    // Nothing here holds the task that rings the bell, so the request is polled for.
    QTRY_COMPARE(platform.audio.methods(), QStringList{"startBell"});

    QStringList bellWhenShown;
    // Takes a copy of the bell requests at the moment "show" arrives, which fixes their order
    // across two separate channels.
    platform.windowManager.responder = [&](const MethodCall& call) {
        if (call.method == QLatin1String("show"))
            bellWhenShown = platform.audio.methods();
        return MethodResponse::success();
    };
    waitBounded(root._showPanel());

    // The alarm's own stop and the root's second stop: one request, before the window shows.
    const QStringList rungAndStopped{"startBell", "stopBell"};
    QCOMPARE(platform.audio.methods(), rungAndStopped);
    // Had "show" never been sent, the copy would be empty and this would fail.
    QCOMPARE(bellWhenShown, rungAndStopped);
    QVERIFY(!platform.scope.read(audioService).playing());
    QVERIFY(!timer.alarmVisible());
    // Silencing the alarm does not start a new countdown: the finished phase stays on display.
    QCOMPARE(timer.phase(), TimerPhase::done);
    QCOMPARE(timer.displayTime(), QStringLiteral("00:00"));
}

QTEST_GUILESS_MAIN(TestAudioService)
#include "tst_audio_service.moc"
