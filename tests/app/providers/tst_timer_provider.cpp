/*
 * Drives the countdown store with a hand-moved clock and tickers that fire on demand, so hours of
 * countdown run without waiting. A script of short steps goes to the harness, which calls the
 * timer, moves the clock or fires the tickers, and logs the state changes and callbacks in order.
 * Moving the clock alone changes nothing: the timer works out the remaining seconds when a tick
 * arrives. One table runs the timer without settings and another with them, and further tests
 * cover property signals, the state value and the real event loop ticker.
 */
#include "timer_provider.h"

#include "settings_provider.h"
#include "test_platform.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Tickers that fire only when the test says so.
struct FakeTickers {
    // Shared by the ticker and the list below, so a test can still see that a ticker has ended
    // after the ticker object itself is gone.
    struct Slot {
        bool live = true;
        std::function<void()> onFire;
    };
    class FakeTicker : public Ticker {
    public:
        explicit FakeTicker(std::shared_ptr<Slot> slot)
            : slot_(std::move(slot)) {}
        // Dropping a ticker counts as cancelling it, so either way it no longer fires.
        ~FakeTicker() override { slot_->live = false; }
        void cancel() override { slot_->live = false; }

    private:
        std::shared_ptr<Slot> slot_;
    };

    // Keeps the slot of every ticker made, ended ones included; live() counts those still running.
    std::vector<std::shared_ptr<Slot>> made;

    TickerFactory factory() {
        // The factory holds a pointer to this object, so the object must stay in place as long as
        // the factory is in use. Any period other than half a second aborts the test program.
        return [this](std::chrono::milliseconds period, std::function<void()> onFire) -> std::unique_ptr<Ticker> {
            if (period != std::chrono::milliseconds(500))
                qFatal("unexpected ticker period");
            made.push_back(std::make_shared<Slot>(Slot{true, std::move(onFire)}));
            return std::make_unique<FakeTicker>(made.back());
        };
    }
    // One period passes: every live ticker fires once.
    void fire() {
        // A firing may start a new ticker, which appends to the list and could invalidate the
        // loop's iterators. Going through a copy avoids that, and the new ticker waits for the
        // next period.
        const auto firing = made;
        for (const auto& slot : firing) {
            // Tested just before each firing, because an earlier callback in the same round may
            // have ended this ticker.
            if (!slot->live)
                continue;
            // The firing may drop the ticker (and with it the callback's owner).
            const std::function<void()> onFire = slot->onFire;
            onFire();
        }
    }
    int live() const {
        return int(std::count_if(made.begin(), made.end(), [](const auto& slot) { return slot->live; }));
    }
};

// Keeps what follows the first dot: "TimerPhase.running" becomes "running".
QString shortName(const QString& text) { return text.section(u'.', 1); }

// A store on a fake clock and fake tickers, with every notification written to one log in
// the order it happened.
struct Harness {
    qint64 now = 1'780'653'600'000'000; // an ordinary moment, in microseconds
    // Members are built in the order of declaration. The clock value and the tickers must come
    // before the timer, whose construction takes the factory, and they are destroyed after it.
    FakeTickers tickers;
    SettingsNotifier* settings;
    TimerNotifier timer;
    QStringList log;

    explicit Harness(bool callbacks, SettingsNotifier* settings = nullptr)
        : settings(settings)
        , timer([this] { return now; }, tickers.factory(), settings) {
        QObject::connect(&timer, &Notifier::stateChanged, &timer, [this] {
            const auto& state = *timer.state();
            log << u"state %1 %2 %3%4"_s.arg(shortName(toString(state.phase)), shortName(toString(state.mode)))
                       .arg(state.remaining)
                       .arg(state.alarmVisible ? u" alarm"_s : QString());
        });
        // State changes are logged either way. Without callbacks the three hooks below stay unset,
        // which the timer has to cope with.
        if (!callbacks)
            return;
        timer.onAlarm = [this](bool on) { log << (on ? u"alarm on"_s : u"alarm off"_s); };
        timer.onTrayTitle = [this](const QString& title) { log << u"title "_s + title; };
        timer.onSessionEnded = [this](TimerMode ended) { log << u"ended "_s + shortName(toString(ended)); };
    }

