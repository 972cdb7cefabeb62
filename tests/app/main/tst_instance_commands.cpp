/*
 * Sends commands to the app through a test platform's instance channel and checks the answers, the
 * timer, the window calls and the status reports. Time is simulated: a test moves nowMicros
 * forward and then calls _tick, so the expected seconds are exact. Each test builds its own
 * TestPlatform and a VantelRoot on that platform's scope. Answers arrive through the event loop,
 * so each send is wrapped in waitBounded before its result is checked.
 */
#include "bounded_wait.h"
#include "instance_commands.h"
#include "settings_provider.h"
#include "test_platform.h"
#include "timer_provider.h"
#include "tray_service.h"
#include "vantel_root.h"

#include <QCborMap>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The simulated clock counts microseconds, so 1500 * 1000 further down is one and a half seconds.
constexpr qint64 second = 1'000'000;

// Brings the hand-ticked timer into a phase of the focus mode, 47 seconds in where it counted.
void enter(TimerNotifier& timer, qint64& now, TimerPhase phase) {
    // Idle is taken to be the phase of a fresh timer, so there is nothing to do.
    if (phase == TimerPhase::idle)
        return;
    // The start comes before the clock moves, or the added time would not count as elapsed.
    timer.start();
    // The whole 1500 seconds of the focus mode bring it to done; 47 seconds leave 1500 - 47 =
    // 1453, the number in the table below.
    now += (phase == TimerPhase::done ? 1500 : 47) * second;
    timer._tick();
    if (phase == TimerPhase::paused)
        timer.pause();
}

// The default length is that of the focus mode, 25 * 60 seconds; another mode or a changed length
// must be passed in.
QCborMap statusOf(const QString& mode, const QString& phase, qint64 secondsLeft, const QString& title,
                  qint64 lengthSeconds = 1500) {
    return {{u"mode"_s, mode},
            {u"phase"_s, phase},
            {u"secondsLeft"_s, secondsLeft},
            {u"lengthSeconds"_s, lengthSeconds},
            {u"title"_s, title}};
}

// The reports of the status that the app has sent to the host so far.
QList<QCborMap> reports(TestPlatform& platform) {
    // A round trip through the event loop: every report sent before it has arrived.
    waitBounded(platform.instance.send(u"none"_s));
    // The list is built from the recorded calls without clearing them, so it grows over a test:
    // callers compare the total so far, not what is new since the last look.
    QList<QCborMap> sent;
    for (const MethodCall& call : std::as_const(platform.instance.calls)) {
        if (call.method == u"status"_s)
            sent.append(call.arguments.toMap());
    }
    return sent;
}
} // namespace

// What the command line asks of the running program, as the app answers it.
class TestInstanceCommands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first to fill the table, then runs the slot of the
    // same name once for each row.
    void timerCommandsFollowThePanelsRules_data();
    void timerCommandsFollowThePanelsRules();
    void panelCommandsAnswerOnceTheWindowHasDoneIt();
    void startUpEndsWithReadyOrWithAFailure();
    void theStatusIsTheTrayTitleAndTheTimer();
    void followersHearOfEachChangeOnlyWhileTheyFollow();
};