    // Steps: start, pause, reset, dismiss, mode:<name>, tick (one period passes: the live
    // tickers fire), _tick (a stray firing), +ms / -ms (the wall clock moves), | (clears the log),
    // name=value (a setting changes, e.g. focusMinutes=50).
    void run(const QString& script) {
        // Empty parts are skipped, so scripts can be glued together with spare spaces. A signed
        // step is in milliseconds and the clock in microseconds, so +500 adds 500,000. "tick" does
        // not move the clock, so time has to be moved first. Settings arrive as text and are
        // converted to the property's type. A misspelt step aborts the program, so it cannot pass
        // unnoticed.
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"start")
                timer.start();
            else if (step == u"pause")
                timer.pause();
            else if (step == u"reset")
                timer.reset();
            else if (step == u"dismiss")
                timer.dismissAlarm();
            else if (step == u"tick")
                tickers.fire();
            else if (step == u"_tick")
                timer._tick();
            else if (step == u"|")
                log.clear();
            else if (step.startsWith(u"mode:"))
                timer.switchMode(TimerMode(QMetaEnum::fromType<TimerMode>().keyToValue(step.mid(5).toLatin1())));
            else if (step.contains(u'='))
                settings->setProperty(step.section(u'=', 0, 0).toLatin1(), QVariant(step.section(u'=', 1)));
            else if (step.startsWith(u'+') || step.startsWith(u'-'))
                now += step.toLongLong() * 1000;
            else
                qFatal("unknown step %s", qPrintable(step));
        }
    }
};
} // namespace

class TestTimerProvider : public QObject {
    Q_OBJECT
private slots:
    void stateMachine_data();
    void stateMachine();
    void displayTimeAndProgress_data();
    void displayTimeAndProgress();
    void viewsHearOnlyOfChangedFields_data();
    void viewsHearOnlyOfChangedFields();
    void valueTypes();
    void followsTheChosenRhythm_data();
    void followsTheChosenRhythm();
    void eventLoopTickerMayBeDroppedWhileFiring();
};

void TestTimerProvider::stateMachine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<int>("tickers");
    // Everything notified after the last "|", in order.
    QTest::addColumn<QStringList>("log");

    // The remaining time is rounded down to whole seconds: 1500 less half a second is 1499.5 and
    // shows as 1499, or 24:59. The state change is told before the title.
    QTest::newRow("half a second after start") //
        << "start +500 tick" << "running" << "focus" << 1499LL << false << 1
        << QStringList{"state running focus 1500", "state running focus 1499", "title 24:59"};
    QTest::newRow("start sets no title") << "start" << "running" << "focus" << 1500LL << false << 1
                                         << QStringList{"state running focus 1500"};
    // The time comes from the clock, not from counting ticks: a single tick after 10.4 seconds
    // gives 1489.6, shown as 1489.
    QTest::newRow("missed ticks cost nothing") << "start | +10400 tick" << "running" << "focus" << 1489LL << false
                                               << 1 << QStringList{"state running focus 1489", "title 24:49"};
    QTest::newRow("every tick is a change, even with equal values")
        << "start +500 tick | +100 tick" << "running" << "focus" << 1499LL << false << 1
        << QStringList{"state running focus 1499", "title 24:59"};
    // 1500 less 1498.9 leaves 1.1 seconds, rounded down to 1, so the countdown goes on.
    QTest::newRow("one second and a bit left still runs")
        << "start | +1498900 tick" << "running" << "focus" << 1LL << false << 1
        << QStringList{"state running focus 1", "title 00:01"};
    // 0.999 seconds are left, which rounds down to 0 and ends the session. Zero is first announced
    // while still running, with its title, and only then come the done state, the alarm and the
    // final title.
    QTest::newRow("under one whole second left finishes")
        << "start | +1499001 tick" << "done" << "focus" << 0LL << true << 0
        << QStringList{"state running focus 0", "title 00:00", "state done focus 0 alarm", "alarm on",
                       "title Done! 🍅"};
    QTest::newRow("sleeping through the end finishes at the next tick")
        << "start +500 tick | +3600000 tick" << "done" << "focus" << 0LL << true << 0
        << QStringList{"state running focus 0", "title 00:00", "state done focus 0 alarm", "alarm on",
                       "title Done! 🍅"};
    // The end instant stays fixed while the clock goes back, so 1499.5 seconds become 5099.5. The
    // value may exceed the session's length.
    QTest::newRow("clock set back one hour") << "start +500 tick | -3600000 tick" << "running" << "focus" << 5099LL
                                             << false << 1
                                             << QStringList{"state running focus 5099", "title 84:59"};
    QTest::newRow("clock set forward past the end")
        << "mode:shortBreak start +500 tick | +7200000 tick" << "done" << "shortBreak" << 0LL << true << 0
        << QStringList{"state running shortBreak 0", "title 00:00", "state done shortBreak 0 alarm", "alarm on",
                       "title Done! 🍅"};
    // The ticker is gone by now, so "_tick" calls the timer directly to imitate a firing that
    // arrives late.
    QTest::newRow("a tick after the end does nothing")
        << "start +1500000 tick | +500 _tick" << "done" << "focus" << 0LL << true << 0 << QStringList{};
    QTest::newRow("start while done does nothing")
        << "start +1500000 tick | start +500 tick" << "done" << "focus" << 0LL << true << 0 << QStringList{};
    // Restarted at 1499.1 s left, the countdown goes on from 1499: 50 ms later it shows 1498.
    QTest::newRow("start while running keeps one ticker")
        << "start +900 tick | start +50 tick" << "running" << "focus" << 1498LL << false << 1
        << QStringList{"state running focus 1499", "state running focus 1498", "title 24:58"};
    // The title goes back to the full 25:00 although 1499 seconds are left; the state still holds
    // the real remainder.
    QTest::newRow("pause shows the idle title")
        << "start +900 tick | pause" << "paused" << "focus" << 1499LL << false << 0
        << QStringList{"state paused focus 1499", "title 25:00"};
    QTest::newRow("a tick after pause does nothing")
        << "start +900 tick pause | +500 tick _tick" << "paused" << "focus" << 1499LL << false << 0 << QStringList{};
    // The minute spent paused costs nothing. Starting again counts from the whole 1499 seconds, so
    // 50 ms later 1498.95 are left and 1498 is shown.
    QTest::newRow("pause then start resumes from the shown seconds")
        << "start +900 tick pause | +60000 start +50 tick" << "running" << "focus" << 1498LL << false << 1
        << QStringList{"state running focus 1499", "state running focus 1498", "title 24:58"};
    QTest::newRow("switchMode while running does nothing")
        << "start +500 tick | mode:longBreak +500 tick" << "running" << "focus" << 1499LL << false << 1
        << QStringList{"state running focus 1499", "title 24:59"};
    // The alarm is told to stop even when none was sounding, and before the state changes.
    QTest::newRow("switchMode while idle") << "| mode:longBreak" << "idle" << "longBreak" << 900LL << false << 0
                                           << QStringList{"alarm off", "state idle longBreak 900", "title 15:00"};
    QTest::newRow("switchMode while paused discards the countdown")
        << "start +500 tick pause | mode:shortBreak" << "idle" << "shortBreak" << 300LL << false << 0
        << QStringList{"alarm off", "state idle shortBreak 300", "title 05:00"};
    QTest::newRow("switchMode to the current mode while done starts over")
        << "mode:longBreak start +900000 tick | mode:longBreak" << "idle" << "longBreak" << 900LL << false << 0
        << QStringList{"alarm off", "state idle longBreak 900", "title 15:00"};
    QTest::newRow("reset with the alarm visible stops the alarm first")
        << "mode:shortBreak start +300000 tick | reset" << "idle" << "shortBreak" << 300LL << false << 0
        << QStringList{"alarm off", "state idle shortBreak 300", "title 05:00"};
    QTest::newRow("reset while running stops the ticker")
        << "start +500 tick | reset +500 tick" << "idle" << "focus" << 1500LL << false << 0
        << QStringList{"alarm off", "state idle focus 1500", "title 25:00"};
    // Only the alarm goes away: the phase stays done and no new title is sent.
    QTest::newRow("dismissAlarm keeps done and the title")
        << "start +1500000 tick | dismiss" << "done" << "focus" << 0LL << false << 0
        << QStringList{"alarm off", "state done focus 0"};
}