void TestInstanceCommands::timerCommandsFollowThePanelsRules_data() {
    // The first three columns set up and send the command; the last four are what must hold
    // afterwards.
    QTest::addColumn<TimerPhase>("before");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<MethodResponse::Kind>("answer");
    QTest::addColumn<TimerPhase>("after");
    QTest::addColumn<TimerMode>("mode");
    QTest::addColumn<qint64>("remaining");
    using P = TimerPhase;
    using M = TimerMode;
    const auto ok = MethodResponse::Kind::Success;
    const auto refused = MethodResponse::Kind::Error;
    QTest::newRow("start while idle") << P::idle << "start"
                                      << "" << ok << P::running << M::focus << qint64(1500);
    QTest::newRow("start while paused") << P::paused << "start"
                                        << "" << ok << P::running << M::focus << qint64(1453);
    // A refused command must leave the timer as it was: the phase stays and the 1453 seconds are
    // neither restarted nor lost.
    QTest::newRow("start while running") << P::running << "start"
                                         << "" << refused << P::running << M::focus << qint64(1453);
    QTest::newRow("start when done") << P::done << "start"
                                     << "" << refused << P::done << M::focus << qint64(0);
    QTest::newRow("pause while running") << P::running << "pause"
                                         << "" << ok << P::paused << M::focus << qint64(1453);
    QTest::newRow("pause while idle") << P::idle << "pause"
                                      << "" << refused << P::idle << M::focus << qint64(1500);
    QTest::newRow("reset while running") << P::running << "reset"
                                         << "" << ok << P::idle << M::focus << qint64(1500);
    QTest::newRow("reset when done") << P::done << "reset"
                                     << "" << ok << P::idle << M::focus << qint64(1500);
    // Changing the mode while paused drops the 1453 seconds left and ends idle with the new mode's
    // full length, 5 * 60 = 300.
    QTest::newRow("short while paused") << P::paused << "mode"
                                        << "short" << ok << P::idle << M::shortBreak << qint64(300);
    QTest::newRow("long when done") << P::done << "mode"
                                    << "long" << ok << P::idle << M::longBreak << qint64(900);
    QTest::newRow("focus while idle") << P::idle << "mode"
                                      << "focus" << ok << P::idle << M::focus << qint64(1500);
    // A running countdown is protected from a mode change, which the paused and done rows above
    // allow.
    QTest::newRow("short while running") << P::running << "mode"
                                         << "short" << refused << P::running << M::focus << qint64(1453);
    // The command takes "short", not the enumerator's name, and a bad argument does not disturb
    // the paused countdown.
    QTest::newRow("an unknown mode") << P::paused << "mode"
                                     << "shortBreak" << refused << P::paused << M::focus << qint64(1453);
    // Method names are case-sensitive, and an unknown one is answered as not implemented, not as
    // an error.
    QTest::newRow("an unknown command")
        << P::idle << "Start"
        << "" << MethodResponse::Kind::NotImplemented << P::idle << M::focus << qint64(1500);
}

void TestInstanceCommands::timerCommandsFollowThePanelsRules() {
    QFETCH(TimerPhase, before);
    QFETCH(QString, method);
    QFETCH(QString, argument);
    QFETCH(MethodResponse::Kind, answer);
    QFETCH(TimerPhase, after);
    QFETCH(TimerMode, mode);
    QFETCH(qint64, remaining);
    TestPlatform platform;
    TimerNotifier& timer = platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    // enter takes nowMicros by reference, so it moves the very clock that the platform holds.
    enter(timer, platform.nowMicros, before);

    // An empty table cell stands for a command without an argument, sent as null and not as an
    // empty string.
    const QCborValue arguments = argument.isEmpty() ? QCborValue(nullptr) : QCborValue(argument);
    const MethodResponse response = waitBounded(platform.instance.send(method, arguments));
    QCOMPARE(response.kind, answer);
    // A refusal says why, for the command line to print.
    QCOMPARE(response.errorMessage.isEmpty(), answer != MethodResponse::Kind::Error);
    // Checked after refusals too, where the expected values are those that enter produced.
    QCOMPARE(timer.phase(), after);
    QCOMPARE(timer.mode(), mode);
    QCOMPARE(timer.remaining(), remaining);
}

void TestInstanceCommands::panelCommandsAnswerOnceTheWindowHasDoneIt() {
    TestPlatform platform;
    VantelRoot root(platform.scope);
    // Each command, and the window calls it makes, in order.
    const QList<std::pair<QString, QStringList>> steps{
        {u"toggle"_s, {"setBounds", "show", "focus"}},
        {u"show"_s, {}},
        {u"toggle"_s, {"hide"}},
        {u"hide"_s, {}},
        {u"show"_s, {"setBounds", "show", "focus"}},
        {u"hide"_s, {"hide"}},
    };
    // The steps share one root and build on each other, so their order matters: the second "show"
    // finds the panel open and must succeed without a window call.
    for (const auto& [command, windowCalls] : steps) {
        // Cleared so that the comparison below sees the calls of this step alone.
        platform.windowManager.clear();
        const bool wasVisible = root.panelVisible();
        QCOMPARE(waitBounded(platform.instance.send(command)).kind, MethodResponse::Kind::Success);
        QCOMPARE(platform.windowManager.methods(), windowCalls);
        // A toggle must flip the state read before the command; for the others the name itself
        // gives the state, true for "show" and false for "hide".
        QCOMPARE(root.panelVisible(), command == u"toggle"_s ? !wasVisible : command == u"show"_s);
    }
}