void TestTimerProvider::stateMachine() {
    QFETCH(QString, script);
    QFETCH(QString, phase);
    QFETCH(QString, mode);
    QFETCH(qint64, remaining);
    QFETCH(bool, alarm);
    QFETCH(int, tickers);
    QFETCH(QStringList, log);

    // Without callbacks every operation changes the state just the same.
    for (const bool callbacks : {true, false}) {
        Harness h(callbacks);
        h.run(script);
        const auto& state = *h.timer.state();
        QCOMPARE(shortName(toString(state.phase)), phase);
        QCOMPARE(shortName(toString(state.mode)), mode);
        QCOMPARE(state.remaining, remaining);
        QCOMPARE(state.alarmVisible, alarm);
        QCOMPARE(h.tickers.live(), tickers);
        // The ticker and the end instant are set exactly while running.
        QCOMPARE(bool(h.timer.ticker), state.phase == TimerPhase::running);
        QCOMPARE(h.timer.endTime.has_value(), state.phase == TimerPhase::running);
        if (callbacks) {
            QCOMPARE(h.log, log);
        } else {
            // Without callbacks the expected log is the same one reduced to its state lines, in
            // the same order.
            QStringList stateChanges = log.filter(QRegularExpression(u"^state "_s));
            QCOMPARE(h.log, stateChanges);
        }
    }
}

void TestTimerProvider::followsTheChosenRhythm_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("focusDone");
    // Everything notified after the last "|", in order.
    QTest::addColumn<QStringList>("log");

    // A focus session and a short break, each run to zero and dismissed.
    const QString focus = u" start +1500000 tick dismiss"_s;
    const QString pause = u" start +300000 tick dismiss"_s;
    const QString moving = u"moveToNext=true"_s;

    // An idle timer takes over a changed length at once: 50 minutes are 3000 seconds, shown in
    // both the state and the title.
    QTest::newRow("a length changed while idle shows at once")
        << "| focusMinutes=50" << "idle" << "focus" << 3000LL << 3000LL << 0
        << QStringList{"state idle focus 3000", "title 50:00"};
    // The running session goes on towards its original 1500 seconds; after two seconds 1498 are
    // left.
    QTest::newRow("a running session keeps its length")
        << "start +1000 tick | focusMinutes=50 +1000 tick" << "running" << "focus" << 1498LL << 1500LL << 0
        << QStringList{"state running focus 1498", "title 24:58"};
    QTest::newRow("a chosen length holds while its session runs and pauses")
        << "focusMinutes=50 start +1000 tick | pause" << "paused" << "focus" << 2999LL << 3000LL << 0
        << QStringList{"state paused focus 2999", "title 50:00"};
    // The change is ignored while paused and taken up by the reset, which starts from the new
    // length of 60 seconds.
    QTest::newRow("a paused session keeps its length, its reset takes the new one")
        << "start +1000 tick pause focusMinutes=1 | reset" << "idle" << "focus" << 60LL << 60LL << 0
        << QStringList{"alarm off", "state idle focus 60", "title 01:00"};
    QTest::newRow("another mode's length waits for its mode")
        << "shortBreakMinutes=10 | mode:shortBreak" << "idle" << "shortBreak" << 600LL << 600LL << 0
        << QStringList{"alarm off", "state idle shortBreak 600", "title 10:00"};
    // With moving on switched off, a finished and dismissed focus session does not raise the count
    // either.
    QTest::newRow("without moving on, a dismissed session stays done")
        << u"moveToNext=false start +1500000 tick | dismiss"_s << "done" << "focus" << 0LL << 1500LL << 0
        << QStringList{"alarm off", "state done focus 0"};
    QTest::newRow("a focus session leads to the short break")
        << moving + u" start +1500000 tick | dismiss"_s << "idle" << "shortBreak" << 300LL << 300LL << 1
        << QStringList{"alarm off", "state idle shortBreak 300", "title 05:00"};
    // The finished break leaves the count at 1: only focus sessions raise it.
    QTest::newRow("a break leads to focus") << moving + focus + u" | "_s + pause << "idle" << "focus" << 1500LL
                                             << 1500LL << 1
                                             << QStringList{"state running shortBreak 300",
                                                            "state running shortBreak 0", "title 00:00",
                                                            "state done shortBreak 0 alarm", "alarm on",
                                                            "title Done! 🍅", "alarm off", "state idle focus 1500",
                                                            "title 25:00"};
    // Three rounds of focus and break and then a fourth focus session bring the count to 4, so the
    // long break comes in place of the short one.
    QTest::newRow("the fourth focus session leads to the long break")
        << moving + focus + pause + focus + pause + focus + pause + u" start +1500000 tick | dismiss"_s << "idle"
        << "longBreak" << 900LL << 900LL << 4 << QStringList{"alarm off", "state idle longBreak 900", "title 15:00"};
    // With longBreakAfter at 2, the second focus session leads to the long break. Once that has
    // run its 900 seconds and is dismissed, the count is back at 0.
    QTest::newRow("after the long break the cycle starts again")
        << moving + u" longBreakAfter=2"_s + focus + pause + focus + u" start +900000 tick | dismiss"_s << "idle"
        << "focus" << 1500LL << 1500LL << 0 << QStringList{"alarm off", "state idle focus 1500", "title 25:00"};
    QTest::newRow("reset keeps the count") << moving + focus + pause + u" start +1000 tick | reset"_s << "idle"
                                          << "focus" << 1500LL << 1500LL << 1
                                          << QStringList{"alarm off", "state idle focus 1500", "title 25:00"};
    // The done phase and the alarm are left out: the state goes from zero straight to the next
    // running session. The ended callback follows that state change and comes before the new
    // title.
    QTest::newRow("by itself: one strike and the next session runs at once")
        << moving + u" startByItself=true start | +1500000 tick"_s << "running" << "shortBreak" << 300LL << 300LL
        << 1
        << QStringList{"state running focus 0", "title 00:00", "state running shortBreak 300", "ended focus",
                       "title 05:00"};
    // The tick at 1500 seconds starts the break, and half a second later 299.5 of its 300 seconds
    // are left, shown as 299.
    QTest::newRow("by itself, the next session counts from the end")
        << moving + u" startByItself=true start +1500000 tick | +500 tick"_s << "running" << "shortBreak" << 299LL
        << 300LL << 1 << QStringList{"state running shortBreak 299", "title 04:59"};
    // Starting by itself has no effect while moving on is off: the session ends in the done phase
    // with its alarm.
    QTest::newRow("by itself needs moving on")
        << u"startByItself=true start | +1500000 tick"_s << "done" << "focus" << 0LL << 1500LL << 0
        << QStringList{"state running focus 0", "title 00:00", "state done focus 0 alarm", "alarm on",
                       "title Done! 🍅"};
}