void TestInstanceCommands::startUpEndsWithReadyOrWithAFailure() {
    for (const bool fails : {false, true}) {
        TestPlatform platform;
        platform.preferences.failReads = fails;
        VantelRoot root(platform.scope);
        int failures = 0;
        connect(&root, &VantelRoot::startFailed, this, [&] { ++failures; });
        if (fails)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^\\[VantelRoot\\] _init error: "_s));
        // This comes after ignoreMessage because Qt Test must know of an expected message
        // beforehand; it also fails the test if the message never comes.
        root.scheduleInit();
        // The host holds later starts' requests until "ready"; a failed start-up never sends it
        // and ends the program instead.
        QTRY_VERIFY(failures == 1 || platform.instance.methods().contains(u"ready"_s));
        // One more round trip gives a late "ready" or a second failure the chance to show up
        // before the exact comparisons.
        waitBounded(platform.instance.send(u"none"_s));
        QCOMPARE(failures, fails ? 1 : 0);
        QCOMPARE(platform.instance.methods(), fails ? QStringList{} : QStringList{u"ready"_s});
    }
}

void TestInstanceCommands::theStatusIsTheTrayTitleAndTheTimer() {
    TestPlatform platform;
    TimerNotifier& timer = platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    root.scheduleInit();
    QTRY_VERIFY(platform.instance.methods().contains(u"ready"_s));
    // Asks anew at each use, so a comparison sees the state of that moment.
    const auto status = [&] { return waitBounded(platform.instance.send(u"status"_s)).value.toMap(); };

    QCOMPARE(status(), statusOf(u"focus"_s, u"idle"_s, 1500, u"25:00"_s));
    timer.start();
    // After 1.5 seconds 1498.5 are left, which is reported rounded down as 1498 and "24:58".
    platform.nowMicros += 1500 * 1000;
    timer._tick();
    QCOMPARE(status(), statusOf(u"focus"_s, u"running"_s, 1498, u"24:58"_s));
    // Paused, the tray shows the mode's length, the status the seconds left as well.
    timer.pause();
    QCOMPARE(status(), statusOf(u"focus"_s, u"paused"_s, 1498, u"25:00"_s));
    timer.switchMode(TimerMode::longBreak);
    timer.start();
    // The full 15 minutes of the long break, so the tick ends in done.
    platform.nowMicros += 900 * second;
    timer._tick();
    QCOMPARE(status(), statusOf(u"long"_s, u"done"_s, 0, u"Done! 🍅"_s, 900));

    // The length chosen for a mode: the status and the tray follow it once the mode is idle.
    platform.scope.read(settingsProvider).setLongBreakMinutes(20);
    QCOMPARE(status(), statusOf(u"long"_s, u"done"_s, 0, u"Done! 🍅"_s, 900));
    // The reset makes the mode idle, and the new length shows: 20 * 60 = 1200 seconds.
    timer.reset();
    QCOMPARE(status(), statusOf(u"long"_s, u"idle"_s, 1200, u"20:00"_s, 1200));
}

void TestInstanceCommands::followersHearOfEachChangeOnlyWhileTheyFollow() {
    TestPlatform platform;
    TimerNotifier& timer = platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    // This test does not call scheduleInit; it wires the alarm and passes the timer's titles on to
    // the tray service itself.
    root._wireAlarm();
    timer.onTrayTitle = [&](const QString& title) { platform.scope.read(trayService).setTitle(title); };

    // Nobody follows: a running countdown sends nothing.
    timer.start();
    platform.nowMicros += 1000 * 1000;
    timer._tick();
    QVERIFY(reports(platform).isEmpty());

    // The answer to "follow" carries the current status, so a follower knows the state before the
    // first change; it is not counted among the reports.
    const MethodResponse followed = waitBounded(platform.instance.send(u"follow"_s, true));
    QCOMPARE(followed.value.toMap(), statusOf(u"focus"_s, u"running"_s, 1499, u"24:59"_s));
    // Half a second more makes 1.5 in all, enough to take the rounded seconds from 1499 to 1498
    // and cause one report.
    platform.nowMicros += 500 * 1000;
    timer._tick();
    QCOMPARE(reports(platform), (QList<QCborMap>{statusOf(u"focus"_s, u"running"_s, 1498, u"24:58"_s)}));
    // A pause changes the state and then the title: one report carries both.
    timer.pause();
    // Two in total: the tick's report above and a single one for the pause.
    QCOMPARE(reports(platform).size(), 2);
    QCOMPARE(reports(platform).last(), statusOf(u"focus"_s, u"paused"_s, 1498, u"25:00"_s));

    waitBounded(platform.instance.send(u"follow"_s, false));
    // Resuming and counting three seconds would change phase, seconds and title, so an unchanged
    // total of two shows that the reports have stopped.
    timer.start();
    platform.nowMicros += 3000 * 1000;
    timer._tick();
    QCOMPARE(reports(platform).size(), 2);
}

// Runs with a QCoreApplication: there is an event loop for the waits, but no display is needed.
QTEST_GUILESS_MAIN(TestInstanceCommands)
#include "tst_instance_commands.moc"