void TestTimerProvider::followsTheChosenRhythm() {
    QFETCH(QString, script);
    QFETCH(QString, phase);
    QFETCH(QString, mode);
    QFETCH(qint64, remaining);
    QFETCH(qint64, length);
    QFETCH(int, focusDone);
    QFETCH(QStringList, log);

    // Declared before the harness, so the settings are still there when the timer that points to
    // them is destroyed.
    TestPlatform platform;
    SettingsNotifier& settings = platform.scope.read(settingsProvider);
    Harness h(true, &settings);
    h.run(script);
    const auto& state = *h.timer.state();
    QCOMPARE(shortName(toString(state.phase)), phase);
    QCOMPARE(shortName(toString(state.mode)), mode);
    QCOMPARE(state.remaining, remaining);
    QCOMPARE(state.length, length);
    // Progress is measured against the length the session was started with, not the current
    // setting. Both sides do the same division, so exact equality is expected.
    QCOMPARE(state.progress(), double(remaining) / double(length));
    // An alarm may be visible only in the done phase, though that phase may also be without one
    // after a dismissal.
    QVERIFY(!state.alarmVisible || state.phase == TimerPhase::done);
    QCOMPARE(h.tickers.live(), int(state.phase == TimerPhase::running));
    QCOMPARE(settings.focusDone(), focusDone);
    QCOMPARE(h.log, log);
}

void TestTimerProvider::viewsHearOnlyOfChangedFields_data() {
    QTest::addColumn<QString>("script");
    // The property signals after the last "|", in order.
    QTest::addColumn<QStringList>("expected");
    // After 400 ms 1499.6 seconds are left and after 900 ms 1499.1. Both show as 1499, so the
    // second tick sends no property signal, although stateChanged is still sent.
    QTest::newRow("a tick within the same second") << "start +400 tick | +500 tick" << QStringList{};
    QTest::newRow("a tick into the next second") << "start | +400 tick" << QStringList{"countdown"};
    QTest::newRow("start") << "| start" << QStringList{"phase"};
    QTest::newRow("the end") << "start | +1500000 tick" << QStringList{"countdown", "phase", "alarm"};
    QTest::newRow("dismiss") << "start +1500000 tick | dismiss" << QStringList{"alarm"};
    // 1500 less 1200 leaves 300 seconds, the same as a full short break. The countdown signal is
    // still due, as progress goes from 300/1500 to 300/300.
    QTest::newRow("another mode with the same seconds left")
        << "start +1200000 tick pause | mode:shortBreak" << QStringList{"countdown", "phase"};
}

void TestTimerProvider::viewsHearOnlyOfChangedFields() {
    QFETCH(QString, script);
    QFETCH(QStringList, expected);

    Harness h(true);
    QStringList heard;
    QObject::connect(&h.timer, &TimerNotifier::countdownChanged, [&heard] { heard << u"countdown"_s; });
    QObject::connect(&h.timer, &TimerNotifier::phaseChanged, [&heard] { heard << u"phase"_s; });
    QObject::connect(&h.timer, &TimerNotifier::alarmVisibleChanged, [&heard] { heard << u"alarm"_s; });
    // Splits the script at the last bar, runs the first part as setup and forgets its signals. The
    // bar itself is not passed on.
    const qsizetype cut = script.lastIndexOf(u'|');
    h.run(script.left(cut));
    heard.clear();
    h.run(script.mid(cut + 1));
    QCOMPARE(heard, expected);
}

void TestTimerProvider::displayTimeAndProgress_data() {
    QTest::addColumn<TimerMode>("mode");
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<QString>("displayTime");
    QTest::addColumn<double>("progress");

    QTest::newRow("full focus") << TimerMode::focus << 1500LL << "25:00" << 1.0;
    QTest::newRow("short break") << TimerMode::shortBreak << 299LL << "04:59" << 299.0 / 300.0;
    QTest::newRow("last minute") << TimerMode::focus << 59LL << "00:59" << 59.0 / 1500.0;
    QTest::newRow("done") << TimerMode::longBreak << 0LL << "00:00" << 0.0;
    // Progress is not capped at 1: 5100 of 1500 seconds give 3.4.
    QTest::newRow("clock set back") << TimerMode::focus << 5100LL << "85:00" << 3.4;
    // Minutes are not turned into hours, so 6000 seconds show as 100:00.
    QTest::newRow("three minute digits") << TimerMode::focus << 6000LL << "100:00" << 4.0;
}

void TestTimerProvider::displayTimeAndProgress() {
    QFETCH(TimerMode, mode);
    QFETCH(qint64, remaining);
    QFETCH(QString, displayTime);
    QFETCH(double, progress);

    // No length is given, so progress refers to the mode's standard one, such as 300 seconds for a
    // short break.
    const TimerState state(mode, TimerPhase::running, remaining, false);
    QCOMPARE(state.displayTime(), displayTime);
    QCOMPARE(state.progress(), progress);
}

void TestTimerProvider::valueTypes() {
    // Every store starts from the one shared initial state.
    FakeTickers tickers;
    const TimerNotifier timer([] { return qint64(0); }, tickers.factory());
    // Compares pointers: a new timer shares the initial state object and does not make an equal
    // one.
    QCOMPARE(timer.state(), initialTimerState);
    QCOMPARE(toString(initialTimerState->mode), u"TimerMode.focus"_s);
    QCOMPARE(toString(initialTimerState->phase), u"TimerPhase.idle"_s);
    QCOMPARE(initialTimerState->remaining, qint64(1500));
    QVERIFY(!initialTimerState->alarmVisible);

    // A copy without changes is another object: identity, not value, decides a change.
    const auto copy = initialTimerState->copyWith();
    QVERIFY(copy != initialTimerState);
    QCOMPARE(copy->displayTime(), u"25:00"_s);

    const TimerState longBreak(TimerMode::longBreak, TimerPhase::paused, 450, false);
    // Fields that are not named keep their values, and a remaining time of 0 counts as given, not
    // as left out.
    const auto changed = longBreak.copyWith({.remaining = 0});
    QCOMPARE(changed->mode, TimerMode::longBreak);
    QCOMPARE(changed->phase, TimerPhase::paused);
    QCOMPARE(changed->remaining, qint64(0));
}

void TestTimerProvider::eventLoopTickerMayBeDroppedWhileFiring() {
    // The tick that ends a countdown drops the ticker from inside its own firing.
    int fired = 0;
    std::unique_ptr<Ticker> ticker;
    // The callback reaches the ticker through the variable. It first runs from the event loop,
    // after the assignment has finished, so the reset does drop this ticker.
    ticker = eventLoopTickers()(std::chrono::milliseconds(1), [&] {
        ++fired;
        ticker.reset();
    });
    QTRY_COMPARE(fired, 1);
    // Carries out deletions that were put off during the firing, then gives a second firing the
    // chance to show itself before the count is checked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(fired, 1);
}

QTEST_GUILESS_MAIN(TestTimerProvider)
#include "tst_timer_provider.moc"
